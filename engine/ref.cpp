/*
 * Objects start with one reference and are deleted when it drops to zero; autorelease leaves one
 * release owing, which the pool pays when drained.
 */
#include "engine/ref.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/main_thread.h"

namespace kv {

Ref::~Ref() {
    if (weak_) {
        // Handles still held read null from here on, and the last one dropped frees the block.
        weak_->object = nullptr;
        if (weak_->handles == 0) delete weak_;
    }
}

void Ref::retain() {
    ++refs_;
}

void Ref::release() {
    assertMainThread("release");
    // Checked before the decrement, as the unsigned count would wrap from 0 to 4294967295.
    if (refs_ == 0) {
        std::fprintf(stderr, "kelvorant engine: an object was released more often than retained\n");
        std::abort();
    }
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    assertMainThread("autorelease");
    AutoreleasePool::instance().add(this);
    return this;
}

WeakBlock* Ref::weakBlock() {
    if (!weak_) {
        weak_ = new WeakBlock;
        weak_->object = this;
    }
    return weak_;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Releasing one object may auto-release others (a destructor building a
    // replacement); keep going until the pool stays empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Emptied first, since a release that adds to objects_ would invalidate a loop over it.
        batch.swap(objects_);
        for (Ref* r : batch) r->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace kv
