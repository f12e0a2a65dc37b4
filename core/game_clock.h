// The game clock: huddles, the play's time, timeouts, the two-minute warning
// and the ends of periods with the states that follow them, and the options
// of the clock dialog.
#pragma once

#include <cstdint>

/// Seconds a last play is assumed to need (4).
int lastPlayNumberSeconds();
/// 1 when the offence hurries: not in last-play mode, clock running and a
/// clock option other than normal.
int offenseIsHurrying();
/// 1 when the offence called a timeout outside last-play mode.
int offenseCalledImmediateTimeout();
/// Seconds between the plays before the snap (0 with the clock stopped).
int compute_huddle_time(int hurrying);
/// Takes `time_used` off the clock. Returns 19 when the two-minute warning
/// stopped the clock, else the state on top of the stack.
int move_clock(int before_snap);
/// Sets `time_used` to the play's own time, 0-13 seconds.
void compute_time_for_play();
/// Stacks the period states when the two-minute warning fell or the period
/// ended. Returns 1 when the period goes on, 0 otherwise. `score` asks for the
/// kickoff (and the drive summary at the end of a period) after a score.
int check_clock(int before_snap, int score);
/// Applies a clock option chosen on the clock dialog or by the computer coach:
/// 0 spike, 1 no huddle, 2 normal, 3 timeout. The defence can only call time.
void enforce_clock_option(int side, int option);
/// Back to the normal clock option, no last-play mode, no out-of-bounds tries,
/// both watch-the-clock switches off.
void reset_clock_options();

/// Prepares `clock_buttons` and `clockButtonCaption` for the side deciding
/// now; returns the state on top.
int render_clock();
void renderOffensiveClockOptions(int seconds);
void renderDefensiveClockOptions(int seconds);
/// Writes the captions that depend on the projected clock (2 and 3).
void updateClockLabels(int side, int seconds);

constexpr int kClockCaptionWidth = 80;
/// Captions of the clock dialog's seven buttons; 2 and 3 are rewritten.
extern char clockButtonCaption[7][kClockCaptionWidth];
/// Puts the captions back to their texts at launch.
void reset_clock_captions();

/// The last 5 minutes of the 4th quarter and the last 2 of the 2nd quarter
/// and of an overtime period, where an out-of-bounds play stops the clock.
bool late_in_half();

// The clock dialog's choices.

/// Switches the out-of-bounds try of the live offensive call and of the
/// offence `side`'s remembered call.
void toggleOutOfBoundsTry(int side);
/// Switches the side's watch-the-clock option.
void toggleWatchClock(int side);
/// Switches last-play mode: the offence runs the clock down to snap the last play.
void toggleLastPlayMode();
/// Keeps `option` as the offence's clock option before it is applied, so the
/// captions that depend on it can be worked out.
void setClockOption(int option);
/// Applies the offence `side`'s clock option and keeps it (a timeout is taken
/// at once; a human defence hears of it when the call is made).
void chooseOffensiveClockOption(int side, int option);
/// Applies the defence `side`'s clock option; the offence is told its turn
/// comes (two players at one device), and a timeout sends it back to call again.
void chooseDefensiveClockOption(int side, int option);
/// Clock option 3, a timeout of the defence, sends the offence back to call
/// its play again.
void recallOffenceOnTimeout(int option);
/// True, once, when a timeout sent the offence back to its call: the call
/// screens show the timeout's notice, then the recall is spent.
bool takeTimeoutRecall();
