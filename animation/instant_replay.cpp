/*
 * Lends the live globals to the frame builder for a stored play: the current values are saved,
 * overwritten from the play-display record, show_anim runs, and the saved values go back. The seed
 * is installed with the calls, so a build starts from the same random draws. One entry point
 * rebuilds every time from the full record; the other installs just the seed, lateral spot and
 * calls, and builds when no frames exist. A further game field that a build borrows has to be
 * added to both save_live and restore_live.
 */
#include "animation/instant_replay.h"

#include <cstring>

#include "animation/frame_builder.h"
#include "animation/placement_snapshot.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "records/game_record.h"

namespace {

/// The live values a build borrows or changes: the game record's fields the
/// record's copies stand in for, the tackle global, and the placement
/// tables of the play calling.
struct live_state_s {
    uint32_t random_state;
    int8_t lateral_spot;
    offcall_s offcall;
    defcall_s defcall;
    int16_t ball_on;
    int16_t field_direction;
    int8_t kickoff_spot;
    // Indexed by position as forced_kick_try, play_group, special_play, the same order as the
    // record's call_options.
    uint8_t call_options[3];
    result_s result;
    uint8_t roles[22];
    int8_t lineup[2][kLineupPositions];
    int32_t tackler;
    placement_snapshot_s tables;
};

live_state_s save_live() {
    live_state_s s{};
    s.random_state = game.random_state;
    s.lateral_spot = game.lateral_spot;
    s.offcall = game.offcall;
    s.defcall = game.defcall;
    s.ball_on = game.ball_on;
    s.field_direction = game.field_direction;
    s.kickoff_spot = game.kickoff_spot;
    s.call_options[0] = game.forced_kick_try;
    s.call_options[1] = game.play_group;
    s.call_options[2] = game.special_play;
    s.result = game.result;
    std::memcpy(s.roles, game.roles, sizeof s.roles);
    std::memcpy(s.lineup, game.lineup, sizeof s.lineup);
    s.tackler = tackler;
    s.tables = save_placement_tables();
    return s;
}

void restore_live(const live_state_s& s) {
    game.random_state = s.random_state;
    game.lateral_spot = s.lateral_spot;
    game.offcall = s.offcall;
    game.defcall = s.defcall;
    game.ball_on = s.ball_on;
    game.field_direction = s.field_direction;
    game.kickoff_spot = s.kickoff_spot;
    game.forced_kick_try = s.call_options[0];
    game.play_group = s.call_options[1];
    game.special_play = s.call_options[2];
    game.result = s.result;
    std::memcpy(game.roles, s.roles, sizeof s.roles);
    std::memcpy(game.lineup, s.lineup, sizeof s.lineup);
    tackler = s.tackler;
    restore_placement_tables(s.tables);
}

/// The seed, the lateral spot and both calls of the play.
void install_play_basics(const play_display_s& pd) {
    game.random_state = pd.seed;
    game.lateral_spot = static_cast<int8_t>(pd.lateral_spot);
    game.offcall = pd.offcall;
    game.defcall = pd.defcall;
}

}  // namespace

void instant_replay(int) {
    const live_state_s live = save_live();
    const play_display_s pd = game.play_display;
    install_play_basics(pd);
    game.ball_on = pd.ball_spot;
    game.field_direction = pd.direction;
    // The result is copied as bytes, so a change that makes the two sizes differ stops compilation
    // here.
    static_assert(sizeof pd.result == sizeof game.result);
    std::memcpy(&game.result, pd.result, sizeof pd.result);
    game.kickoff_spot = pd.kickoff_spot;
    game.forced_kick_try = pd.call_options[0];
    game.play_group = pd.call_options[1];
    game.special_play = pd.call_options[2];
    std::memcpy(game.roles, pd.roles, sizeof game.roles);
    std::memcpy(game.lineup, pd.lineup, sizeof game.lineup);
    // The live build starts without a tackler; so does every rebuild.
    tackler = -1;
    show_anim(1);
    // This also takes back the generator state and the next-snap spot that show_anim leaves
    // behind, so the live game's later draws do not shift.
    restore_live(live);
}

void show_the_play_instead() {
    const live_state_s live = save_live();
    install_play_basics(game.play_display);
    tackler = -1;
    // Frames that are already built are kept; the save and restore then cancel out.
    if (frames_computed == 0) show_anim(1);
    restore_live(live);
}
