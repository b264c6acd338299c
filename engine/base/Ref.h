#pragma once
// Reference counting for scene-graph objects and actions.
//
// A new object has one reference, owned by whoever made it. autorelease() hands that reference to
// the autorelease pool, which gives it back (release) when the pool is drained at the end of the
// frame; anything that wants to keep the object retains it before then.

#include <memory>
#include <new>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the last one deletes the object.
    void release();
    // Queues one release for the next drain of the autorelease pool; returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

// Makes T from the arguments, runs its init() and hands the object to the autorelease pool.
// Returns null (and frees the object) when init() fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    std::unique_ptr<T> object(new (std::nothrow) T(std::forward<Args>(args)...));
    if (!object || !object->init()) return nullptr;
    T* raw = object.release();
    raw->autorelease();
    return raw;
}

// Same, with a caller-chosen initialisation: init(T&) -> bool.
template <class T, class Init>
T* createAutoreleasedWith(Init&& init) {
    std::unique_ptr<T> object(new (std::nothrow) T());
    if (!object || !init(*object)) return nullptr;
    T* raw = object.release();
    raw->autorelease();
    return raw;
}

// Holds one reference for as long as it lives.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {  // NOLINT: implicit by design
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.object_) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}  // NOLINT: from a derived type
    RefPtr(RefPtr&& o) noexcept : object_(std::exchange(o.object_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(const RefPtr& o) {
        RefPtr copy(o);
        swap(copy);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr moved(std::move(o));
        swap(moved);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr copy(object);
        swap(copy);
        return *this;
    }
    void reset() {
        if (T* old = std::exchange(object_, nullptr)) old->release();
    }
    void swap(RefPtr& o) noexcept { std::swap(object_, o.object_); }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    T* object_ = nullptr;
};

// A new object held by a RefPtr that owns its only reference (no autorelease, no init()).
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> held(new T(std::forward<Args>(args)...));
    held->release();
    return held;
}

}  // namespace engine
