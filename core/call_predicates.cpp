/*
 * Answers questions about an offensive call by testing its play first, then its formation, then
 * the men in it. The blocking count asks the single-slot test about each eligible slot, and that
 * test finds the man through the roles in `game`, so those must be set for the coming play
 * beforehand. The pitch test stands apart and works from the call alone.
 */
#include "core/call_predicates.h"

#include <initializer_list>

#include "core/field_positions.h"
#include "core/state_ids.h"
#include "core/state_stack.h"
#include "records/game_record.h"

// Role of offensive formation slot 0-10 for the coming play; -1 outside.
static int offence_role_of(int slot) {
    return slot >= 0 && slot <= 10 ? game.roles[slot] : -1;
}

bool just_one_back() {
    // While `OCSTATE` is on top of the stack the call is still being made, so the answer comes
    // from `curr_offcall` rather than the game's own call.
    const offcall_s* call = top() == OCSTATE ? curr_offcall : &game.offcall;
    return one_back_formation(call->formation);
}

offcall_s* determine_pass_category(offcall_s* call) {
    switch (call->play) {
        case kPlayShortPass:
        case kPlayScreen:
            call->pass_category = kPassShort;
            break;
        case kPlayMediumPass:
        case kPlayHBPass:
        case kPlayFakeKickPass:
            call->pass_category = kPassMedium;
            break;
        default:
            call->pass_category = kPassLong;
            break;
    }
    return call;
}

bool isBlocking(const offcall_s* call, int slot) {
    if (call->play != kPlayMediumPass && call->play != kPlayLongPass) return false;
    if (call->formation == kFormNoBack) return false;
    // The blocking flags belong to roles, not slots, so the slot is turned into a role first.
    switch (offence_role_of(slot)) {
        case kRoleHB:
            return call->hb_blocks != 0;
        case kRoleFB:
            return call->fb_blocks != 0;
        case kRoleTE:
            return call->te_blocks != 0;
        case kRoleTE2:
            return call->te2_blocks != 0;
        default:
            return false;
    }
}

int numBlockers(const offcall_s* call) {
    if (call->play != kPlayMediumPass && call->play != kPlayLongPass) return 0;
    int n = 0;
    for (int slot : {1, 2, 4, 5})
        if (isBlocking(call, slot)) ++n;
    return n;
}

bool isAPitch(const offcall_s* call) {
    int play = call->play;
    int f = call->formation;
    if (play != kPlayQBOption && play != kPlaySweepLt && play != kPlaySweepRt) return false;
    // Tested before the option play, which would otherwise count as a pitch from the shotgun too.
    if (shotgun_formation(f)) return false;
    if (play == kPlayQBOption) return true;
    if (one_back_formation(f)) return true;
    int c = call->carrier;
    if (f == kFormProI || f == kFormPowerIRt || f == kFormPowerILt || f == kFormShortYardage)
        return c == 1;
    // With strength right, a left sweep is a pitch for carrier 1 and a right sweep for carrier 2;
    // other strengths swap the two.
    if (f == kFormProSet || f == kFormFar || f == kFormNear) {
        // The back on the far side of the sweep takes the pitch.
        if (call->strength == kStrengthRight)
            return (play == kPlaySweepLt && c == 1) || (play == kPlaySweepRt && c == 2);
        return (play == kPlaySweepLt && c == 2) || (play == kPlaySweepRt && c == 1);
    }
    return false;
}
