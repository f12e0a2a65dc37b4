// The shipped league file: the check and the loader the game runs on it.
#include "core/file_layer.h"
#include "core/league_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    const std::string problem = leagueBytesProblem(data, size);
    kvfuzz::putFile("2015_league", data, size);
    if (leagueFileProblem(writablePath("2015_league")) != problem) __builtin_trap();
    loadNonCareerLeague();
    if (problem.empty()) {
        // A sound league is read whole and every roster names its own players.
        if (allPlayers.size() != (size - league_file::kPlayers) / sizeof(MasterPlayer_s))
            __builtin_trap();
        for (int16_t t = 0; t < kNumTeams; ++t) readTeam(t, team[0]);
    }
    return 0;
}
