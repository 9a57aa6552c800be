/*
 * Runs coroutines that can wait inside one another, with frames from one shared memory resource.
 * Resume goes down the chain of inner routines to the deepest, and its wait is handed up to the
 * outermost.
 */
#include "platform/scene/routine.h"

#include <memory_resource>

#include "platform/app/application.h"
#include "platform/scene/scheduler.h"

namespace quenvald {
namespace {

std::pmr::memory_resource& FrameMemory() {
#ifdef __SANITIZE_ADDRESS__
    // A pool would hide the use of a freed frame.
    return *std::pmr::new_delete_resource();
#else
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return FrameMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    FrameMemory().deallocate(frame, size);
}

bool Routine::Nested::await_suspend(Coroutine outer) const {
    // An inner routine that ends without waiting gives false, so the outer one goes straight on.
    if (!Resume(inner)) return false;
    outer.promise().inner = inner;
    outer.promise().wait = std::move(inner.promise().wait);
    return true;
}

bool Routine::Resume(Coroutine coroutine) {
    if (!coroutine) return false;
    promise_type& promise = coroutine.promise();
    if (promise.inner) {
        if (Resume(promise.inner)) {
            promise.wait = std::move(promise.inner.promise().wait);
            return true;
        }
        // Cleared before the outer one goes on, as that may destroy the inner frame or set a new
        // inner.
        promise.inner = {};
    }
    coroutine.resume();
    return !coroutine.done();
}

void RoutineHandle::Stop() const {
    App().scheduler->Stop(_id);
}

bool RoutineHandle::IsRunning() const {
    return App().scheduler->IsRunning(_id);
}

}  // namespace quenvald
