// The pool of prospects ("draftPool") and its sorted views.
#include "core/league_file.h"
#include "fuzz/fuzz_support.h"
#include "league/draft_pool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    kvfuzz::putFile("draftPool", data, size);
    DraftPoolManager::load();
    for (int n = -1; n <= kPoolSize; n += 64) DraftPoolManager::fetch(n);
    return 0;
}
