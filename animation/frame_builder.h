// The frame builder: turns the play in the play-display record into frames.
// It places both sides, gives every figure its first task, lets the play
// kind's set-up choreograph the play, and runs the frame loop: pre-snap
// motion, pre-snap fouls, blitz and shift frames, then one simulated frame
// after another until the play is over or the frame arrays are full.
#pragma once

#include <cstdint>

/// Longest pre-snap motion in frames; a motion that has not arrived by then
/// ends where it is, so the frames of the play always fit the arrays.
constexpr int kMaxMotionFrames = 48;

/// The play is a pass, or a fake kick that passes.
extern int anim_pass_flag;
/// A man goes in motion before the snap.
extern int anim_motion;
/// The defence blitzes.
extern int anim_blitz;
/// The coverage map of the play as the placement left it (a defender's man
/// or zone, a receiver's cover man); the animation's own copy, so the
/// choreography never changes the play-calling's map.
extern int8_t anim_cover[30];

/// Builds the frames of the play in the play-display record; the argument
/// has no effect. The build borrows the live calls, role codes and line-ups
/// (set from the record's copies) and puts them back; it draws from the
/// play's seed and leaves the generator where the build left it, and writes
/// the lateral spot of the next snap.
void show_anim(int unused);
/// The frame loop; the argument has no effect.
void compute_animation(int unused);
/// Writes frame `num_frames` from the figures (nothing past the arrays).
void compute_frames();
/// Writes `left_edge`[f] and `left_edge`[f + 1] for frame f.
void compute_scroll(int f);

/// Back to the launch state of this unit's globals.
void reset_frame_builder_records();
