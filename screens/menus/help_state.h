// Which help topic fits the screen on top of the state stack.
#pragma once

/// Sets `help_state` from the state on top of the stack: the topic that
/// explains it, or -1 (the list of topics) for a state without one.
void setHelpState();
