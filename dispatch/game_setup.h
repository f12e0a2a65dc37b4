// Game set-up: the game record put into a known state at start-up, for every
// new game and for the two teams of a game; the line-ups, the injuries a
// season game starts with and the weather. The per-play reset and the
// line-up tables are the sides' own set-up (core/side_setup.h).
#pragma once

#include <cstdint>

#include "core/side_setup.h"
#include "playcalling/defensive_call.h"
#include "records/call_records.h"
#include "records/game_record.h"

/// Once at start-up.
void init_startup();
/// Fills the rules' hooks into the league and the dispatcher (core/core_hooks.h):
/// the statistics and achievements of each play, quarter and game, and the
/// fresh game a saved game loads over. `init_startup` and `reset_all_records`
/// call it, so every program and test fixture has them before a game.
void bind_game_hooks();
/// Both sides human, the settings of a game, and the stack 7 below 2.
void initGame();
/// The rules and situation every game starts from.
void initGameSettings();
/// A complete new game between the teams already in `team`.
void init_newgame();
/// The record once a game is left: a new game of the same teams, drawn as
/// every new game is, that no one plays until a game is set up, so it holds
/// no weather (`clearWeatherBetweenGames`).
void freshRecordAfterGame();
/// Picks and reads the two teams: with `use_settings` the last teams chosen
/// (settings bytes 25, 26), else the game's current ones.
void initializeTeams(int use_settings);
void initHomeJerseyOption();
/// The weather (for the home side) and the side's line-up.
void prep_team(int side);
void init_lineup(int side);
/// Draws the game's wind, rain or snow from the home team's climate.
void set_weather();
/// Kept for callers; the release number is fixed.
void setReleaseVersion(int version);
void setInitialGameLevel();
/// Saved-game file kind of a season game: 2 in a career, else 1.
int seasonGameMode();
/// Saved-game file kind of a game record: 0 exhibition, 1 season, 2 career.
int determineSavedGamesMode(const game_s& g);
/// Vertical offset, in points, the animation screen keeps free.
float adHeightOffset();
/// After the situation was customised: resume with a kickoff or with a call.
void update_scen_state();

/// Settles the coin toss by the winner's choice in the play byte: the
/// kicking side has the ball at its kickoff spot, the other side kicks off
/// the second half, the toss's state leaves the stack, and the kicker has
/// the wind at his back.
void settleCoinToss();
