#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace quenvald {

// The members of a system that are switched on right now, in the order in which they joined. Joining and leaving take
// constant time and are safe in the middle of a walk: who has left is skipped, who joins waits for the next walk.
template <class T>
class Roster final {
public:
    // A member's place in one roster. It gives the place up when it dies.
    class Seat final {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Leave() {
            if (!_roster) return;
            _roster->_entries[_index] = {};
            ++_roster->_gaps;
            _roster = nullptr;
        }

    private:
        friend Roster;
        Roster* _roster = nullptr;
        std::size_t _index = 0;
    };

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    ~Roster() {
        for (const Entry& entry : _entries) {
            if (entry.seat) entry.seat->_roster = nullptr;
        }
    }

    void Join(T& member, Seat& seat) {
        seat.Leave();
        if (_gaps > _entries.size() / 2) CloseGaps();
        seat._roster = this;
        seat._index = _entries.size();
        _entries.push_back({&member, &seat});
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
        Seat* seat = nullptr;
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
            _entries[i].seat->_index = i;
        }
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _walks = 0;
};

}  // namespace quenvald
