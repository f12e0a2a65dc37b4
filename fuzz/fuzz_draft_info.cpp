// The draft's state file ("draftInfo"), read with a sound pool beside it.
#include "core/league_file.h"
#include "fuzz/fuzz_support.h"
#include "league/draft.h"
#include "league/draft_pool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    static const bool ready = [] {
        loadNonCareerLeague();
        DraftPoolManager::createDraftPool();
        return true;
    }();
    (void)ready;
    kvfuzz::putFile("draftInfo", data, size);
    DraftManager::load();
    DraftManager::currentSelector();
    DraftManager::currentTeam();
    DraftManager::myDraftSpot();
    return 0;
}
