/*
 * Lists the game's drives by quarter, each as a tappable row with the team, result, clock, score
 * so far and a link to its replay. One pass over the drive records turns each into a plain
 * description, adds its points to a running score and lays out labels whose depth sets the row's
 * height. A row's button carries the drive's index as its name, which is how a tap finds the
 * record again. A replay loads an old play into shared state, so both ways of leaving the list
 * restore the live play's display first.
 */
#include "screens/menus/drives_list_scene.h"

#include <cstdio>
#include <cstring>

#include "core/drives.h"
#include "core/league_file.h"
#include "core/play_texts.h"
#include "core/positions.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "records/game_record.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/drive_names.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

bool DrivesListScene::resetScrollerToTop = false;

namespace {

using kv::format;

std::string driveAbbr(int side) {
    const int idx = game.team_idx[side];
    // Sides whose team index has no row in the abbreviation table take their abbreviation from
    // sideTeamAbbr instead.
    if (idx >= 0 && idx < kNameRows) return field_text(abbrs[idx], sizeof abbrs[idx]);
    return sideTeamAbbr(side);
}

/// "Smith 34 punt return": the returner (`slot` 0 or 1 of the returners from
/// `first_returner`, negative none) and the yards; only `what` without yards.
std::string returnText(int side, int slot, int yards, int first_returner, const char* what) {
    if (yards == 0) return what;
    return format("%s %d %s", sideLastName(side, slot < 0 ? -1 : first_returner + slot).c_str(),
                  yards, what);
}

struct Columns {
    // Horizontal places in unscaled units. abbr, code and text are left edges; clock, visitor and
    // home are right edges, so digits line up on the right.
    float abbr, code, clock, text, visitor, home;
};

Columns columns() {
    if (isIpadStd() || isIpadHd()) return {7, 46, 115, 133, 452, 492};
    if (isIphone5()) return {7, 58, 135, 153, 494, 542};
    return {7, 46, 115, 125, 420, 460};
}

std::string quarterTitle(int q) {
    if (q >= 1 && q <= 4) return std::string(down_str[q - 1]) + " Quarter";
    if (q == 5) return "OVERTIME";
    // Quarter 5 is the plain overtime, so numbering starts at the second: quarter 6 gives
    // "Overtime 2".
    return format("Overtime %d", q - 4);
}

// The blue band over a quarter's drives, its top at `y`: the quarter and
// the two teams over their score columns.
void addQuarterHead(kv::Node* content, int quarter, const Columns& col, float W, float y) {
    const float f = scaled(1);
    kv::Scale9Sprite* head =
        createPanel(W, 24 * f, 255, kv::Color3B(46, 100, 168), "btn_white_rectangle_up.png", false);
    head->setAnchorPoint({0, 1});
    head->setPosition(0, y);
    content->addChild(head, 1);
    const float mid = 12 * f;
    addLabel(head, quarterTitle(quarter), smallFont, 1.0f, kv::Color3B::WHITE, 3 * f, mid, 2,
             {0, 0.5f});
    // Side 1 is the visitor and side 0 the home team. Both are anchored on the right, like the
    // scores beneath them.
    addLabel(head, driveAbbr(1), smallFont, 1.0f, kv::Color3B::WHITE, col.visitor * f, mid, 2,
             {1, 0.5f});
    addLabel(head, driveAbbr(0), smallFont, 1.0f, kv::Color3B::WHITE, col.home * f, mid, 2,
             {1, 0.5f});
}

// The texts of one drive's row, placed down from its top into `labels`:
// team, code, clock, the running scores, the description and the replay
// link. How deep they reach.
float addDriveLabels(kv::Node* labels, const drive_s& d, const DrivesListScene::Row& row, int side,
                     const int running[2], const Columns& col, float score_room) {
    const float f = scaled(1);
    // Measured downward from the row's top, so it goes negative. The lambdas capture it by
    // reference: lowering it moves every label placed afterwards.
    float ly = -1 * f;
    auto left = [&](const std::string& text, const kv::Color3B& c, float x) {
        return addLabel(labels, text, smallFont, 1.0f, c, x * f, ly, 2, {0, 1});
    };
    auto right = [&](const std::string& text, const kv::Color3B& c, float x) {
        return addLabel(labels, text, smallFont, 1.0f, c, x * f, ly, 2, {1, 1});
    };
    // A long description wraps a gap before the visitor's score, whose
    // right edge stands on its column (three digits of room).
    auto description = [&](const std::string& text) {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, text, kv::TextHAlignment::LEFT, 0);
        if (!l) return kv::Size{};
        // In unscaled units with columns 153 and 494 and a score 20 wide, this leaves 494 - 20 - 8
        // - 153 = 313 for the text.
        l->setMaxLineWidth(col.visitor * f - score_room - 8 * f - col.text * f);
        l->setColor(kv::Color3B::BLACK);
        l->setAnchorPoint({0, 1});
        l->setPosition(col.text * f, ly);
        labels->addChild(l, 2);
        return l->getContentSize();
    };
    left(driveAbbr(side), buttonColorForTeam(side), col.abbr);
    left(row.code, kv::Color3B::BLACK, col.code);
    const int end = d.end_clock < 0 ? 0 : d.end_clock;
    right(format("%02d:%02d", end / 60, end % 60), kv::Color3B::BLACK, col.clock);
    right(format("%d", running[1]), kv::Color3B::BLACK, col.visitor);
    // The score's height stands in for the line height when the row has no description, so the
    // replay link still lands below the first line.
    kv::Size line = right(format("%d", running[0]), kv::Color3B::BLACK, col.home);
    if (!row.line1.empty()) line = description(row.line1);
    if (!row.line1.empty() && !row.line2.empty()) {
        ly -= line.height;
        line = description(row.line2);
        // The extra 16 units are added only below a second description line.
        ly -= line.height + 16 * f;
    } else {
        ly -= line.height;
    }
    if (row.drive_line) {
        const int secs = d.start_clock < 0 ? 0 : d.start_clock;
        // The yards are taken from start_spot and the time used from start_clock: 8 plays with 72
        // and 185 read "8 plays, 72 yards in 3:05".
        left(format("%d play%s, %d yard%s in %d:%02d", d.plays, d.plays < 2 ? "" : "s",
                    static_cast<int>(d.start_spot), d.start_spot == 1 ? "" : "s", secs / 60,
                    secs % 60),
             kv::Color3B::BLACK, col.text);
    }
    right("Watch Replay", kv::Color3B(196, 1, 1), col.home);
    // The depth at which the last line starts, not where it ends; addContent adds the room for
    // that line.
    return -ly;
}

}  // namespace

float DrivesListScene::getTopMargin() {
    return scaled(51);
}

bool DrivesListScene::init() {
    if (!KvoScrollLayer::init()) return false;
    showScrollList();
    addHomeBackButton("Back");
    return true;
}

void DrivesListScene::setIncludeOptions() {
    // The base class goes first so that its choices cannot overwrite the ones made here.
    KvoScrollLayer::setIncludeOptions();
    includeTabBar = 1;
    includeStats = includeDrives = 1;
}

void DrivesListScene::addDrivesButton(int position) {
    KvoScrollLayer::addDrivesButton(position);
    if (drivesButton) {
        // This page is the one already open, so its own button is dimmed and takes no taps.
        drivesButton->setEnabled(false);
        drivesButton->setOpacity(100);
    }
}

// A damaged count never reaches past the drive records.
int DrivesListScene::listedDrives() {
    int n = game.drive_count;
    if (n < 0) n = 0;
    if (n > kMaxDrives) n = kMaxDrives;
    return n;
}

// Record 0 describes the score itself and record 1 the try after it, which is put in parentheses:
// a 4-yard run reads as the name and " 4 Yard run", a 2-yard try as "(name 2 Yard run)". The kind
// picks whether the name is looked up among the offence or the defenders.
std::string DrivesListScene::scoringText(const drive_s& d, int record) {
    const auto [side, slot, kind, yards, passer] = driveScore(d, record);
    std::string name, play;
    switch (kind) {
        case 1:
            name = driveOffenceName(side, slot, true);
            play = format(" %d Yard run", yards);
            break;
        case 2:
            name = driveOffenceName(side, slot, false);
            play =
                format(" %d Yd pass from %s", yards, driveOffenceName(side, passer, false).c_str());
            break;
        case 4:
            name = driveDefenderName(side, slot);
            play = yards != 0 ? format(" %d yard int return", yards) : " interception";
            break;
        case 6:
            name = driveDefenderName(side, slot);
            play = yards != 0 ? format(" %d yard fumble return", yards) : " recovered fumble";
            break;
        case 7:
            name = driveOffenceName(side, slot, true);
            play = yards != 0 ? format(" %d yard fumble return", yards) : " recovered fumble";
            break;
        case 8:
            name = driveDefenderName(side, slot);
            play =
                yards != 0 ? format("\nreturned blocked kick %d yards", yards) : " recovered kick";
            break;
        case 9:
            name = driveOffenceName(side, slot, true);
            play = yards != 0 ? format("\nreturned blocked kick %d yards", yards)
                              : " recovered blocked kick";
            break;
        case 10:
            // returnText already puts the returner's name in front, so name stays empty here.
            play = returnText(side, slot, yards, kSlotPuntReturner1, "punt return");
            break;
        case 11:
            play = returnText(side, slot, yards, kSlotKickReturner1, "kick return");
            break;
        default:
            break;
    }
    return record == 0 ? name + play : "(" + name + play + ")";
}

std::string DrivesListScene::touchdownSummary(int drive, int record) {
    // Checked against the size of the record array, not against the number of drives listed.
    if (drive < 0 || drive >= kMaxDrives) return "";
    return scoringText(game.drives[drive], record);
}

// Turns a drive record into the texts and points of its row without touching the display. An index
// outside the array gives a default Row. Points for the touchdown and for the try are kept apart,
// and the caller adds both.
DrivesListScene::Row DrivesListScene::describeDrive(int i) {
    Row row;
    if (i < 0 || i >= kMaxDrives) return row;
    const drive_s& d = game.drives[i];
    const int side = creditedSide(d);
    switch (d.how_ended) {
        case 3: {
            row.code = "TD";
            row.line1 = scoringText(d, 0);
            row.points = 6;
            const int kind = d.scoring_kind;
            // These are the kinds scored by the offence, so plays, yards and time are worth
            // showing. Returns and defensive scores get no such line.
            row.drive_line = kind == 1 || kind == 2 || kind == 7 || kind == 9;
            // Season games end in overtime at the first score: no try.
            if (!(d.scoring_play.quarter >= 5 && game.game_type != 0)) {
                if (d.try_result == 4) {
                    row.line2 = "(kick is good)";
                    row.conversion_points = 1;
                } else if (d.try_result == 3) {
                    // A try_result of 3 is worth two points and has its own scorer, hence record
                    // 1. With the touchdown the side gains 6 + 2 = 8.
                    row.line2 = scoringText(d, 1);
                    row.conversion_points = 2;
                } else {
                    const char* how = d.try_kind == 1   ? "(run"
                                      : d.try_kind == 2 ? "(pass"
                                                        : "(kick";
                    row.line2 = format("%s failed)", how);
                }
            }
            break;
        }
        case 4:
            row.code = "FG";
            row.line1 = format("%d Yd Kick (%s)", static_cast<int>(d.scoring_yards),
                               sideLastName(side, kSlotKicker).c_str());
            row.points = 3;
            row.drive_line = true;
            break;
        case 21:
            row.code = "SAF";
            row.line1 = d.scoring_kind == 12   ? "Blocked Punt"
                        : d.scoring_kind == 14 ? "Penalty in end zone"
                                               : "Tackled in end zone";
            row.points = 2;
            break;
        case 12:
            row.code = "FUM";
            row.line1 = "Lost Fumble";
            break;
        case 14:
            row.code = "INT";
            // The row belongs to the credited side, but the interceptor plays for the other one,
            // hence 1 - side. A negative slot is passed on as -1 instead of being added to the
            // first defender's slot.
            row.line1 =
                "Interception by " +
                sideLastName(1 - side, d.scorer_slot < 0 ? -1 : kSlotFirstDefender + d.scorer_slot);
            break;
        case 10:
            row.code = "KO";
            row.line1 = "Recovered Onside Kick";
            break;
        default:
            // A non-zero scoring_kind wins over endings 22 and 23, so a blocked kick is not
            // reported as a fourth down. Other endings leave the texts as they were in the new
            // Row; the drive is still listed with its clock, score and replay link.
            if (d.scoring_kind != 0) {
                row.code = "BLK";
                row.line1 = "Blocked Kick";
            } else if (d.how_ended == 22) {
                row.line1 = "Converted Fourth Down";
            } else if (d.how_ended == 23) {
                row.line1 = "Stopped on Fourth Down";
            }
            break;
    }
    return row;
}

void DrivesListScene::addContent() {
    if (!scrollContentNode) return;
    clearScrollContent();
    const float f = scaled(1);
    const Columns col = columns();
    const float W = visibleSize().width;
    // Starts from the score the game began with, so the columns stay right for a game that did not
    // start at 0-0.
    int running[2] = {game.start_score[0], game.start_score[1]};
    float y = 0;
    // A value no real quarter has, so the first drive always opens with a heading.
    int last_quarter = -1000;
    const int n = listedDrives();
    float score_room = 0;
    if (kv::Label* widest = kv::Label::createWithBMFont(smallFont, "000"))
        score_room = widest->getContentSize().width;
    for (int i = 0; i < n; ++i) {
        const drive_s& d = game.drives[i];
        const int side = creditedSide(d);
        const int quarter = d.scoring_play.quarter;
        if (quarter != last_quarter) {
            if (i > 0) y -= 4 * f;
            addQuarterHead(scrollContentNode, quarter, col, W, y);
            // Must match the 24-unit height of the band made in addQuarterHead, or rows would
            // overlap it or leave a gap.
            y -= 24 * f;
            last_quarter = quarter;
        }
        const Row row = describeDrive(i);
        // Done before the button is made, so a row that cannot be created still counts in the
        // scores below it.
        running[side] += row.points + row.conversion_points;
        kv::WidgetButton* button = createUiButton(
            W, 42 * f, (i % 2) == 0 ? kv::Color3B(219, 219, 219) : kv::Color3B::WHITE,
            "btn_white_up.png");
        if (!button) continue;
        button->setName(std::to_string(i));
        button->setAnchorPoint({0, 1});
        // Labels are placed from the row's top; the height is known at the end.
        kv::Node* labels = kv::Node::create();
        const float depth = addDriveLabels(labels, d, row, side, running, col, score_room);
        // The 23 units hold the last line. With 14-unit lines, a single description reaches 1 + 14
        // = 15, and 23 + 15 = 38 is raised to 42; two descriptions reach 1 + 14 + 14 + 16 = 45,
        // giving 68.
        const float h = std::max(42 * f, 23 * f + depth);
        button->setContentSize(kv::Size(W, h));
        button->setPosition(0, y);
        // The labels hang at negative heights, so their node sits at the row's top edge.
        labels->setPosition(0, h);
        button->addChild(labels, 2, "labels");
        button->addTouchEventListener(
            [this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
                tapDriveReplay(sender, type);
            });
        scrollContentNode->addChild(button, 1);
        y -= h;
    }
    // y has run down from 0, so its negative is the total height of the content.
    fitScrollContent(W, -y);
}

void DrivesListScene::tapDriveReplay(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    auto* button = dynamic_cast<kv::WidgetButton*>(sender);
    if (!button || !handleTouchOnUiButton(button, type)) return;
    const int i = std::atoi(button->getName().c_str());
    // Checked against the listed drives before takeTap, so an index without a drive does not use
    // up the tap.
    if (i < 0 || i >= listedDrives()) return;
    if (!takeTap()) return;
    animationMode = 1;
    loadScoringPlay(i);
    // Takes no drive number, so it has to follow loadScoringPlay, which selects the play.
    describe_the_play(1);
    frames_computed = 0;
    push(RESULTSSTATE);
    // Pushed last so that top() is the replay; the results state waits beneath it and comes up
    // when the replay is popped.
    push(REPLAYSTATE);
    runSceneWithID(top());
}

void DrivesListScene::tapBackButton(kv::Ref* sender, Event event) {
    // The flag is only read, not claimed with takeTap, so the base handler called below still gets
    // to deal with the tap itself.
    if (!tapsEnabled) return;
    restoreLivePlayDisplay(incomingReplaySetup);
    KvoScrollLayer::tapBackButton(sender, event);
}

// Popping before pushing replaces this list instead of stacking on it, so going back from the new
// page leads to where the list was opened from.
void DrivesListScene::switchToPage(int16_t state) {
    if (!takeTap()) return;
    restoreLivePlayDisplay(incomingReplaySetup);
    pop();
    push(state);
    runSceneWithID(top());
}

void DrivesListScene::tapStatsButton(kv::Ref*, Event) {
    switchToPage(GAMESTATSTATE);
}

void DrivesListScene::tapAchievementsButton(kv::Ref*, Event) {
    switchToPage(INGAME_ACHIEVEMENTS_STATE);
}
