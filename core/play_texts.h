// The two lines of text that describe the last play.
#pragma once

/// Writes both result lines for the last play; the argument is not used.
void describe_the_play(int unused);
/// Empties both result lines.
void wipe_result_strings();
