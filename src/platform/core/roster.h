#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quenvald {

// The members of a system that are switched on right now, in the order in which they joined. Joining and leaving take
// constant time and are safe in the middle of a walk: who has left is skipped, who joins waits for the next walk.
template <class T>
class Roster final {
public:
    // Where a member sits in one roster, in four bytes. It does not know the roster: the member that owns it does, and
    // gives the place up itself. A roster that dies first clears the places of all who still sit in it.
    class Place final {
    public:
        Place() = default;
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

        bool IsTaken() const { return _index != None; }

    private:
        friend Roster;
        static constexpr std::uint32_t None = UINT32_MAX;
        std::uint32_t _index = None;
    };

    // A place that remembers its roster, and gives it up when it dies.
    class Seat final {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Leave() {
            if (_place.IsTaken()) _roster->Leave(_place);
        }

    private:
        friend Roster;
        Roster* _roster = nullptr;
        Place _place;
    };

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    ~Roster() {
        for (const Entry& entry : _entries) {
            if (entry.member) entry.place->_index = Place::None;
        }
    }

    void Join(T& member, Place& place) {
        Leave(place);
        if (_gaps > _entries.size() / 2) CloseGaps();
        place._index = static_cast<std::uint32_t>(_entries.size());
        _entries.push_back({&member, &place});
    }

    void Join(T& member, Seat& seat) {
        seat.Leave();
        seat._roster = this;
        Join(member, seat._place);
    }

    // Only for a place in this roster, or none.
    void Leave(Place& place) {
        if (!place.IsTaken()) return;
        _entries[place._index] = {};
        ++_gaps;
        place._index = Place::None;
    }

    std::size_t Size() const { return _entries.size() - _gaps; }

    template <class Visitor>
    void ForEach(Visitor&& visit) {
        if (_gaps > 0) CloseGaps();
        const Walk walk(*this);
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Members lie all over memory: in a crowd, each would keep the walk waiting unless sent for ahead.
            if (i + Ahead < count) __builtin_prefetch(_entries[i + Ahead].member);
            if (T* member = _entries[i].member) visit(*member);
        }
    }

private:
    static constexpr std::size_t Ahead = 8;

    struct Entry {
        T* member = nullptr;
        Place* place = nullptr;
    };

    struct Walk {
        explicit Walk(Roster& walked) : roster(walked) { ++roster._walks; }
        ~Walk() { --roster._walks; }
        Roster& roster;
    };

    void CloseGaps() {
        if (_walks > 0) return;
        std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            _entries[i].place->_index = static_cast<std::uint32_t>(i);
        }
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _walks = 0;
};

}  // namespace quenvald
