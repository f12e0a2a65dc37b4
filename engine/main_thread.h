// The engine is used from the main thread only: simulation workers never
// touch it. The first engine call fixes the main thread.
#pragma once

namespace kv {

/// Marks the calling thread as the engine's main thread (done by the director).
void setMainThread();
/// True on the engine's main thread (and before any thread was marked).
bool isMainThread();
/// Ends the program with a message naming `what` when called off the main thread.
void assertMainThread(const char* what);

}  // namespace kv
