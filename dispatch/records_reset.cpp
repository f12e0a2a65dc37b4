#include "dispatch/records_reset.h"

#include <cstring>
#include <iterator>

#include "animation/animation_records.h"
#include "animation/frame_builder.h"
#include "animation/kick_animation.h"
#include "animation/pass_animation.h"
#include "animation/run_animation.h"
#include "core/choice_buttons.h"
#include "core/game_clock.h"
#include "core/league_file.h"
#include "core/penalties.h"
#include "core/play_state.h"
#include "core/run_resolution.h"
#include "core/saved_games.h"
#include "core/season_files.h"
#include "core/settings_files.h"
#include "core/tackles.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "league/achievement_lists.h"
#include "league/draft.h"
#include "league/extended_roster.h"
#include "league/leaders.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "league/simulation.h"
#include "league/standings.h"
#include "league/streaks.h"
#include "playcalling/advice.h"
#include "playcalling/computer_coach.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "records/career_record.h"
#include "records/game_record.h"

void reset_all_records() {
    game = game_s{};
    curr_offcall = &game.offcall;
    curr_defcall = &game.defcall;
    tackler = -1;
    std::memset(debug, 0, sizeof debug);
    missed_fg_yds = 0;
    frames_computed = 0;
    review_due = 0;
    reviewing_drives = 0;
    connected = 0;
    who_am_i = 0;
    sim_mode = 0;
    sim_week = 0;
    showing_previous_play = 0;
    buttontype_selected = 0;
    help_state = 0;

    std::memset(leagueHeader, 0, sizeof leagueHeader);
    for (TeamAttrs_s& t : allTeams) t = TeamAttrs_s{};
    allPlayers.clear();
    for (UIColorSet_s& c : colorsets) c = UIColorSet_s{};
    team[0] = team_s{};
    team[1] = team_s{};
    std::memset(names, 0, sizeof names);
    std::memset(abbrs, 0, sizeof abbrs);
    for (team_name_entry_s& e : teamsNames) e = team_name_entry_s{};
    num_teams = 0;
    scoutTeamIdx = 0;
    season_roster_block = nullptr;
    career_state_active = nullptr;

    curr_career = career_s{};
    std::memset(userPrefs, 0, sizeof userPrefs);

    // Captions are constant texts; only the states belong to a run.
    auto clear_states = [](button_s* table, size_t n) {
        for (size_t i = 0; i < n; ++i) table[i].state = kButtonSelectable;
    };
    clear_states(clock_buttons, std::size(clock_buttons));
    clear_states(kick_buttons, std::size(kick_buttons));
    clear_states(key_buttons, std::size(key_buttons));
    clear_states(dc_buttons, std::size(dc_buttons));
    clear_states(offcat_buttons, std::size(offcat_buttons));
    clear_states(oc_buttons, std::size(oc_buttons));
    clear_states(bc_buttons, std::size(bc_buttons));
    clear_states(drive_buttons, std::size(drive_buttons));
    clear_states(cntrl_buttons, std::size(cntrl_buttons));
    clear_states(pen_buttons, std::size(pen_buttons));
    clear_states(qtr_length_buttons, std::size(qtr_length_buttons));

    // State machine, game set-up, saved games and season files.
    reset_state_machine_records();
    reset_side_setup_records();
    std::memset(&curr_season, 0, sizeof curr_season);
    reset_season_files_records();
    saved_game_clock = nullptr;
    savedGamesMode = 0;

    // Play resolution: runs, passes, tackles.
    oob_pct = 0;
    run_category = 0;
    blitzing_at_hole = 0;

    // Play state, clock and penalties: the quarterback kept at the snap, the
    // ids shown for offsetting fouls, the clock dialog's captions.
    current_qb = 0;
    reset_penalty_records();
    reset_clock_captions();

    // Play calling: the call rules and the formation geometry.
    reset_offensive_call_records();
    reset_defensive_call_records();
    reset_formation_geometry_records();

    // Play animation: the figures, the frame arrays and the build's state.
    reset_animation_records();
    reset_frame_builder_records();
    reset_kick_animation_records();
    reset_run_animation_records();
    reset_pass_animation_records();

    // Computer coach: its working values and the assistant coach's advice.
    reset_computer_coach_records();
    advice_number = -1;

    // Statistics: the achievements screen's flag and list colours, the
    // leader lists and their direction, the career season the screens show.
    gameOver = 0;
    reset_achievement_list_records();
    reset_leader_records();
    seasonViewing = 0;

    // Set-up screens: the league team shown alone.
    scratch_team = team_s{};

    // Seasons and careers: the simulation's search and flags, the standings
    // rows, the draft state and pool, the drafted rows' label.
    reset_simulation_records();
    reset_sim_worker_records();
    for (team_rec_s& r : team_rec) r = team_rec_s{};
    reset_draft_records();
    showOverallRatherThanRound = 1;

    // The rules' hooks into the league and the dispatcher are not records:
    // they stay bound, so a fixture's games keep their statistics.
    bind_game_hooks();
}
