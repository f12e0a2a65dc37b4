// A whole exhibition game between two computer-coached league teams, played
// through the state machine's dispatcher from the opening kickoff to the end
// of the game, as `kelvorant-sim game` and the game's own tests and
// benchmarks run it. Every game starts from a fresh launch state with the
// shipped league loaded, so the same seed gives the same game whatever ran
// before it in the process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/call_records.h"

/// What to play.
struct computer_game_options_s {
    uint32_t seed = 1;       ///< the random generator's starting state
    int home = 0;            ///< league team of side 0
    int visitor = 1;         ///< league team of side 1
    int quarter_length = 0;  ///< `level`: 0 15:00, 1 10:00, 2 7:30, 3 5:00
    bool casual = false;     ///< casual play calling (the coordinators fill in the calls)
};

/// One play as the log shows it: the situation at the snap, both calls, what happened.
struct play_log_s {
    int quarter = 0;
    int clock = 0;       ///< seconds left in the quarter at the snap
    int possession = 0;  ///< side with the ball (at a kickoff, the kicking side)
    int down = 0;
    int to_go = 0;
    int ball_on = 0;  ///< spot from the home goal line
    int kind = 0;     ///< kind of play shown (0 when the clock ran out first)
    offcall_s offcall{};
    defcall_s defcall{};
    int result_code = 0;
    int scoring_code = 0;
    int yards = 0;
    std::string lines[2];  ///< the two result lines
};

/// How the game went.
struct computer_game_s {
    bool finished = false;  ///< the game reached its summary within the dispatcher's step bound
    int plays = 0;          ///< plays decided, kickoffs and tries included
    int drives = 0;
    int quarters = 0;  ///< 4, or 5 and more with overtime
    int score[2] = {0, 0};
};

/// Back to a fresh launch with the shipped league loaded (the writable and
/// shared directories set up by the caller) and the saved games' clock fixed,
/// then the new game set up: both sides computer-controlled, the opening
/// kickoff drawn from the seed.
void start_computer_game(const computer_game_options_s& options);

/// Plays the started game to its end; with `log`, one entry a play. A
/// `core_hooks.play_resolved` observer installed before still sees every play.
computer_game_s finish_computer_game(std::vector<play_log_s>* log = nullptr);

/// Both steps.
computer_game_s play_computer_game(const computer_game_options_s& options,
                                   std::vector<play_log_s>* log = nullptr);
