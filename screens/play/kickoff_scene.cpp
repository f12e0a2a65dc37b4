/*
 * Lets the kicking side cycle through three kinds of kickoff and explains the one chosen. The kind
 * lives in game.offcall.play: prelogic prepares it, a tap steps it, and the button caption and the
 * explanation are read back from it. The information strip is laid out for the longest of the
 * three explanations, so it does not change its size while the player cycles. Go and the colours
 * come from the base class.
 */
#include "screens/play/kickoff_scene.h"

#include <algorithm>

#include "core/play_texts.h"
#include "core/random.h"
#include "core/saved_games.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "playcalling/offensive_call.h"
#include "records/call_records.h"
#include "records/game_record.h"
#include "screens/play/kick_info.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/handler.h"
#include "ui/touch_layer.h"

static int kicking_side() {
    return game.possession == 1 ? 1 : 0;
}

bool KickoffScene::init() {
    if (!KvoBaseLayer::init()) return false;
    // Saved before the call is prepared. A game between two computer sides is not saved here.
    if (!both_sides_computer(game)) saveCurrentGame(0);
    // Must come before the strip and the button, which both show game.offcall.play.
    prelogic();
    showInfoMessage();
    addHeader(sideTeamName(kicking_side()) + ", Kickoff", true);
    addMenus2();
    addGoButton("Go!");
    return true;
}

void KickoffScene::prelogic() {
    prepareKickoffCall();
}

void KickoffScene::showInfoMessage() {
    kv::Node* text = addKickInfoPanel(this, kicking_side(), scaled(28));
    playDescriptionLabel = kv::Label::createWithBMFont(
        smallFont, "1234567890123456789012345678901234567890123456789012345678901234567890",
        kv::TextHAlignment::LEFT, static_cast<int>(visibleSize().width - scaled(20)));
    if (!playDescriptionLabel) return;
    // Repeats the height that addKickInfoPanel gives its own text, 16 more with a wind line. The
    // two must be changed together, or the explanation overlaps the statistics.
    float y = swipingDescriptionY() + scaled(28) + (kickInfoHasWindLine() ? scaled(16) : 0);
    // The explanation starts 8 below the statistics, however many lines these take.
    if (text) y -= text->getContentSize().height + scaled(8);
    playDescriptionLabel->setAnchorPoint({0, 1});
    playDescriptionLabel->setPosition(screenLeftX() + scaled(6), screenBottomY() + y);
    addChild(playDescriptionLabel, 2, "playDescription");
    // On the small screens the longest explanation would run under the tab
    // bar: the strip grows upwards until all of it shows.
    float tallest = 0;
    // The label itself serves as the measure: it is given the three texts in turn and the greatest
    // height is kept.
    for (int type = 1; type <= 3; ++type) {
        playDescriptionLabel->setString(kickTypeDescription(type));
        tallest = std::max(tallest, playDescriptionLabel->getContentSize().height);
    }
    // Puts the chosen kick's text back after the measuring.
    updatePlayDescription();
    const float lowest = scaled(44);
    const float bottom = y - tallest;
    if (bottom < lowest) {
        // With a scale of 1, a lowest line at 30 lies under the limit of 44, so everything moves
        // up by 14.
        const float lift = lowest - bottom;
        playDescriptionLabel->setPositionY(playDescriptionLabel->getPositionY() + lift);
        // Found by the name that addKickInfoPanel gives the panel.
        if (kv::Node* panel = getChildByName("infoPanel")) {
            panel->setContentSize(
                kv::Size(panel->getContentSize().width, panel->getContentSize().height + lift));
            // The panel hangs by its top edge, so raising it by as much as it grew leaves its
            // bottom edge in place. The statistics are measured from that bottom edge and need the
            // same lift of their own.
            panel->setPositionY(panel->getPositionY() + lift);
            if (text) text->setPositionY(text->getPositionY() + lift);
        }
    }
}

void KickoffScene::addMenus2() {
    KvoButtonConfig c = tallCycleButtonConfig(false);
    widerConfig(c);
    c.captionText = "Type of Kickoff";
    c.valueText = "12345678901234567890";
    kickTypeButton = KvoFlexButton::create(c, this, H(&KickoffScene::tapKickOption));
    if (kickTypeButton) {
        // Without a header the button takes its place from the top of the screen instead.
        float y = headerLabel ? headerLabel->getPositionY() : screenTopY() - scaled(74);
        kickTypeButton->setPosition(screenLeftX() + visibleSize().width / 2, y - scaled(50));
        addChild(kickTypeButton, 2, "kickType");
    }
    // Replaces the placeholder value and must follow the creation of the button.
    refreshScreen();
}

std::string KickoffScene::kickTypeString(int kick_type) {
    if (kick_type == 1) return "Onside Kick";
    if (kick_type == 2) return "Squib Kick";
    return "Kick Deep";
}

std::string KickoffScene::kickTypeDescription(int kick_type) {
    if (kick_type == 3)
        return "DEEP: Kick as far as you can.  This is the usual choice, unless you fear their "
               "return men or are "
               "leading late (kick squib), or you desperately need the ball back (kick onside).";
    if (kick_type == 2)
        return "SQUIB: Kick a little shorter, forcing them to return and reduces the chance of a "
               "long return, but "
               "usually gives them good field position.";
    return "ONSIDE: an attempt to keep possession of the ball, but risky.  If the ball goes at "
           "least ten yards and "
           "you recover it, you keep the ball.  But if you don't, they get great field position.";
}

void KickoffScene::refreshScreen() {
    if (kickTypeButton) kickTypeButton->setValueString(kickTypeString(game.offcall.play));
    updatePlayDescription();
}

void KickoffScene::updatePlayDescription() {
    // The label may be missing: showInfoMessage gives up early when it cannot be made.
    if (playDescriptionLabel && showPlayDescription)
        playDescriptionLabel->setString(kickTypeDescription(game.offcall.play));
}

// Deep, onside, squib, deep ...
void KickoffScene::tapKickOption(kv::Ref*, Event) {
    stepKickoffType();
    refreshScreen();
}

int KickoffScene::decidingSide() const {
    return kicking_side();
}

int16_t KickoffScene::nextState() const {
    return KRSTATE;
}
