#include "dispatch/game_frames.h"

#include <memory>

#include "animation/frame_builder.h"
#include "animation/placement_snapshot.h"
#include "core/core_hooks.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "records/game_record.h"

namespace {

/// What a build changes besides the frame arrays: the game record (the
/// random state, the calls, the next snap's lateral spot), the frames-built
/// flag, the tackle global and the play calling's placement tables.
struct saved_state_s {
    game_s record;
    int16_t built;
    int32_t tackle;
    placement_snapshot_s tables;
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
    s.built = frames_computed;
    s.tackle = tackler;
    s.tables = save_placement_tables();

    show_anim(0);
    if (g_on_play != nullptr && *g_on_play) (*g_on_play)(g_plays);

    game = s.record;
    markGameNoticesPending();
    frames_computed = s.built;
    tackler = s.tackle;
    restore_placement_tables(s.tables);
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
