// The assistant's advice file: every record.
#include "core/settings_files.h"
#include "fuzz/fuzz_support.h"

// Indices run from -1 to 180, so a negative record is tried as well.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    kvfuzz::putFile("advice", data, size);
    for (int record = -1; record <= 180; ++record) (void)readAdvice(record);
    return 0;
}
