#include "dispatch/state_machine.h"

#include <algorithm>
#include <cstring>

#include "animation/frame_builder.h"
#include "animation/instant_replay.h"
#include "core/drives.h"
#include "core/file_layer.h"
#include "core/game_options.h"
#include "core/league_file.h"
#include "core/penalties.h"
#include "core/play_state.h"
#include "core/play_texts.h"
#include "core/random.h"
#include "core/saved_games.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/season_recording.h"
#include "playcalling/computer_coach.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"

static_assert(kNumStates == 143);

bool dispatcher_stalled = false;

namespace {
bool game_end_failed = false;  // the last coached game's end was not saved
}  // namespace

bool takeGameEndFailure() {
    const bool failed = game_end_failed;
    game_end_failed = false;
    return failed;
}

void reset_state_machine_records() {
    reset_state_stack_records();
    dispatcher_stalled = false;
    game_end_failed = false;
}

// ---------------------------------------------------------------------------
// The screen registry

void SceneRegistry::add(int16_t state, SceneFactory factory) {
    factories_[state] = std::move(factory);
    owner_ = std::this_thread::get_id();
}

bool SceneRegistry::has(int16_t state) const {
    return factories_.count(state) != 0;
}

bool SceneRegistry::build(const SceneRequest& request) const {
    auto it = factories_.find(request.state);
    if (it == factories_.end() || !it->second) return false;
    // Screens belong to the engine's thread; a simulation worker never builds one.
    if (std::this_thread::get_id() != owner_) return false;
    it->second(request);
    return true;
}

void SceneRegistry::clear() {
    factories_.clear();
    owner_ = std::thread::id{};
}

SceneRegistry& scene_registry() {
    static SceneRegistry registry;
    return registry;
}

// ---------------------------------------------------------------------------
// The dispatcher

namespace {

/// How a state's handling ends.
enum class Step {
    kNext,    ///< a computer step was performed: go on with the new top
    kScreen,  ///< the state's screen is to be built
    kReturn,  ///< leave the running screen as it is
};

struct Outcome {
    Step step = Step::kReturn;
    int variant = kSceneDefault;
};

Outcome next() {
    return {Step::kNext, kSceneDefault};
}
Outcome screen(int variant = kSceneDefault) {
    return {Step::kScreen, variant};
}
Outcome stay() {
    return {Step::kReturn, kSceneDefault};
}

// A side is human unless its control byte is 1. A side outside 0-1 counts as
// human, so a damaged possession shows a screen instead of looping.
bool side_is_human(int side) {
    return side < 0 || side > 1 || game.comp_controlled[side] != 1;
}

int offence_side() {
    return game.possession;
}
int defence_side() {
    return game.possession == 0 ? 1 : 0;
}

bool animation_on() {
    return userPrefs[kPrefAnimation] != 0;
}

Outcome kickoff_step() {
    if (side_is_human(offence_side())) return screen();
    if (side_is_human(defence_side())) saveCurrentGame(0);
    game.offcall.kind = kKindKickoff;
    game.offcall.play = 3;  // deep kickoff
    // At the start of a half the last play's lines no longer apply.
    if (game.clock == quarterLength() && (game.quarter % 2) != 0) wipe_result_strings();
    reset_flags();
    game.first_and_ten = 0;
    game.clock_running = 0;
    comp_play(KOSTATE, 0);
    pop();
    push(KRSTATE);
    return next();
}

Outcome kick_return_step() {
    if (side_is_human(defence_side())) return screen();
    // The standard return: kickoff return unit, "Deep Lineup", "Let Man Choose".
    game.defcall.formation = kDefKickoffReturn;
    game.defcall.focus = kLineupDeep;
    game.defcall.coverage = kReturnLetManChoose;
    game.deep_option = 1;
    comp_play(KRSTATE, 0);
    pop();
    push(PLAYSTATE);
    return next();
}

Outcome offensive_call_step() {
    if (side_is_human(offence_side()))
        return screen(game.hard_core != 0 ? kSceneDefault : kSceneCasual);
    game.last_play_mode = 0;
    if (side_is_human(defence_side())) saveCurrentGame(0);
    curr_offcall = &game.offcall;
    game.forced_kick_try =
        (game.conversion_pending != 0 && game.game_type != 0 && game.long_try == 0) ? uint8_t{1}
                                                                                    : uint8_t{0};
    buttontype_selected = 1;
    game.prev_offcall = game.offcall;
    reset_flags();
    init_oc_gads();
    set_offense();
    game.special_play = 0;
    game.play_group = 0;
    if (game.forced_kick_try != 0) {
        game.offcall.kind = kKindFieldGoal;
        game.offcall.play = kPlayFieldGoal;
        game.defcall.formation = kDefFieldGoal;
        game.defcall.focus = kRushNormal;
    }
    comp_play(OCSTATE, 0);
    exit_offcalls();
    return next();
}

Outcome defensive_call_step() {
    if (side_is_human(defence_side()))
        return screen(game.hard_core != 0 ? kSceneDefault : kSceneCasual);
    curr_defcall = &game.defcall;
    buttontype_selected = 1;
    game.prev_defcall = game.defcall;
    init_dc_gads();
    set_offense();
    // comp_play places the computer's call once it is made, and nothing
    // changes either call before the commit. A placement depends on the calls
    // alone: one made before, or again at the commit, would give the same men.
    comp_play(DCSTATE, 0);
    if (game.comp_clock_choice == 3 && side_is_human(offence_side())) {
        // The computer defence called a timeout: the human offence calls again.
        game.offense_recalls = 1;
        pop();
        push(OCSTATE);
    } else {
        commit_placed_defcall();
    }
    return next();
}

// After the play is resolved the results or animation states go on top. A
// simulated game takes none of this: it builds no frames and never stops at
// the results or the animation, so no screen is touched from a worker.
void stack_results_and_frames() {
    if (top() == DRIVESUMMARYSTATE) {
        pop();
        if (game.conversion_pending == 0 && top() != RESULTSSTATE) push(RESULTSSTATE);
        push(DRIVESUMMARYSTATE);
    } else if (top() != RESULTSSTATE) {
        push(RESULTSSTATE);
    }
    if (animation_on()) {
        show_anim(0);
        push(ANIMATE_STATE);
        game.animation_state = 2;
    } else if (!both_sides_computer(game)) {
        // The frames stay ready for a replay.
        show_anim(1);
        game.animation_state = 2;
    }
}

Outcome play_step(bool simulated) {
    if (showing_previous_play != 0) {
        push(REPLAYSTATE);
        show_the_play_instead();
        showing_previous_play = 0;
        pop();
        pop();
    } else {
        render_play();
        if (!simulated) stack_results_and_frames();
    }
    resetDebugFlags();
    return next();
}

Outcome penalty_step(bool simulated) {
    if (!simulated) return screen();
    int status = game.result.penalty[0];
    if (status == kFoulOptional || (status == kFoulWithThePlay && game.result.runback_foul == 0 &&
                                    game.result.result_code > kResultLoss)) {
        comp_play(PENSTATE, 0);
    } else {
        // Nothing to decide (a dead-ball, offsetting or enforced foul): the foul
        // stands, as the penalty screen's single button gives a human game.
        // Left at 0 it would be finished as declined and never counted.
        game.penalty_accepted = 1;
    }
    // The decision is applied with the penalty state off the stack.
    if (top() == PENSTATE) pop();
    finish_penalty();
    return next();
}

Outcome statistics_step(bool simulated) {
    int16_t below = prevState();
    if (simulated && below != ENDSTATE && below != FINAL_SUMMARY_STATE) {
        pop();
        return next();
    }
    return screen();
}

Outcome drive_summary_step(bool simulated) {
    if (!simulated) return screen();
    if (game.drive_count < 0) game.drive_count = 0;
    game.drive_shown = game.drive_count;
    computer_finishes_drive();
    return next();
}

// The visiting team's schedule slot of the game's week, or null when the game
// names no league team or week.
const new_opp_s* visitor_slot_of_game() {
    int v = game.team_idx[1];
    int w = game.week;
    if (v < 0 || v >= kNumTeams || w >= kSeasonWeeks) return nullptr;
    return &curr_season.schedule[w][v];
}

void end_of_game_writes(bool simulated) {
    pop();
    if (game.season_game == 1 && game.week == curr_season.week) {
        const new_opp_s* slot = visitor_slot_of_game();
        if (slot != nullptr && slot->played == 0) {
            initStates();
            push(FINAL_SUMMARY_STATE);
            updateSeasonWithCompletedGame();
            deleteSeasonGame(game.save_slot);
        }
    }
    if (season_is_career() && !(simulated && sim_mode != 0)) {
        writeCareerStats();
        actuallySaveSeason();
        if (sim_week == 20) CareerManager::wrapUpSeason();
    }
    // Only a game simulated from a hub or week screen (which sets `sim_mode`)
    // goes straight back to the saved stack. A game a person coached and
    // then handed to the computer ("SIM Rest of the Game") is computer-run on
    // both sides by now, but it ends with its summary like any coached game.
    if (simulated && sim_mode != 0 && game.season_game != 0) {
        restoreStates();
    } else {
        // A recorded season game already has its summary on the stack; a
        // second one would show the same summary twice.
        if (top() != FINAL_SUMMARY_STATE) push(FINAL_SUMMARY_STATE);
        saveCurrentGame(0);
    }
}

// The end of a coached game writes as one operation: the season game's
// result, the cleared in-progress save, the career statistics, the season,
// the career's wrap-up after the last playoff week and the finished game's
// save. When any write fails the files are put back as they were before the
// end, the in-progress save included, so the game can be finished again from
// it; memory is read back from them and the summary screen tells the player.
// A game a hub or week screen simulates (`sim_mode`) writes inside the
// simulation's own operation, which reports its failure itself.
void end_of_game(bool simulated) {
    const bool coached = !(simulated && sim_mode != 0);
    if (coached) beginFileOperation();
    end_of_game_writes(simulated);
    if (!coached || endFileOperation()) return;
    if (season_is_career()) {
        CareerManager::reloadCareer();
    } else if (game.season_game != 0) {
        actuallyReadSeason();
    }
    game_end_failed = true;
}

Outcome handle(int16_t id, bool simulated) {
    switch (id) {
        case INTROSTATE:
        case MAINSTATE:
        case KorRSTATE:
        case HELPSTATE:
        case SEASONLDRSTATE:
        case NEWGAME_STATE:
        case SELECT_VISITOR_STATE:
        case SELECT_HOME_STATE:
        case SCOUTSTATE:
        case SCOUT_ONE_TEAM_STATE:
        case DEBUGSTATE:
        case ANIMATE_STATE:
        case SAVED_GAMES_STATE:
        case FINAL_SUMMARY_STATE:
        case LIST_DRIVES_STATE:
        case SELECT_SCOUT_TEAM_STATE:
        case SELECT_PRIMARY_SEASON_STATE:
        case CAREER_SELECT_PRIMARY_TEAM_STATE:
        case INGAME_ACHIEVEMENTS_STATE:
        case POSTGAME_ACHIEVEMENTS_STATE:
        case CAREER_COACH_STATE:
        case CAREER_ALL_TEAMS_STATE:
        case CAREER_ONE_TEAM_ALL_SEASONS:
        case CAREER_ALL_SEASONS_STATE:
        case CAREER_ONE_SEASON_STATE:
        case CAREER_PLAYER_HISTORY_STATE:
        case CAREER_OFFSEASON_ROSTER:
        case CAREER_DRAFT_MAIN:
        case CAREER_DRAFT_STATE:
        case CAREER_PRESEASON_ROSTER:
            return screen();
        case KOSTATE:
            return kickoff_step();
        case KRSTATE:
            return kick_return_step();
        case OCSTATE:
            return offensive_call_step();
        case DCSTATE:
            return defensive_call_step();
        case PLAYSTATE:
            return play_step(simulated);
        case PENSTATE:
            return penalty_step(simulated);
        case EXITSTATE:
        case TWOMINSTATE:
        case HALFSTATE:
        case QTRSTATE:
        case OTSTATE:
        case GAMESTATSTATE:
        case HOMESTATSTATE:
        case VISITORSTATSTATE:
            return statistics_step(simulated);
        case SEASONMAINSTATE:
        case SEASONTEAMSTATE:
        case SEASON_WEEK_STATE:
        case CAREER_MAIN_STATE:
            // No hub is built while a simulation runs.
            return sim_mode != 0 ? stay() : screen();
        case SEASONRECSTATE:
            return screen(userPrefs[kPrefStandingsByDivision] != 0 ? kSceneByDivision
                                                                   : kSceneDefault);
        case ENDSTATE:
            end_of_game(simulated);
            return next();
        case DRIVESUMMARYSTATE:
            return drive_summary_step(simulated);
        case INJURYSTATE:
        case RESULTSSTATE:
            // The results screen shows only when the animation is off.
            if (simulated || (id == RESULTSSTATE && animation_on())) {
                pop();
                return next();
            }
            return screen();
        case REPLAYSTATE:
            instant_replay(0);
            pop();
            push(ANIMATE_STATE);
            game.animation_state = 2;
            return screen();
        default:
            return stay();
    }
}

}  // namespace

void runSceneWithID(int id, int /*unused*/) {
    const bool simulated = both_sides_computer(game);
    int16_t state = static_cast<int16_t>(id);
    for (int steps = 0; steps < kMaxDispatcherSteps; ++steps) {
        Outcome o = handle(state, simulated);
        switch (o.step) {
            case Step::kNext:
                state = top();
                continue;
            case Step::kScreen:
                // Every way from a game to the season's or the career's
                // screens ends here (a game finished, left, simulated, set
                // up and given up, or read back for a list), and so does
                // every screen opened over them: none shows a game's weather.
                if (stackStandsBetweenGames()) clearWeatherBetweenGames();
                scene_registry().build(SceneRequest{state, o.variant});
                return;
            case Step::kReturn:
                return;
        }
    }
    dispatcher_stalled = true;
}

void play_top_state() {
    runSceneWithID(top());
}
