// The tips seen so far ("TipsFile").
#include "fuzz/fuzz_support.h"
#include "ui/kvo_tips.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    kvfuzz::putFile("TipsFile", data, size);
    KvoTips::load();
    return 0;
}
