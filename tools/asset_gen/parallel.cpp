/*
 * Hands job numbers from a shared atomic counter to a small pool of threads that includes the
 * caller, and keeps two process-wide locks for work that must not overlap.
 */
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace ag {

std::mutex& font_mutex() {
    static std::mutex m;
    return m;
}

std::mutex& folder_mutex() {
    static std::mutex m;
    return m;
}

void parallel_for(size_t n, const std::function<void(size_t)>& fn) {
    unsigned threads = std::min(6u, std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{0};
    std::vector<std::exception_ptr> errors(n);
    auto worker = [&] {
        for (size_t i = next++; i < n; i = next++) {
            try {
                fn(i);
            } catch (...) {
                // Each job owns one slot, so no lock is needed, and a throwing job does not stop
                // the others.
                errors[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    for (std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

}  // namespace ag
