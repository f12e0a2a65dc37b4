// The user team's extended roster ("extendedRoster"), judged against the league.
#include "core/league_file.h"
#include "fuzz/fuzz_support.h"
#include "league/extended_roster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    // The league is loaded on the first input only. The static roster also outlives a run, so
    // load() starts from whatever the previous input left in it.
    static const bool ready = [] {
        loadNonCareerLeague();
        return true;
    }();
    (void)ready;
    kvfuzz::putFile("extendedRoster", data, size);
    static ExtendedRoster roster;
    ExtendedRosterManager::load(roster);
    ExtendedRosterManager::rosterValid(roster);
    return 0;
}
