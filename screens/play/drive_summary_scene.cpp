/*
 * Turns the shown drive of the global game record into a titled card with up to three lines of
 * text over a picture. composeCard settles the wording and touches no nodes; addContent then draws
 * its result as picture, panel and text, in that order. The text step needs the summaryPanel that
 * the panel step stores, so the two can't be swapped. init draws the card before it puts the tab
 * bar and buttons in place, and a tap on Ok closes the drive and runs the next scene.
 */
#include "screens/play/drive_summary_scene.h"

#include <cstdio>

#include "core/drives.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "records/game_record.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/drive_names.h"
#include "ui/flex_dialog.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

namespace {

using kv::format;

// A negative time counts as zero. Minutes are padded to two places, so 65 seconds gives " 1:05".
std::string clockText(int seconds) {
    if (seconds < 0) seconds = 0;
    return format("%2d:%02d", seconds / 60, seconds % 60);
}

// A touchdown on a return or a recovery: "<name> <yards> <returned>" for a
// gain of a yard or more, "<name> <in_end_zone>" for a ball taken in the end zone.
std::string returnScore(const std::string& name, int yards, const char* returned,
                        const char* in_end_zone) {
    return yards >= 1 ? format("%s %d %s", name.c_str(), yards, returned)
                      : format("%s %s", name.c_str(), in_end_zone);
}

}  // namespace

bool DriveSummaryScene::init() {
    if (!KvoBaseLayer::init()) return false;
    // Must be set before addContent, because placeImage reads it to place the referee.
    refereeX = scaled(20);
    prelogic();
    addContent();
    // The screen's own tab bar replaces the one the base built, and with
    // it the base's Replay button: add it again.
    addTabLayer(255);
    if (includeReplay) addReplayButton(4);
    addBackButton("Ok");
    return true;
}

void DriveSummaryScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    // init reads this flag to decide whether to add the Replay button again.
    includeReplay = game.animation_state != 0 ? 1 : 0;
}

void DriveSummaryScene::prelogic() {
    showLatestDrive();
}

// driveScore splits the record into the scoring side, the man's slot, the kind of score, the yards
// and the passer; only a pass (kind 2) uses the passer. For the return kinds, returnScore picks
// the wording: kind 4 with 35 yards ends in "35 Interception Return", with 0 yards in
// "Interception in End Zone".
std::string DriveSummaryScene::touchdownSummary(const drive_s& d, int record) {
    const auto [side, slot, kind, yards, passer] = driveScore(d, record);
    switch (kind) {
        case 1:
            return format("%s %d Yard Run", driveOffenceName(side, slot, true).c_str(), yards);
        case 2:
            return format("%s %d Yard pass from %s", driveOffenceName(side, slot, false).c_str(),
                          yards, driveOffenceName(side, passer, false).c_str());
        case 4:
            return returnScore(driveDefenderName(side, slot), yards, "Interception Return",
                               "Interception in End Zone");
        case 6:
            return returnScore(driveDefenderName(side, slot), yards, "Fumble Return",
                               "Recovered Fumble in End Zone");
        case 7:
            return returnScore(driveOffenceName(side, slot, true), yards, "Yard Fumble Return",
                               "Recovered Fumble in End Zone");
        case 8:
            return returnScore(driveDefenderName(side, slot), yards, "Yd Return of Blocked Kick",
                               "Recovered Kick in End Zone");
        case 9:
            return returnScore(driveOffenceName(side, slot, true), yards,
                               "Yd Return of Blocked Kick", "Recovered Kick in End Zone");
        case 10:
            // The slot counts from the first punt returner. A negative slot is passed on as -1,
            // since adding it to the base would name a man from some other record. Kick returns
            // below work the same way.
            return format("%s %d Punt Return",
                          sideLastName(side, slot < 0 ? -1 : kSlotPuntReturner1 + slot).c_str(),
                          yards);
        case 11:
            return format("%s %d Kick Return",
                          sideLastName(side, slot < 0 ? -1 : kSlotKickReturner1 + slot).c_str(),
                          yards);
        default:
            return "Touchdown!";
    }
}

// The drive keeps the distance but not the kicker, so the name is taken from the credited side's
// fixed kicker record.
std::string DriveSummaryScene::fieldgoalSummary(const drive_s& d) {
    return format("%s %d Yard Kick", sideLastName(creditedSide(d), kSlotKicker).c_str(),
                  d.scoring_yards);
}

std::string DriveSummaryScene::safetySummary(const drive_s& d) {
    if (d.scoring_kind == 12) return "Blocked Punt";
    if (d.scoring_kind == 14) return "Penalty in End Zone";
    return "Tackled in End Zone";
}

// The order of the tests decides the card: a missed kick first, then a field goal, then a safety.
// Whatever is left is taken as a touchdown, shown either as the score itself or as the result of
// its conversion.
DriveSummaryScene::Card DriveSummaryScene::composeCard() {
    Card card;
    card.c = capitalizeString(
        format("%s %d  %s %d", sideTeamName(0).c_str(), static_cast<int>(game.stats[0].own.points),
               sideTeamName(1).c_str(), static_cast<int>(game.stats[1].own.points)));
    const int index = game.drive_shown;
    if (index < 0 || index >= kMaxDrives) {
        // A damaged drive index: the score alone.
        card.title = "Drive Summary";
        return card;
    }
    const drive_s& d = game.drives[index];
    const int k = d.scoring_kind;
    // These kinds get no line about the drive; touchdownSummary words the same numbers as returns
    // by a defender, a punt returner or a kick returner.
    if (!(k == 11 || k == 10 || k == 4 || k == 6 || k == 8)) {
        const int secs = d.start_clock < 0 ? 0 : d.start_clock;
        // Here start_spot is printed as the yards and start_clock as the time used. With 8 plays,
        // 75 and 245 the line reads "8 plays, 75 yards in 4:05".
        card.b = format("%d play%s, %d yard%s in %d:%02d", d.plays, d.plays > 1 ? "s" : "",
                        static_cast<int>(d.start_spot), d.start_spot == 1 ? "" : "s", secs / 60,
                        secs % 60);
    }
    const std::string N = sideTeamNameCap(creditedSide(d));
    const std::string t = clockText(d.end_clock);
    // Tested before how_ended, so a miss wins over whatever the drive holds. Only the score line
    // stays, and referee keeps its false default, which brings up the player picture.
    if (missed_fg_yds != 0) {
        card.title = "No Good!";
        card.a.clear();
        card.b.clear();
        return card;
    }
    if (d.how_ended == 4) {
        card.title = format("Field Goal, %s, %s", N.c_str(), t.c_str());
        card.a = fieldgoalSummary(d);
        card.referee = true;
    } else if (d.how_ended == 21) {
        // A safety drops the drive line, leaving how it happened and the score.
        card.b.clear();
        card.a = safetySummary(d);
        card.title = capitalizeString(format("Safety, %s, %s", N.c_str(), t.c_str()));
    } else if (game.conversion_pending != 0 || d.try_kind == 0) {
        // The same drive can be shown twice. While the conversion is pending or no try is
        // recorded, this card describes the touchdown from record 0; afterwards the branches below
        // describe the try, with record 1 for a two-point score.
        card.a = touchdownSummary(d, 0);
        card.title = capitalizeString(format("Touchdown, %s, %s", N.c_str(), t.c_str()));
        card.referee = true;
    } else if (d.try_result == 3) {
        card.title = "Two-Point Conversion is Good!";
        card.a = touchdownSummary(d, 1);
        card.referee = true;
    } else if (d.try_result == 4) {
        card.title = "Point After is Good!";
        card.a = sideLastName(creditedSide(d), kSlotKicker) + " Kick";
        card.referee = true;
    } else {
        // Every result other than 3 and 4 lands here. A try_kind other than 1 or 2 is worded as a
        // missed kick.
        card.title = "Point After is No Good!";
        card.a = d.try_kind == 1   ? "Run Failed"
                 : d.try_kind == 2 ? "Pass Failed"
                                   : "Missed Attempt";
    }
    return card;
}

void DriveSummaryScene::addContent() {
    const Card card = composeCard();
    placeImage(card.referee);
    // Counts the lines that have text, so a safety gives 2. addSummaryInformation skips the same
    // empty strings, which keeps the panel's height in step with what is written.
    const int lines = !card.a.empty() + !card.b.empty() + !card.c.empty();
    const int index = game.drive_shown;
    // Repeats composeCard's range check, so a damaged index doesn't read outside game.drives.
    const int side = index >= 0 && index < kMaxDrives ? creditedSide(game.drives[index]) : 0;
    addSummaryPanel(!card.referee, lines, side, card.title);
    addSummaryInformation(card.a, card.b, card.c);
}

// Supplies the backdrop, since the scene overrides addBackgroundImage to do nothing. Pictures sit
// at depth 0 and the referee at 1, below the panel at 5. An image that can't be created is left
// out and the card still appears.
void DriveSummaryScene::placeImage(bool referee) {
    if (referee) {
        if (kv::Sprite* s = kv::Sprite::create(KvoBaseLayer::backgroundImageName())) {
            s->setAnchorPoint({0.5f, 0.5f});
            s->setPosition(screenCenter());
            addChild(s, 0, "stadium");
        }
        if (kv::Sprite* r = kv::Sprite::create("ref_td.png")) {
            r->setScale(0.9f);
            r->setAnchorPoint({0, 0.5f});
            r->setPosition(screenLeftX() + refereeX,
                           screenBottomY() + 0.22f * visibleSize().height);
            addChild(r, 1, "referee");
        }
    } else if (kv::Sprite* p = kv::Sprite::create("player2.jpg")) {
        p->setAnchorPoint({0.5f, 0.5f});
        p->setPosition(screenCenter());
        addChild(p, 0, "playerPicture");
    }
}

void DriveSummaryScene::addSummaryPanel(bool player_picture, int lines, int,
                                        const std::string& title) {
    DialogConfig_s c;
    c.title = title;
    c.innerColor = kv::Color3B(156, 202, 255);
    c.width = visibleSize().width * (player_picture ? 0.55f : 0.6f);
    // The title bar, the margins and one line's height per line of text.
    c.height =
        c.titleBarHeight + 2 * c.marginY + scaled(10) + scaled(24) * static_cast<float>(lines);
    // Anchored at the middle of its right edge, so a wider panel grows to the left. With a height
    // of 400, a scoreboard of 60 and a scaled 40, its centre stands (400 - 60 + 40) / 2 = 190
    // above the bottom.
    c.anchor = {1, 0.5f};
    const float board = scoreboard ? scoreboard->getContentSize().height : 0;
    c.position = {screenRightX() - scaled(4),
                  screenBottomY() + (visibleSize().height - board + scaled(40)) / 2};
    FlexDialog* d = FlexDialog::createPanelOnly(c);
    // Leaving here keeps summaryPanel null, and addSummaryInformation then writes nothing.
    if (!d || !d->getFramePanel()) return;
    if (d->getButtonBar()) d->getButtonBar()->setVisible(false);
    // A long team name in the title is drawn smaller rather than past the bar.
    fitLabelWidth(d->getTitleLabel(), c.width - 2 * c.marginX - scaled(8));
    summaryDialog = d->getFramePanel();
    summaryPanel = d->getInnerPanel();
    addChild(summaryDialog, 5, "summaryDialog");
}

void DriveSummaryScene::addSummaryInformation(const std::string& a, const std::string& b,
                                              const std::string& c) {
    if (!summaryPanel || !summaryDialog) return;
    // The title bar hangs `marginX` below the frame's top, the inner panel
    // `marginY`; the first line stands 7s under the bar.
    const DialogConfig_s defaults;
    // Default margins and bar height fit here because addSummaryPanel leaves those config fields
    // unchanged; changing them there means changing them here too.
    float y = summaryPanel->getContentSize().height + defaults.marginY - defaults.marginX -
              defaults.titleBarHeight - scaled(7);
    for (const std::string* line : {&a, &b, &c}) {
        if (line->empty()) continue;
        // A line wider than the panel is drawn smaller to fit.
        kv::Label* l = kv::Label::createWithBMFont(smallFont, *line);
        if (!l) continue;
        fitLabelWidth(l, summaryPanel->getContentSize().width - scaled(14));
        l->setColor(kv::Color3B::BLACK);
        l->setAnchorPoint({0, 1});
        l->setPosition(scaled(7), y);
        summaryPanel->addChild(l, 2);
        y -= l->getContentSize().height + scaled(4);
    }
}

// A tap that takeTap turns down does nothing. top() is asked after leaveDriveSummary has run, so
// the scene chosen reflects what that call did.
void DriveSummaryScene::tapBackButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    leaveDriveSummary();
    runSceneWithID(top());
}
