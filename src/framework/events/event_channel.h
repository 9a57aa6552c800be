#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/delegate.h"

namespace quenvald {

// One channel of the event bus: the subscribers of each key, in order. Unlike on a signal, one that is removed during
// a dispatch goes on hearing until the channel's outermost dispatch has ended.
class EventChannel final {
public:
    // A type and, for an enumeration, one of its values.
    using Key = std::pair<std::type_index, int>;

    template <class... Args>
    void Add(const Key& key, Delegate<Args...> callback) {
        auto& list = _callbackContainers[key];
        if (!list) list = std::make_unique<Subscribers<Args...>>();
        if (_dispatchCount == 0) list->Sweep();
        Find<Args...>(key)->entries.push_back({std::move(callback)});
    }

    template <class... Args>
    void Remove(const Key& key, const Delegate<Args...>& callback) {
        auto* list = Find<Args...>(key);
        if (!list) return;
        for (auto& entry : list->entries) {
            if (entry.callback == callback) entry.removed = _hasPendingRemovals = true;
        }
        if (_dispatchCount == 0) ApplyRemovals();
    }

    template <class... Args>
    void Dispatch(const Key& key, Args... args) {
        auto* list = Find<Args...>(key);
        if (!list) return;

        ++_dispatchCount;
        try {
            // By position and by copy, since a subscriber may add others. They hear the next dispatch.
            for (std::size_t i = 0, count = list->entries.size(); i < count; ++i) {
                const Delegate<Args...> callback = list->entries[i].callback;
                callback(args...);
            }
        } catch (...) {
            CompleteDispatch();
            throw;
        }
        CompleteDispatch();
    }

private:
    struct SubscriberList {
        virtual ~SubscriberList() = default;
        // Drops the removed and the dead.
        virtual void Sweep() = 0;
    };

    template <class... Args>
    struct Subscribers final : SubscriberList {
        struct Entry {
            Delegate<Args...> callback;
            bool removed = false;
        };

        void Sweep() override {
            std::erase_if(entries, [](const Entry& entry) { return entry.removed || !entry.callback; });
        }

        std::vector<Entry> entries;
    };

    template <class... Args>
    Subscribers<Args...>* Find(const Key& key) {
        const auto found = _callbackContainers.find(key);
        return found == _callbackContainers.end() ? nullptr : static_cast<Subscribers<Args...>*>(found->second.get());
    }

    void CompleteDispatch();
    void ApplyRemovals();

    std::map<Key, std::unique_ptr<SubscriberList>> _callbackContainers;
    int _dispatchCount = 0;
    bool _hasPendingRemovals = false;
};

}  // namespace quenvald
