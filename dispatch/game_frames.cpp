#include "dispatch/game_frames.h"

#include <cstring>
#include <memory>

#include "playcalling/formation_geometry.h"
#include "animation/frame_builder.h"
#include "core/core_hooks.h"
#include "records/game_record.h"
#include "playcalling/defensive_call.h"

namespace {

/// What a build changes besides the frame arrays: the game record (the
/// random state, the calls, the next snap's lateral spot), the tackle global
/// and the play calling's placement tables.
struct saved_state_s {
    game_s record;
    int32_t tackle;
    int16_t built;
    int8_t x_pos[kNumRoles];
    int8_t y_pos[kNumRoles];
    int8_t rows[kNumRoles];
    int8_t coverage[30];
    zone_s zones[kNumZones];
};

const std::function<void(int)>* g_on_play = nullptr;
void (*g_next_hook)() = nullptr;
int g_plays = 0;
std::unique_ptr<saved_state_s> g_saved;

void build_and_show() {
    ++g_plays;
    if (g_next_hook != nullptr) g_next_hook();
    saved_state_s& s = *g_saved;
    s.record = game;
    s.tackle = tackler;
    s.built = frames_computed;
    std::memcpy(s.x_pos, x_pos_on_field, sizeof s.x_pos);
    std::memcpy(s.y_pos, y_pos_on_field, sizeof s.y_pos);
    std::memcpy(s.rows, diagram_y, sizeof s.rows);
    std::memcpy(s.coverage, curr_pass_assignment, sizeof s.coverage);
    std::memcpy(s.zones, zone, sizeof s.zones);

    show_anim(0);
    if (g_on_play != nullptr && *g_on_play) (*g_on_play)(g_plays);

    game = s.record;
    tackler = s.tackle;
    frames_computed = s.built;
    std::memcpy(x_pos_on_field, s.x_pos, sizeof s.x_pos);
    std::memcpy(y_pos_on_field, s.y_pos, sizeof s.y_pos);
    std::memcpy(diagram_y, s.rows, sizeof s.rows);
    std::memcpy(curr_pass_assignment, s.coverage, sizeof s.coverage);
    std::memcpy(zone, s.zones, sizeof s.zones);
    curr_offcall = &game.offcall;
    curr_defcall = &game.defcall;
}

}  // namespace

computer_game_s animate_computer_game(const computer_game_options_s& options,
                                      const std::function<void(int)>& on_play) {
    start_computer_game(options);
    g_saved = std::make_unique<saved_state_s>();
    g_on_play = &on_play;
    g_plays = 0;
    g_next_hook = core_hooks.play_resolved;
    core_hooks.play_resolved = build_and_show;
    computer_game_s g = finish_computer_game(nullptr);
    core_hooks.play_resolved = g_next_hook;
    g_next_hook = nullptr;
    g_on_play = nullptr;
    g_saved.reset();
    return g;
}
