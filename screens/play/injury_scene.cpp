/*
 * Announces an injury, an update on one or a man's return, over a full-screen picture.
 * game.injury.state selects the announcement, and the text is built from the side, position, type
 * and absence in the same record. The lines hang at fixed steps below textTop, so init sets it and
 * the colour before displayInjury. A return also changes the lineup as it is announced.
 */
#include "screens/play/injury_scene.h"

#include <cstdio>

#include "core/injuries.h"
#include "core/random.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "records/game_record.h"
#include "ui/button_config.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/handler.h"
#include "ui/node_helpers.h"

using kv::Color3B;

namespace {

const Color3B kRed(196, 1, 1);
// A light blue: the lines stand on the dark night stadium of the picture.
const Color3B kBlue(130, 190, 255);

/// How long a man is out in this game, by injury type.
const char* const extent_str[4] = {"He should return soon", "Can't tell how long he'll miss",
                                   "He'll be back sometime later", "He's out the rest of the game"};

std::string teamRowName(int side) {
    if (!validSide(side)) return kUnknownText;
    return field_text(tmname_str[side], sizeof tmname_str[side]);
}

}  // namespace

bool InjuryScene::init() {
    if (!KvoBaseLayer::init()) return false;
    textTop = screenBottomY() + visibleSize().height / 2 - scaled(30);
    colour_ = Color3B(255, 228, 2);
    colour_ = kBlue;
    displayInjury();
    return true;
}

void InjuryScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
}

void InjuryScene::addBackgroundImage() {
    if (kv::Sprite* s = kv::Sprite::create("injury.jpg")) {
        s->setAnchorPoint({0.5f, 0.5f});
        s->setPosition(screenCenter());
        // Depth 1 keeps the picture under the text and the button, which are both added at 2.
        addChild(s, 1, "injuryPicture");
    }
}

void InjuryScene::displayInjury() {
    describeInjury();
    addButtons();
}

// Any other state writes no text, but displayInjury still adds the Ok button, so the screen can be
// closed.
void InjuryScene::describeInjury() {
    switch (game.injury.state) {
        case 1:
            announceInjuryOccurred();
            break;
        case 2:
            announceInjuryUpdate();
            break;
        case 3:
            announceInjuryReturn();
            break;
        default:
            break;
    }
}

void InjuryScene::addLine(const std::string& text, const Color3B& colour, float y) {
    addLabel(this, text, smallFont, 1.0f, colour, screenCenterX(), y, 2, {0.5f, 0.5f});
}

// Maps the lineup position to one of five categories, which index the side's absence codes. A
// result of -1 means no usable entry, and extentText turns it into an empty line.
int InjuryScene::absenceCode() const {
    const int side = game.injury.side;
    const int pos = game.injury.lineup_pos;
    if (!validSide(side) || pos >= kLineupPositions) return -1;
    const int k = injury_category[pos];
    if (k < 0 || k >= 5) return -1;
    return game.injury.duration[side][k];
}

// Codes up to 100 concern this game and take their wording from the injury type. Above that the
// code carries the weeks: 101 is next week, 105 gives "about 5 weeks", and 109 or more is the
// season.
std::string InjuryScene::extentText(int absence, int type) {
    if (absence < 0) return "";
    if (absence <= 100) return type >= 0 && type < 4 ? extent_str[type] : "";
    if (absence == 101) return "He'll be out next week.";
    if (absence <= 108) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "He'll miss about %d weeks.", absence - 100);
        return buf;
    }
    return "He's out for the season!";
}

void InjuryScene::announceInjuryOccurred() {
    addLine("INJURY, " + teamRowName(game.injury.side), kRed, textTop);
    addLine("Their " + positionLong(game.injury.lineup_pos) + " is down", colour_,
            textTop - scaled(20));
    announceInjuryType(textTop - scaled(40));
    announceInjuryExtent(textTop - scaled(60));
}

void InjuryScene::announceInjuryType(float y) {
    const int type = game.injury.extent;
    // Each type owns two neighbouring phrases, so type 2 starts at entry 4 and Random(2) varies
    // the wording.
    const int entry = 2 * type + Random(2);
    if (type < 4) addLine(injurytype_str[entry], colour_, y);
}

void InjuryScene::announceInjuryExtent(float y) {
    addLine(extentText(absenceCode(), game.injury.extent), colour_, y);
}

void InjuryScene::announceInjuryUpdate() {
    addLine("INJURY UPDATE - " + teamRowName(game.injury.side), kRed, textTop);
    // One line lower on every device class, as the other announcements.
    announceInjuryExtent(textTop - scaled(20));
}

void InjuryScene::announceInjuryReturn() {
    const int side = game.injury.side;
    const int pos = game.injury.lineup_pos;
    // Side and position are copied before this call, so the lines below name the same man whatever
    // it does to the injury record.
    returnInjuredManToLineup();
    addLine("INJURY UPDATE - " + teamRowName(side), kRed, textTop);
    const bool offensive = an_offensive_player(pos);
    // The offence of the play just shown, not the side that has the ball
    // now (a turnover on that play has already changed possession).
    const bool on_offence = side == game.play_display.offense_side;
    // The two flags match when the man's unit was on the field for that play. A defender whose
    // side was defending gives false == false, hence " has returned"; with his side on offence he
    // " is back".
    const char* verb = offensive == on_offence ? " has returned" : " is back";
    addLine("Their " + positionLong(pos) + verb, colour_, textTop - scaled(40));
}

void InjuryScene::addButtons() {
    KvoButtonConfig c = singleButtonConfig();
    c.frameName = "btn_white_up.png";
    c.valueText = "Ok";
    c.teamColors = 0;
    c.fillColor = Color3B(0, 190, 242);
    c.anchor = {0.5f, 0.5f};
    if (KvoFlexButton* b = KvoFlexButton::create(c, this, H(&InjuryScene::clickClose))) {
        // The lowest text line is 30 + 60 = 90 scaled units below the centre, so 140 keeps the
        // button clear of it.
        b->setPosition(screenCenterX(), screenCenterY() - scaled(140));
        addChild(b, 2, "okButton");
    }
}

void InjuryScene::clickClose(kv::Ref*, Event) {
    goBack();
}
