// A single season's file: the season record, its game reviews and the games
// saved in it.
#include <memory>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/saved_games.h"
#include "core/season_files.h"
#include "fuzz/fuzz_support.h"
#include "league/season_record.h"
#include "records/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    // The season file is created once, after the league is loaded, and its bytes are read back as
    // the sound content that later inputs patch.
    static kvfuzz::PatchedFile* file = [] {
        loadNonCareerLeague();
        curr_season.career_flag = 0;
        createSeasonFile(0, 1);
        return new kvfuzz::PatchedFile("singleSeason",
                                       kvfuzz::readFile(writablePath("singleSeason")));
    }();
    file->apply(data, size);
    // Set again for each input, because curr_season is global and outlives the run.
    curr_season.career_flag = 0;
    readSeasonStruct();
    loadSeasonReviewArray();
    // Every fifth week is enough of a sample; the modulo keeps the team number below kNumTeams.
    for (int week = 0; week < kSeasonWeeks; week += 5) {
        seasonGameExistsForWeek(week);
        loadSeasonReview(week, week % kNumTeams);
        loadSeasonGameForTeamAndWeek(week % kNumTeams, week);
    }
    auto info = std::make_unique<SavedGame_s>();
    for (int slot = 0; slot < kSavedGameSlots; ++slot) readGameInfo(*info, slot, 1);
    file->restore();
    return 0;
}
