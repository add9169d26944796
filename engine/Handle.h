#pragma once
// Weak handles: references across objects that read as empty once their target is gone.

#include <memory>

namespace crypta {

// Base of everything a handle can point at (objects and components). The target expires when it is destroyed
// (or marked for destruction), and every handle to it then reads as empty.
class Trackable {
public:
    Trackable() : self(std::make_shared<Trackable*>(this)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { *self = nullptr; }

    // Whether handles to this still see it; false from the moment it is destroyed.
    bool IsAlive() const { return *self != nullptr; }

protected:
    // Makes every handle read as empty from now on, before the memory is actually freed.
    void Expire() { *self = nullptr; }

private:
    template<class T> friend class Handle;
    std::shared_ptr<Trackable*> self;
};

// A weak reference to a Trackable of type T; Get() is nullptr once the target is gone.
template<class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : ref(target ? static_cast<const Trackable*>(target)->self : nullptr) {}

    T* Get() const
    {
        if(!ref || !*ref)
            return nullptr;
        return static_cast<T*>(*ref);
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { ref.reset(); }

private:
    std::shared_ptr<Trackable*> ref;
};

} // namespace crypta
