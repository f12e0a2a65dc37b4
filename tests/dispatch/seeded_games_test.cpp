// Whole seeded games of the shipped league, every play animated as a watched
// game animates it: the frames fit their arrays and the field and end as the
// play did, replays repeat the live frames without touching the game, and
// watching never changes the game.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "animation/anim_fixture.h"
#include "animation/instant_replay.h"
#include "core/file_layer.h"
#include "core/league_file.h"
#include "dispatch/game_frames.h"
#include "support/test_support.h"

namespace {

// The parameter is a block number from 0 to 9, and a block plays five games. Seeds are 4000 + 10 *
// block + k, so block 3 with k = 2 plays seed 4032 and no two games share a seed.
class SeededGames : public ::testing::TestWithParam<int> {
  protected:
    // Shipped data is read from the share directory, while whatever a game writes goes to a
    // scratch folder belonging to this test instance.
    void SetUp() override {
        reset_all_records();
        setSharedDataDirectory(kvtest::share_dir().string());
        setWritableDirectory(dir_.str());
    }
    kvtest::TempDir dir_;
};

TEST_P(SeededGames, EveryPlaysFramesFitAndReplay) {
    const int block = GetParam();
    for (int k = 0; k < 5; ++k) {
        computer_game_options_s o;
        o.seed = static_cast<uint32_t>(4000 + 10 * block + k);
        o.home = (5 * block + k) % kNumTeams;
        o.visitor = (o.home + 1 + 7 * k + block) % kNumTeams;
        o.quarter_length = (block + k) % 4;
        // The last game of a block is played under the casual setting, the first four are not.
        o.casual = k == 4;
        SCOPED_TRACE("seed " + std::to_string(o.seed));
        int animated = 0;
        int replayed = 0;
        std::string fault;
        // The callback cannot stop the game, so the first fault is kept as text and later plays
        // skip the checks. The count is raised before that early return, so it can still be
        // compared with g.plays.
        computer_game_s g = animate_computer_game(o, [&](int play) {
            ++animated;
            if (!fault.empty()) return;
            std::string f = kvtest::frame_fault();
            if (f.empty()) f = kvtest::ending_fault();
            if (!f.empty()) {
                fault = "play " + std::to_string(play) + ": " + f;
                return;
            }
            // Replays are tried on play numbers divisible by 7 to keep the run short. The live
            // frames must be copied first, because instant_replay writes its frames to the same
            // place FrameCopy::take reads.
            if (play % 7 != 0) return;
            const kvtest::FrameCopy live = kvtest::FrameCopy::take();
            std::vector<uint8_t> before(sizeof game);
            std::memcpy(before.data(), &game, sizeof game);
            instant_replay(0);
            const kvtest::FrameCopy first = kvtest::FrameCopy::take();
            instant_replay(0);
            // The two replays are compared with each other before either is compared with the live
            // frames, so an unsteady replay is reported differently from one that is steady but
            // wrong.
            if (std::memcmp(before.data(), &game, sizeof game) != 0)
                fault = "play " + std::to_string(play) + ": the replay changed the game record";
            else if (kvtest::FrameCopy::take().first_difference(first) != -1)
                fault = "play " + std::to_string(play) + ": two replays differ";
            else if (first.first_difference(live) != -1)
                fault =
                    "play " + std::to_string(play) + ": the replay differs from the live frames";
            ++replayed;
        });
        EXPECT_EQ(fault, "");
        EXPECT_TRUE(g.finished);
        EXPECT_EQ(animated, g.plays);
        // Guards against a pass in which hardly a replay was tried.
        EXPECT_GT(replayed, 5);
    }
}
INSTANTIATE_TEST_SUITE_P(Blocks, SeededGames, ::testing::Range(0, 10));

TEST(SeededGame, WatchingNeverChangesTheGame) {
    kvtest::TempDir dir;
    reset_all_records();
    setSharedDataDirectory(kvtest::share_dir().string());
    setWritableDirectory(dir.str());
    computer_game_options_s o;
    o.seed = 77;
    o.home = 9;
    o.visitor = 14;
    computer_game_s plain = play_computer_game(o);
    std::vector<uint8_t> unwatched(sizeof game);
    std::memcpy(unwatched.data(), &game, sizeof game);
    // Saves of the first game would still be there for the second. The record compared below holds
    // save_slot, so both games must start from the same save folder.
    std::filesystem::remove(dir.path() / "exhibition_saves");
    computer_game_s watched = animate_computer_game(o, [](int) {});
    EXPECT_EQ(watched.plays, plain.plays);
    EXPECT_EQ(std::memcmp(unwatched.data(), &game, sizeof game), 0);
}

}  // namespace
