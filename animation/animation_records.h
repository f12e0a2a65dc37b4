// The animation's records: the field coordinates and their projection onto
// the playback's field picture, the 26 figures, the frame arrays the playback
// reads, the image codes of the poses, and the state the frame builder shares
// with the movement and task code.
//
// Field x runs along the field at 9 units a yard (end lines 0 and 1080, goal
// lines 90 and 990); field y runs across it, 28..198 for figures in play, the
// middle at 106. Every direction word (downfield, N, E ...) is relative to the
// attack of the offence at the snap, or of the side in possession where a
// rule says so.
#pragma once

#include <cstdint>

#include "records/game_record.h"

constexpr int kNumFigures = 26;  ///< 0-10 offence, 11-21 defence, 22-25 below
constexpr int kBallFig = 22;     ///< the ball
constexpr int kShadowFig = 23;   ///< the ball's shadow
constexpr int kArrowFig = 24;    ///< the arrow over the ball carrier
constexpr int kMarkerFig = 25;   ///< the ring under the ball carrier
constexpr int kMaxFrames = 250;  ///< size of the frame arrays
constexpr int kLastFrame = 248;  ///< the highest frame a build writes
constexpr int kNumPoses = 76;
constexpr int kNumImageCodes = 199;
constexpr int kFieldViewMax = 1200;  ///< largest left edge of the view

/// Compass facings relative to the offence's attack.
enum Facing : int8_t {
    kFaceS = 0,  ///< toward the offence's own goal
    kFaceN = 1,  ///< downfield
    kFaceE = 2,  ///< the offence's right
    kFaceW = 3,
    kFaceSE = 4,
    kFaceSW = 5,
    kFaceNE = 6,
    kFaceNW = 7,
};

/// A figure's task: what it is trying to do this frame (the function each code runs).
enum AnimTask : int16_t {
    kTaskNone = 0,            ///< no task
    kTaskBallKick = 1,        ///< ball_kick_T
    kTaskCoverKo = 2,         ///< cover_ko_T
    kTaskKick = 3,            ///< kick_T
    kTaskReceiveKo = 4,       ///< receive_ko_T
    kTaskDefendKo = 5,        ///< defend_ko_T
    kTaskPuntBlock = 6,       ///< punt_block_T
    kTaskPretBlock = 7,       ///< pret_block_T
    kTaskBallToHolder = 8,    ///< ball_to_holder_T
    kTaskPunt = 9,            ///< punt_T
    kTaskHoldBall = 10,       ///< hold_ball_T
    kTaskKickFg = 11,         ///< kick_fg_T
    kTaskFgBlock = 12,        ///< fg_block_T
    kTaskRushFg = 13,         ///< rush_fg_T
    kTaskRespondToFg = 14,    ///< respond_to_fg_T
    kTaskBlockedKick = 15,    ///< blocked_kick_T
    kTaskPass = 16,           ///< pass_T
    kTaskHbPass = 17,         ///< hb_pass_T
    kTaskRunPattern = 18,     ///< run_pattern_T
    kTaskWatchForBall = 19,   ///< watch_for_ball_T
    kTaskBallPass = 20,       ///< ball_pass_T
    kTaskCoverMan = 21,       ///< cover_man_T
    kTaskCoverZone = 22,      ///< cover_zone_T
    kTaskBallToQb = 23,       ///< ball_to_qb_T
    kTaskTakeSnap = 24,       ///< take_snap_T
    kTaskScramble = 25,       ///< scramble_T
    kTaskHandoff = 26,        ///< handoff_T
    kTaskPitch = 27,          ///< pitch_T
    kTaskTakeHandoff = 28,    ///< take_handoff_T
    kTaskTakePitch = 29,      ///< take_pitch_T
    kTaskQbDraw = 30,         ///< qb_draw_T
    kTaskQbDrop = 31,         ///< qb_drop_T
    kTaskBlockSweep = 32,     ///< block_sweep_T
    kTaskPullRight = 33,      ///< pull_right_T
    kTaskPullLeft = 34,       ///< pull_left_T
    kTaskPitchedBall = 35,    ///< pitched_ball_T
    kTaskGoToBall = 36,       ///< go_to_ball_T
    kTaskBlockAssigned = 37,  ///< block_assigned_T
    kTaskBlockMan = 38,       ///< block_man_T
    kTaskRunFast = 39,        ///< run_fast_T
    kTaskDiveAtMan = 40,      ///< dive_at_man_T
    kTaskTackler = 41,        ///< tackler_T
    kTaskThrowPass = 42,      ///< throw_pass_T
    kTaskCelebrate = 43,      ///< celebrate_T
    kTaskWalkSouth = 44,      ///< walk_south_T
    kTaskWalkNorth = 45,      ///< walk_north_T
    kTaskReachForBall = 46,   ///< reach_for_ball_T
    kTaskRough = 47,          ///< rough_T
    kTaskStartRunning = 48,   ///< start_running_T
    kTaskBfBlock = 49,        ///< bf_block_T
};
/// One more than the highest AnimTask code.
inline constexpr int kAnimTaskCount = 50;

/// A figure's action: how it moves this frame (the function each code runs).
enum AnimAction : int32_t {
    kActStill = 0,           ///< stands still
    kActKicking = 1,         ///< kicking_A
    kActBallKick = 2,        ///< ball_kick_A
    kActBallToHolder = 3,    ///< ball_to_holder_A
    kActDropBack = 4,        ///< drop_back_A
    kActBallPass = 5,        ///< ball_pass_A
    kActBallToQb = 6,        ///< ball_to_qb_A
    kActRollout = 7,         ///< rollout_A
    kActCatchBall = 8,       ///< catch_ball_A
    kActPumpFake = 9,        ///< pump_fake_A
    kActQbDrop = 10,         ///< qb_drop_A
    kActHandoff = 11,        ///< handoff_A
    kActRunOption = 12,      ///< run_option_A
    kActPitchedBall = 13,    ///< pitched_ball_A
    kActRunNorth = 14,       ///< run_north_A
    kActRunSouth = 15,       ///< run_south_A
    kActRunEast = 16,        ///< run_east_A
    kActRunWest = 17,        ///< run_west_A
    kActRunNortheast = 18,   ///< run_northeast_A
    kActRunNorthwest = 19,   ///< run_northwest_A
    kActRunSoutheast = 20,   ///< run_southeast_A
    kActRunSouthwest = 21,   ///< run_southwest_A
    kActDefBackPeddle = 22,  ///< def_back_peddle_A
    kActCoverBall = 23,      ///< cover_ball_A
    kActBallOnGround = 24,   ///< ball_on_ground_A
    kActBlock = 25,          ///< block_A
    kActDiveAtMan = 26,      ///< dive_at_man_A
    kActShoTackle = 27,      ///< shoTackle_A
    kActCelebrate = 28,      ///< celebrate_A
    kActWalkSouth = 29,      ///< walk_south_A
    kActWalkNorth = 30,      ///< walk_north_A
    kActReachForBall = 31,   ///< reach_for_ball_A
    kActRough = 32,          ///< rough_A
};
/// One more than the highest AnimAction code.
inline constexpr int kAnimActionCount = 33;

/// One figure of the animation.
struct man_s {
    int16_t x;       ///< field x
    int16_t y;       ///< field y
    int16_t dest_x;  ///< the point the figure is heading for
    int16_t dest_y;
    int8_t dx;  ///< step of the next move, units a frame
    int8_t dy;
    uint8_t pose;         ///< 0-75, a run of image codes
    int8_t step;          ///< image within the pose's run; frames toward getting up when down
    int8_t speed;         ///< largest step a frame (6 at the start of a play)
    uint8_t hold;         ///< kept still this frame by a task
    int8_t facing;        ///< Facing
    int8_t target;        ///< figure blocked, covered, rushed; for the ball: thrown or kicked to
    int8_t engaged_with;  ///< partner in a block; -1 none
    int8_t block_kind;  ///< strength 1-4 of the block; for the ball 1 once a blocked kick flies on
    int8_t delay;       ///< frames still to stand; while engaged, frames the block still holds
    int16_t task;       ///< AnimTask
    int32_t action;     ///< AnimAction
};

/// One figure in one frame: where the playback draws it and which picture.
struct frame_entry_s {
    int16_t x;      ///< screen x (the projection below)
    int16_t y;      ///< field y
    uint8_t image;  ///< image code 0-198
};

/// The flight of the ball: the frame writer turns the countdown into height.
struct ball_path_s {
    int16_t total;         ///< x distance of the flight
    int16_t countdown;     ///< units left until the height changes again
    int16_t height;        ///< height offset (negative is higher)
    int16_t shadow_start;  ///< shadow y offset at the start
    int16_t shadow_end;    ///< shadow y offset at the landing point
    int16_t period;        ///< units between two height changes
    int16_t travelled;     ///< x distance flown so far
};

/// The figures.
extern man_s man[kNumFigures];
/// Frame arrays read by the playback (frames 0..num_frames-1 exist).
extern frame_entry_s frame[kMaxFrames][kNumFigures];
extern int8_t order[kMaxFrames][kNumFigures];  ///< draw order, first drawn first
extern int8_t snd[kMaxFrames][2];      ///< sound code and volume; the cadence at first_frame
extern int32_t left_edge[kMaxFrames];  ///< field x at the view's left edge

extern int num_frames;       ///< frame being simulated; after a build the number of frames
extern int first_frame;      ///< first frame after the pre-snap motion
extern int hike_frame;       ///< frame of the snap
extern int end_frame;        ///< planned last frame; the play is over two frames after it
extern int play_over;        ///< the build must stop
extern int dframes;          ///< frames since the snap
extern int animation_phase;  ///< 0 during the play, 1 after a change of possession
extern int current_poss;     ///< side whose figures are the offence now
extern int ball;             ///< figure holding the ball, 22 while loose or in flight
extern int ball_x0;          ///< field x where the play ends
extern int ball_x1;          ///< field x where the return ends
extern int chains_x;         ///< chains in the playback's field picture (8 units a yard)
extern int down_x;           ///< down marker in the field picture
extern int upper_gpost_x;    ///< goal-post pictures
extern int lower_gpost_x;
extern int show_fg_good;        ///< the field goal's flight shows a good kick
extern int show_fg_wide_top;    ///< ... a kick wide past the upper post
extern ball_path_s ball_path;   ///< the ball's flight
extern int use_ball_ht;         ///< a kicked ball flies high and may leave the field sideways
extern uint8_t between_frames;  ///< the playback's half-step flag; cleared by a build
extern int anim_lateral;        ///< lateral spot the play is placed at (106 on a kickoff)
extern result_s anim_result;    ///< the play's result as its play-display record holds it

/// Lengths of the poses' image runs, and the first image code of each.
inline constexpr uint8_t img_set_size[kNumPoses] = {
    1, 4, 4, 6, 4, 4, 6, 4, 4, 1,  // 0-9
    2, 1, 1, 1, 2, 2, 2, 1, 1, 1,  // 10-19
    2, 2, 1, 1, 1, 1, 2, 4, 4, 4,  // 20-29
    4, 1, 1, 2, 2, 1, 1, 1, 2, 1,  // 30-39
    1, 1, 1, 4, 4, 4, 6, 4, 4, 6,  // 40-49
    4, 4, 4, 4, 4, 4, 2, 2, 3, 4,  // 50-59
    4, 4, 4, 2, 3, 3, 2, 2, 2, 2,  // 60-69
    2, 2, 2, 2, 2, 1,              // 70-75
};

// Running sums of the lengths above: pose p's run starts at img_set[p].
inline constexpr uint8_t img_set[kNumPoses] = {
    0,   1,   5,   9,   15,  19,  23,  29,  33,  37,   // 0-9
    38,  40,  41,  42,  43,  45,  47,  49,  50,  51,   // 10-19
    52,  54,  56,  57,  58,  59,  60,  62,  66,  70,   // 20-29
    74,  78,  79,  80,  82,  84,  85,  86,  87,  89,   // 30-39
    90,  91,  92,  93,  97,  101, 105, 111, 115, 119,  // 40-49
    125, 129, 133, 137, 141, 145, 149, 151, 153, 156,  // 50-59
    160, 164, 168, 172, 174, 177, 180, 182, 184, 186,  // 60-69
    188, 190, 192, 194, 196, 198,                      // 70-75
};

/// Starting pose of each role code.
extern const uint8_t start_img[96];

// Geometry of the play in the play-display record.

/// The play being built or shown.
inline const play_display_s& shown_play() {
    return game.play_display;
}
/// +1 when `side` attacks toward larger x, -1 toward smaller x.
int side_sign(int side);
/// Downfield sign of the offence at the snap.
int off_sign();
/// Downfield sign of the side in possession now.
int poss_sign();
/// Field x of a spot (yard line from side 0's goal).
int spot_x(int spot);
/// Field x of the line of scrimmage.
int scrimmage();
/// Screen x of a field point in the playback's field picture.
int project_x(int x, int y);
/// The side a figure plays for: the offence at the snap for 0-10.
int figure_side(int fig);
/// 0..21: a man on the field.
inline bool is_man(int fig) {
    return fig >= 0 && fig <= 21;
}
/// 0..10: a figure of the offence at the snap.
inline bool is_offence(int fig) {
    return fig >= 0 && fig <= 10;
}
/// The role code of a man (0 for a damaged one).
int role_of(int fig);
/// The pose is one of the four lying down.
bool pose_is_down(int pose);
/// Image code of a pose and step, always a valid code.
int image_code(int pose, int step);

// The play as the record holds it.

/// The kind shown: 0 no play, 1 kickoff, 2 field goal, 3 punt, 5 run, 6 pass.
int shown_play_kind();
/// The kind of the live offensive call (a fake kick keeps its kick kind).
int call_kind();
/// The live call's play code.
int call_play();
/// The live call's offensive formation.
int formation();
/// The phase's result: the result code in the play phase, the scoring code
/// after. Both codes give a touchdown, a touchback and the two fumbles the
/// same numbers, so the ResultCode names serve for either phase.
int phase_result();
/// The play ends with the ball carrier out of bounds.
bool ends_out_of_bounds();
/// The passer kept the ball (a sack or a scramble).
bool passer_keeps_ball();
/// The id of the play's foul (22 none).
int play_penalty_id();

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_animation_records();
