// A career's league file: its career record, teams, players and the ratings
// kept from before the last change.
#include "core/league_file.h"
#include "fuzz/fuzz_support.h"
#include "records/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    (void)leagueBytesProblem(data, size);
    kvfuzz::putFile("careerLeague", data, size);
    career_s record{};
    readCareer(record);
    loadCareerLeague();
    readTeamPreviousRatings(scratch_team);
    for (int16_t t = 0; t < kNumTeams; t += 7) readTeamAtSeason(t, team[1], 0);
    return 0;
}
