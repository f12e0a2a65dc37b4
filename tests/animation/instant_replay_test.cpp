// Instant replay: a stored play rebuilt from its record shows the same
// frames every time and hands the live game back exactly as it found it.
#include "animation/instant_replay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "animation/anim_fixture.h"
#include "animation/fixture_plays.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"

namespace {

using kvtest::AnimationTest;

/// The live state a replay must not touch: the game record and the
/// placement tables the calling screens draw the coming play from.
struct LiveSnapshot {
    std::vector<uint8_t> record;
    int8_t x_pos[kNumRoles];
    int8_t y_pos[kNumRoles];
    int8_t coverage[30];
    int32_t tackle;

    static LiveSnapshot take() {
        LiveSnapshot s;
        s.record.resize(sizeof game);
        std::memcpy(s.record.data(), &game, sizeof game);
        std::memcpy(s.x_pos, x_pos_on_field, sizeof s.x_pos);
        std::memcpy(s.y_pos, y_pos_on_field, sizeof s.y_pos);
        std::memcpy(s.coverage, curr_pass_assignment, sizeof s.coverage);
        s.tackle = tackler;
        return s;
    }
    bool operator==(const LiveSnapshot& o) const {
        return record == o.record && std::memcmp(x_pos, o.x_pos, sizeof x_pos) == 0 &&
               std::memcmp(y_pos, o.y_pos, sizeof y_pos) == 0 &&
               std::memcmp(coverage, o.coverage, sizeof coverage) == 0 && tackle == o.tackle;
    }
};

/// A live game in the middle of the next call: different calls, spots and
/// roles from the stored play's.
void live_game_elsewhere() {
    game.random_state = 987654321;
    game.lateral_spot = 121;
    game.ball_on = 12;
    game.field_direction = 0;
    game.offcall.kind = kKindPass;
    game.offcall.play = kPlayLongPass;
    game.offcall.formation = kFormShotgun;
    game.defcall.formation = kDefNickel;
    game.defcall.coverage = kCoverThreeDeep;
    for (int i = 0; i < 22; ++i) game.roles[i] = static_cast<uint8_t>(21 - i);
    x_pos_on_field[3] = 33;
    curr_pass_assignment[4] = 7;
    tackler = 27;
}

TEST_F(AnimationTest, ReplaysShowTheSamePlayAndLeaveTheGameAlone) {
    for (const auto& fp : kvtest::fixture_plays()) {
        SCOPED_TRACE(fp.name);
        reset_all_records();
        build(fp.pd);
        const kvtest::FrameCopy live = kvtest::FrameCopy::take();
        live_game_elsewhere();
        const LiveSnapshot before = LiveSnapshot::take();
        instant_replay(0);
        EXPECT_TRUE(LiveSnapshot::take() == before);
        const kvtest::FrameCopy first = kvtest::FrameCopy::take();
        EXPECT_EQ(first.first_difference(live), -1);  // the record holds all the build reads
        instant_replay(0);
        EXPECT_EQ(kvtest::FrameCopy::take().first_difference(first), -1);
        EXPECT_TRUE(LiveSnapshot::take() == before);
        EXPECT_EQ(frames_computed, 1);
    }
}

TEST_F(AnimationTest, ThePreviousPlayIsBuiltOnlyWhenItsFramesAreMissing) {
    const auto plays = kvtest::fixture_plays();
    build(plays[0].pd);
    const uint64_t first_play = kvtest::frames_hash();
    // Another play's record is installed, but its frames are said to exist:
    // nothing is built and the live state stays.
    game.play_display = plays[3].pd;
    frames_computed = 1;
    live_game_elsewhere();
    const LiveSnapshot before = LiveSnapshot::take();
    show_the_play_instead();
    EXPECT_EQ(kvtest::frames_hash(), first_play);
    EXPECT_TRUE(LiveSnapshot::take() == before);
    // Marked missing, it is built from the record.
    frames_computed = 0;
    show_the_play_instead();
    EXPECT_NE(kvtest::frames_hash(), first_play);
    EXPECT_EQ(frames_computed, 1);
    EXPECT_TRUE(LiveSnapshot::take() == before);
    const uint64_t built = kvtest::frames_hash();
    instant_replay(0);
    EXPECT_EQ(kvtest::frames_hash(), built);
}

TEST_F(AnimationTest, ADrivesScoringPlayReplaysFromItsCopy) {
    const auto plays = kvtest::fixture_plays();
    build(plays[0].pd);  // the run for a touchdown, live
    const uint64_t live = kvtest::frames_hash();
    game.drives[2].scoring_play = game.play_display;
    // Later plays overwrite the record; the drives list puts the copy back.
    build(plays[7].pd);
    game.play_display = game.drives[2].scoring_play;
    frames_computed = 0;
    instant_replay(0);
    EXPECT_EQ(kvtest::frames_hash(), live);
}

}  // namespace
