/*
 * Lets the player set quarter length, weather and starting situation for a match in a tabbed
 * dialog. Opening a tab marks it, tears down the old body and builds new controls in bodyNode.
 * Taps and edited boxes change the shared game record or options through setters, then the widgets
 * are redrawn from those stored values. refreshScreen is the common last step: it updates the tab
 * texts and the parent screen, and the situation fields when that tab is current. The tab strip
 * must be built before a body, since bodies are placed by the bodyTop it computes.
 */
#include "screens/menus/game_customization_dialog.h"

#include <algorithm>
#include <charconv>
#include <new>

#include "core/game_options.h"
#include "core/league_file.h"
#include "core/positions.h"
#include "core/random.h"
#include "core/situation_edits.h"
#include "dispatch/game_setup.h"
#include "dispatch/game_start.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "engine/scale9_sprite.h"
#include "records/game_record.h"
#include "screens/menus/menu_widgets.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/kvo_base_layer.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

// 255 matches none of the tab numbers 0 to 2, so the refresh during the first build leaves the
// situation fields alone. Being static, the value outlives a dialog and still names the last tab
// when the next one is built.
uint8_t GameCustomizationDialog::currentCustomizationTab = 255;

static const kv::Color3B kRed(196, 1, 1);
static const kv::Color3B kLightBlue(156, 202, 255);

GameCustomizationDialog* GameCustomizationDialog::create() {
    auto* d = buildDialog(new (std::nothrow) GameCustomizationDialog());
    // The first tab is opened after the build because its handler clears bodyNode and places its
    // controls by bodyTop. The handler ignores both arguments, so a null sender will do.
    if (d) d->clickDurationTab(nullptr, Event::TOUCH_UP_INSIDE);
    return d;
}

bool GameCustomizationDialog::init() {
    if (!DialogLayer::init()) return false;
    // The size goes into config here because the tab strip, and through it the body, is measured
    // from these values.
    config.width = visibleSize().width - scaled(8);
    config.height = visibleSize().height - scaled(28);
    config.innerColor = kv::Color3B::WHITE;
    return true;
}

void GameCustomizationDialog::addContent() {
    addTitle("Customize Match");
    // The body shares the inner panel, so clearing the body empties that whole panel. The tabs
    // survive a change of tab because they are children of framePanel instead.
    bodyNode = innerPanel;
    createTabbedPanel();
    addDismissButton("Dismiss");
    refreshScreen();
}

void GameCustomizationDialog::refreshParent() {
    // With no parent, or a parent of another type, the cast gives null and nothing is refreshed.
    if (auto* screen = dynamic_cast<KvoBaseLayer*>(getParent())) screen->refreshScreen();
}

// ---------------------------------------------------------------------------
// Tabs

void GameCustomizationDialog::createTabbedPanel() {
    // Each tab takes a third of the width less a gap. At scale 1 and a width of 300 a tab is 96
    // wide, and the tabs start 2, 102 and 202 to the right of the margin.
    float w = config.width;
    float tab_w = w / 3 - scaled(4), tab_h = scaled(36);
    // The tabs' lower edge, in frame coordinates. Subtracting half the height difference between
    // frame and inner panel gives bodyTop, which relies on the inner panel being centred
    // vertically: with heights 400 and 380 the edge lies 10 lower in panel coordinates.
    float bottom = config.height - config.marginX - titleBar->getContentSize().height - tab_h;
    // The body's top in the inner panel's own coordinates.
    bodyTop = bottom - (config.height - innerPanel->getContentSize().height) / 2;
    // The row order is the tab number used by deselectAllTabsExcept and currentCustomizationTab,
    // so a reordered row needs its handler's number changed too.
    static const struct {
        const char* name;
        const char* icon;
        const char* caption;
        void (GameCustomizationDialog::*fn)(kv::Ref*, Event);
    } kTabs[3] = {
        {"two", "11-clock.png", "Duration", &GameCustomizationDialog::clickDurationTab},
        {"three", "25-weather.png", "Weather", &GameCustomizationDialog::clickWeatherTab},
        {"four", "240-sketchbook.png", "Situation", &GameCustomizationDialog::clickScenarioTab}};
    bool small = isIphone();
    float caption_scale = small ? 0.83f : 0.9f;
    float value_scale = small ? 0.8f : (isIpadHd() || isIpadStd()) ? 0.87f : 0.9f;
    float x = config.marginX + scaled(2);
    for (int i = 0; i < 3; ++i) {
        KvoButtonConfig c = flatButtonConfig("btn_white_up.png", tabColor, false);
        c.width = tab_w;
        c.height = tab_h;
        c.anchor = {0, 0};
        KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(kTabs[i].fn));
        tabs[i] = b;
        // The slot stays null for a button that could not be made, which is why later code tests
        // the tabs before use.
        if (!b) continue;
        b->setPosition(x + i * (tab_w + scaled(4)), bottom);
        framePanel->addChild(b, 20, kTabs[i].name);
        float text_x = tab_h;
        // The icon stands in a square at the tab's left end, the texts beside it.
        if (kv::Sprite* icon = kv::Sprite::createWithSpriteFrameName(kTabs[i].icon)) {
            float side = std::max(icon->getContentSize().width, icon->getContentSize().height);
            // Icons are shrunk to fit but never enlarged. At scale 1 the room is 36 - 8 = 28, so a
            // 56 wide icon gets 0.5 and a 20 wide one keeps 1. The test on side avoids dividing by
            // zero.
            if (side > 0) icon->setScale(std::min(1.0f, (tab_h - scaled(8)) / side));
            icon->setColor(kv::Color3B(46, 100, 168));
            icon->setAnchorPoint({0.5f, 0.5f});
            icon->setPosition(tab_h / 2, tab_h / 2);
            b->addChild(icon, 5, "icon");
        }
        tabCaptions[i] = kv::Label::createWithBMFont(smallFont, kTabs[i].caption);
        if (tabCaptions[i]) {
            tabCaptions[i]->setScale(caption_scale);
            tabCaptions[i]->setColor(captionColor);
            tabCaptions[i]->setAnchorPoint({0, 1});
            tabCaptions[i]->setPosition(text_x, tab_h - scaled(2));
            b->addChild(tabCaptions[i], 5, "caption");
        }
        // The situation tab has no value line. The blank text of the other two is a placeholder
        // until refreshScreen writes the current settings.
        if (i < 2) {
            tabValues[i] = kv::Label::createWithBMFont(smallFont, " ");
            if (tabValues[i]) {
                tabValues[i]->setScale(value_scale);
                tabValues[i]->setColor(valueColor);
                tabValues[i]->setAnchorPoint({0, 0});
                tabValues[i]->setPosition(text_x, scaled(2));
                b->addChild(tabValues[i], 5, "value");
            }
        }
        if (i > 0) {
            if (kv::Sprite* sep = kv::Sprite::create("menu_bottom_separation_line.png")) {
                sep->setAnchorPoint({0.5f, 0});
                // The line is stretched to the tab's height; the lower bound of 1 keeps an empty
                // texture from causing a division by zero. Its position, scaled(2) left of the
                // tab, is the middle of the gap.
                sep->setScaleY(tab_h / std::max(1.0f, sep->getContentSize().height));
                sep->setPosition(x + i * (tab_w + scaled(4)) - scaled(2), bottom);
                framePanel->addChild(sep, 21);
            }
        }
    }
    // Nothing opens the starting situation: its tab stays hidden.
    if (tabs[2]) {
        tabs[2]->setVisible(false);
        tabs[2]->setEnabled(false);
    }
}

void GameCustomizationDialog::deselectAllTabsExcept(int n) {
    // The number is stored before a handler refreshes, because refreshScreen uses it to decide
    // whether the situation fields need redrawing.
    currentCustomizationTab = static_cast<uint8_t>(n);
    for (int i = 0; i < 3; ++i) {
        bool on = i == n;
        if (tabs[i]) tabs[i]->setColor(on ? selectedTabColor : tabColor);
        if (tabCaptions[i]) tabCaptions[i]->setColor(on ? selectedCaptionColor : captionColor);
        if (tabValues[i]) tabValues[i]->setColor(on ? selectedValueColor : valueColor);
    }
}

void GameCustomizationDialog::addContentPanel() {
    float bar_top = config.marginX + buttonBar->getContentSize().height - config.marginY;
    float w = innerPanel->getContentSize().width - 2 * scaled(4);
    // The panel keeps scaled(4) free above and below. At scale 1, with bodyTop 300 and bar_top 50,
    // it is 242 high and reaches from 54 to 296.
    float h = bodyTop - bar_top - 2 * scaled(4);
    kv::Scale9Sprite* p = createPanel(w, h, 255, kLightBlue, "btn_white_up.png", false);
    p->setAnchorPoint({0.5f, 0});
    p->setPosition(innerPanel->getContentSize().width / 2, bar_top + scaled(4));
    bodyNode->addChild(p, 0, "bodyPanel");
    bodyPanel = p;
}

void GameCustomizationDialog::clearBodyPanel() {
    // The edit boxes go first, while their pointers are still valid, so that they stop reporting
    // to this dialog before the panel is emptied.
    removeFields();
    bodyNode->removeAllChildren();
    clockRadios.clear();
    // These pointers refer to children just removed from the body. Setting them to null lets the
    // update methods skip controls that the new tab does not have.
    windButton = windDirectionButton = precipitationButton = nullptr;
    possessionButton = whoseYardlineButton = directionButton = nullptr;
    visitorName = homeName = nullptr;
    addContentPanel();
}

void GameCustomizationDialog::addHeading(const std::string& text, float below) {
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (!l) return;
    l->setColor(kRed);
    l->enableShadow(kv::Color4B(0, 0, 0, 255), kv::Size(0.5f, -0.5f), 0);
    l->setAnchorPoint({0.5f, 1});
    // The label hangs from its top edge, so below is the distance from bodyTop to the top of the
    // text.
    l->setPosition(innerPanel->getContentSize().width / 2, bodyTop - below);
    bodyNode->addChild(l, 2, "heading");
}

// ---------------------------------------------------------------------------
// Duration

void GameCustomizationDialog::clickDurationTab(kv::Ref*, Event) {
    deselectAllTabsExcept(0);
    clearBodyPanel();
    addHeading("Set Quarter Length For This Match", scaled(4));
    drawClockRadioOptions();
    updateClockRadioButtons();
    float bar_top = config.marginX + buttonBar->getContentSize().height - config.marginY;
    kv::Label* warn =
        kv::Label::createWithBMFont(smallFont,
                                    "WARNING: Using Shorter Quarters can affect the AI coaching, "
                                    "including Suggested Plays from the Assistant "
                                    "Coach");
    if (warn) {
        warn->setColor(kRed);
        warn->enableShadow(kv::Color4B(0, 0, 0, 255), kv::Size(0.5f, -0.5f), 0);
        warn->setMaxLineWidth(innerPanel->getContentSize().width - scaled(12));
        // Anchored at its lower left corner, the warning grows upwards from the button bar when
        // the text wraps to more lines.
        warn->setAnchorPoint({0, 0});
        warn->setPosition(scaled(6), bar_top + scaled(6));
        bodyNode->addChild(warn, 2, "warning");
    }
    refreshScreen();
}

// Black; a match set up by the other device's invitation takes no change.
static void dress_radio(KvoButtonAndLabel& r) {
    r.setColor(kv::Color3B::BLACK);
    if (top() == NET_RECEIVED_INVITE_STATE) r.setEnabled(false);
}

void GameCustomizationDialog::drawClockRadioOptions() {
    clockRadios.add(bodyNode, scaled(20), bodyTop - scaled(40), dress_radio, this,
                    kv::controlHandler(&GameCustomizationDialog::clickClockRadio));
}

void GameCustomizationDialog::updateClockRadioButtons() {
    // The mark follows the stored option rather than the tapped button, so the radios agree with
    // the setting after a tap and when the tab is reopened.
    clockRadios.select(quarterLengthOption());
}

void GameCustomizationDialog::clickClockRadio(kv::Ref* sender, Event) {
    // A refused option ends here, leaving the clock and the marks as they were. The clock is reset
    // after the option is stored, so that it takes the new quarter length.
    if (!setQuarterLengthOption(QuarterLengthRadios::option(sender))) return;
    updateClockRadioButtons();
    resetClockToFullQuarter();
    refreshScreen();
}

// ---------------------------------------------------------------------------
// Weather

void GameCustomizationDialog::clickWeatherTab(kv::Ref*, Event) {
    deselectAllTabsExcept(1);
    clearBodyPanel();
    KvoButtonConfig c = framedCycleButtonConfig(102);  // the one-line button's 150 x 32
    c.valueText = " ";                                 // filled by updateWeatherButtons
    c.anchor = {0.5f, 1};
    setUIColorset(kNeutralSlot);
    // Each row names the member that receives its button, so the loop can build the three alike
    // while updateWeatherButtons still finds each one by its own field.
    const struct {
        const char* label;
        void (GameCustomizationDialog::*fn)(kv::Ref*, Event);
        KvoFlexButton* GameCustomizationDialog::*member;
        const char* name;
    } kSections[3] = {
        {"Wind Intensity", &GameCustomizationDialog::clickWindButton,
         &GameCustomizationDialog::windButton, "wind"},
        {"Wind Direction", &GameCustomizationDialog::clickWindDirectionButton,
         &GameCustomizationDialog::windDirectionButton, "windDirection"},
        {"Precipitation", &GameCustomizationDialog::clickPrecipitationButton,
         &GameCustomizationDialog::precipitationButton, "precipitation"},
    };
    float mid = innerPanel->getContentSize().width / 2;
    float y = bodyTop - scaled(10);
    // On a match from a received invitation the buttons still show their values but cannot be
    // tapped.
    bool locked = top() == NET_RECEIVED_INVITE_STATE;
    for (const auto& s : kSections) {
        kv::Size ls =
            addLabel(bodyNode, s.label, smallFont, 1, kv::Color3B::BLACK, mid, y, 2, {0.5f, 1});
        KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(s.fn));
        if (b) {
            b->setPosition(mid, y - ls.height - scaled(2));
            if (locked) b->setEnabled(false);
            bodyNode->addChild(b, 2, s.name);
        }
        // Stored even when null; updateWeatherButtons tests each button before writing to it.
        this->*s.member = b;
        // The next section starts below label, button and gaps. At scale 1 a label 20 high and a
        // button 32 high move y down by 20 + 2 + 32 + 8 = 62.
        y -= ls.height + scaled(2) + c.height + scaled(8);
    }
    updateWeatherButtons();
    refreshScreen();
}

// A value outside the range on either side becomes low; it is not clamped to the nearer end. For
// the range 4 to 6, 5 stays 5, while both 3 and 7 give 4.
static int wrap(int v, int low, int high) {
    return v > high || v < low ? low : v;
}

void GameCustomizationDialog::clickWindButton(kv::Ref*, Event) {
    advanceWindStrength();
    updateWeatherButtons();
}

void GameCustomizationDialog::clickWindDirectionButton(kv::Ref*, Event) {
    reverseWindDirection();
    updateWeatherButtons();
}

void GameCustomizationDialog::clickPrecipitationButton(kv::Ref*, Event) {
    advancePrecipitation();
    updateWeatherButtons();
}

void GameCustomizationDialog::updateWeatherButtons() {
    // The stored wind runs from 4 to 6 and the text table from 0, so 6 picks entry 2. The wrapping
    // keeps the table indexes in range for unexpected values and does not change the game record.
    int wind = wrap(game.weather, 4, 6) - 4;
    int dir = game.wind_direction == 1 ? 1 : 0;
    int rain = wrap(game.precipitation, 0, 3);
    if (windButton) windButton->setValueString(kv::format("%s WIND", wind_str[wind]));
    if (windDirectionButton)
        windDirectionButton->setValueString(kv::format("BLOWING %s", direction_str[dir]));
    if (precipitationButton) precipitationButton->setValueString(rain_str[rain]);
    // The background belongs to the parent screen and is asked for here, since the general refresh
    // below is also used by changes that have nothing to do with the weather.
    if (auto* screen = dynamic_cast<KvoBaseLayer*>(getParent())) screen->updateBackgroundImage();
    refreshScreen();
}

std::string GameCustomizationDialog::weatherSummary(int wind, int precipitation) {
    // Wind other than 5 or 6 is left out of the summary, and clear skies are dropped when there is
    // wind to name. So 4 and 0 give "Clear Skies", 5 and 0 give "Strong Wind", and 6 and 3 give
    // "Very Strong Wind, Snow".
    std::string w = wind == 5 ? "Strong Wind" : wind == 6 ? "Very Strong Wind" : "";
    std::string p = precipitation == 0 ? "Clear Skies" : precipitation == 3 ? "Snow" : "Rain";
    if (w.empty()) return p;
    return precipitation == 0 ? w : w + ", " + p;
}

void GameCustomizationDialog::refreshScreen() {
    if (tabValues[0]) tabValues[0]->setString(quarterLengthString());
    if (tabValues[1]) tabValues[1]->setString(weatherSummary(game.weather, game.precipitation));
    refreshParent();
    // Redrawing the situation fields overwrites the text in their boxes, so typed input has to be
    // applied before this is called.
    if (currentCustomizationTab == 2) updateScenarioPanel();
}

void GameCustomizationDialog::exit() {
    // The parent is refreshed while the dialog is still attached to it. The edit boxes are then
    // detached before the base class closes the dialog, so they hold no delegate that is going
    // away.
    refreshParent();
    removeFields();
    DialogLayer::exit();
}

// ---------------------------------------------------------------------------
// Situation

void GameCustomizationDialog::clickScenarioTab(kv::Ref*, Event) {
    deselectAllTabsExcept(2);
    clearBodyPanel();
    addHeading("Customize the Game Starting Scenario", scaled(3));
    // A season game gets a note and no fields. clockBox then stays null, which makes later calls
    // of updateScenarioPanel do nothing.
    if (game.season_game == 1) {
        kv::Label* l = kv::Label::createWithBMFont(
            smallFont, "You can't change the starting situation for season games.");
        if (l) {
            l->setColor(kRed);
            l->enableShadow(kv::Color4B(0, 0, 0, 255), kv::Size(0.5f, -0.5f), 0);
            l->setAnchorPoint({0.5f, 1});
            l->setPosition(innerPanel->getContentSize().width / 2, bodyTop - scaled(35));
            bodyNode->addChild(l, 2, "seasonNote");
        }
        return;
    }
    addScenarioContent();
    refreshScreen();
}

kv::EditBox* GameCustomizationDialog::createEditBox(float w, float h, int max_length) {
    kv::Scale9Sprite* bg = kv::Scale9Sprite::createWithSpriteFrameName("btn_white_up.png");
    kv::EditBox* box = kv::EditBox::create(kv::Size(w, h), bg);
    if (!box) return nullptr;
    box->setReturnType(kv::EditBox::KeyboardReturnType::DONE);
    // The box reports to this dialog through a plain pointer, so it must pass through removeFields
    // before the dialog goes away.
    box->setDelegate(this);
    box->setFont("fonts/arial.ttf", static_cast<int>(scaled(18)));
    box->setFontColor(kRed);
    box->setMaxLength(max_length);
    box->setColor(kv::Color3B::WHITE);
    box->setAnchorPoint({0.5f, 0.5f});
    box->setInputMode(kv::EditBox::InputMode::NUMERIC);
    return box;
}

static std::string side_name(int side) {
    // A negative index means the side has no team yet, so the team record is not read for a name.
    if (game.team_idx[side] < 0) return "TBD";
    return capitalizeString(field_text(team[side].h.name));
}

void GameCustomizationDialog::addScenarioContent() {
    float W = innerPanel->getContentSize().width;
    // Seven rows under the heading; closer together where the body is short.
    float bar_top = config.marginX + buttonBar->getContentSize().height - config.marginY;
    // At scale 1, with bodyTop 300 and bar_top 50, the rows are (300 - 27 - 50 - 4) / 7, about
    // 31.3 apart; with bodyTop 340 the result of 37 is cut to 34.
    float row = std::min(scaled(34), (bodyTop - scaled(27) - bar_top - scaled(4)) / 7);
    // y is the centre line of the current row, because the controls in the rows are anchored at
    // half their height.
    float y = bodyTop - scaled(3) - scaled(24) - row / 2;
    // The box is passed as a reference to the member pointer, so the member itself is set, to null
    // on failure. w is an unscaled width, whereas x and at are finished coordinates.
    auto place = [&](kv::EditBox*& box, float w, int max, float x, float at, const char* name) {
        box = createEditBox(scaled(w), std::min(scaled(28), row - scaled(2)), max);
        if (!box) return;
        box->setPosition(x, at);
        bodyNode->addChild(box, 3, name);
    };
    // Side 1 is the visitor and side 0 the home team, here and in the scores.
    visitorName = kv::Label::createWithBMFont(smallFont, side_name(1));
    homeName = kv::Label::createWithBMFont(smallFont, side_name(0));
    for (auto [l, x] : {std::pair{visitorName, W * 0.2f}, std::pair{homeName, W * 0.6f}}) {
        if (!l) continue;
        l->setColor(kv::Color3B::BLACK);
        l->setAnchorPoint({1, 0.5f});
        // Names are right-aligned towards their score box. At scale 1 a name ends at x + 60, and
        // the 32 wide box centred at x + 84 begins at x + 68, leaving a gap of 8.
        l->setPosition(x + scaled(60), y);
        fitLabelWidth(l, W * 0.4f - scaled(32));
        bodyNode->addChild(l, 2);
    }
    place(visitorScoreBox, 32, 2, W * 0.2f + scaled(84), y, "visitorScore");
    place(homeScoreBox, 32, 2, W * 0.6f + scaled(84), y, "homeScore");
    y -= row;
    // Five characters are enough for the clock as it is shown, such as 12:05.
    place(clockBox, 56, 5, W / 2, y, "clock");
    y -= row;
    const struct {
        const char* label;
        kv::EditBox* GameCustomizationDialog::*box;
        int max;
        float w;
        float at;
        const char* name;
    } kBoxes[3] = {{"QTR", &GameCustomizationDialog::quarterBox, 1, 24, 0.25f, "quarter"},
                   {"DOWN", &GameCustomizationDialog::downBox, 2, 32, 0.5f, "down"},
                   {"TO GO", &GameCustomizationDialog::toGoBox, 2, 32, 0.75f, "toGo"}};
    for (const auto& b : kBoxes) {
        addLabel(bodyNode, b.label, smallFont, 1, kv::Color3B::BLACK, W * b.at - scaled(24), y, 2,
                 {1, 0.5f});
        place(this->*b.box, b.w, b.max, W * b.at, y, b.name);
    }
    y -= row;
    // One config serves the buttons below and is changed between them, so the order matters: the
    // first two are anchored at their left edge for the running x, the last two at their centre.
    KvoButtonConfig c = singleButtonConfig();
    c.graphicName = "02-redo.png";
    c.valuePosition = {0.5f, 0.5f};
    c.width = scaled(130);
    c.height = std::min(scaled(28), row - scaled(2));
    // A placeholder; updateScenarioPanel writes the team names and the direction.
    c.valueText = " ";
    c.anchor = {0, 0.5f};
    float x = scaled(12);
    possessionButton =
        addBodyButton(c, &GameCustomizationDialog::clickPossession, x, y, "possession");
    x += c.width + scaled(4);
    kv::Size on =
        addLabel(bodyNode, "is on the ", smallFont, 1, kv::Color3B::BLACK, x, y, 2, {0, 0.5f});
    x += on.width + scaled(4);
    whoseYardlineButton =
        addBodyButton(c, &GameCustomizationDialog::clickWhoseYardline, x, y, "whoseYardline");
    x += c.width + scaled(24);
    place(yardLineBox, 32, 2, x, y, "yardLine");
    y -= row;
    c.anchor = {0.5f, 0.5f};
    directionButton =
        addBodyButton(c, &GameCustomizationDialog::clickDirectionButton, W / 2, y, "direction");
    y -= row;
    c.valueText = "Reset";
    addBodyButton(c, &GameCustomizationDialog::clickReset, W / 2, y, "reset");
}

KvoFlexButton* GameCustomizationDialog::addBodyButton(const KvoButtonConfig& c, Tap fn, float x,
                                                      float y, const char* name) {
    KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(fn));
    if (b) {
        b->setPosition(x, y);
        bodyNode->addChild(b, 2, name);
    }
    return b;
}

void GameCustomizationDialog::updateScenarioPanel() {
    // A null clock box stands for a body without situation fields. This happens for season games,
    // and while a new dialog is being built with the static tab number still at 2.
    if (!clockBox) return;
    if (visitorScoreBox) visitorScoreBox->setText(kv::format("%d", game.stats[1].own.points));
    if (homeScoreBox) homeScoreBox->setText(kv::format("%d", game.stats[0].own.points));
    // The clock counts seconds: 725 shows as 12:05, and 65 as 1:05 with a leading space. The colon
    // later tells apply_box that the text was not retyped.
    clockBox->setText(kv::format("%2d:%02d", game.clock / 60, game.clock % 60));
    if (toGoBox) toGoBox->setText(kv::format("%d", game.to_go));
    if (quarterBox) quarterBox->setText(kv::format("%d", game.quarter));
    if (downBox) downBox->setText(kv::format("%d", game.down));
    // A ball_on of 72 shows as 28 and sets whoseYardline to 1; 50 shows as 50 and sets it to 0.
    if (yardLineBox)
        yardLineBox->setText(
            kv::format("%d", game.ball_on > 50 ? 100 - game.ball_on : game.ball_on));
    // The box shows the spot from its nearer end, so the end it counts from
    // follows the spot: reading the boxes back never moves the ball.
    whoseYardline = game.ball_on > 50 ? 1 : 0;
    int pos = game.possession == 1 ? 1 : 0;
    int whose = whoseYardline;
    auto name_or_opponent = [](int side) {
        return game.team_idx[side] < 0 ? std::string("OPPONENT") : field_text(team[side].h.name);
    };
    if (whoseYardlineButton) {
        whoseYardlineButton->setValueString(name_or_opponent(whose));
        whoseYardlineButton->changeColorset(whose, false);
    }
    if (possessionButton) {
        possessionButton->setValueString(name_or_opponent(pos));
        possessionButton->changeColorset(pos, false);
    }
    if (directionButton) {
        // Possession and field direction are combined by exclusive or, so a change of either one
        // alone turns the arrow text round. Possession 1 with a direction of 0 gives entry 1; with
        // a nonzero direction it gives entry 0.
        int dir = (pos ^ (game.field_direction != 0 ? 1 : 0)) & 1;
        directionButton->setValueString(kv::format("Moving %s", direction_str[dir]));
        directionButton->changeColorset(pos, false);
    }
}

void GameCustomizationDialog::editBoxEditingDidBegin(kv::EditBox* box) {
    // The box is emptied for typing. If it is left empty, no value is read from it and the refresh
    // afterwards puts the stored number back.
    if (box) box->setText("");
}

void GameCustomizationDialog::editBoxEditingDidEnd(kv::EditBox*) {
    // The end of editing in one box reads the whole group, so the fields are applied in the fixed
    // order of updateEditBoxes.
    updateEditBoxes();
}
void GameCustomizationDialog::editBoxTextChanged(kv::EditBox*, const std::string&) {}
void GameCustomizationDialog::editBoxReturn(kv::EditBox*) {}

// The number a box holds; false for an empty box or one that holds no whole
// number, which then keeps the value it stands for.
static bool box_number(const kv::EditBox* box, int& out) {
    if (!box) return false;
    const std::string& t = box->getText();
    if (t.empty()) return false;
    // The whole text must be used up: "12a" fails although it starts with a number, and so do a
    // leading space and a number too large for int. A minus sign is accepted. out may have been
    // written on failure, so it counts only when the result is true.
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// One box's rule. The clock box takes digits mmss; `with_colon_test` leaves
// a text with a colon (the clock as shown) alone.
static void apply_box(GameCustomizationDialog& d, kv::EditBox* box, bool with_colon_test) {
    int v = 0;
    if (box == d.clockBox) {
        if (with_colon_test && box->getText().find(':') != std::string::npos) return;
        // Negative input is refused here. Otherwise the digits go on unchanged as one number: 1205
        // is passed as 1205, not as seconds.
        if (!box_number(box, v) || v < 0) return;
        setSituationClock(v);
        return;
    }
    if (!box_number(box, v)) return;
    if (box == d.visitorScoreBox) setSituationScore(1, v);
    if (box == d.homeScoreBox) setSituationScore(0, v);
    // The number alone does not fix a spot, since 28 exists at both ends of the field, so the end
    // it counts from goes with it.
    if (box == d.yardLineBox) setSituationSpot(v, d.whoseYardline);
    if (box == d.toGoBox) setSituationToGo(v);
    if (box == d.quarterBox) setSituationQuarter(v);
    if (box == d.downBox) setSituationDown(v);
}

void GameCustomizationDialog::updateEditBoxes() {
    // The yard line before the distance: "to go" is bounded by the spot.
    for (kv::EditBox* b :
         {visitorScoreBox, homeScoreBox, clockBox, yardLineBox, toGoBox, quarterBox, downBox})
        if (b) apply_box(*this, b, true);
    // This runs once, after the whole group is applied. The refresh then rewrites the boxes from
    // the game record, so an entry that was not taken is replaced by the value in force.
    update_scen_state();
    refreshScreen();
}

void GameCustomizationDialog::updateEditBox(kv::EditBox* box) {
    if (!box) return;
    // Applies a single box and leaves the others unread until the refresh overwrites them with the
    // stored values.
    apply_box(*this, box, false);
    update_scen_state();
    refreshScreen();
}

void GameCustomizationDialog::clickPossession(kv::Ref*, Event) {
    setSituationPossession(game.possession == 0 ? 1 : 0);
    refreshScreen();
}

void GameCustomizationDialog::clickWhoseYardline(kv::Ref*, Event) {
    whoseYardline = whoseYardline == 0 ? 1 : 0;
    // The ball itself moves to the other end, not just the label. The refresh then derives
    // whoseYardline again from ball_on, so the game record has the last word on the end shown.
    mirrorSituationSpot();
    refreshScreen();
}

void GameCustomizationDialog::clickDirectionButton(kv::Ref*, Event) {
    reverseFieldDirection();
    refreshScreen();
}

void GameCustomizationDialog::clickReset(kv::Ref*, Event) {
    // The reset changes stored values, so the fields need the refresh below to show them.
    resetGameKeepingOvertimeRules();
    refreshScreen();
}

void GameCustomizationDialog::clickVisitor(kv::Ref*, Event) {
    // Sets a fixed side instead of switching, so a repeated tap keeps the same possession.
    setSituationPossession(1);
    refreshScreen();
}

void GameCustomizationDialog::clickHome(kv::Ref*, Event) {
    setSituationPossession(0);
    refreshScreen();
}

void GameCustomizationDialog::removeFields() {
    // The list holds the addresses of the member pointers, so the members themselves become null.
    // A second call finds nothing to do, which lets both clearBodyPanel and exit call this
    // whichever tab is open.
    for (kv::EditBox** b : {&visitorScoreBox, &homeScoreBox, &clockBox, &toGoBox, &quarterBox,
                            &downBox, &yardLineBox}) {
        if (!*b) continue;
        (*b)->setDelegate(nullptr);
        (*b)->removeFromParent();
        *b = nullptr;
    }
}
