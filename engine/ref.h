// Reference counting of engine objects. A parent owns its children by a
// reference; `create` functions hand out objects that are released at the end
// of the frame unless something retained them (the auto-release pool).
// `WeakRef` points at an object without owning it and reads null once the
// object is gone (a dialog that may have closed).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace kv {

class Ref;

/// Shared by an object and its weak handles; outlives the object.
struct WeakBlock {
    Ref* object = nullptr;
    uint32_t handles = 0;
};

/// The base of every engine object that is shared by reference.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    /// Drops one reference; the object is deleted with its last one.
    void release();
    /// Releases the object once at the end of the current frame.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return refs_; }

    WeakBlock* weakBlock();

  protected:
    Ref() = default;

  private:
    uint32_t refs_ = 1;
    WeakBlock* weak_ = nullptr;
};

/// Objects waiting for their end-of-frame release.
class AutoreleasePool {
  public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    /// Releases every object added so far (objects added while draining are
    /// released too).
    void drain();
    bool contains(const Ref* object) const;

  private:
    std::vector<Ref*> objects_;
};

/// The last step of every `create`: an object whose set-up succeeded
/// (`built`) goes to the auto-release pool and is handed back; one whose
/// set-up failed is deleted, and the answer is null.
template <class T>
T* keepCreated(T* object, bool built = true) {
    if (object != nullptr && built) {
        object->autorelease();
        return object;
    }
    delete static_cast<Ref*>(object);
    return nullptr;
}

/// An owning pointer: retains what it holds.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { *this = RefPtr(); }

  private:
    T* p_ = nullptr;
};

/// A non-owning pointer that reads null once its object has been deleted.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* p) { assign(p); }
    WeakRef(const WeakRef& o) { copy_from(o); }
    WeakRef& operator=(const WeakRef& o) {
        if (this != &o) {
            drop();
            copy_from(o);
        }
        return *this;
    }
    WeakRef& operator=(T* p) {
        drop();
        assign(p);
        return *this;
    }
    ~WeakRef() { drop(); }
    /// The object, or null when it is gone.
    T* get() const { return block_ && block_->object ? static_cast<T*>(ptr_) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    void assign(T* p) {
        if (!p) return;
        ptr_ = p;
        block_ = static_cast<Ref*>(p)->weakBlock();
        ++block_->handles;
    }
    void copy_from(const WeakRef& o) {
        block_ = o.block_;
        ptr_ = o.ptr_;
        if (block_) ++block_->handles;
    }
    void drop() {
        if (block_ && --block_->handles == 0 && block_->object == nullptr) delete block_;
        block_ = nullptr;
        ptr_ = nullptr;
    }
    WeakBlock* block_ = nullptr;
    T* ptr_ = nullptr;
};

}  // namespace kv
