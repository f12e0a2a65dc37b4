#include "ui/colors.h"

#include "core/league_file.h"
#include "records/game_record.h"

UIColorSet_s uiColorSet[kColorSlots] = {};
int32_t uiColorsetSlot = 0;

kv::Color3B buttonColorOf(const UIColorSet_s& s) {
    return kv::Color3B(s.button[0], s.button[1], s.button[2]);
}
kv::Color3B labelColorOf(const UIColorSet_s& s) {
    return kv::Color3B(s.label[0], s.label[1], s.label[2]);
}
kv::Color3B borderColorOf(const UIColorSet_s& s) {
    return kv::Color3B(s.border[0], s.border[1], s.border[2]);
}

void loadColors(UIColorSet_s& out, int index) {
    // 100 names the neutral set; any other number outside the table is
    // refused, and the record keeps what it held.
    if (index == kNeutralSetIndex) index = 0;
    if (index < 0 || index >= kNumColourSets) return;
    out = colorsets[index];
}

void loadUIColors(int slot, int index) {
    if (slot < 0 || slot >= kColorSlots) return;
    loadColors(uiColorSet[slot], index);
}

// Team records number their sets from 1 to 32; the last league team wears
// set 32, so the whole table counts.
static int team_set_index(const team_s& t) {
    int idx = t.h.colour_set;
    return (idx >= 0 && idx < kNumColourSets) ? idx : 0;
}

void loadUIColors() {
    loadUIColors(0, team_set_index(team[0]));
    loadUIColors(1, team_set_index(team[1]));
    loadUIColors(kNeutralSlot, kNeutralSetIndex);
}

void setUIColorset(int slot) {
    if (slot >= 0 && slot <= 2) uiColorsetSlot = slot;
}

int getUiColorset() {
    if (uiColorsetSlot > 2 || uiColorsetSlot < 0) uiColorsetSlot = 2;
    return uiColorsetSlot;
}

static bool side_has_team(int side) {
    return game.team_idx[side] >= 0;
}

// Slot of a side for the button and border colours.
static int slot_of_side(int side) {
    if (side < 0 || side > 2) side = 0;
    if (side == 2) return 2;
    return side_has_team(side) ? side : 2;
}

kv::Color3B buttonColorForTeam(int side) {
    return buttonColorOf(uiColorSet[slot_of_side(side)]);
}
kv::Color3B borderColorForTeam(int side) {
    return borderColorOf(uiColorSet[slot_of_side(side)]);
}

kv::Color3B labelColorForTeam(int side) {
    if (side < 0 || side > 2) side = 0;
    if (side == 2 || !side_has_team(side)) return kv::Color3B::WHITE;
    return labelColorOf(uiColorSet[side]);
}

// The set a team number names; a number outside the table (a damaged
// record) draws in the neutral set.
static UIColorSet_s set_at(int index) {
    UIColorSet_s s = colorsets[0];
    loadColors(s, index);
    return s;
}

kv::Color3B buttonColorForTeamIdx(int index) {
    return buttonColorOf(set_at(index));
}
kv::Color3B labelColorForTeamIdx(int index) {
    return labelColorOf(set_at(index));
}
kv::Color3B borderColorForTeamIdx(int index) {
    return borderColorOf(set_at(index));
}

kv::Color3B buttonColorForTeam(const team_s& t) {
    return buttonColorForTeamIdx(t.h.colour_set);
}
kv::Color3B labelColorForTeam(const team_s& t) {
    return labelColorForTeamIdx(t.h.colour_set);
}
kv::Color3B borderColorForTeam(const team_s& t) {
    return borderColorForTeamIdx(t.h.colour_set);
}

kv::Color3B rowColor(int flag) {
    return flag != 0 ? kv::Color3B(156, 202, 255) : kv::Color3B::WHITE;
}
kv::Color3B rowTextColor() {
    return kv::Color3B::BLACK;
}
