/*
 * Builds the screen content for a finished play: two result lines, then the situation or a penalty
 * note, then both sides' calls. The full layout, the compact layout and the text helpers read the
 * shared game.play_display record, so the play shown must be stored there before a builder runs.
 * Each builder keeps a running y that moves down as lines are added, and stops early when there
 * was no play or when the play was neither a run nor a pass. The scene itself adds a dimmed
 * backdrop, the full layout and the buttons.
 */
#include "screens/play/results_scene.h"

#include <cstdio>
#include <cstring>

#include "core/pass_percentages.h"
#include "core/penalties.h"
#include "core/tackles.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "engine/draw_node.h"
#include "playcalling/call_tables.h"
#include "playcalling/defensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "ui/call_texts.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

using kv::Color3B;

namespace {

const Color3B kYellow(255, 228, 2);
const Color3B kCyan(0, 240, 240);
const Color3B kCaption(0, 190, 242);
const Color3B kRed(196, 1, 1);

// N is deduced from the table, so the bound follows the array when entries are added. A negative
// index, one past the end or a null entry gives kUnknownText, so callers can pass a raw field of
// the record without checking it first.
template <size_t N>
std::string tableText(const char* const (&table)[N], int i) {
    if (i < 0 || i >= static_cast<int>(N) || !table[i]) return kUnknownText;
    return table[i];
}

// The record holds the result in its own storage, so it is copied into a typed local instead of
// being read through a cast pointer. Callers get a snapshot, and changing it leaves the shown play
// as it was.
result_s shownResult(const play_display_s& shown) {
    result_s r;
    std::memcpy(&r, shown.result, sizeof r);
    return r;
}

// The position name of the called carrier or receiver.
std::string carrierPosition(const play_display_s& shown) {
    // Slots 0 to 21 index the roles of the 22 men. A slot outside that range gives "XYZ" and a
    // role code above 28 gives "ZYX", so the two cases can be told apart on screen.
    const int slot = shown.offcall.carrier;
    if (slot > 21 || slot < 0) return "XYZ";
    const int code = shown.roles[slot];
    if (code > 28) return "ZYX";
    std::string name = positionLong(code);
    // A play-action pass gets a suffix as well, so a long position name is shortened to keep the
    // line narrow. The limit is 9 characters: "Split End" has exactly 9 and stays, while a name of
    // 10 or more gives way to its short form.
    if (shown.offcall.kind == kKindPass && shown.offcall.play_action != 0 && name.size() > 9) {
        std::string s = positionShort(code);
        name = s == kUnknownText ? "NAH" : s;
    }
    return name;
}

bool isScrimmage(const play_display_s& shown) {
    return shown.offcall.kind == kKindRun || shown.offcall.kind == kKindPass;
}

// A strength other than kStrengthRight reads as "Left", so there is no third wording for an
// unexpected value.
std::string formationText(const play_display_s& shown) {
    return tableText(formation_str, shown.offcall.formation) + ", Strong " +
           (shown.offcall.strength != kStrengthRight ? "Left" : "Right");
}

// The builder takes a pointer it may write through, so it is handed a copy and the shown play
// stays unchanged. Its text arrives in the shared blitz_longer_str, which has to be read straight
// after the call, before another build replaces it.
std::string blitzersText(const play_display_s& shown) {
    defcall_s call = shown.defcall;
    buildFullBlitzersString(&call);
    return field_text(blitz_longer_str);
}

// A caption and its value on one line, left-aligned from x; returns the x
// after the value.
float addPair(kv::Node* node, const std::string& caption, const Color3B& caption_colour,
              const std::string& value, const Color3B& value_colour, float x, float y) {
    // Both labels are anchored at their left edge and vertical middle, so y is the centre of the
    // line. The value starts 8 scaled units after the measured caption, which lets captions of
    // different lengths share one x.
    kv::Size c = addLabel(node, caption, smallFont, 1.0f, caption_colour, x, y, 2, {0, 0.5f});
    float vx = x + c.width + scaled(8);
    kv::Size v = addLabel(node, value, smallFont, 1.0f, value_colour, vx, y, 2, {0, 0.5f});
    return vx + v.width;
}

}  // namespace

// The backdrop goes in at z 1 and covers the visible area in black at 160/255, about 63 percent.
// If the draw node cannot be made, the screen still opens without it.
bool ResultsScene::init() {
    if (!KvoBaseLayer::init()) return false;
    resetDebugFlags();
    kv::DrawNode* dim = kv::DrawNode::create();
    if (dim) {
        kv::Vec2 o = visibleOrigin();
        kv::Size s = visibleSize();
        dim->drawSolidRect(o, {o.x + s.width, o.y + s.height},
                           kv::Color4F(0, 0, 0, 160.0f / 255.0f));
        addChild(dim, 1, "dimLayer");
    }
    addResultsContent(this);
    addNextButton("Next");
    return true;
}

void ResultsScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    includeTabBar = 1;
    // The replay button is offered only when animation_state is not 0. The base call comes first
    // so that its settings do not replace these two.
    includeReplay = game.animation_state != 0 ? 1 : 0;
}

void ResultsScene::tapCloseButton(kv::Ref*, Event) {
    goBack();
}

void ResultsScene::tapBackButton(kv::Ref* sender, Event event) {
    tapCloseButton(sender, event);
}

void ResultsScene::tapReplayButton(kv::Ref*, Event) {
    // takeTap refuses a tap when another has already been accepted, so a quick second tap cannot
    // push REPLAYSTATE twice. The push must come before top() is read, since top() chooses the
    // scene to run.
    if (!takeTap()) return;
    animationMode = 1;
    push(REPLAYSTATE);
    runSceneWithID(top());
}

// The tests run from most to least specific, and the first match wins. A plunge or kneel by slot 0
// has its own fixed wording, even on a play with a penalty. With penalty[0] at 1 the call alone is
// named, without a carrier. A sack or scramble names the man in the carrier's slot, and the rest
// read as the call "to" or "with" the carrier.
std::string ResultsScene::playDescription(const play_display_s& shown, bool compact) {
    const offcall_s& call = shown.offcall;
    if (call.play == kPlayPlunge && call.carrier == 0) return "QB Sneak";
    if (call.play == kPlayKneel && call.carrier == 0) return "QB Kneels";
    const result_s r = shownResult(shown);
    if (r.penalty[0] == 1) return getPlayString(&call);
    const bool play_action = call.kind == kKindPass && call.play_action != 0;
    const std::string suffix = !play_action ? "" : compact ? ", Play Action" : " (Play Action)";
    if (r.sacked != 0) {
        std::string title =
            call.play >= 0 && call.play < kNumPlays ? getOffplayTitle(call.play) : "";
        const int slot = call.carrier;
        std::string pos = slot >= 0 && slot <= 21 ? positionShort(shown.roles[slot]) : "XYZ";
        // Both outcomes come with the sacked flag set, and the yards decide between them: 0 or a
        // loss reads "Was Sacked", while a gain of 1 or more reads "Scrambles".
        return title + suffix + ", " + pos + " " + (r.yards < 1 ? "Was Sacked" : "Scrambles");
    }
    return getPlayString(&call) + " " + (call.kind == kKindPass ? "to" : "with") + " the " +
           carrierPosition(shown) + suffix;
}

std::string ResultsScene::defensiveCallText(const play_display_s& shown) {
    const defcall_s& d = shown.defcall;
    std::string text =
        tableText(defcall_str, d.focus) + ", " + tableText(def_formation_str, d.formation);
    // The three-four and prevent formations are shown without a shift, so d.shift is not looked up
    // for them.
    if (d.formation != kDefThreeFour && d.formation != kDefPrevent)
        text += " (" + tableText(def_shift_str, d.shift) + " Shift)";
    return text;
}

// Serves the "KEY" line and the "DOUBLE TEAMED" line alike. Past the two fixed settings, keyed_man
// is a slot into the same 22 roles as the carrier, and a slot outside 0 to 21 gives kUnknownText.
std::string ResultsScene::keyText(const play_display_s& shown) {
    const defcall_s& d = shown.defcall;
    if (d.keys == kKeysNormal) return "Normal";
    if (d.keys == kKeysFlow) return "Flow";
    const int slot = d.keyed_man;
    return slot >= 0 && slot <= 21 ? positionLong(shown.roles[slot]) : kUnknownText;
}

void ResultsScene::addResultsContent(kv::Node* node) {
    const play_display_s& shown = game.play_display;
    const float cx = screenLeftX() + visibleSize().width / 2;
    float y = screenBottomY() + visibleSize().height - scaled(70);
    // y drops only between the two lines, so it still stands on the second one afterwards. With a
    // scale of 1 and a visible area from 0 to 320, the lines sit at 250 and 226 and the situation
    // line at 198.
    for (int line = 0; line < 2; ++line) {
        addLabel(node, field_text(game.result_text[line]), largeFont, 0.7f, kCyan, cx, y, 2,
                 {0.5f, 0.5f});
        if (line == 0) y -= scaled(24);
    }
    if (shown.kind == kKindNoPlay) return;
    y -= scaled(28);
    const result_s r = shownResult(shown);
    const int16_t below = prevState();
    // The down and distance are shown only while a next play is to come: not after a score, with
    // the clock at 0, or when opened over a drive list. Over PENSTATE the penalty note takes the
    // same place. If neither applies the place stays empty, but y has already moved, so the calls
    // below keep their position.
    if (game.stack_top > 0 && below != DRIVESUMMARYSTATE && below != LIST_DRIVES_STATE &&
        below != PENSTATE && game.clock != 0 && scoreOccurred(&r) == 0) {
        addLabel(node, sideTeamName(game.possession) + ", " + getDownAndDist(), largeFont, 0.7f,
                 kCaption, cx, y, 2, {0.5f, 0.5f});
    } else if (below == PENSTATE) {
        addLabel(node, "Penalty on the Play", largeFont, 0.7f, kRed, cx, y, 2, {0.5f, 0.5f});
    }
    if (!isScrimmage(shown)) return;
    const float x = screenLeftX() + scaled(6);
    y -= scaled(32);
    addPair(node, "Offensive Call", Color3B::WHITE, playDescription(shown, false), kYellow, x, y);
    y -= scaled(20);
    float after = addPair(node, "FORMATION", Color3B::WHITE, formationText(shown), kYellow, x, y);
    if (shown.offcall.motion != 0) {
        kv::Size m = addLabel(node, "Motion", smallFont, 1.0f, Color3B::WHITE, after + scaled(4), y,
                              2, {0, 0.5f});
        addLabel(node, tableText(motion_str, shown.offcall.motion), smallFont, 1.0f, kYellow,
                 after + scaled(4) + m.width + scaled(4), y, 2, {0, 0.5f});
    }
    y -= scaled(30);
    addPair(node, "DEFENSIVE CALL", kCaption, defensiveCallText(shown), kYellow, x, y);
    y -= scaled(20);
    addPair(node, "DEFENSIVE SECONDARY", kCaption,
            tableText(def_coverage_str, shown.defcall.coverage), kYellow, x, y);
    // Against the pass, a man key names the double-teamed player. Otherwise a note appears only if
    // the receiver of this play was double-teamed, and without either no line is used. A different
    // focus always gets a "KEY" line.
    if (shown.defcall.focus == kFocusPass) {
        if (shown.defcall.keys == kKeysMan) {
            y -= scaled(20);
            addPair(node, "DOUBLE TEAMED", kCaption, keyText(shown), kYellow, x, y);
        } else if (double_teamed(shown.offcall.carrier)) {
            y -= scaled(20);
            addLabel(node, "Receiver Was Double-Teamed", smallFont, 1.0f, kYellow, x, y, 2,
                     {0, 0.5f});
        }
    } else {
        y -= scaled(20);
        addPair(node, "KEY", kCaption, keyText(shown), kYellow, x, y);
    }
    const std::string blitz = blitzersText(shown);
    if (!blitz.empty() && blitz != "None") {
        y -= scaled(20);
        addPair(node, "BLITZ", kCaption, blitz, kYellow, x, y);
    }
}

void ResultsScene::addSmallResultsContent(kv::Node* node, float top_y, float scale,
                                          const Color3B& colour) {
    const play_display_s& shown = game.play_display;
    const Color3B grey(219, 219, 219);
    const float x = scaled(2);
    float y = top_y;
    kv::Size last =
        addLabel(node, field_text(game.result_text[0]) + "\n" + field_text(game.result_text[1]),
                 smallFont, scale, colour, x, y, 2, {0, 1});
    // addLabel returns the size before scaling, so heights and widths are multiplied by the scale
    // here and below. The two result lines are one label joined by a line break, and its height
    // covers both.
    y -= last.height * scale;
    if (shown.kind == kKindNoPlay) return;
    const result_s r = shownResult(shown);
    // This entry picks the penalty line. 22 writes none, 21 means offsetting penalties, 0 to 11
    // count against the offense and higher rows of the table against the defense. Another value
    // leaves the text empty and y where it was.
    const int id = r.penalty[3];
    if (id != 22) {
        std::string text;
        if (id == 21) {
            text = "Offsetting Penalties";
        } else if (id >= 0 && id < kPenaltyRows) {
            text = std::string(id <= 11 ? "Penalty vs Offense: " : "Penalty vs Defense: ") +
                   penalties[id].text + " (" + (r.penalty_result != 0 ? "Accepted" : "Declined") +
                   ")";
        }
        if (!text.empty()) {
            last = addLabel(node, text, smallFont, scale, Color3B::WHITE, x, y, 2, {0, 1});
            y -= last.height * scale;
        }
    }
    if (!isScrimmage(shown)) return;
    // Captures y by reference, so each call leaves it ready for the next line. The value is drawn
    // at full size beside a scaled caption: at a screen scale of 1, a caption 50 wide drawn at 0.8
    // puts it at 2 + 40 + 8 = 50.
    auto pair = [&](const std::string& caption, float caption_scale, const std::string& value,
                    const Color3B& value_colour) {
        kv::Size c = addLabel(node, caption, smallFont, caption_scale, grey, x, y, 2, {0, 1});
        addLabel(node, value, smallFont, 1.0f, value_colour,
                 x + c.width * caption_scale + scaled(8), y, 2, {0, 1});
        y -= c.height * caption_scale;
    };
    y -= scaled(12);
    pair("Offense", scale, playDescription(shown, true), kYellow);
    pair("Formation", scale, formationText(shown), kYellow);
    if (shown.offcall.motion != 0) {
        kv::Size c = addLabel(node, "Motion", smallFont, scale, grey, x, y, 2, {0, 1});
        addLabel(node, tableText(motion_str, shown.offcall.motion), smallFont, 1.0f, kYellow,
                 x + c.width * scale + scaled(4), y, 2, {0, 1});
        y -= c.height * scale;
    }
    y -= scaled(8);
    pair("Defense", scale, defensiveCallText(shown), Color3B::BLACK);
    pair("Defensive Coverage", scale, tableText(def_coverage_str, shown.defcall.coverage),
         Color3B::BLACK);
    // The same three-way choice as in the full layout, with the order of the tests turned round. y
    // moves only when a line is drawn, so the blitz line closes up when there is nothing to say
    // about coverage of the receiver.
    if (shown.defcall.focus != kFocusPass) {
        pair("Key", scale, keyText(shown), Color3B::BLACK);
    } else if (shown.defcall.keys == kKeysMan) {
        pair("Double Teamed", 1.0f, keyText(shown), Color3B::BLACK);
    } else if (double_teamed(shown.offcall.carrier)) {
        kv::Size c = addLabel(node, "Receiver Was Double-Teamed", smallFont, scale, Color3B::BLACK,
                              x, y, 2, {0, 1});
        y -= c.height * scale;
    }
    const std::string blitz = blitzersText(shown);
    if (!blitz.empty() && blitz != "None") pair("Blitz", scale, blitz, Color3B::BLACK);
}
