// The two lines of text that say what the last play did: the gain with the
// carrier's name, then where the ball ended. They are built from the
// play-display record alone, so a stored play can be described again.
#pragma once

constexpr int kResultLineWidth = 80;

/// Writes both result lines for the last play; the argument is not used.
void describe_the_play(int unused);
/// Copies `text` into result line `line` when it is shorter than 80
/// characters, else empties the line; a null text leaves the line as it is.
void write_descrip_str(const char* text, int unused, int line);
/// Empties both result lines.
void wipe_result_strings();
/// Builds both lines with `get_result_str` and writes them.
void post_result(int spot_choice, int type, int unused);
/// Builds the two lines of a run (type 5), completion (6), interception (14)
/// or blocked kick (15, 16). Spot choice 0 reads the play's end spot and
/// result code, 1 the return spot and scoring code.
void get_result_str(char lines[2][kResultLineWidth], int spot_choice, int type);

void describe_the_kickoff(int unused);
void describe_the_fieldgoal(int unused);
void describe_the_punt(int unused);
void describe_the_run(int unused);
void describe_the_pass(int unused);
void describe_the_fumble(int unused);
void describe_the_return(int unused);
/// Kept for callers: describes nothing and returns 0.
int describe_previous_play();
