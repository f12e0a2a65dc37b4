// The pure predicates over an offensive call that both the play rules and
// the play calling read: how many backs the formation has, the pass category
// of the play, the men staying in to block and whether a run starts with a
// pitch. They read the call and the coming play's roles only, and change
// nothing but the pass category they are asked to write.
#pragma once

#include "records/call_codes.h"
#include "records/call_records.h"

/// One back or none: formations 7-14.
inline bool one_back_formation(int formation) {
    return formation >= kFormOneBack && formation <= kFormPistol;
}
/// Shotgun, Shotgun-4WR and No Back: the quarterback stands back from the centre.
inline bool shotgun_formation(int formation) {
    return formation == kFormShotgun || formation == kFormShotgun4WR || formation == kFormNoBack;
}
/// The passer stands off the centre and the snap flies to him: both
/// shotguns, the wildcat, no back and the pistol.
inline bool snaps_through_the_air(int formation) {
    return shotgun_formation(formation) || formation == kFormWildcat || formation == kFormPistol;
}

/// The formation of the call has one back or none (formations 7-14).
bool just_one_back();
/// Writes the pass category (byte 10) from the call's play; returns the call.
offcall_s* determine_pass_category(offcall_s* call);
/// The man of that slot stays in to pass-block (Medium or Long Pass only).
bool isBlocking(const offcall_s* call, int slot);
/// Men of slots 1, 2, 4 and 5 staying in to block on a Medium or Long Pass.
int numBlockers(const offcall_s* call);
/// The run starts with a pitch.
bool isAPitch(const offcall_s* call);
