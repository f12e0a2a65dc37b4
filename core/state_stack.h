// The stack of states in the game record: what the game does next is the
// state on top. The rules push and pop states as a play goes on; the
// dispatcher runs the state on top.
#pragma once

#include <cstdint>

#include "core/state_ids.h"
#include "records/game_record.h"

// Stack operations, all on the global game record.

/// Empties the stack.
void initStates();
/// Number of entries, read defensively: `stack_top` is -1 when empty and at
/// most 14; anything else counts as the nearest end.
inline int stack_depth() {
    int t = game.stack_top;
    if (t < -1) return 0;
    if (t >= kStateStackSize) return kStateStackSize;
    return t + 1;
}
/// The id on top; 0 when the stack is empty.
inline int16_t top() {
    int n = stack_depth();
    return n == 0 ? int16_t{0} : game.state_stack[n - 1];
}
/// The id just below the top; 0 with fewer than two entries.
inline int16_t prevState() {
    int n = stack_depth();
    return n < 2 ? int16_t{0} : game.state_stack[n - 2];
}
/// Pushes an id by the stack's rules: 69 first pops a 68 on top; 68 is dropped
/// while play animation is on; a full stack drops the push; 7-10 clean the stack.
void push(int16_t id);
/// Removes and returns the top id; an empty stack becomes 7 below 2 and gives 2.
int16_t pop();
/// With 7-10 on top, drops everything from the highest 2 down and puts the
/// entries above it back in the order met from the top.
void cleanStack();
/// Keeps a copy of the stack (one copy only: a second save overwrites it).
void saveStates();
/// Rebuilds the stack from the kept copy through `push`.
void restoreStates();
bool isOffensiveState(int16_t id);
bool isDefensiveState(int16_t id);
/// A state of the season or the career (their hubs, lists, records and
/// offseason): its screen stands between games.
bool isSeasonOrCareerState(int16_t id);
/// A season's or the career's state is on the stack, so no game is on: a
/// game, simulated or coached, starts on a stack of its own.
bool stackStandsBetweenGames();
/// The in-game menu shows its short form ("Back to Main") on these tops.
bool menuReturnsHome();

/// Back to the launch state of the kept stack copy; called by
/// `reset_state_machine_records`.
void reset_state_stack_records();
