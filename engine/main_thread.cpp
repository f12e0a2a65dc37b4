/*
 * Remembers one thread's id and ends the program when a guarded call comes from another thread.
 */
#include "engine/main_thread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kv {

static std::atomic<bool> g_marked{false};
static std::thread::id g_main;

void setMainThread() {
    g_main = std::this_thread::get_id();
    // Stored after the id, so a reader that sees the flag also sees g_main.
    g_marked.store(true, std::memory_order_release);
}

bool isMainThread() {
    if (!g_marked.load(std::memory_order_acquire)) return true;
    return std::this_thread::get_id() == g_main;
}

void assertMainThread(const char* what) {
    if (isMainThread()) return;
    std::fprintf(stderr, "kelvorant engine: %s called off the main thread\n", what);
    std::abort();
}

}  // namespace kv
