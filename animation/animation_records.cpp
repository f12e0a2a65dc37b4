/*
 * Holds the figures, frame arrays and play state shared by the animation code, with small readers
 * that turn the play-display record and the current call into field terms. The sign and field-x
 * helpers depend on the record's direction, so their answers change as soon as another play is put
 * in the record. The result readers work from anim_result instead, which the frame build fills
 * before it uses them.
 */
#include "animation/animation_records.h"

#include <cstring>

#include "records/call_codes.h"
#include "records/call_records.h"

man_s man[kNumFigures] = {};
frame_entry_s frame[kMaxFrames][kNumFigures] = {};
int8_t order[kMaxFrames][kNumFigures] = {};
int8_t snd[kMaxFrames][2] = {};
int32_t left_edge[kMaxFrames] = {};

int num_frames = 0;
int first_frame = 0;
int hike_frame = 0;
int end_frame = 0;
int play_over = 0;
int dframes = 0;
int animation_phase = 0;
int current_poss = 0;
int ball = kBallFig;
int ball_x0 = 0;
int ball_x1 = 0;
int chains_x = 0;
int down_x = 0;
int upper_gpost_x = 0;
int lower_gpost_x = 0;
int show_fg_good = 0;
int show_fg_wide_top = 0;
ball_path_s ball_path = {};
int use_ball_ht = 0;
uint8_t between_frames = 0;
int anim_lateral = 106;
result_s anim_result = {};

// Scrimmage roles 0-29, kickoff 30-51, field goal 52-73, punt 74-95.
const uint8_t start_img[96] = {
    9,  17, 17, 0,  0,  17, 17, 17, 18, 17,  // 0-9 offence
    17, 39, 39, 39, 39, 40, 40, 40, 32, 41,  // 10-19 defence
    41, 31, 0,  17, 0,  39, 40, 40, 41, 41,  // 20-29
    17, 17, 17, 17, 17, 2,  17, 17, 17, 17,  // 30-39 kickoff
    17, 41, 41, 41, 41, 41, 41, 41, 41, 41,  // 40-49 kickoff return
    41, 41, 2,  63, 17, 17, 17, 17, 17, 17,  // 50-59 field goal
    17, 17, 17, 39, 39, 39, 39, 39, 39, 39,  // 60-69 field-goal defence
    39, 40, 40, 41, 2,  17, 17, 17, 17, 17,  // 70-79 punt
    17, 17, 17, 17, 17, 41, 41, 39, 39, 39,  // 80-89 punt return
    39, 39, 39, 39, 39, 39,                  // 90-95
};

// A side equal to the stored direction attacks toward smaller x: with direction 1, side 1 gets -1
// and side 0 gets 1.
int side_sign(int side) {
    return side == shown_play().direction ? -1 : 1;
}

int off_sign() {
    return side_sign(shown_play().offense_side);
}

int poss_sign() {
    return side_sign(current_poss);
}

int spot_x(int spot) {
    return shown_play().direction == 1 ? (spot + 10) * 9 : (110 - spot) * 9;
}

int scrimmage() {
    const play_display_s& pd = shown_play();
    int a = pd.direction == 1 ? pd.ball_spot : 100 - pd.ball_spot;
    int x = (a + 10) * 9;
    // Near a goal line the line is drawn a little off its yard line, so the
    // men never stand on the goal line's paint.
    if (a <= 29) return x + 4;
    if (a > 90) return x - 5;
    // Between the two limits the line lies exactly on its yard: a = 50 gives 540, while a = 20
    // gives 270 + 4 and a = 95 gives 945 - 5.
    return x;
}

// The sideways shift is nil at y = 106 and at x = 540. For x = 90, y = 28 the result is 90 + 78 *
// 50 / 86 + 61 = 196; dividing before multiplying would lose the shift to integer rounding.
int project_x(int x, int y) {
    // The far side (small y) is drawn narrower around midfield.
    return x + (106 - y) * (60 - x / 9) / 86 + 61;
}

int figure_side(int fig) {
    int off = shown_play().offense_side != 0 ? 1 : 0;
    return is_offence(fig) ? off : 1 - off;
}

int role_of(int fig) {
    // Figures 22-25 have no entry in the roles array, so they are turned away before the lookup.
    if (!is_man(fig)) return 0;
    int r = game.roles[fig];
    return r < 96 ? r : 0;
}

bool pose_is_down(int pose) {
    return pose == 27 || pose == 28 || pose == 52 || pose == 53;
}

int image_code(int pose, int step) {
    if (pose < 0 || pose >= kNumPoses) pose = 75;
    if (step < 0) step = 0;
    int code = img_set[pose] + step;
    // The limits keep the code inside the image set, not inside the pose's own run: pose 1 with
    // step 5 gives 6, which belongs to pose 2.
    return code < kNumImageCodes ? code : kNumImageCodes - 1;
}

int shown_play_kind() {
    return shown_play().kind;
}

int call_kind() {
    return game.offcall.kind;
}

int call_play() {
    return game.offcall.play;
}

int formation() {
    return game.offcall.formation;
}

int phase_result() {
    return animation_phase == 0 ? anim_result.result_code : anim_result.scoring_code;
}

bool ends_out_of_bounds() {
    return anim_result.out_of_bounds != 0;
}

bool passer_keeps_ball() {
    // A pass that fell incomplete or was picked off was thrown, whatever the
    // scramble flag says.
    const int rc = anim_result.result_code;
    return anim_result.sacked != 0 && rc != kResultIncomplete && rc != kResultInterception;
}

int play_penalty_id() {
    return anim_result.penalty[3];
}

void reset_animation_records() {
    std::memset(man, 0, sizeof man);
    std::memset(frame, 0, sizeof frame);
    std::memset(order, 0, sizeof order);
    std::memset(snd, 0, sizeof snd);
    std::memset(left_edge, 0, sizeof left_edge);
    num_frames = first_frame = hike_frame = end_frame = play_over = dframes = 0;
    animation_phase = current_poss = 0;
    // 22 stands for a loose ball; zero would name figure 0 as the carrier.
    ball = kBallFig;
    ball_x0 = ball_x1 = chains_x = down_x = upper_gpost_x = lower_gpost_x = 0;
    show_fg_good = show_fg_wide_top = use_ball_ht = 0;
    ball_path = ball_path_s{};
    between_frames = 0;
    anim_lateral = 106;
    anim_result = result_s{};
}
