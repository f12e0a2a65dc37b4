// A career's seasons file: every season record it holds and the one in play.
#include <memory>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "fuzz/fuzz_support.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "records/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    // Runs for the first input only: the season file must be created before its bytes are read as
    // the base for patching.
    static kvfuzz::PatchedFile* file = [] {
        loadNonCareerLeague();
        curr_season.career_flag = 1;
        createSeasonFile(0, 1);
        return new kvfuzz::PatchedFile("careerSeasons",
                                       kvfuzz::readFile(writablePath("careerSeasons")));
    }();
    file->apply(data, size);
    // Set again for each input, since earlier reads may have changed this global.
    curr_season.career_flag = 1;
    auto season = std::make_unique<new_season_s>();
    const int seasons = numberOfExistingCareerSeasons();
    for (int n = 0; n < 4; ++n) readSeasonStruct(n, *season);
    // Only counts from 0 to 63 are used: 3 seasons view index 2, none views index 0.
    if (seasons >= 0 && seasons < 64) {
        seasonViewing = seasons > 0 ? seasons - 1 : 0;
        actuallyReadSeason();
    }
    loadSeasonReviewArray();
    file->restore();
    return 0;
}
