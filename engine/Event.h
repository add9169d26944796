#pragma once
// Listener lists whose subscriptions end by themselves: add, raise, remove all.
//
// Why connections: a listener usually captures its owner (a component's `this` or a handle to it). When the owner
// goes first, a listener left in the list would call into freed memory, and removing it by hand in every OnDestroy
// is the kind of code that is forgotten once. So AddListener answers a Connection that removes the listener when
// it is destroyed or reset: keep it as a member of the owner and the subscription dies with the owner. The event
// may die first as well; the connection then does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace crypta {

// One subscription to an event; move-only. Destroying or resetting it removes the listener (from the next raise
// on, also while the event is being raised). A default-made connection is connected to nothing.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<void> list, std::function<void()> disconnect)
        : list(std::move(list)), disconnect(std::move(disconnect))
    {
    }
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept
    {
        if(this != &other)
        {
            Reset();
            list = std::move(other.list);
            disconnect = std::move(other.disconnect);
            other.disconnect = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Reset(); }

    // Removes the listener now; nothing when the event is already gone.
    void Reset()
    {
        if(disconnect && !list.expired())
            disconnect();
        disconnect = nullptr;
        list.reset();
    }
    bool Connected() const { return disconnect && !list.expired(); }

private:
    std::weak_ptr<void> list;
    std::function<void()> disconnect;
};

// An event whose listeners run in the order they were added. A listener may add or remove listeners while the
// event is being raised: the ones added run from the next raise on, removed ones no longer run.
template<class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : entries(std::make_shared<std::vector<Entry>>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The listener stays until the returned connection is destroyed or reset.
    [[nodiscard]] Connection AddListener(Listener listener)
    {
        uint64_t id = Add(std::move(listener));
        std::weak_ptr<std::vector<Entry>> weak = entries;
        return Connection(entries, [weak, id] {
            if(auto list = weak.lock())
                std::erase_if(*list, [id](const Entry& e) { return e.id == id; });
        });
    }
    // A listener that lives as long as the event itself. Only for listeners that capture nothing that can go
    // before the event: values, or weak handles that are checked when called (a button's own click action).
    void AddLastingListener(Listener listener) { Add(std::move(listener)); }

    void RemoveAllListeners() { entries->clear(); }
    size_t ListenerCount() const { return entries->size(); }

    void Invoke(Args... args)
    {
        // Raised on hot paths (every mined coin) mostly with nobody listening: that costs one test.
        if(entries->empty())
            return;
        // Copy so that listeners changing the list cannot invalidate the loop; the list itself is kept alive in
        // case a listener destroys the event's owner.
        std::shared_ptr<std::vector<Entry>> list = entries;
        std::vector<Entry> snapshot = *list;
        for(const Entry& entry : snapshot)
        {
            bool stillThere = false;
            for(const Entry& e : *list)
                if(e.id == entry.id)
                    stillThere = true;
            if(stillThere)
                (*entry.listener)(args...);
        }
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Listener> listener;
    };

    uint64_t Add(Listener listener)
    {
        uint64_t id = ++lastId;
        entries->push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    std::shared_ptr<std::vector<Entry>> entries;
    uint64_t lastId = 0;
};

} // namespace crypta
