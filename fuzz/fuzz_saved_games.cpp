// The saved-games file: each slot read, judged and, when sound, loaded.
#include <memory>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/saved_games.h"
#include "fuzz/fuzz_support.h"
#include "records/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    // Built on the first input and kept for the whole process. The clock is pinned to 1000 before
    // the game is saved, so the time it supplies does not differ between processes.
    static kvfuzz::PatchedFile* file = [] {
        loadNonCareerLeague();
        saved_game_clock = [] { return int32_t{1000}; };
        createSavedGamesFile();
        saveCurrentGame(0);
        return new kvfuzz::PatchedFile("exhibition_saves",
                                       kvfuzz::readFile(writablePath("exhibition_saves")));
    }();
    file->apply(data, size);
    auto info = std::make_unique<SavedGame_s>();
    for (int slot = 0; slot < kSavedGameSlots; ++slot) {
        // The slot is judged only after a read that returned 1, and loaded only when judged used.
        if (readGameInfo(*info, slot, 0) == 1 &&
            savedGameSlotState(*info, slot) == SlotState::kUsed)
            loadSavedGame(&info->game, 0);
    }
    if (FILE* f = openFile("exhibition_saves", "rb")) {
        findOpenSavedGameSlot(f, 0);
        std::fclose(f);
    }
    // Comes after the last reader, so the next input patches sound bytes again.
    file->restore();
    return 0;
}
