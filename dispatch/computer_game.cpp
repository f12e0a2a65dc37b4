#include "dispatch/computer_game.h"

#include <algorithm>

#include "core/core_hooks.h"
#include "core/game_options.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/saved_games.h"
#include "dispatch/game_setup.h"
#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "records/game_record.h"

namespace {

std::vector<play_log_s>* g_log = nullptr;
int g_plays = 0;
void (*g_next_hook)() = nullptr;  // an observer installed before the game runs

// Saved games are stamped with a fixed time, so a seeded game's files repeat.
int32_t fixed_clock() {
    return 0;
}

void note_play() {
    ++g_plays;
    if (g_next_hook != nullptr) g_next_hook();
    if (g_log == nullptr) return;
    const play_display_s& pd = game.play_display;
    play_log_s e;
    e.quarter = pd.quarter;
    e.clock = pd.clock;
    e.possession = pd.offense_side;
    e.down = pd.down;
    e.to_go = pd.to_go;
    e.ball_on = pd.ball_spot;
    e.kind = pd.kind;
    e.offcall = pd.offcall;
    e.defcall = pd.defcall;
    e.result_code = game.result.result_code;
    e.scoring_code = game.result.scoring_code;
    e.yards = game.result.yards;
    for (int i = 0; i < 2; ++i) {
        const char* text = game.result_text[i];
        e.lines[i].assign(text, std::find(text, text + sizeof game.result_text[i], '\0'));
    }
    g_log->push_back(std::move(e));
}

}  // namespace

void start_computer_game(const computer_game_options_s& o) {
    reset_all_records();
    init_startup();
    saved_game_clock = fixed_clock;
    loadNonCareerLeague();
    // The generator starts from the seed before anything is drawn (the weather first).
    game.random_state = o.seed;
    game.random_seed = o.seed;
    game.comp_controlled[0] = 1;
    game.comp_controlled[1] = 1;
    game.save_slot = -1;
    game.reserved_4 = -1;
    game.season_game = 0;
    const auto home = static_cast<int8_t>(std::clamp(o.home, 0, kNumTeams - 1));
    const auto visitor = static_cast<int8_t>(std::clamp(o.visitor, 0, kNumTeams - 1));
    loadTeamsAndBindNames(home, visitor);
    init_newgame();
    loadTeamsAndBindNames(home, visitor);
    game.comp_controlled[0] = 1;
    game.comp_controlled[1] = 1;
    game.level = static_cast<uint8_t>(quarterLengthOptionOf(o.quarter_length));
    game.clock = static_cast<int16_t>(quarterLength());
    if (o.casual) {
        // The default calls of casual play calling are presets.
        game.hard_core = 0;
        init_defcall(&game.defcall);
        for (defcall_s& d : game.team_defcall) init_defcall(&d);
    }
    // The opening kickoff between two computer sides: a drawn kicker, who
    // kicks again to open the second half, and his direction into the wind.
    game.possession = static_cast<int16_t>(Random(2));
    game.second_half_kicker = game.possession == 0 ? 1 : 0;
    game.field_direction =
        game.possession == 0 ? (game.wind_direction == 0) : (game.wind_direction != 0);
    game.ball_on = static_cast<int16_t>(get_yl(game.possession, game.kickoff_spot));
    game.long_try = 1;
    game.injuries_on = 1;
    game.reserved_521 = 0;
    initStates();
    push(MAINSTATE);
    push(KOSTATE);
}

computer_game_s finish_computer_game(std::vector<play_log_s>* log) {
    g_log = log;
    g_plays = 0;
    g_next_hook = core_hooks.play_resolved;
    core_hooks.play_resolved = note_play;
    runSceneWithID(top());
    core_hooks.play_resolved = g_next_hook;
    g_next_hook = nullptr;
    g_log = nullptr;

    computer_game_s r;
    r.finished = !dispatcher_stalled && top() == FINAL_SUMMARY_STATE;
    r.plays = g_plays;
    r.quarters = game.quarter;
    int drives = 0;
    for (const drive_s& d : game.drives)
        if (d.quarter != 0) ++drives;  // an entry a drive opened
    r.drives = drives;
    r.score[0] = game.stats[0].own.points;
    r.score[1] = game.stats[1].own.points;
    return r;
}

computer_game_s play_computer_game(const computer_game_options_s& options,
                                   std::vector<play_log_s>* log) {
    start_computer_game(options);
    return finish_computer_game(log);
}
