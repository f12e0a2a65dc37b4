// Runs independent jobs on a few threads. Every job writes its own files or
// its own slot of a result, so the output does not depend on the order the
// jobs run in.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>

namespace ag {

/// Calls fn(0) .. fn(n - 1) on up to six threads; when jobs throw, the
/// error of the lowest-numbered one is thrown after all have stopped.
void parallel_for(size_t n, const std::function<void(size_t)>& fn);

/// Held around every use of SDL2_ttf and FreeType, which are not thread-safe.
std::mutex& font_mutex();
/// Held around creating folders.
std::mutex& folder_mutex();

}  // namespace ag
