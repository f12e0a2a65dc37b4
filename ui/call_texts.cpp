/*
 * Turns packed player names and play-calling records into display text. A name block passes
 * through small field readers and a shared style formatter, and the display variants then add a
 * jersey number, a roster position, both or neither. Call texts branch on the kind of call and on
 * the hard-core setting: casual calling gets broad titles, hard-core calling spells out formation,
 * keys and carrier. The call descriptions read the global game and call records, so those must be
 * filled in before a description is asked for.
 */
#include "ui/call_texts.h"

#include <cstring>
#include <vector>

#include "core/choice_buttons.h"
#include "core/game_clock.h"
#include "core/kicks.h"
#include "core/positions.h"
#include "engine/file_utils.h"
#include "league/season_record.h"
#include "playcalling/call_tables.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "ui/display_texts.h"

using kv::format;

name_s nameOf(const player_s& p) {
    name_s n;
    // One copy takes all three fields, because the name block has the same layout as the player
    // record from first_name on. The offset assertions in the header must keep holding if either
    // struct changes.
    std::memcpy(&n, reinterpret_cast<const uint8_t*>(&p) + offsetof(player_common_s, first_name),
                sizeof n);
    return n;
}

// Each part of a name as text within its field.
static std::string first_of(const name_s* n) {
    // A null name block reads as empty fields here and in the two readers below, so
    // bcDisplay(nullptr, 0) yields ", #" instead of failing.
    return n ? field_text(n->first) : std::string();
}
static std::string last_of(const name_s* n) {
    return n ? field_text(n->last) : std::string();
}
static std::string number_of(const name_s* n) {
    return n ? field_text(n->number) : std::string();
}
static std::string initial_of(const name_s* n) {
    // Taking a substring from position 0 is valid on an empty string too, so a missing first name
    // gives an empty initial.
    return first_of(n).substr(0, 1);
}

std::string bcName(const player_s& p) {
    name_s n = nameOf(p);
    // The 1 in %1s is a minimum width, not a limit, so the first name is printed whole; the
    // one-letter forms below use %.1s instead.
    return format("%s, %1s", last_of(&n).c_str(), first_of(&n).c_str());
}

// The name part of the display styles.
static std::string styled_name(const name_s* n, int style) {
    if (style == 2) return format("%s, %.1s", last_of(n).c_str(), initial_of(n).c_str());
    if (style == 1) return format("%.1s %s", initial_of(n).c_str(), last_of(n).c_str());
    return last_of(n);
}

std::string bcDisplay(const name_s* name, int style) {
    return format("%s, #%s", styled_name(name, style).c_str(), number_of(name).c_str());
}

std::string bcDisplay(const name_s* name, int style, int slot) {
    // The position goes between name and number, so style 1 reads "J Smith (position), #12". The
    // slot is passed on unchecked; callers that may have no slot test for a negative one first.
    std::string who =
        format("%s (%s)", styled_name(name, style).c_str(), getShortOffensiveRosterPosition2(slot));
    return format("%s, #%s", who.c_str(), number_of(name).c_str());
}

std::string bcDisplayForAchievements(const name_s* name, int slot) {
    return bcDisplay(name, 1, slot);
}
std::string bcDisplayForDrives(const name_s* name, int slot) {
    return bcDisplay(name, 1, slot);
}

std::string bcDisplayForGameStats(const name_s* name, int slot) {
    // A negative slot means that no position is known; the text is then the same as style 1
    // without a slot.
    if (slot < 0)
        return format("%.1s %s, #%s", initial_of(name).c_str(), last_of(name).c_str(),
                      number_of(name).c_str());
    return bcDisplay(name, 1, slot);
}

std::string bcDisplayForCareerRoster(const name_s* name, int slot) {
    // The initial appears only when there is no position to show: "J Smith" without a slot, "Smith
    // (position)" with one.
    if (slot < 0) return format("%.1s %s", initial_of(name).c_str(), last_of(name).c_str());
    return format("%s (%s)", last_of(name).c_str(), getSimpleOffensiveRosterPosition(slot, false));
}

std::string bcDisplayForSeasonLeaders(const name_s* name, int slot) {
    if (slot < 0) return format("%.1s %s", initial_of(name).c_str(), last_of(name).c_str());
    // The career totals group the roster more coarsely.
    bool career_totals = curr_season.career_flag != 0 && seasonViewing == -1;
    const char* pos = career_totals ? getSimpleOffensiveRosterPosition(slot, false)
                                    : getShortOffensiveRosterPosition2(slot);
    return format("%s (%s)", last_of(name).c_str(), pos);
}

std::string defDisplayForDrives(const name_s* name) {
    return last_of(name);
}

std::string defDisplayForStats(const name_s* name, int slot) {
    if (slot < 0) return format("%.1s %s", initial_of(name).c_str(), last_of(name).c_str());
    // Unlike the season leaders' form, this one keeps the initial beside the position.
    return format("%.1s %s (%s)", initial_of(name).c_str(), last_of(name).c_str(),
                  getShortRosterDefensivePosition(slot));
}

// ---------------------------------------------------------------------------
// Play titles and call descriptions

const char* const offplayTitle[23] = {
    "Line Plunge",
    "Trap",
    "Draw",
    "QB Kneel",
    "Off Tackle Left",
    "Off Tackle Right",
    "Counter Left",
    "Counter Right",
    "Sweep/Pitch Left",
    "Sweep/Pitch Right",
    "Reverse",
    "QB Option",
    "Short Pass",
    "Medium Pass",
    "Long Pass",
    "Screen Pass",
    "HB Pass",
    "Flea Flicker",
    "Hail Mary",
    "Punt",
    "Fieldgoal",
    "Fake Kick (Run)",
    "Fake Kick (Pass)",
};

static bool play_ok(int play) {
    // Guards the 23-entry play tables. Play -1 fails this test, so code that gives it a title must
    // handle it beforehand.
    return play >= 0 && play < 23;
}
static bool hard_core() {
    return game.hard_core != 0;
}

// Casual calling folds ranges of play numbers before the table is consulted: play 6 is "Off
// Tackle" there but "Counter Left" in hard-core calling, and play 10 is "End Run" instead of
// "Reverse". Draws, kneels, passes and kicks keep their table titles in both modes.
std::string getOffplayTitle(int play) {
    if (!hard_core()) {
        if (play >= -1 && play <= 1) return "Line Plunge";
        if (play >= 4 && play <= 7) return "Off Tackle";
        if (play >= 8 && play <= 11) return "End Run";
    } else if (play == -1) {
        return "QB Sneak";
    }
    return play_ok(play) ? offplayTitle[play] : "?";
}

std::string getPlayString(const offcall_s* call) {
    if (!call) return "?";
    int play = call->play;
    if (call->kind == kKindPunt) {
        // The sideline flag is tested before the fake plays, so it wins when both are set.
        if (call->sideline_punt) return "Punt Toward Sidelines";
        if (play == 21) return "Fake Punt (Running)";
        if (play == 22) return "Fake Punt (Passing)";
        return "Normal Punt";
    }
    // Caught in both modes before the title lookup, which in casual calling would name play -1
    // "Line Plunge". Play 0 counts as a sneak only with carrier slot 0.
    if (play == -1 || (play == 0 && call->carrier == 0)) return "QB Sneak";
    if (hard_core() && play == 8) return isAPitch(call) ? "Pitch Left" : "Sweep Left";
    if (hard_core() && play == 9) return isAPitch(call) ? "Pitch Right" : "Sweep Right";
    return play_ok(play) ? getOffplayTitle(play) : "?";
}

std::string getFullyDesignatedPlay(const offcall_s* call) {
    return getPlayString(call);
}

std::string blockersString() {
    // The halfback, fullback, right end and left end: formation slots 1, 2, 5 and 4.
    static const struct {
        int slot;
        const char* name;
    } kMen[4] = {{1, "HB"}, {2, "FB"}, {5, "RE"}, {4, "LE"}};
    std::string out;
    // The table order fixes the order of the text, whatever order the blocks were chosen in:
    // blocking by slots 4 and 2 reads "FB, LE".
    for (const auto& m : kMen) {
        if (!isBlocking(curr_offcall, m.slot)) continue;
        if (!out.empty()) out += ", ";
        out += m.name;
    }
    return out.empty() ? "None" : out;
}

std::string defensiveStrategyString(int strategy) {
    if (strategy < 0 || strategy >= kNumStrategies) return "?";
    return defStrategyTitle[strategy];
}

std::string defensiveStrategyString() {
    return defensiveStrategyString(determineDefensiveStrategy());
}

// The caption of the kick-rush choice of the current defensive call.
static std::string kick_rush() {
    // Against a kick the focus field holds the index of a kick button, not a run or pass focus,
    // hence its own range of 0 to 2.
    int i = curr_defcall->focus;
    if (i < 0 || i >= 3 || !kick_buttons[i].caption) return "?";
    return kick_buttons[i].caption;
}

// N is deduced from the array argument, so the bound follows the table when entries are added.
// Pass the array itself, not a pointer to it; entries must not be null, since each becomes a
// string.
template <size_t N>
static std::string table_text(const char* const (&table)[N], int i) {
    return (i >= 0 && i < static_cast<int>(N)) ? std::string(table[i]) : std::string("?");
}

// The long position name of the figure a call keys on or double-teams.
static std::string keyed_name(int figure) {
    // sizeof counts bytes, so this bound equals the number of entries only while a role occupies
    // one byte.
    if (figure < 0 || figure >= static_cast<int>(sizeof game.roles)) return "?";
    int role = game.roles[figure];
    return table_text(long_position_str, role);
}

// Only the hard-core scrimmage text reads the fields of the call passed in. The kick and casual
// texts go by the current calls, and the casual one can reset an unmatched current call through
// the strategy lookup.
std::string defcallDescription(const defcall_s* call) {
    if (!call) return "?";
    bool punt = curr_offcall->kind == kKindPunt, fg = curr_offcall->kind == kKindFieldGoal;
    if (!hard_core()) {
        if (punt) return format("Punt: %s", kick_rush().c_str());
        if (fg) return format("FG: %s", kick_rush().c_str());
        return defensiveStrategyString();
    }
    if (punt) return format("Punt Defense: %s", kick_rush().c_str());
    if (fg) return format("FG Defense: %s", kick_rush().c_str());
    int formation = call->formation;
    std::string focus = table_text(defcall_str, call->focus);
    std::string shape = table_text(def_formation_str, formation);
    std::string text;
    if (formation == 2 || formation == 4)  // the Three-Four and the Prevent never shift
        text = format("%s, %s, ", focus.c_str(), shape.c_str());
    else
        text = format("%s, %s %s, ", focus.c_str(), shape.c_str(),
                      table_text(def_shift_str, call->shift).c_str());
    text += table_text(def_coverage_str, call->coverage);
    // The keys field is read according to the focus: a run focus can key on flow or on a man, a
    // pass focus turns man keys into a double team, and any other focus adds nothing.
    if (call->focus == kFocusRun) {
        if (call->keys == kKeysFlow) text += ", Keying on Flow";
        if (call->keys == kKeysMan)
            text += format(", Keying on %s", keyed_name(call->keyed_man).c_str());
    } else if (call->focus == kFocusPass && call->keys == kKeysMan) {
        text += format(", Double teaming %s", keyed_name(call->keyed_man).c_str());
    }
    return text;
}

// The play part of a scrimmage call's description.
static std::string play_text(const offcall_s& c) {
    int play = c.play, carrier = c.carrier;
    if (play == kPlayQBSneak || (play == kPlayPlunge && carrier == 0)) return "10 Sneak";
    if (!play_ok(play)) return "?";
    std::string name = off_play[play].name ? off_play[play].name : "";
    // A carrier outside slots 0 to 10 gets role -1. Carriers 1 and 2 in the next test are within
    // range, so that branch always has a role read from the table.
    int role = (carrier >= 0 && carrier <= 10) ? game.roles[carrier] : -1;
    // Relies on the runs being numbered up to kPlaySweepRt. The three parts are joined without
    // separators, so any space between them has to come from the parts themselves.
    if (play <= kPlaySweepRt && (carrier == 1 || carrier == 2))
        return format("%s%s%s", getPositionRunningDesignation(role), getHole(play), name.c_str());
    if (play == kPlayReverse && carrier > 2)
        return format("%s %s", getPositionRunningDesignation(role), name.c_str());
    return name;
}

std::string offcallDescription() {
    // A spike replaces the whole description, so it returns before the hurry suffix can be added.
    if (game.clock_option == 0) return "Spiking the Ball";
    const offcall_s& c = *curr_offcall;
    std::string text;
    if (!hard_core()) {
        text = getPlayString(&c);
    } else if (c.play == kPlayHailMary) {
        text = "Hail Mary";
    } else if (c.play == kPlayKneel) {
        text = "QB Takes a Knee";
    } else if (c.kind == kKindPunt) {
        text = c.sideline_punt               ? "Punting Toward Sidelines"
               : c.play == kPlayFakeKickRun  ? "Fake Punt (Running)"
               : c.play == kPlayFakeKickPass ? "Fake Punt (Passing)"
                                             : "Normal Punt";
    } else if (c.kind == kKindFieldGoal &&
               (c.play == kPlayFakeKickRun || c.play == kPlayFakeKickPass)) {
        text = c.play == kPlayFakeKickRun ? "Fake Kick (Running)" : "Fake Kick (Passing)";
    } else {
        if (c.kind == kKindFieldGoal) {
            // Distance to the goal being attacked: with ball_on at 70, side 0 has 30 yards to go
            // and the text says "47 Yard Attempt"; side 1 would have 70.
            int to_goal = game.possession == 0 ? 100 - game.ball_on : game.ball_on;
            // With values of 0 and 1, the exclusive or flips the side's direction when
            // field_direction is set. Side 1 with field_direction 1 gives 0, so wind direction 0
            // is with the kick.
            bool with_wind = game.wind_direction == (game.possession ^ game.field_direction);
            text = format("%d Yard Attempt %s, %d%% chance", to_goal + 17,
                          with_wind ? "With the wind" : "Into the wind", fg_chance());
        } else {
            text = format("%s %s ", table_text(strength_str_long, c.strength).c_str(),
                          table_text(formation_str, c.formation).c_str());
            text += play_text(c);
            if (c.play_action) text += " (Play Action)";
        }
        // Applies to real field goals and ordinary scrimmage plays only; the branches above set
        // their text without this prefix.
        if (game.conversion_pending) text = "PAT: " + text;
    }
    if (offenseIsHurrying()) text += ", Hurrying";
    return text;
}
