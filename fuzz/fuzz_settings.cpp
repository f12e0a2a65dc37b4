// The settings file ("kvo.settings").
#include "core/settings_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    kvfuzz::putFile("kvo.settings", data, size);
    // A result of 0 from loadSettings() leads to the default preferences being set instead.
    if (loadSettings() == 0) setDefaultPreferences();
    return 0;
}
