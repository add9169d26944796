#pragma once
// Listener lists: add, remove, remove all, raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An event whose listeners run in the order they were added. A listener may add or remove listeners while the
// event is being raised: the ones added run from the next raise on, removed ones no longer run.
template<class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener listener)
    {
        ListenerId id = ++lastId;
        entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(ListenerId id)
    {
        std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries.clear(); }
    size_t ListenerCount() const { return entries.size(); }

    void Invoke(Args... args)
    {
        // Copy so that listeners changing the list cannot invalidate the loop.
        std::vector<Entry> snapshot = entries;
        for(const Entry& entry : snapshot)
        {
            bool stillThere = false;
            for(const Entry& e : entries)
                if(e.id == entry.id)
                    stillThere = true;
            if(stillThere)
                (*entry.listener)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> entries;
    ListenerId lastId = 0;
};
