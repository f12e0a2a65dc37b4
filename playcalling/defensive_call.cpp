/*
 * Keeps the defensive call consistent and turns it into coverages and positions on the field. An
 * edit sets `buttontype_selected` and changes the call. `list_defcall` then applies the formation,
 * coverage, shift, keys and blitz rules, updates the buttons and places the men through
 * `set_defense`, which fills `curr_pass_assignment` for runs and passes. The rules depend on one
 * another through that table and the blitz bytes, so their order matters. `commit_placed_defcall`
 * finally stores a scrimmage call as the side's default and moves on to the play state.
 */
#include "playcalling/defensive_call.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/choice_buttons.h"
#include "core/side_setup.h"
#include "core/state_stack.h"
#include "playcalling/call_tables.h"
#include "playcalling/computer_coach.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"

// Blitzers remembered for each side while its call is in a zone, five bytes a side: side 0 uses
// entries 0 to 4, side 1 entries 5 to 9. The index is 5 * side + blitzer.
int8_t blitz_pattern[10] = {};
char blitz_str[80] = {};
char blitz_longer_str[80] = {};

namespace {

// Defensive formation slots of the back seven in every scrimmage formation.
constexpr int kSlotLOLB = 15;  // LOLB, or the LILB of the Nickel and Prevent
constexpr int kSlotMLB = 16;   // MLB, the Three-Four's LILB, the nickel back
constexpr int kSlotROLB = 17;  // ROLB, or the RILB of the Nickel and Prevent
constexpr int kSlotLCB = 18;
constexpr int kSlotWS = 19;
constexpr int kSlotSS = 20;
constexpr int kSlotRCB = 21;
constexpr int kSlotDT = 13;  // DRT, the Three-Four's RILB, the Prevent's dime back

// dc_buttons entries.
constexpr int kShiftButton = 2;
constexpr int kFirstBlitzButton = 4;

// A possession value other than 1 counts as side 0, so the result and its complement in
// `defence_side` stay within the two entries kept per side.
int offence_side() {
    return game.possession == 1 ? 1 : 0;
}
int defence_side() {
    return 1 - offence_side();
}
// A range test: it relies on the one-back formations having consecutive codes from One Back to
// Pistol.
bool one_back(int formation) {
    return formation >= kFormOneBack && formation <= kFormPistol;
}
bool short_yardage_front(int f) {
    return f == kDefShortYardage || f == kDefGoalLine;
}
bool four_three_like(int f) {
    return f == kDefFourThree || f == kDefFlex;
}
bool offence_runs_or_passes() {
    return game.offcall.kind == kKindRun || game.offcall.kind == kKindPass;
}
int role_at(int slot) {
    return game.roles[slot];
}

// A stored call may carry keys bytes up to 7; the keys rule reads any byte
// above Man as Normal keys, so such a call is still a call.
constexpr int kHighestKeysByte = 7;

// The blitz bytes, `carried` and the keyed man are not looked at here; `validate_defcall` adds the
// test of the keyed man.
bool valid_scrimmage_defcall(const defcall_s* c) {
    return c->formation >= 0 && c->formation < kNumDefFormations && c->focus >= 0 &&
           c->focus <= kFocusPass && c->coverage >= 0 && c->coverage <= kCoverThreeDeep &&
           c->keys >= 0 && c->keys <= kHighestKeysByte && c->shift >= 0 && c->shift < kNumShifts;
}

// Zone each route ends in, by receiver class: {2-deep, 3-deep}.
// Classes: 0 QB and HB, 1 FB, 2 FL and SE 2, 3 SE, FL 2 and TE 2, 4 TE.
constexpr int8_t kRouteZone[kNumRoutes][5][2] = {
    {{2, 9}, {2, 8}, {2, 8}, {2, 9}, {2, 8}},       // Circle
    {{4, 10}, {0, 7}, {0, 7}, {4, 10}, {0, 7}},     // Flat
    {{4, 10}, {0, 7}, {0, 7}, {4, 10}, {0, 7}},     // Flare
    {{3, 9}, {1, 8}, {1, 8}, {3, 9}, {1, 8}},       // Delay
    {{2, 9}, {1, 9}, {2, 9}, {2, 9}, {2, 9}},       // Shovel
    {{3, 9}, {2, 9}, {1, 8}, {3, 9}, {1, 8}},       // Zoom
    {{3, 9}, {3, 9}, {0, 7}, {4, 10}, {0, 7}},      // Hitch
    {{3, 9}, {3, 9}, {0, 7}, {4, 10}, {0, 7}},      // Quick Out
    {{3, 9}, {3, 9}, {1, 8}, {3, 9}, {1, 8}},       // Slant
    {{3, 9}, {3, 9}, {0, 7}, {4, 10}, {0, 7}},      // Slant Out
    {{3, 9}, {3, 9}, {1, 8}, {4, 10}, {2, 8}},      // Slant In
    {{4, 10}, {0, 7}, {0, 7}, {4, 10}, {0, 7}},     // Square Out
    {{6, 10}, {5, 7}, {5, 11}, {6, 13}, {5, 11}},   // Sideline
    {{3, 9}, {3, 9}, {1, 8}, {3, 9}, {2, 8}},       // Square In
    {{3, 9}, {3, 9}, {5, 8}, {3, 9}, {2, 8}},       // Cross
    {{3, 9}, {1, 8}, {0, 7}, {4, 10}, {1, 8}},      // Hook
    {{3, 9}, {3, 9}, {5, 11}, {6, 13}, {5, 12}},    // Come Back
    {{3, 9}, {3, 9}, {0, 7}, {4, 10}, {0, 7}},      // Fade
    {{6, 13}, {5, 11}, {5, 11}, {6, 13}, {5, 12}},  // Fly
    {{6, 13}, {6, 13}, {6, 13}, {6, 13}, {6, 13}},  // Hook And Go
    {{6, 12}, {5, 12}, {5, 12}, {6, 12}, {5, 12}},  // Post
    {{6, 13}, {5, 11}, {5, 11}, {6, 13}, {5, 11}},  // Corner
    {{6, 13}, {5, 11}, {5, 11}, {6, 13}, {5, 11}},  // Out And Up
    {{4, 10}, {0, 7}, {0, 7}, {4, 10}, {0, 7}},     // Screen
    {{4, 10}, {0, 7}, {0, 7}, {4, 10}, {0, 7}},     // Hot
};

// Picks the column of `kRouteZone`. A role without a column gives -1, which the caller must test
// before indexing the table.
int zone_class(int role) {
    switch (role) {
        case kRoleQB:
        case kRoleHB:
            return 0;
        case kRoleFB:
            return 1;
        case kRoleFL:
        case kRoleSE2:
            return 2;
        case kRoleSE:
        case kRoleFL2:
        case kRoleTE2:
            return 3;
        case kRoleTE:
            return 4;
        default:
            return -1;
    }
}

void set_zone(int slot, int z) {
    curr_pass_assignment[slot] = static_cast<int8_t>(z);
}

// Man coverage: which defender covers each receiver.
void assign_man_coverage(const defcall_s* d, const offcall_s* o) {
    int f = d->formation;
    // A blitzing linebacker is passed over in the first choices below, so his back falls to
    // another man or to nobody. Coverage therefore has to be worked out again whenever a blitz
    // byte changes.
    bool lolb = d->blitz[kBlitzLOLB] != 0;
    bool mlb = d->blitz[kBlitzMLB] != 0;
    bool rilb = d->blitz[kBlitzRILB] != 0;
    bool rolb = d->blitz[kBlitzROLB] != 0;
    // The linebackers who take the backs, if they stay back.
    int hb_cover = 0;
    // Zero means that no linebacker was found for the back; the closing loop then leaves that back
    // without a defender.
    int fb_cover = 0;
    // Set when the middle man already has the fullback, so that he is not given the halfback too.
    // If LOLB and ROLB both blitz in front of an MLB who stays, the fullback gets the MLB and the
    // halfback gets nobody.
    bool fb_took_middle = false;
    if (!rolb && role_at(kSlotROLB) == kRoleROLB)
        hb_cover = kSlotROLB;
    else if (!rilb)
        hb_cover = f == kDefThreeFour                      ? kSlotDT
                   : (f == kDefNickel || f == kDefPrevent) ? kSlotROLB
                                                           : 0;
    // The fullback goes to the LOLB if he stays back, then to an LILB standing in the LOLB's slot,
    // then to the middle man. A middle blitz ends the search early with nobody.
    if (!lolb && role_at(kSlotLOLB) == kRoleLOLB) {
        fb_cover = kSlotLOLB;
    } else if (mlb) {
        fb_cover = 0;
    } else if (role_at(kSlotLOLB) == kRoleLILB) {
        fb_cover = kSlotLOLB;
    } else if (role_at(kSlotMLB) == kRoleLILB || role_at(kSlotMLB) == kRoleMLB) {
        fb_cover = kSlotMLB;
        fb_took_middle = true;
    }
    // Second choice for the halfback. In the Four-Three with just the ROLB blitzing, the fullback
    // has the LOLB, the middle man is still free, and so slot 16 takes the halfback.
    if (hb_cover == 0 && !fb_took_middle &&
        (role_at(kSlotMLB) == kRoleLILB || role_at(kSlotMLB) == kRoleMLB))
        hb_cover = kSlotMLB;

    // Indexed by the receiver's slot, 1 to 5, and holding the defender's slot.
    int cover[6] = {};
    if (o->strength != kStrengthLeft) {
        cover[4] = kSlotRCB;
        // The strong safety takes the tight end when there is one in slot 5, which sends the left
        // corner to slot 3. Without a tight end the corner takes slot 5 and the safety slot 3. The
        // left-strength branch mirrors this around slot 4.
        if (role_at(5) == kRoleTE) {
            cover[3] = kSlotLCB;
            cover[5] = kSlotSS;
        } else {
            cover[5] = kSlotLCB;
            cover[3] = kSlotSS;
        }
    } else {
        cover[5] = kSlotLCB;
        if (role_at(4) == kRoleTE2) {
            cover[3] = kSlotRCB;
            cover[4] = kSlotSS;
        } else {
            cover[4] = kSlotRCB;
            cover[3] = kSlotSS;
        }
    }
    if (!one_back(o->formation)) {
        cover[1] = hb_cover;
        cover[2] = fb_cover;
    } else {
        // With one back, slot 1 goes to the inside linebacker in the Nickel and Prevent if he was
        // found, otherwise to slot 16. Slot 2 may fall to the weak safety, who then has a man of
        // his own and is no longer free to double a receiver.
        cover[1] = (f == kDefNickel || f == kDefPrevent) && fb_cover != 0 ? fb_cover : kSlotMLB;
        if (f == kDefNickel)
            cover[2] = kSlotMLB;
        else if (o->formation == kFormOneBack && hb_cover != 0)
            cover[2] = hb_cover;
        else
            cover[2] = kSlotWS;
    }
    for (int s = 1; s <= 5; ++s) {
        if (cover[s] == 0) continue;
        // The pair is stored both ways: the receiver's entry names his defender and the defender's
        // entry names his receiver. `set_defense` reads the second to line the defender up.
        curr_pass_assignment[s] = static_cast<int8_t>(cover[s]);
        curr_pass_assignment[cover[s]] = static_cast<int8_t>(s);
    }
}

// Writes zone numbers into the defenders' entries; `assign_pass_coverages` turns them round into a
// defender for each zone. The deep zones 5 and 6 and the corners' zones 4 and 0 do not depend on
// strength, while the linebackers' zones 1 to 3 do.
void assign_two_deep(int f, bool right) {
    set_zone(kSlotRCB, 4);
    set_zone(kSlotSS, 5);
    set_zone(kSlotWS, 6);
    set_zone(kSlotLCB, 0);
    if (f == kDefNickel) {
        set_zone(kSlotMLB, right ? 1 : 3);
        set_zone(kSlotLOLB, right ? 2 : 1);
        set_zone(kSlotROLB, right ? 3 : 2);
    } else if (right) {
        set_zone(kSlotLOLB, 1);
        set_zone(kSlotMLB, 2);
        set_zone(four_three_like(f) ? kSlotROLB : kSlotDT, 3);
    } else {
        set_zone(kSlotMLB, 2);
        set_zone(kSlotROLB, 3);
        if (four_three_like(f)) {
            set_zone(kSlotLOLB, 1);
        } else {
            // Replaces the zone 2 given to slot 16 above. The Three-Four with strength left ends
            // with slot 16 in zone 1, slot 13 in zone 2 and slot 17 in zone 3, and the LOLB keeps
            // the 0 that means no zone.
            set_zone(kSlotDT, 2);
            set_zone(kSlotMLB, 1);
        }
    }
}

// Zones 11 to 13 are the deep thirds and 7 to 10 lie underneath. The first three lines suit the
// fronts other than the Prevent, which overwrites both corners further down.
void assign_three_deep(int f, bool right) {
    set_zone(kSlotLCB, 11);
    set_zone(kSlotWS, 12);
    set_zone(kSlotRCB, 13);
    if (f == kDefNickel) {
        set_zone(kSlotLOLB, 8);
        set_zone(kSlotROLB, 9);
        set_zone(kSlotSS, right ? 7 : 10);
        set_zone(kSlotMLB, right ? 10 : 7);
    } else if (f == kDefPrevent) {
        // The Prevent keeps its linebackers underneath and the corner deep.
        set_zone(kSlotDT, 2);
        set_zone(kSlotROLB, 3);
        set_zone(kSlotLOLB, 1);
        // These two lines override the deep thirds given to the corners at the top. The thirds go
        // to slots 16 and 20 instead, on sides chosen by the strength, while the weak safety keeps
        // the middle one.
        set_zone(kSlotRCB, 4);
        set_zone(kSlotLCB, 0);
        set_zone(kSlotMLB, right ? 13 : 11);
        set_zone(kSlotSS, right ? 11 : 13);
    } else if (right) {
        set_zone(kSlotSS, 7);
        set_zone(kSlotLOLB, 8);
        set_zone(kSlotMLB, 9);
        set_zone(four_three_like(f) ? kSlotROLB : kSlotDT, 10);
    } else {
        set_zone(kSlotSS, 10);
        set_zone(kSlotMLB, 8);
        set_zone(kSlotROLB, 9);
        if (four_three_like(f)) {
            set_zone(kSlotLOLB, 7);
        } else {
            // As in the 2-deep zone, the Three-Four's slot 16 is moved one zone over, from 8 to 7,
            // so that slot 13 can take 8.
            set_zone(kSlotDT, 8);
            set_zone(kSlotMLB, 7);
        }
    }
}

// Each receiver is covered by the defender of the zone his route ends in.
void cover_receivers_by_zone(const defcall_s* d, const offcall_s* o) {
    // Chooses the second index of a table pair: 0 for the 2-deep zone, 1 for the 3-deep.
    int deep = d->coverage == kCoverThreeDeep ? 1 : 0;
    for (int slot = 0; slot <= 5; ++slot) {
        int role = role_at(slot);
        int cls = zone_class(role);
        // Byte 11 + slot: the passer's entry repeats slot 1's route.
        int route_code = slot == 0 ? o->route_slot1_copy : o->routes[slot - 1];
        // A man with no route class or with a route code outside the table keeps the 0 set when
        // the table was cleared, so no defender is named for him.
        if (cls < 0 || route_code < 0 || route_code >= kNumRoutes) continue;
        int z = kRouteZone[route_code][cls][deep];
        bool spread = o->formation == kFormTwins || o->formation == kFormShotgun4WR ||
                      o->formation == kFormTrips;
        // An inside receiver of this class works one zone nearer the middle than the table says. A
        // second tight end on a Hitch against the 2-deep zone moves from zone 4 to zone 3, and the
        // second flanker does the same except in the three spread formations.
        if (role == kRoleTE2 || (role == kRoleFL2 && !spread)) z = std::max(z - 1, 0);
        curr_pass_assignment[slot] = zone[z].defender;
    }
}

// The defence has a free safety to double a receiver: man coverage, the
// weak safety has no man of his own and does not blitz.
bool safety_is_free(const defcall_s* d) {
    // Reads the weak safety's entry in the coverage table, so the answer is valid only after
    // `assign_pass_coverages` has run for the current call. This is why the keys rule follows
    // `set_defense` in `list_defcall`.
    return d->coverage == kCoverMan && curr_pass_assignment[kSlotWS] == 0 &&
           d->blitz[kBlitzSafety] == 0;
}

// Short Yardage and Goal Line play the run in man coverage without blitzes;
// the Prevent plays the pass in the 3-deep zone.
void apply_formation_rules(defcall_s* d) {
    if (short_yardage_front(d->formation)) {
        d->focus = kFocusRun;
        d->coverage = kCoverMan;
        no_blitzing(d);
    } else if (d->formation == kDefPrevent) {
        d->focus = kFocusPass;
        d->coverage = kCoverThreeDeep;
    }
}

// Moving between man and zone keeps the man coverage's blitzers for later.
void apply_coverage_switch(const defcall_s* d, const defcall_s& prev) {
    bool was_man = prev.coverage == kCoverMan;
    bool is_man = d->coverage == kCoverMan;
    // The Short Yardage and Goal Line fronts have had their blitzers cleared, so storing on the
    // way out of them would replace the remembered pattern with zeros. Storing must also come
    // before `apply_blitzer_rule`, which clears the blitz bytes under a zone.
    if (was_man && !is_man && !short_yardage_front(prev.formation))
        store_blitzers();
    else if (!was_man && is_man)
        restore_blitzers();
}

void apply_shift_rule(defcall_s* d, uint8_t edit) {
    int side = defence_side();
    // These fronts have no shift. The return comes before the side's stored shift is touched, so
    // Normal is not recorded here as its choice.
    if (d->formation == kDefThreeFour || d->formation == kDefPrevent) {
        d->shift = kShiftNormal;
        dc_buttons[kShiftButton].state = kButtonHidden;
        return;
    }
    dc_buttons[kShiftButton].state = kButtonSelectable;
    if (d->shift < 0 || d->shift >= kNumShifts) d->shift = kShiftNormal;
    if (edit == kDefEditFormation) {
        // A new front takes the shift the side last chose.
        int own = game.team_defcall[side].shift;
        d->shift = static_cast<int8_t>(own >= 0 && own < kNumShifts ? own : kShiftNormal);
    } else {
        // An edit other than a change of formation records the shift as the side's choice. A later
        // change to another front that allows shifts reads it back in the branch above.
        game.team_defcall[side].shift = d->shift;
    }
}

// Limits the keys to what the focus allows and then shows them on the buttons. The coverage table
// must be current, because the double team depends on the weak safety having no man.
void apply_keys_rule(defcall_s* d) {
    if (d->focus == kFocusPass) {
        // Against the pass the only key is the free safety's double team.
        if (d->keys != kKeysMan || !safety_is_free(d)) d->keys = kKeysNormal;
    } else if (d->keys < 0 || d->keys > kKeysMan) {
        d->keys = kKeysNormal;
    }
    for (button_s& b : key_buttons) b.state = kButtonSelectable;
    if (d->focus == kFocusPass) {
        key_buttons[1].state = kButtonHidden;
        key_buttons[2].state = kButtonHidden;
        key_buttons[3].state = safety_is_free(d) ? kButtonSelectable : kButtonGreyed;
        // Under pass focus the Man key is shown on button 3; under run focus the keys value is
        // itself the button's index and button 3 is hidden.
        key_buttons[d->keys == kKeysMan ? 3 : 0].state = kButtonSelected;
    } else {
        key_buttons[3].state = kButtonHidden;
        key_buttons[d->keys].state = kButtonSelected;
    }
}

// Brings the keyed man into the range for the focus: 0 to 2 against the run, 0 to 1 with a
// one-back formation, 1 to 5 against the pass. A keyed man of 4 left over from pass focus becomes
// 2 on a switch to the run against two backs.
void apply_keyed_man_rule(defcall_s* d) {
    if (d->focus == kFocusRun) {
        int highest = one_back(game.offcall.formation) ? 1 : 2;
        d->keyed_man = static_cast<int8_t>(std::clamp<int>(d->keyed_man, 0, highest));
    } else {
        d->keyed_man = static_cast<int8_t>(std::clamp<int>(d->keyed_man, 1, 5));
    }
    display_bcs(10, d->focus, d->focus, 0);
}

void apply_blitzer_rule(defcall_s* d) {
    // Nobody may blitz unless the block below says so, which clears the blitz bytes under a zone
    // and in the Short Yardage and Goal Line fronts.
    bool allowed[kNumBlitzers] = {};
    int f = d->formation;
    if (d->coverage == kCoverMan && !short_yardage_front(f)) {
        switch (f) {
            case kDefFourThree:
            case kDefFlex:
                allowed[kBlitzLOLB] = allowed[kBlitzMLB] = allowed[kBlitzROLB] = true;
                break;
            case kDefThreeFour:
                allowed[kBlitzLOLB] = allowed[kBlitzMLB] = allowed[kBlitzRILB] =
                    allowed[kBlitzROLB] = true;
                break;
            case kDefNickel:
                allowed[kBlitzMLB] = allowed[kBlitzRILB] = true;
                break;
            default:
                break;
        }
        // A safety doubling a receiver stays back.
        allowed[kBlitzSafety] = d->focus == kFocusRun || d->keys == kKeysNormal;
    }
    for (int i = 0; i < kNumBlitzers; ++i) {
        // The byte is cleared before the button is set, so a blitzer the front or coverage forbids
        // can be neither active nor shown. Since this can change who covers whom, the coverages
        // must be worked out again afterwards.
        if (!allowed[i]) d->blitz[i] = 0;
        button_s& b = dc_buttons[kFirstBlitzButton + i];
        b.state = !allowed[i]        ? kButtonHidden
                  : d->blitz[i] != 0 ? kButtonSelected
                                     : kButtonSelectable;
    }
    dc_buttons[kFirstBlitzButton + kBlitzMLB].caption =
        four_three_like(f) || short_yardage_front(f) ? "MLB" : "LILB";
}

// For a kick the focus byte holds the rush, not run or pass. A forced kick try fixes it at Heavy
// and greys the other two buttons; an unknown value becomes Normal.
void list_kick_defence(defcall_s* d) {
    bool kick_only_try = game.forced_kick_try != 0;
    if (kick_only_try) d->focus = kRushHeavy;
    if (d->focus < 0 || d->focus > kRushWatchForFake) d->focus = kRushNormal;
    for (int i = 0; i < 3; ++i) {
        button_s& b = kick_buttons[i];
        b.state = i == d->focus   ? kButtonSelected
                  : kick_only_try ? kButtonGreyed
                                  : kButtonSelectable;
    }
}

void join(char* out, size_t size, const char* const* names, int n, const char* sep) {
    out[0] = '\0';
    for (int i = 0; i < n; ++i) {
        // `strncat` takes the number of characters to add, not the buffer size, and adds a
        // terminator after them. The subtraction leaves room for that terminator, and a list that
        // is too long is cut short.
        if (i > 0) std::strncat(out, sep, size - std::strlen(out) - 1);
        std::strncat(out, names[i], size - std::strlen(out) - 1);
    }
}

}  // namespace

// Looks at the blitz bytes alone, whatever the coverage. `numBlitzers` gives 0 outside man
// coverage, so the two can differ for a zone call whose bytes have not been cleared.
bool isBlitzing(const defcall_s* call) {
    for (int i = 0; i < kNumBlitzers; ++i)
        if (call->blitz[i] != 0) return true;
    return false;
}

int numBlitzers(const defcall_s* call) {
    if (call->coverage != kCoverMan) return 0;
    int n = 0;
    for (int i = 0; i < kNumBlitzers; ++i)
        if (call->blitz[i] != 0) ++n;
    return n;
}

// The Three-Four needs its fourth linebacker as well. The safety does not count, and the coverage
// is not consulted.
bool allOutBlitz(const defcall_s* call) {
    bool three =
        call->blitz[kBlitzLOLB] != 0 && call->blitz[kBlitzMLB] != 0 && call->blitz[kBlitzROLB] != 0;
    if (call->formation == kDefThreeFour) return three && call->blitz[kBlitzRILB] != 0;
    return three;
}

bool extra_defensive_backs() {
    return curr_defcall->formation == kDefNickel || curr_defcall->formation == kDefPrevent;
}

bool isLinebacker(int role) {
    return (role >= kRoleLOLB && role <= kRoleROLB) || role == kRoleRILB || role == kRoleLILB;
}

bool isDefensiveBack(int role) {
    return (role >= kRoleLCB && role <= kRoleRCB) || role == kRoleDB || role == kRoleDB2;
}

// Leaves its result in the shared `blitz_longer_str`, so the text stays valid until the next call
// of this function or the reset of the records.
void buildFullBlitzersString(const defcall_s* call) {
    if (numBlitzers(call) == 0) {
        std::strcpy(blitz_longer_str, "None");
        return;
    }
    int f = call->formation;
    const char* middle = four_three_like(f) || short_yardage_front(f) ? "MLB" : "LILB";
    const char* labels[kNumBlitzers] = {"LOLB", middle, "RILB", "ROLB", "FREE SAFETY"};
    const char* names[kNumBlitzers];
    int n = 0;
    for (int i = 0; i < kNumBlitzers; ++i) {
        if (call->blitz[i] == 0) continue;
        // The Nickel has no outside linebackers.
        if (f == kDefNickel && (i == kBlitzLOLB || i == kBlitzROLB)) continue;
        names[n++] = labels[i];
    }
    join(blitz_longer_str, sizeof blitz_longer_str, names, n, ", ");
    // The list can be empty although `numBlitzers` was not 0. A Nickel call with just the LOLB
    // byte set counts one blitzer, the loop skips him, and the text becomes "None" instead of an
    // empty string.
    if (n == 0) std::strcpy(blitz_longer_str, "None");
}

void buildAbbreviatedBlitzersString(const defcall_s* call) {
    if (numBlitzers(call) == 0) {
        std::strcpy(blitz_str, "None");
        return;
    }
    int f = call->formation;
    const char* middle = four_three_like(f) || short_yardage_front(f) ? "MLB" : "LI";
    const char* labels[kNumBlitzers] = {"LO", middle, "RI", "RO", "SY"};
    const char* names[kNumBlitzers];
    int n = 0;
    // The short labels are joined with bare commas: a Four-Three sending both outside linebackers
    // gives "LO,RO".
    for (int i = 0; i < kNumBlitzers; ++i)
        if (call->blitz[i] != 0) names[n++] = labels[i];
    join(blitz_str, sizeof blitz_str, names, n, ",");
}

// A negative group from the lookup is turned into category 0, so the result is never negative.
int determineDefensiveFormationCategory(int formation) {
    return std::max(0, code_group_of(hardCoreDefensiveFormationGroup, 3, formation));
}

int determineDefensiveFormationCategory() {
    return determineDefensiveFormationCategory(curr_defcall->formation);
}

// An index outside the table falls back to strategy 2. The strategy's single blitz flag is spread
// over LOLB, MLB and ROLB; the RILB and safety bytes are left as they were, so a caller wanting a
// fresh call must clear them first.
void assignDefensiveStrategy(int index, defcall_s* call) {
    if (index < 0 || index >= kNumStrategies) index = 2;
    const def_strategy_s& s = defensiveStrategy[index];
    call->formation = s.formation;
    call->focus = s.focus;
    call->coverage = s.coverage;
    call->shift = s.shift;
    call->keys = 0;
    call->keyed_man = 0;
    int8_t blitz = s.blitz != 0 ? 1 : 0;
    call->blitz[kBlitzLOLB] = blitz;
    call->blitz[kBlitzMLB] = blitz;
    call->blitz[kBlitzROLB] = blitz;
}

void init_defcall(defcall_s* call) {
    if (call == nullptr) return;
    call->formation = 0;
    call->focus = 0;
    call->coverage = 1;
    std::memset(call->blitz, 0, sizeof call->blitz);
    call->keys = 0;
    call->shift = 0;
    call->carried = 0;
    call->keyed_man = 1;
    // Without `hard_core` strategy 1 replaces the defaults above, including the keyed man, which
    // becomes 0. The blitz bytes were cleared first because the strategy does not write them all.
    if (game.hard_core == 0) assignDefensiveStrategy(1, call);
}

// More than a lookup: a call that matches no strategy in formation, focus, coverage and shift is
// rewritten to strategy 2 in those four fields. Its blitz, keys and keyed man stay unchanged. When
// several strategies match, the lowest index is returned.
int determineDefensiveStrategy(defcall_s* call) {
    for (int i = 0; i < kNumStrategies; ++i) {
        const def_strategy_s& s = defensiveStrategy[i];
        if (s.formation == call->formation && s.focus == call->focus &&
            s.coverage == call->coverage && s.shift == call->shift)
            return i;
    }
    const def_strategy_s& s = defensiveStrategy[2];
    call->formation = s.formation;
    call->focus = s.focus;
    call->coverage = s.coverage;
    call->shift = s.shift;
    return 2;
}

int determineDefensiveStrategy() {
    return determineDefensiveStrategy(curr_defcall);
}

int determineDefensiveStrategyCategory(int index) {
    return index >= 5 && index <= 9 ? 1 : 0;
}

// Goes through `determineDefensiveStrategy`, so asking for the category can change `curr_defcall`
// when it matches no strategy.
int determineDefensiveStrategyCategory() {
    return determineDefensiveStrategyCategory(determineDefensiveStrategy());
}

void no_blitzing(defcall_s* call) {
    std::memset(call->blitz, 0, sizeof call->blitz);
}

// Works on `curr_defcall` and on the side without the ball, so both must be set correctly before
// this or `restore_blitzers` is called.
void store_blitzers() {
    int side = defence_side();
    for (int i = 0; i < kNumBlitzers; ++i) blitz_pattern[5 * side + i] = curr_defcall->blitz[i];
}

void restore_blitzers() {
    int side = defence_side();
    for (int i = 0; i < kNumBlitzers; ++i) curr_defcall->blitz[i] = blitz_pattern[5 * side + i];
}

// Keeps the current call as the side's default for later plays. Fake kicks also pass the test of
// the kind and must be turned away by their play code; a call with values out of range is not
// stored.
void save_default_dc() {
    const offcall_s& o = game.offcall;
    if (o.kind != kKindRun && o.kind != kKindPass) return;
    if (o.play == kPlayFakeKickRun || o.play == kPlayFakeKickPass) return;
    if (!valid_scrimmage_defcall(curr_defcall)) return;
    game.team_defcall[defence_side()] = *curr_defcall;
}

void load_default_dc() {
    if (!offence_runs_or_passes()) return;
    int side = defence_side();
    defcall_s def = game.team_defcall[side];
    // A damaged default is replaced before use and the repaired copy is written back, so the
    // stored and the live call agree.
    validate_defcall(&def);
    game.team_defcall[side] = def;
    *curr_defcall = def;
}

// Returns true when the call was out of range and has been replaced by the default, false when it
// was left alone.
bool validate_defcall(defcall_s* call) {
    if (valid_scrimmage_defcall(call) && call->keyed_man >= 0 && call->keyed_man <= 10)
        return false;
    init_defcall(call);
    return true;
}

// Rebuilds `curr_pass_assignment` from the current call. Receivers' entries hold a defender's
// slot; defenders' entries hold a receiver's slot in man coverage and a zone number in a zone.
// Example: Four-Three, 2-deep, strength right puts the LOLB, slot 15, in zone 1; a flanker's
// Square In ends in zone 1, so the flanker's entry becomes 15.
void assign_pass_coverages() {
    std::memset(curr_pass_assignment, 0, sizeof curr_pass_assignment);
    for (zone_s& z : zone) z.defender = 0;
    const defcall_s* d = curr_defcall;
    const offcall_s* o = &game.offcall;
    bool right = o->strength != kStrengthLeft;
    if (d->coverage == kCoverMan) {
        assign_man_coverage(d, o);
        return;
    }
    if (d->coverage == kCoverTwoDeep)
        assign_two_deep(d->formation, right);
    else if (d->coverage == kCoverThreeDeep)
        assign_three_deep(d->formation, right);
    else
        return;
    for (int slot = 11; slot <= 21; ++slot) {
        int z = curr_pass_assignment[slot];
        // Turns the defenders' zone numbers into a defender for each zone, which
        // `cover_receivers_by_zone` needs. Zero is skipped here because an unassigned man has it
        // too.
        if (z > 0 && z < kNumZones) zone[z].defender = static_cast<int8_t>(slot);
    }
    // Zone 0 reads as "no zone" in the map: the 2-deep zone's LCB takes it.
    if (d->coverage == kCoverTwoDeep) zone[0].defender = kSlotLCB;
    cover_receivers_by_zone(d, o);
}

// Places the eleven defenders for the current call. For a run or pass the offence must already
// stand, since corners and man defenders take their places from the receivers. A formation outside
// 0 to 9 changes nothing.
void set_defense() {
    const defcall_s* call = curr_defcall;
    int f = call->formation;
    if (f < 0 || f > 9) return;
    for (int i = 0; i < 11; ++i) game.roles[11 + i] = def_position[f][i];
    bool scrimmage = offence_runs_or_passes();
    // In these arrays x is the depth behind the line and y the place across the field, with the
    // defence's left at the higher values. `diagram_y` is the row on the call diagram, which gets
    // smaller as a man drops deeper.
    int8_t* x = x_pos_on_field;
    int8_t* y = y_pos_on_field;
    int8_t* d = diagram_y;
    const int8_t* bx = base_x_pos_on_field;
    const int8_t* by = base_y_pos_on_field;
    for (int i = 11; i <= 21; ++i) {
        int r = game.roles[i];
        // Each placing starts again from the base position. The steps below add offsets, and
        // `list_defcall` calls this function more than once for one edit, so without the reset the
        // offsets would pile up.
        x[r] = bx[r];
        y[r] = by[r];
        if (scrimmage && r < kScrimmageRoles) d[r] = static_cast<int8_t>(symbol[r].row);
    }
    // Kick units stay at their base positions and get no coverages here; `commit_placed_defcall`
    // writes the few pairs they need.
    if (!scrimmage) return;
    auto set = [](int8_t& field, int value) { field = static_cast<int8_t>(value); };
    bool left = game.offcall.strength == kStrengthLeft;

    // Has to come before the placing, because the man-coverage branch reads each defender's
    // receiver from the table.
    assign_pass_coverages();

    // Corners outside the widest receivers on their side.
    set(y[kRoleRCB], std::min({int{y[role_at(4)]}, int{y[kRoleFL]}, int{by[kRoleTE2]}}) - 1);
    set(y[kRoleLCB], std::max({int{y[role_at(5)]}, int{y[kRoleFL]}, int{by[kRoleTE]}}) + 1);
    if (f == kDefNickel || f == kDefPrevent) {
        set(y[kRoleLILB], by[kRoleFB]);
        set(y[kRoleRILB], by[kRoleHB]);
    }
    // With strength left the outside linebackers exchange depth and diagram row but keep their
    // places across the field.
    if (left) {
        std::swap(x[kRoleLOLB], x[kRoleROLB]);
        std::swap(d[kRoleLOLB], d[kRoleROLB]);
    }

    // The two safeties share the deep field at the widths of the halfback and fullback. The strong
    // safety takes the weak safety's depth, and the extra back comes up to the ROLB's depth at the
    // strong safety's base width, mirrored when strength is left.
    if (call->coverage == kCoverTwoDeep) {
        set(y[kRoleWS], by[kRoleHB]);
        set(y[kRoleDB], left ? -by[kRoleSS] : by[kRoleSS]);
        set(x[kRoleDB], bx[kRoleROLB]);
        set(d[kRoleDB], symbol[kRoleROLB].row);
        set(y[kRoleSS], by[kRoleFB]);
        set(x[kRoleSS], bx[kRoleWS]);
        set(d[kRoleSS], d[kRoleWS]);
    } else if (call->coverage == kCoverThreeDeep) {
        // Saved before the weak safety drops 4 deeper. The Prevent puts its other two deep men at
        // this depth plus 2, so they end 2 short of him.
        int ws_x = x[kRoleWS];
        int ws_d = d[kRoleWS];
        set(y[kRoleWS], by[kRoleQB]);
        set(x[kRoleWS], x[kRoleWS] + 4);
        set(d[kRoleWS], d[kRoleWS] - 4);
        for (int r : {int{kRoleLCB}, int{kRoleRCB}}) {
            set(x[r], x[r] + 8);
            set(d[r], d[r] - 3);
        }
        set(y[kRoleDB], left ? by[kRoleTE] + 3 : by[kRoleTE2] - 3);
        if (left) set(y[kRoleSS], -y[kRoleSS]);
        if (f == kDefPrevent) {
            set(y[kRoleRILB], by[kRoleTE2]);
            set(y[kRoleLILB], by[kRoleTE]);
            for (int r : {int{kRoleDB}, int{kRoleSS}}) {
                set(x[r], ws_x + 2);
                set(d[r], ws_d - 2);
            }
            // The two deep men split the seams between the ends.
            int strong_seam = (by[kRoleSE2] + by[kRoleTE]) / 2;
            int weak_seam = (by[kRoleSE] + by[kRoleTE2]) / 2;
            set(y[kRoleSS], left ? weak_seam : strong_seam);
            set(y[kRoleDB], left ? strong_seam : weak_seam);
        } else {
            set(x[kRoleDB], bx[kRoleSS]);
            set(d[kRoleDB], d[kRoleSS]);
        }
    } else if (call->coverage == kCoverMan) {
        // In the Nickel and Prevent the weak safety moves to the halfback's width when slot 16 has
        // no man; otherwise he plays in the middle, at the quarterback's width.
        bool nickel_or_prevent = f == kDefNickel || f == kDefPrevent;
        set(y[kRoleWS],
            nickel_or_prevent && curr_pass_assignment[kSlotMLB] == 0 ? by[kRoleHB] : by[kRoleQB]);
        for (int slot = 11; slot <= 21; ++slot) {
            int r = game.roles[slot];
            if (r >= kScrimmageRoles) continue;
            // Blitzers are placed first and leave the loop with `continue`. Otherwise one who
            // still has an entry in the table would be moved back over his receiver.
            if ((r == kRoleLOLB && call->blitz[kBlitzLOLB] != 0) ||
                (r == kRoleROLB && call->blitz[kBlitzROLB] != 0)) {
                set(x[r], bx[kRoleROLB] - 2);
                // Adjusts the row of the man standing on the ROLB's base row. With strength left
                // that is the LOLB, because the two exchanged rows above.
                if ((r == kRoleLOLB) == left) set(d[r], d[r] + 1);
                continue;
            }
            if (((r == kRoleMLB || r == kRoleLILB) && call->blitz[kBlitzMLB] != 0) ||
                (r == kRoleRILB && call->blitz[kBlitzRILB] != 0)) {
                set(x[r], x[r] - 2);
                set(d[r], d[r] + 1);
                continue;
            }
            if (r == kRoleWS && call->blitz[kBlitzSafety] != 0) {
                set(x[r], x[r] - 2);
                continue;
            }
            int man = curr_pass_assignment[slot];
            // A defender without a man keeps the position he already has.
            if (man <= 0 || man > 10) continue;
            // Line up over the man, shaded to his inside.
            int mr = game.roles[man];
            if (mr >= kNumRoles) continue;
            int shade = mr == kRoleSE    ? -1
                        : mr == kRoleSE2 ? 1
                        : mr == kRoleTE  ? 2
                        : mr == kRoleTE2 ? -2
                                         : 0;
            bool tight_end = mr == kRoleTE || mr == kRoleTE2;
            set(y[r], y[mr] + shade);
            set(x[r], tight_end ? bx[kRoleMLB] : bx[kRoleLOLB] + 1);
            set(d[r], tight_end ? symbol[kRoleMLB].row : symbol[kRoleLOLB].row);
        }
        if (left && !one_back(game.offcall.formation) && f == kDefNickel)
            std::swap(y[kRoleWS], y[kRoleDB]);
    }

    // Runs after the coverage branches because it overrides their depths. The corners get a new
    // depth but keep the width they were given there.
    if (short_yardage_front(f)) {
        // Everyone up close: the line stands on the ball.
        int line_depth = symbol[kRoleDRT].row;
        set(x[kRoleLCB], bx[kRoleDRT] + 2);
        set(x[kRoleRCB], bx[kRoleDRT] + 2);
        for (int r : {int{kRoleLOLB}, int{kRoleMLB}, int{kRoleROLB}}) {
            set(x[r], bx[kRoleDRT] + 1);
            set(d[r], line_depth);
        }
        set(d[kRoleLCB], line_depth - 3);
        set(d[kRoleRCB], line_depth - 3);
        set(x[kRoleSS], bx[kRoleMLB]);
        set(x[kRoleWS], bx[kRoleMLB] + 1);
        set(d[kRoleSS], symbol[kRoleMLB].row);
        set(d[kRoleWS], symbol[kRoleMLB].row - 4);
        set(y[kRoleWS], left ? by[kRoleLG] : by[kRoleRG]);
        set(y[kRoleSS], left ? by[kRoleTE2] : by[kRoleTE]);
    } else if (f == kDefFlex) {
        for (int r : {int{kRoleDLE}, int{kRoleDRT}}) {
            set(x[r], x[r] + 2);
            set(d[r], d[r] - 2);
        }
    }

    // The shifts are offsets to the width already set, so they must follow the placing above;
    // earlier they would be overwritten.
    switch (call->shift) {
        case kShiftOver:
        case kShiftUnder: {
            // Over slides the line toward the strength, Under away from it.
            bool toward_right = (call->shift == kShiftOver) != left;
            // Over with strength right and Under with strength left both give true; the other two
            // pairings give false. The tackles move 2 one way and the inside linebackers 2 the
            // other.
            if (toward_right) {
                set(y[kRoleDRT], y[kRoleDRT] + 2);
                set(y[kRoleNT], y[kRoleNT] + 2);
                set(y[kRoleMLB], y[kRoleMLB] - 2);
                set(y[kRoleLILB], y[kRoleLILB] - 2);
            } else {
                set(y[kRoleDLT], y[kRoleDLT] - 2);
                set(y[kRoleNT], y[kRoleNT] - 2);
                set(y[kRoleMLB], y[kRoleMLB] + 2);
                set(y[kRoleRILB], y[kRoleRILB] + 2);
            }
            break;
        }
        case kShiftTight:
            set(y[kRoleDLE], y[kRoleDLE] - 1);
            set(y[kRoleDLT], y[kRoleDLT] - 1);
            set(y[kRoleDRT], y[kRoleDRT] + 1);
            set(y[kRoleDRE], y[kRoleDRE] + 1);
            break;
        case kShiftWide:
            set(y[kRoleDLE], y[kRoleDLE] + 1);
            set(y[kRoleDLT], y[kRoleDLT] + 1);
            set(y[kRoleDRT], y[kRoleDRT] - 1);
            set(y[kRoleDRE], y[kRoleDRE] - 1);
            break;
        default:
            break;
    }
}

// Opens the defensive call. The earlier call is saved for comparison before `init_dc_gads` may
// replace it, and the offence is placed before the defence, which measures from it.
void render_dc() {
    curr_defcall = &game.defcall;
    buttontype_selected = kDefEditAll;
    game.prev_defcall = game.defcall;
    curr_offcall = &game.offcall;
    init_dc_gads();
    set_offense();
    set_defense();
    // A computer defence makes and commits its call at once. The men are placed again because
    // `comp_play` may have changed the call.
    if (game.comp_controlled[defence_side()] == 1) {
        comp_play(DCSTATE, 0);
        set_defense();
        exit_defcalls(0);
    }
    list_defcall();
    review_due = 0;
}

void init_dc_gads() {
    defcall_s* d = curr_defcall;
    int kind = game.offcall.kind;
    if (kind == kKindFieldGoal || kind == kKindPunt) {
        d->focus = game.conversion_pending != 0 ? kRushHeavy : kRushNormal;
        d->coverage = 0;
        d->formation = kind == kKindPunt ? kDefPuntReturn : kDefFieldGoal;
    } else if (top() == DCSTATE) {
        load_default_dc();
    }
}

// Applies the rules after an edit and places the men. It does nothing unless `buttontype_selected`
// names an edit, so callers must set that first. The rule functions share `curr_defcall` with
// `store_blitzers` and `set_defense`, so the edited call has to be that one.
void list_defcall() {
    if (game.hard_core == 0 || buttontype_selected == kDefEditNone) return;
    defcall_s* d = curr_defcall;
    int kind = game.offcall.kind;
    if (kind == kKindKickoff) return;
    if (kind == kKindFieldGoal || kind == kKindPunt) {
        list_kick_defence(d);
        game.prev_defcall = *d;
        return;
    }
    // A live call loaded from a damaged saved game starts over from the default.
    validate_defcall(d);
    const defcall_s prev = game.prev_defcall;
    uint8_t edit = buttontype_selected;
    // An edit code outside the known range is handled as a change to everything, which runs the
    // fullest set of rules.
    if (edit > kDefEditKeys) edit = kDefEditAll;
    // The formation's own constraints hold after every edit.
    apply_formation_rules(d);
    switch (edit) {
        case kDefEditAll:
        case kDefEditFormation:
            apply_coverage_switch(d, prev);
            apply_shift_rule(d, edit);
            set_defense();
            apply_keys_rule(d);
            apply_keyed_man_rule(d);
            assign_pass_coverages();
            apply_blitzer_rule(d);
            break;
        case kDefEditCoverage:
            // The remembered blitzers come back before the coverages are worked out, since
            // `assign_man_coverage` passes over linebackers who blitz.
            apply_coverage_switch(d, prev);
            assign_pass_coverages();
            apply_blitzer_rule(d);
            set_defense();
            apply_keys_rule(d);
            apply_keyed_man_rule(d);
            break;
        case kDefEditFocus:
            set_defense();
            apply_keys_rule(d);
            apply_keyed_man_rule(d);
            apply_blitzer_rule(d);
            break;
        case kDefEditShift:
            apply_shift_rule(d, edit);
            apply_blitzer_rule(d);
            break;
        case kDefEditBlitz:
            apply_blitzer_rule(d);
            set_defense();
            apply_keys_rule(d);
            break;
        case kDefEditKeys:
            set_defense();
            apply_keys_rule(d);
            apply_keyed_man_rule(d);
            break;
        default:
            break;
    }
    // Whatever the edit, the call ends consistent: a blitzer cleared or a
    // key dropped above may change who covers whom, so the men are placed
    // again from the final call.
    set_defense();
    // Keys come before blitzers because a safety who doubles a receiver may not blitz, and the
    // blitzer rule reads the settled keys to decide that.
    apply_keys_rule(d);
    apply_blitzer_rule(d);
    apply_keyed_man_rule(d);
    set_defense();
    // The next edit compares its coverage with this copy to see whether the call moved between man
    // and zone.
    game.prev_defcall = *d;
}

void exit_defcalls(int) {
    set_defense();
    commit_placed_defcall();
}

// Expects the men to be placed already. The default is saved before `pop`, because afterwards the
// top state is no longer the one tested here.
void commit_placed_defcall() {
    if (top() == DCSTATE) save_default_dc();
    int kind = game.offcall.kind;
    // `set_defense` stops before the coverages for a kick, so these pairs are written here, in
    // both directions as in man coverage.
    if (kind == kKindFieldGoal || kind == kKindPunt) {
        // The corners of the kick unit stay with the two men who could go out on a fake.
        curr_pass_assignment[kSlotLCB] = 5;
        curr_pass_assignment[kSlotRCB] = 4;
        curr_pass_assignment[5] = kSlotLCB;
        curr_pass_assignment[4] = kSlotRCB;
    }
    pop();
    push(PLAYSTATE);
}

void reset_defensive_call_records() {
    std::memset(curr_pass_assignment, 0, sizeof curr_pass_assignment);
    std::memset(blitz_pattern, 0, sizeof blitz_pattern);
    std::memset(blitz_str, 0, sizeof blitz_str);
    std::memset(blitz_longer_str, 0, sizeof blitz_longer_str);
    // Names both roles until `apply_blitzer_rule` knows the front and picks one.
    dc_buttons[kFirstBlitzButton + kBlitzMLB].caption = "LILB/MLB";
}

// Against a kick the suggestion goes straight into the live call. Otherwise it becomes the side's
// default, which `load_default_dc` copies into the live call later.
void takeSuggestedDefcall(int side, bool facing_kick) {
    if (facing_kick)
        game.defcall = game.comp_defcall;
    else
        game.team_defcall[side] = game.comp_defcall;
}

// The requested keys are not final: `list_defcall` drops Man back to Normal under pass focus if
// the weak safety blitzes or has a man of his own.
void setDefensiveKeys(defcall_s* call, int keys, int keyed_man) {
    call->keys = static_cast<int8_t>(keys);
    call->keyed_man = static_cast<int8_t>(keyed_man);
    game.prev_defcall = *call;
    buttontype_selected = kDefEditKeys;
    list_defcall();
}

void showTurnNoticeToDefence() {
    game.notify_defense = 1;
}

// On a kickoff the focus byte holds the line-up and the coverage byte the return option. The
// option is also kept in `game.deep_option`, and the two must stay equal.
void callStandardKickReturn() {
    game.defcall.formation = kDefKickoffReturn;
    game.defcall.focus = kLineupDeep;
    game.deep_option = kReturnLetManChoose;
    game.defcall.coverage = kReturnLetManChoose;
}

// Goes round from Squib to Deep to Expect Onside and back to Squib. A value from another kind of
// call starts at Deep.
void stepReturnLineup() {
    switch (game.defcall.focus) {
        case kLineupSquib:
            game.defcall.focus = kLineupDeep;
            break;
        case kLineupDeep:
            game.defcall.focus = kLineupExpectOnside;
            break;
        case kLineupExpectOnside:
            game.defcall.focus = kLineupSquib;
            break;
        default:
            game.defcall.focus = kLineupDeep;
            break;
    }
}

void stepDeepReturnOption() {
    int next = game.deep_option + 1;
    if (next > kReturnAll) next = kReturnNone;
    game.deep_option = static_cast<uint8_t>(next);
    game.defcall.coverage = static_cast<int8_t>(next);
}

void carryDeepOptionIntoCall() {
    game.defcall.coverage = static_cast<int8_t>(game.deep_option);
}

// Writes the live call and the side's default together, so reloading the default does not undo the
// choice. No rules are applied here.
void chooseDefensiveElement(int8_t defcall_s::*field, int value, int side) {
    game.defcall.*field = static_cast<int8_t>(value);
    game.team_defcall[side].*field = static_cast<int8_t>(value);
}

// The last rush, Watch For Fake, and values out of range go to Normal. On a forced kick try
// `list_defcall` sets the rush back to Heavy whatever was chosen.
void stepKickRush() {
    defcall_s& d = game.defcall;
    d.focus = static_cast<int8_t>(d.focus >= 0 && d.focus < kRushWatchForFake ? d.focus + 1
                                                                              : kRushNormal);
    buttontype_selected = kDefEditAll;
    list_defcall();
}

void setKickRush(int rush) {
    game.defcall.focus = static_cast<int8_t>(rush);
    buttontype_selected = kDefEditAll;
    list_defcall();
}

// A focus other than Pass becomes Pass. The keys go back to Normal because run and pass focus
// allow different ones, and the edit code is left for the next `list_defcall`.
void toggleDefensiveFocus() {
    buttontype_selected = kDefEditFocus;
    game.defcall.focus = game.defcall.focus == kFocusPass ? kFocusRun : kFocusPass;
    game.defcall.keys = kKeysNormal;
}

// Steps through the keys in a circle. With men 1 and 2 listed, run focus goes Normal, Flow, man 1,
// man 2, Normal; pass focus leaves out Flow. With an empty list no man is keyed and Flow goes
// straight back to Normal.
void stepDefensiveKeys(std::span<const int> men) {
    defcall_s& d = game.defcall;
    int next_keys = kKeysNormal;
    int next_man = 0;
    if (d.focus == kFocusRun && d.keys == kKeysNormal) {
        next_keys = kKeysFlow;
    } else if (d.keys != kKeysMan) {
        if (!men.empty()) {
            next_keys = kKeysMan;
            next_man = men.front();
        }
    } else {
        // The man after the keyed one; a keyed man no longer listed, or the
        // last one, goes back to normal keys.
        auto it = std::find(men.begin(), men.end(), d.keyed_man);
        if (it != men.end() && ++it != men.end()) {
            next_keys = kKeysMan;
            next_man = *it;
        }
    }
    d.keys = static_cast<int8_t>(next_keys);
    d.keyed_man = static_cast<int8_t>(next_man);
}

// The remembered pattern is cleared as well, or `restore_blitzers` would bring the safety's blitz
// back on the next change from zone to man.
void dropSafetyBlitz(int side) {
    game.defcall.blitz[kBlitzSafety] = 0;
    blitz_pattern[5 * side + kBlitzSafety] = 0;
}

void switchBlitzer(int i, int side) {
    buttontype_selected = kDefEditBlitz;
    defcall_s& d = game.defcall;
    const int8_t on = d.blitz[i] != 0 ? 0 : 1;
    d.blitz[i] = on;
    blitz_pattern[5 * side + i] = on;
    // The safety cannot both blitz and double a receiver, so sending him against the pass gives up
    // the keyed man.
    if (i == kBlitzSafety && on && d.focus == kFocusPass) {
        d.keys = kKeysNormal;
        d.keyed_man = 0;
    }
}

// Changes the live call but not the remembered pattern. Blitzers the front does not allow are
// cleared by the next `list_defcall`.
void setAllBlitzers(bool on) {
    buttontype_selected = kDefEditBlitz;
    for (int8_t& b : game.defcall.blitz) b = on ? 1 : 0;
}
