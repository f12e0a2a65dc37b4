/*
 * Lets the player choose the quarter length for a career, a season or a single match. The kind is
 * not stored: dialog_mode works it out from the top dispatcher state each time, so that state must
 * stay the same while the dialog is open. A tap on a radio button stores the option through the
 * setter of that kind, then updates the marks and resets the clock. On closing, the opener button
 * gets the length now in force.
 */
#include "screens/menus/clock_speed_dialog.h"

#include <new>

#include "core/game_options.h"
#include "core/league_file.h"
#include "core/random.h"
#include "dispatch/state_machine.h"
#include "league/career_choices.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/menus/details_dialog.h"
#include "screens/menus/menu_widgets.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"

namespace {
enum Mode { kMatch, kSeason, kCareer };
}

static Mode dialog_mode() {
    switch (top()) {
        case CAREER_MAIN_STATE:
            return kCareer;
        case SEASONMAINSTATE:
            return kSeason;
        // Any state other than the two main screens counts as a single match, a season game
        // included; addWarning tells that case apart by game.season_game.
        default:
            return kMatch;
    }
}

static const char* const kShortQuarterWarning =
    "WARNING: Using Shorter Quarters can affect AI coaching and Suggested Plays from the Assistant "
    "Coach";

// Returns null when the allocation or init fails. Otherwise autorelease takes over the ownership,
// so the caller must not delete the dialog. The opener is stored before addDialog and is used
// again in exit.
ClockSpeedDialog* ClockSpeedDialog::create(KvoFlexButton* opener) {
    auto* d = new (std::nothrow) ClockSpeedDialog();
    if (!d || !d->init()) {
        delete d;
        return nullptr;
    }
    d->openerButton = opener;
    d->autorelease();
    d->addDialog();
    d->setOpacity(120);
    return d;
}

bool ClockSpeedDialog::init() {
    if (!DialogLayer::init()) return false;
    Mode m = dialog_mode();
    // The record is read before anything is drawn, because optionInForce asks for the option of
    // that career or season.
    if (m == kCareer) readCareer();
    if (m == kSeason) maybeReadSeason();
    config.width = visibleSize().width - scaled(16);
    config.height = visibleSize().height - scaled(28);
    return true;
}

void ClockSpeedDialog::addContent() {
    switch (dialog_mode()) {
        case kCareer:
            addTitle("Set Quarter Length For Your Career (Cannot Change)");
            break;
        case kSeason:
            addTitle("Set Quarter Length For The Season");
            break;
        default:
            addTitle("Set Quarter Length For This Game");
            break;
    }
    // The career's title is wider than the smallest screens.
    if (titleBar) fitLabelWidth(titleLabel, titleBar->getContentSize().width - scaled(8));
    setUIColorset(kNeutralSlot);
    addDismissButton("OK");
    // The radio buttons must exist before one can be selected, and before addWarning measures the
    // fourth of them to find its free space.
    drawClockRadioOptions();
    updateClockRadioButtons();
    kv::Size inner = innerPanel->getContentSize();
    // The height just under the title bar. With an inner height of 300, margins of 12 and 8 and a
    // title bar of 30, it is 300 - 4 - 30 = 266. The info button and the radio buttons both start
    // 12 scaled units lower.
    float below_title =
        inner.height - (config.marginX - config.marginY) - titleBar->getContentSize().height;
    if (KvoFlexButton* info = KvoFlexButton::createInfoButton(
            this, kv::controlHandler(&ClockSpeedDialog::clickClockInfo), true, 0)) {
        info->setAnchorPoint({1, 1});
        info->setPosition(inner.width - scaled(4), below_title - scaled(12));
        innerPanel->addChild(info, 2, "info");
    }
    addWarning();
}

// Grey when not chosen, black when chosen.
static void dress_radio(KvoButtonAndLabel& r) {
    r.setOffColor(kv::Color3B(111, 111, 111));
    r.setOnColor(kv::Color3B::BLACK);
}

void ClockSpeedDialog::drawClockRadioOptions() {
    kv::Size inner = innerPanel->getContentSize();
    float y = inner.height - (config.marginX - config.marginY) - titleBar->getContentSize().height -
              scaled(12);
    radios.add(innerPanel, scaled(12), y, dress_radio, this,
               kv::controlHandler(&ClockSpeedDialog::clickClockRadio));
}

// Used for the marked radio button and for the opener's text, so the two agree.
int ClockSpeedDialog::optionInForce() {
    switch (dialog_mode()) {
        case kCareer:
            return careerQtrLengthOptionInForce();
        case kSeason:
            return seasonQtrLengthOptionInForce();
        default:
            return quarterLengthOption();
    }
}

void ClockSpeedDialog::updateClockRadioButtons() {
    radios.select(optionInForce());
}

void ClockSpeedDialog::clickClockRadio(kv::Ref* sender, Event) {
    const int n = QuarterLengthRadios::option(sender);
    bool chosen = false;
    switch (dialog_mode()) {
        case kCareer:
            chosen = setCareerQtrLengthOption(n);
            break;
        case kSeason:
            chosen = setSeasonQtrLengthOption(n);
            break;
        default:
            chosen = setQuarterLengthOption(n);
            break;
    }
    // The setters report whether the option was taken. A refusal ends here, before the marks and
    // the clock are touched.
    if (!chosen) return;
    updateClockRadioButtons();
    // Follows the setter, so the clock is refilled after the new option is in place.
    resetClockToFullQuarter();
}

void ClockSpeedDialog::addWarning() {
    std::string text;
    switch (dialog_mode()) {
        case kCareer:
            text =
                "This sets the default Clock Option for all your Career games.  Setting a shorter "
                "quarter length "
                "is STRONGLY DISCOURAGED, because once set, you cannot change it for this "
                "career.\n\nYou can "
                "change the quarter length when you coach a game, but this can affect season stats "
                "and "
                "computer coaching.\n\n";
            text += kShortQuarterWarning;
            break;
        case kSeason:
            text =
                "This sets the DEFAULT Clock Option for all your season games.  You can change "
                "this option at "
                "any time, and can also change it on the New Game screen.  Be aware this can "
                "affect season "
                "stats and computer coaching.\n\n";
            text += kShortQuarterWarning;
            break;
        default:
            // A match that belongs to a season also names the season's default length, so the
            // player can compare it with the choice made here.
            if (game.season_game == 1) {
                text = "SEASON GAME: Default quarter length is " +
                       getQtrLength(false, getSeasonQtrLengthOption()) + " minutes\n\n";
                text += kShortQuarterWarning;
            } else {
                text = kShortQuarterWarning;
            }
            break;
    }
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (!l) return;
    l->setColor(kv::Color3B::BLACK);
    l->setMaxLineWidth(visibleSize().width - scaled(28));
    l->setAnchorPoint({0, 0});
    // The label is anchored at its bottom left corner and grows upward from just above the button
    // bar, towards the radio buttons.
    float bar_top = config.marginX + buttonBar->getContentSize().height - config.marginY;
    l->setPosition(scaled(4), bar_top + scaled(4));
    // On short screens the text is drawn smaller to stay below the choices.
    float room = bar_top + scaled(4);
    // room first holds the height where the text starts and then the space left above it. If the
    // text starts at 60 and the fourth radio button ends at 200, a gap of 16 leaves 200 - 16 - 60
    // = 124.
    if (KvoButtonAndLabel* last = radios[3])
        room = last->getBoundingBox().getMinY() - scaled(16) - room;
    float h = l->getContentSize().height;
    // A text 155 high in a room of 124 is scaled to 0.8, unless minimumLabelScale gives a larger
    // value; then that one is used and the text may be higher than the room. Without a fourth
    // radio button, or with no room at all, the scale is left alone.
    if (radios[3] && h > room && room > 0) l->setScale(std::max(room / h, minimumLabelScale(l)));
    innerPanel->addChild(l, 2, "warning");
}

void ClockSpeedDialog::clickClockInfo(kv::Ref*, Event) {
    DialogConfig_s c;
    c.width = visibleSize().width * 0.75f;
    c.height = scaled(260);
    DetailsDialog::openOn(this, 20, &c, 26);
}

void ClockSpeedDialog::exit() {
    resetClockToFullQuarter();
    // The opener shows the length of the option this dialog set (the
    // career's, the season's or the match's).
    if (KvoFlexButton* b = openerButton.get())
        b->setValueString(quarterLengthString(optionInForce()));
    // Comes last, after the work that still needs this dialog's members, since closing may release
    // the object.
    DialogLayer::exit();
}
