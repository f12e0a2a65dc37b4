/*
 * Builds the shared pieces of the play-calling screens. The free functions turn the global game
 * record and a caller's handlers into tabs, rows, menus, captions and diagrams, and the CallScreen
 * methods place these on the screen and take them off again. CallScreen holds plain pointers to
 * nodes that belong to the scene tree, so removing nodes and clearing the matching pointers go
 * together. Lists hang on a touch layer that must exist before them, and a popup menu is opened,
 * filled and placed before it is shown. Sizes are written in points and multiplied by the device
 * scale.
 */
#include "screens/play/call_screen_parts.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "animation/instant_replay.h"
#include "core/drives.h"
#include "core/play_texts.h"
#include "core/positions.h"
#include "core/random.h"
#include "core/state_stack.h"
#include "dispatch/state_machine.h"
#include "playcalling/call_tables.h"
#include "playcalling/casual_calls.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "records/stats_records.h"
#include "screens/menus/details_dialog.h"
#include "screens/play/clock_dialog.h"
#include "screens/play/results_scene.h"
#include "ui/button_config.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/kvo_base_layer.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"
#include "ui/small_widgets.h"

namespace callscreen {

// Reads the whole number at the end of the sender's node name, which lets one handler serve many
// rows: "report3" gives 3 and "12" gives 12. A sender that is no node, or a name without digits at
// its end, gives 0, so the caller cannot tell that case from a real row 0.
int nameNumber(kv::Ref* sender) {
    kv::Node* n = dynamic_cast<kv::Node*>(sender);
    if (!n) return 0;
    const std::string& name = n->getName();
    size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    // A hyphen just before the digits counts as a minus sign, so "-1" gives -1, but "row-2" also
    // gives -2. Don't use a hyphen as a separator in names read this way.
    if (i > 0 && name[i - 1] == '-') --i;
    return std::atoi(name.c_str() + i);
}

// Returns the indices to offer, in their original order. With 24 yards or fewer to go the punt is
// dropped, with 46 or more the field goal is, and from 25 to 45 both stay. An index that matches
// no category, such as -1, switches its test off.
std::vector<int> offeredCategories(int count, int punt, int field_goal, int yards_to_goal) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        if (i == punt && yards_to_goal <= 24) continue;
        if (i == field_goal && yards_to_goal >= 46) continue;
        out.push_back(i);
    }
    return out;
}

// Filters a group's play codes, keeping their order. The result can be empty, so callers should
// not assume a first entry.
std::vector<int> offeredPlays(const code_group_s& group, int yards_to_goal) {
    std::vector<int> out;
    for (int k = 0; k < group.count; ++k) {
        const int code = group.codes[k];
        const bool deep = code == kPlayMediumPass || code == kPlayLongPass ||
                          code == kPlayFleaFlicker || code == kPlayHailMary;
        // The limit compares code numbers, so it depends on the numeric order of the pass codes.
        // It applies to the four deep passes; other codes above highest_pass are still offered.
        if (deep && code > highest_pass) continue;
        if (kickRuledOutAtSpot(code, yards_to_goal)) continue;
        out.push_back(code);
    }
    return out;
}

// Finds the row that shows a code. A missing code gives 0, the same as a match in the first row,
// and so does an empty list, so check for emptiness before indexing with the result. Among
// duplicates the last one wins.
int rowOf(const std::vector<int>& codes, int code) {
    int row = 0;
    for (size_t k = 0; k < codes.size(); ++k)
        if (codes[k] == code) row = static_cast<int>(k);
    return row;
}

// The offence flag changes a heading's scale on an iPad alone (0.88 against 0.9), while for values
// it matters on iPhone and iPad. Other devices get 0.9 throughout.
float tabTextScale(bool offence, bool heading) {
    const bool pad = isIpadStd() || isIpadHd();
    if (heading) return isIphone() ? 0.83f : pad ? (offence ? 0.88f : 0.9f) : 0.9f;
    if (offence) return isIphone() ? 0.82f : pad ? 0.87f : 0.9f;
    return isIphone() ? 0.8f : pad ? 0.85f : 0.9f;
}

void setTabText(kv::Label* label, const std::string& text, float scale) {
    if (!label) return;
    label->setString(text);
    // The full scale is set again before the fit, so a short text that follows a long one does not
    // keep the reduced size. A label without a parent has no tab width to fit and stays at this
    // scale.
    label->setScale(scale);
    // The tab's separator line takes the last point of its width.
    if (const kv::Node* tab = label->getParent())
        fitLabelWidth(label,
                      tab->getContentSize().width - label->getPositionX() - 3 * deviceScale());
}

// Adds one row to a tab's panel and returns it, or null when the panel is missing or the button
// can't be made. Row 0 has its upper edge at `top`, given in the panel's own coordinates.
KvoFlexButton* addTabRow(kv::Node* panel, kv::Ref* target, float top, const std::string& text,
                         int row, kv::Control::Handler fn, const std::string& graphic,
                         const std::string& name) {
    if (!panel) return nullptr;
    const float s = deviceScale();
    KvoButtonConfig c = singleButtonConfig();
    c.graphicName = graphic;
    c.valueText = text;
    c.anchor = {0, 1};
    KvoFlexButton* b = KvoFlexButton::create(c, target, fn);
    if (!b) return nullptr;
    const float h = b->getContentSize().height;
    b->setAnchorPoint({0, 1});
    // The offset uses this button's own height, so the rows line up as long as they are equally
    // tall: at device scale 1 and a height of 28, row 2 starts 2 * (28 + 5) = 66 below `top`.
    b->setPosition(2 * s, top - row * (h + 5 * s));
    panel->addChild(b, 3, name);
    return b;
}

// Adds a full row to a popup menu with its upper edge at y. Without the arrow the row gets the
// redo graphic, unlike addCasualListRow and listRow, where the same flag removes the graphic
// altogether.
KvoFlexButton* addMenuRow(kv::Node* menu, kv::Ref* target, const std::string& text, float y,
                          float width, float height, kv::Control::Handler fn,
                          const std::string& name, bool arrow) {
    if (!menu) return nullptr;
    const float s = deviceScale();
    KvoButtonConfig c = singleButtonConfig();
    c.width = width;
    c.height = height;
    if (!arrow) c.graphicName = "02-redo.png";
    c.valueText = text;
    KvoFlexButton* b = KvoFlexButton::create(c, target, fn);
    if (!b) return nullptr;
    // A row shortened for an info button keeps its text clear of its graphic.
    kv::Label* value = b->getValueLabel();
    if (kv::Node* g = b->getGraphic(); value && g)
        fitLabelWidth(value,
                      g->getBoundingBox().getMinX() - value->getBoundingBox().getMinX() - 2 * s);
    b->setAnchorPoint({0, 1});
    b->setPosition(2 * s, y);
    menu->addChild(b, 2, name);
    return b;
}

// The caption is a row button with no target or handler that ignores touches, so it matches the
// rows below it in shape without acting as one.
void addMenuCaption(kv::Node* menu, const std::string& text, float y, float width, float height,
                    float fit_width) {
    KvoButtonConfig ic = singleButtonConfig();
    ic.width = width;
    ic.height = height;
    ic.graphicName.clear();
    ic.valueText = text;
    ic.valueScale = 0.92f;
    if (KvoFlexButton* info = KvoFlexButton::create(ic, nullptr, nullptr)) {
        info->setAnchorPoint({0, 1});
        info->setPosition(2 * deviceScale(), y);
        info->setIgnoresTouches(true);
        fitLabelWidth(info->getValueLabel(), fit_width);
        menu->addChild(info, 2, "man");
    }
}

void addTabLabels(KvoFlexButton* tab, const char* heading, const char* value, float head_scale,
                  float value_scale, kv::Label*& head_label, kv::Label*& value_label) {
    const float s = deviceScale();
    kv::Label* head = kv::Label::createWithBMFont(smallFont, heading);
    kv::Label* val = kv::Label::createWithBMFont(smallFont, value);
    if (head) {
        head->setScale(head_scale);
        head->setAnchorPoint({0, 1});
        // The heading hangs from the top of a tab taken to be 36 points tall, the height
        // addCasualTabs uses. In a tab of another height it would be out of place, while the value
        // below is measured from the bottom edge.
        head->setPosition(2 * s, 36 * s - 2 * s);
        tab->addChild(head, 3, "heading");
    }
    if (val) {
        val->setScale(value_scale);
        val->setAnchorPoint({0, 0});
        val->setPosition(2 * s, 2 * s);
        tab->addChild(val, 3, "value");
    }
    // Both results are written even when a label could not be made, so the caller gets null
    // instead of a stale pointer; setTabText accepts that null.
    head_label = head;
    value_label = val;
}

void addTabSeparator(kv::Node* root, float x, float y) {
    const float s = deviceScale();
    kv::Sprite* sep = kv::Sprite::createWithSpriteFrameName("menu_bottom_separation_line.png");
    if (!sep) return;
    sep->setAnchorPoint({0, 0});
    // Dividing by the picture's own size stretches it to 1 by 36 points: a picture 4 wide gets a
    // horizontal scale of 0.25 at device scale 1. The floor of 1 prevents a division by zero for
    // an empty picture.
    sep->setScale(1 * s / std::max(1.0f, sep->getContentSize().width),
                  36 * s / std::max(1.0f, sep->getContentSize().height));
    sep->setPosition(x, y);
    root->addChild(sep, 21);
}

void openDetails(kv::Node* parent, int topic, int item) {
    if (!parent) return;
    DetailsDialog* d = DetailsDialog::create(nullptr);
    if (!d) return;
    parent->addChild(d, 25, "detailsDialog");
    d->topic = topic;
    d->item = item;
    // The refresh comes last so that it runs with the topic and item already set. At depth 25 the
    // dialog lies above the touch layer, which CallScreen adds at 24.
    d->refreshScreen();
}

// Goes by possession time alone: until one side has some on record, the game counts as not started
// and the previous-play views show their opening text.
bool gameStarted() {
    return game.stats[0].own.possession_seconds != 0 || game.stats[1].own.possession_seconds != 0;
}

// A drive index outside the table leaves the shown play as it is.
void restoreScoringPlay() {
    // A negative count is read as 0, which leaves just the upper end of the table for
    // loadScoringPlay to reject. The description and the replay are rebuilt after a successful
    // load, since they work on the play now in the record.
    const int n = game.drive_count < 0 ? 0 : game.drive_count;
    if (!loadScoringPlay(n)) return;
    describe_the_play(1);
    instant_replay(game.animation_state != 2 ? 1 : 0);
}

void addPreviousPlay(kv::Node* panel) {
    if (!panel) return;
    const float s = deviceScale();
    const float ph = panel->getContentSize().height;
    if (!gameStarted()) {
        addLabel(panel, "Game is starting", smallFont, 1.0f, kv::Color3B::WHITE, 2 * s, ph - 4 * s,
                 2, {0, 1});
        return;
    }
    // With a conversion pending, the scoring play has to be loaded before the results are drawn,
    // because the drawing call takes no play as an argument. Showing this panel can therefore
    // change the play held in the game record.
    if (game.conversion_pending != 0) restoreScoringPlay();
    ResultsScene::addSmallResultsContent(panel, ph - 4 * s, 0.95f, kv::Color3B::WHITE);
}

KvoFlexButton* addAdviceButton(kv::Node* panel, kv::Ref* target, kv::Control::Handler fn) {
    if (!panel) return nullptr;
    KvoButtonConfig c = singleButtonConfig();
    c.valueText = "Coaching Advice";
    KvoFlexButton* b = KvoFlexButton::create(c, target, fn);
    if (!b) return nullptr;
    b->setAnchorPoint({0.5f, 0});
    b->setPosition(panel->getContentSize().width / 2, 4 * deviceScale());
    panel->addChild(b, 2, "advice");
    return b;
}

// The body text is set just for a game that has not started. Otherwise it stays unset, and
// fillPreviousPlayDialog puts the results into the opened dialog.
DialogConfig_s previousPlayDialogConfig() {
    DialogConfig_s c;
    c.width = scaled(320);
    c.height = scaled(240);
    c.title = "Previous Play";
    c.okLabel = "Ok, Thanks!";
    c.titleBarColor = c.buttonBarColor = kBanner;
    c.innerColor = kLightBlue;
    c.frameColor = kBanner;
    c.handler = kv::controlHandler(&KvoBaseLayer::tapAlertCloseButton);
    if (!gameStarted()) {
        c.title = "Game is Starting";
        c.body = "Teams are warmed up and ready to go!";
        c.bodyAnchor = {0.5f, 0.5f};
    }
    return c;
}

// Call this after the dialog is opened, since it draws into the inner panel. Before the first
// possession it does nothing, as the configuration already carries the text. A null dialog is
// accepted, though a pending conversion still reloads the scoring play.
void fillPreviousPlayDialog(FlexDialog* d) {
    if (!gameStarted()) return;
    if (game.conversion_pending != 0) restoreScoringPlay();
    if (d && d->getInnerPanel())
        ResultsScene::addSmallResultsContent(
            d->getInnerPanel(), d->getInnerPanel()->getContentSize().height - scaled(40), 0.95f,
            kv::Color3B::WHITE);
}

void addSimOffer(kv::Node* panel, kv::Ref* target, float margin) {
    if (!panel) return;
    const float w = panel->getContentSize().width;
    const float h = panel->getContentSize().height;
    // The text wraps at the panel's width less a margin on each side: 300 wide with a margin of 10
    // wraps at 280.
    kv::Label* l = kv::Label::createWithBMFont(
        smallFont,
        "You can choose to let the computer coaches complete this game for "
        "you. This can be a good option in a game that's a blowout.",
        kv::TextHAlignment::LEFT, static_cast<int>(w - 2 * margin));
    if (l) {
        l->setAnchorPoint({0, 1});
        l->setPosition(margin, h - margin);
        panel->addChild(l, 2, "simText");
    }
    KvoButtonConfig c = singleButtonConfig();
    c.graphicName.clear();
    c.teamColors = 0;
    c.fillColor = kRed;
    c.valueColor = kv::Color3B::WHITE;
    c.valueText = "Yes, Finish it for me!";
    c.valuePosition = {0.5f, 0.5f};
    KvoFlexButton* b =
        KvoFlexButton::create(c, target, kv::controlHandler(&KvoBaseLayer::clickSimRestOfGame));
    if (b) {
        b->setAnchorPoint({0.5f, 0});
        b->setPosition(w / 2, scaled(6));
        panel->addChild(b, 2, "finishIt");
    }
}

// Composes the situation from the side with the ball, the spot, the direction of play and the
// weather. `join` and `wind` are inserted as they are, so the caller supplies any spaces needed
// around them.
std::string situationText(const char* join, const char* wind) {
    const int own = game.possession == 1 ? 1 : 0;
    const std::string name = sideTeamName(own);
    // The blank stands in for an empty name, because back() on an empty string is undefined. The
    // last letter then picks the ending: "ACES" becomes "ACES'" and "STORM" becomes "STORM'S".
    const char last = name.empty() ? ' ' : name.back();
    const std::string possessive = name + ((last == 'S' || last == 's') ? "'" : "'S");
    // The exclusive-or turns the side into a direction of play: side 1 heads toward 1, or toward 0
    // once field_direction is non-zero, and side 0 does the reverse. A wind with the same value is
    // at the team's back; any other value reads as in its face.
    const int toward = own ^ (game.field_direction != 0 ? 1 : 0);
    const std::string windPhrase =
        game.wind_direction == toward ? "AT " + possessive + " BACK" : "IN " + possessive + " FACE";
    // Spots above 50 are named after side 1 and those below after side 0. Exactly 50 is tested
    // first because it belongs to neither.
    std::string place;
    if (game.ball_on == 50)
        place = "at midfield";
    else
        place = "on the " + sideTeamName(game.ball_on > 50 ? 1 : 0) + " " +
                std::to_string(get_yl(game.ball_on > 50 ? 1 : 0, game.ball_on));
    // The clamp keeps an odd precipitation value from reading outside the weather texts: 5 shows
    // the text for 3. The mask on `toward` does the same for the two directions.
    const std::string text = name + " has the ball " + place + ", moving " +
                             direction_str[toward & 1] + ".\n\nWe have " +
                             weather_str[std::clamp<int>(game.precipitation, 0, 3)] + join + wind +
                             " wind is blowing " + windPhrase;
    return capitalizeString(text);
}

// Lays out the text with the difficulty and clock buttons along the foot of the panel. It returns
// the clock button, or null if that failed; the difficulty button can be reached by its name. The
// caller picks the clock's depth.
KvoFlexButton* addSituationPanel(kv::Node* panel, kv::Ref* target, const std::string& text,
                                 float wrap, float margin, kv::Control::Handler difficulty,
                                 kv::Control::Handler clock, int clock_depth) {
    if (!panel) return nullptr;
    const float s = deviceScale();
    const float pw = panel->getContentSize().width;
    const float ph = panel->getContentSize().height;
    if (kv::Label* l = kv::Label::createWithBMFont(smallFont, text, kv::TextHAlignment::LEFT,
                                                   static_cast<int>(wrap))) {
        l->setScale(0.95f);
        l->setAnchorPoint({0, 1});
        l->setPosition(margin, ph - margin);
        panel->addChild(l, 2, "situationText");
    }
    // The difficulty button is left out while a conversion is pending. The clock button keeps its
    // place on the right, so the layout does not shift.
    if (game.conversion_pending == 0) {
        KvoButtonConfig c = singleButtonConfig();
        c.graphicName = "02-redo.png";
        c.valueScale = 0.9f;
        c.valueText = game.hard_core ? "Difficulty: Hard Core" : "Difficulty: Casual";
        // The cap keeps two buttons centred at a quarter and three quarters of the width apart: a
        // panel 300 wide at device scale 1 allows 146 each, spanning 2 to 148 and 152 to 298.
        c.width = std::min(c.width, pw / 2 - 4 * s);
        if (KvoFlexButton* b = KvoFlexButton::create(c, target, difficulty)) {
            b->setAnchorPoint({0.5f, 0});
            b->setPosition(pw / 4, margin);
            panel->addChild(b, 2, "difficulty");
        }
    }
    KvoButtonConfig c = singleButtonConfig();
    c.graphicName = "btn_icon_more_up.png";
    c.valueText = clockCaption();
    c.width = std::min(c.width, pw / 2 - 4 * s);
    KvoFlexButton* b = KvoFlexButton::create(c, target, clock);
    if (b) {
        b->setAnchorPoint({0.5f, 0});
        b->setPosition(pw * 0.75f, margin);
        panel->addChild(b, clock_depth, "clockButton");
    }
    return b;
}

SituationRows addSituationRows(kv::Node* panel, kv::Ref* target, float top,
                               const SituationHandlers& fn) {
    SituationRows rows;
    if (!panel) return rows;
    const float s = deviceScale();
    float y = top;
    // The lambda holds `y` by reference and lowers it after a row has been added, so a row that
    // could not be made leaves no gap and the order of the calls below is the order on screen.
    auto row = [&](const std::string& text, kv::Control::Handler handler, const std::string& name,
                   const std::string& graphic, bool red) -> KvoFlexButton* {
        KvoButtonConfig c = singleButtonConfig();
        c.graphicName = graphic;
        c.valueText = text;
        if (red) {
            c.teamColors = 0;
            c.fillColor = kRed;
            c.valueColor = kv::Color3B::WHITE;
        }
        KvoFlexButton* b = KvoFlexButton::create(c, target, handler);
        if (!b) return nullptr;
        b->setAnchorPoint({0, 1});
        b->setPosition(2 * s, y);
        panel->addChild(b, 3, name);
        y -= b->getContentSize().height + 6 * s;
        return b;
    };
    rows.situation = row("Current Situation", fn.situation, "situation", "", false);
    rows.previousPlay = row("Previous Play", fn.previousPlay, "previousPlay", "", false);
    rows.injuries = row("Injuries Report", fn.injuries, "injuries", "", false);
    row("Achievements", kv::controlHandler(&KvoBaseLayer::tapAchievementsButton), "achievements",
        "btn_icon_more_up.png", false);
    // Simulating the rest is not offered while a conversion is pending, so code using these rows
    // must cope without a sim button.
    if (game.conversion_pending == 0) rows.sim = row("SIM Rest of Game", fn.sim, "sim", "", true);
    return rows;
}

// Keeps a menu, placed by its anchor and position, between these edges.
static void keepMenuBetween(kv::Node* menu, float left, float right, float lo, float hi) {
    // An empty menu is left alone, since the ratios below divide by its size.
    const kv::Size size = menu->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // Shrinks but does not enlarge: a 200 by 400 menu in a 300 by 300 space gets min(1, 0.75, 1.5)
    // = 0.75. The edges must be given in order, left below right and lo below hi.
    float k = std::min({1.0f, (hi - lo) / size.height, (right - left) / size.width});
    menu->setScale(k);
    const kv::Vec2 a = menu->getAnchorPoint();
    kv::Vec2 p = menu->getPosition();
    const float w = size.width * k, h = size.height * k;
    // This is the lower left corner after scaling, worked out from the anchor. The scaled menu is
    // no larger than the space, so moving it in from one edge can't push it over the opposite one
    // and the corner need not be worked out again.
    const float x0 = p.x - a.x * w, y0 = p.y - a.y * h;
    if (x0 < left) p.x += left - x0;
    if (x0 + w > right) p.x -= x0 + w - right;
    if (y0 < lo) p.y += lo - y0;
    if (y0 + h > hi) p.y -= y0 + h - hi;
    menu->setPosition(p);
}

void fitMenu(kv::Node* menu) {
    if (!menu) return;
    const float s = deviceScale();
    // The 40 points at the bottom leave the tab bar free and the 51 at the top the scoreboard,
    // each with 2 points to spare.
    keepMenuBetween(menu, screenLeftX() + 2 * s, screenRightX() - 2 * s,
                    screenBottomY() + 40 * s + 2 * s, screenTopY() - 51 * s - 2 * s);
}

void showMenu(kv::Node* screen, kv::Node* menu) {
    fitMenu(menu);
    screen->addChild(menu, 11, "playerMenu");
}

// Unlike showMenu, this allows the menu the whole visible screen, so it may cover the scoreboard
// and the tab bar. Both use the name "playerMenu", by which removeDiagramPlayerPopup finds the
// menu to remove.
void showMenuInView(kv::Node* screen, kv::Node* menu) {
    if (!menu) return;
    keepMenuBetween(menu, screenLeftX(), screenRightX(), screenBottomY(), screenTopY());
    screen->addChild(menu, 11, "playerMenu");
}

void addReportRows(kv::Node* menu, kv::Ref* target, kv::Control::Handler situation,
                   kv::Control::Handler previous_play, kv::Control::Handler injuries) {
    if (!menu) return;
    const float s = deviceScale();
    // kReportRows must equal the number of entries here. A larger count would leave rows with a
    // null caption, which the loop would turn into a string.
    const std::pair<const char*, kv::Control::Handler> rows[kReportRows] = {
        {"Current Situation", situation},
        {"Previous Play", previous_play},
        {"Game Stats", kv::controlHandler(&KvoBaseLayer::tapStatsButton)},
        {"Injury Report", injuries},
        {"Achievements Report", kv::controlHandler(&KvoBaseLayer::tapAchievementsButton)},
        {"Scouting Reports", kv::controlHandler(&KvoBaseLayer::tapScoutingButton)},
    };
    float y = menu->getContentSize().height - 2 * s;
    for (int k = 0; k < kReportRows; ++k) {
        addMenuRow(menu, target, rows[k].first, y, 180 * s, 28 * s, rows[k].second,
                   "report" + std::to_string(k), true);
        // Rows 28 points tall at a step of 29 leave 1 point between them. Row k starts 2 + 29k
        // points below the menu's top, so row 3 starts at 89.
        y -= 29 * s;
    }
}

// Places four icons around the full diagram, each anchored at its outer corner so that its size
// does not change the distance to the screen's edge. `clock_inset` moves the clock alone, in
// points from the left.
void addDiagramIcons(kv::Node* root, kv::Ref* target, kv::Control::Handler coach,
                     kv::Control::Handler clock, kv::Control::Handler reports,
                     const kv::Color3B& halo_colour, const kv::Color3B& tint, float clock_inset) {
    if (!root) return;
    const float s = deviceScale();
    const kv::Size vs = visibleSize();
    const float W = vs.width, H = vs.height;
    const float left = screenLeftX(), bottom = screenBottomY();
    struct Icon {
        const char* picture;
        kv::Vec2 anchor;
        kv::Vec2 at;
        kv::Control::Handler fn;
        const char* name;
    };
    const Icon icons[4] = {
        {"fedora.png", {0, 0}, {left + 14 * s, bottom + 54 * s}, coach, "coach"},
        {"11-clock.png", {0, 1}, {left + clock_inset * s, bottom + H - 65 * s}, clock, "clock"},
        {"btn_icon_report_up.png",
         {1, 1},
         {left + W - 19 * s, bottom + H - 65 * s},
         reports,
         "reports"},
        {"btn_icon_info_up.png",
         {1, 0},
         {left + W - 19 * s, bottom + 54 * s},
         kv::controlHandler(&KvoBaseLayer::clickHelpOnDiagram),
         "help"},
    };
    for (const Icon& ic : icons) {
        KvoIconButton* b = KvoIconButton::create(ic.picture, tint, target, ic.fn);
        if (!b) continue;
        b->setAnchorPoint(ic.anchor);
        b->setPosition(ic.at);
        root->addChild(b, 12, ic.name);
        if (kv::Sprite* halo = kv::Sprite::createWithSpriteFrameName("small_white_circle.png")) {
            halo->setColor(halo_colour);
            halo->setScale(2);
            halo->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
            // As a child of the button the halo moves with it and is removed with it; the negative
            // depth puts it underneath.
            b->addChild(halo, -2, "halo");
            fadeInAndOut(halo, 76.5f, 204, 0.5f);
        }
    }
}

void addDiagramCaption(kv::Node* root, const std::string& text) {
    if (!root) return;
    const float s = deviceScale();
    // Both captions are removed by name before the new one is made, so repeated refreshes don't
    // pile up, and a label that fails leaves no outdated text behind.
    root->removeChildByName("diagramPlayDescription");
    root->removeChildByName("diagramPossessionTeamDescription");
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (!l) return;
    l->setColor(kv::Color3B::BLACK);
    const kv::Size ts = l->getContentSize();
    // The panel is sized from the finished label, with 8 points on either side and 4 above and
    // below: a text of 100 by 20 gets a panel of 116 by 28 at device scale 1.
    kv::Scale9Sprite* panel = createPanel(ts.width + 16 * s, ts.height + 8 * s, 204, kLightBlue,
                                          "btn_white_up.png", false);
    panel->setAnchorPoint({0.5f, 1});
    panel->setPosition(screenCenterX(), screenBottomY() + visibleSize().height - 53 * s);
    l->setAnchorPoint({0.5f, 0.5f});
    l->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    panel->addChild(l, 1, "text");
    root->addChild(panel, 12, "diagramPlayDescription");
}

Diagram* addFullDiagram(kv::Node* root, kv::Ref* target, kv::Control::Handler tap,
                        kv::Control::Handler background) {
    const float s = deviceScale();
    const kv::Size vs = visibleSize();
    const float W = vs.width, H = vs.height;
    // The 91 points are the scoreboard's 51 plus the tab bar's 40. On a screen 320 high at device
    // scale 1 the diagram is 229 tall and its centre lies at 40 + 114.5 = 154.5.
    Diagram* d = Diagram::create(0.98f * W, H - 91 * s, target, tap);
    if (!d) return nullptr;
    d->setAnchorPoint({0.5f, 0.5f});
    d->setPosition(screenLeftX() + W / 2 + 2 * s + (isIphone5() ? 4 * s : 0),
                   screenBottomY() + 40 * s + (H - 91 * s) / 2);
    root->addChild(d, 11, "diagram");
    d->addHandlerForField("field", target, background);
    return d;
}

kv::Scale9Sprite* listPanel(float width, float height) {
    return createPanel(width, height, 255, kLightBlue, "btn_white_up.png", false);
}

// Lifts a list in steps of 36 points, the row spacing of the casual lists, until its foot clears
// the margin. With the screen from 0 to 320, device scale 1, a height of 200 and a bottom margin
// of 28, a top of 150 goes through 186 and 222 to 258.
float keepListOnScreen(float top, float height, float bottom_margin, float top_margin) {
    const float s = deviceScale();
    while (top - height < screenBottomY() + bottom_margin && top < screenTopY()) top += 36 * s;
    // The upper margin has the last word: a list too tall for the screen runs off the bottom, so
    // its first rows stay in view.
    if (top > screenTopY() - top_margin) top = screenTopY() - top_margin;
    return top;
}

KvoFlexButton* addCasualListRow(kv::Node* panel, const std::string& text, float y, kv::Ref* target,
                                kv::Control::Handler fn, const std::string& name, bool arrow) {
    const float s = deviceScale();
    KvoButtonConfig c = singleButtonConfig();
    c.width = 136 * s;
    c.height = 34 * s;
    if (!arrow) c.graphicName.clear();
    c.valueText = text;
    KvoFlexButton* b = KvoFlexButton::create(c, target, fn);
    if (!b) return nullptr;
    // A long caption ("Defend against Screens") takes two lines where they
    // fit the row at the caption's size; failing that it is drawn smaller,
    // never past the row.
    const float room = c.width - (arrow ? 36 : 10) * s;
    if (kv::Label* l = b->getValueLabel(); l && l->getContentSize().width * l->getScaleX() > room) {
        // The wrap width is measured before the label's scale, hence the division: an arrow row
        // has 136 - 36 = 100 points of room, which at a label scale of 0.8 is 125. Setting it to 0
        // below lifts the limit and brings back one line.
        l->setMaxLineWidth(room / l->getScaleX());
        if (l->getStringNumLines() != 2 || l->getContentSize().height * l->getScaleY() > c.height)
            l->setMaxLineWidth(0);
    }
    fitLabelWidth(b->getValueLabel(), room);
    b->setAnchorPoint({0.5f, 1});
    b->setPosition(panel->getContentSize().width / 2, y);
    panel->addChild(b, 2, name);
    return b;
}

// Gives all rows the scale of the smallest caption: 0.9, 0.7 and 1.0 all end at 0.7. Call it after
// the last row is fitted. Null rows are skipped, and 0 can mark "none found yet" because real
// scales are above zero.
void evenListRows(const std::vector<KvoFlexButton*>& rows) {
    float least = 0;
    for (KvoFlexButton* b : rows)
        if (kv::Label* l = b ? b->getValueLabel() : nullptr)
            least = least == 0 ? l->getScaleX() : std::min(least, l->getScaleX());
    for (KvoFlexButton* b : rows)
        if (kv::Label* l = b ? b->getValueLabel() : nullptr)
            if (l->getScaleX() > least) l->setScale(least);
}

// A button's caption, drawn smaller where it would run into the graphic
// or past the button's edge ("Formation: Short Yardage" in a row).
void setFittedCaption(KvoFlexButton* b, const std::string& text) {
    if (!b) return;
    b->setValueString(text);
    kv::Label* l = b->getValueLabel();
    if (!l) return;
    // Starts again from full size, so the fit to an earlier caption does not carry over. This also
    // replaces any caption scale set in the button's configuration.
    l->setScale(1.0f);
    // The room runs from the label's left edge to the button's right edge: 180 wide with the label
    // at 8 leaves 168 at device scale 1, and a graphic 20 wide reduces that to 146.
    float room = b->getContentSize().width - l->getPositionX() - 4 * deviceScale();
    if (kv::Node* g = b->getGraphic())
        room -= g->getContentSize().width * g->getScaleX() + 2 * deviceScale();
    fitLabelWidth(l, room);
}

// Adds a centred list row with its upper edge at y. Unlike addCasualListRow it doesn't try two
// lines; a long caption is just drawn smaller.
KvoFlexButton* listRow(kv::Node* panel, const std::string& text, float y, float width,
                       kv::Ref* target, kv::Control::Handler fn, const std::string& name,
                       bool arrow, float height) {
    KvoButtonConfig c = singleButtonConfig();
    c.width = width;
    c.height = height;
    if (!arrow) c.graphicName.clear();
    c.valueText = text;
    KvoFlexButton* b = KvoFlexButton::create(c, target, fn);
    if (!b) return nullptr;
    setFittedCaption(b, text);
    b->setAnchorPoint({0.5f, 1});
    b->setPosition(panel->getContentSize().width / 2, y);
    panel->addChild(b, 2, name);
    return b;
}

void addListInfoButton(kv::Node* panel, float y, kv::Ref* target, kv::Control::Handler fn,
                       const std::string& name) {
    KvoFlexButton* info = KvoFlexButton::createInfoButton(target, fn, false, 0);
    if (!info) return;
    info->setAnchorPoint({0, 1});
    // Anchored by its left edge at the panel's full width, the button stands just outside the
    // panel, beside the row that starts at the same y.
    info->setPosition(panel->getContentSize().width, y);
    panel->addChild(info, 2, name);
}

kv::Scale9Sprite* addContentPanel(kv::Node* root, int z, float& top) {
    const float s = deviceScale();
    const kv::Size vs = visibleSize();
    // Below the scoreboard (51), the tabs (36) and a 2-point gap, above the tab bar (40).
    kv::Scale9Sprite* panel = createPanel(vs.width, vs.height - 51 * s - 40 * s - 2 * s - 36 * s,
                                          255, kv::Color3B::WHITE, "btn_white_up.png", false);
    panel->setAnchorPoint({0, 1});
    // On a screen 320 high at device scale 1 the panel is 191 tall, with its top at 232 and its
    // foot at 41, one point above the tab bar.
    panel->setPosition(screenLeftX(), screenBottomY() + vs.height - 52 * s - 36 * s);
    root->addChild(panel, z, "contentPanel");
    // `top` is in the panel's own coordinates, ready to be passed to addTabRow as the start of the
    // first row.
    top = panel->getContentSize().height - 4 * s;
    return panel;
}

// Builds the content panel and two half-width tabs over it. The three arrays are filled at the
// slots the tabs name; the other entries keep what they held, so the caller must have set them
// beforehand.
CasualFrame addCasualTabs(kv::Node* root, kv::Ref* target, const CasualTab (&tabs)[2],
                          KvoFlexButton* buttons[5], kv::Label* headings[5], kv::Label* values[5]) {
    CasualFrame f;
    const float s = deviceScale();
    const kv::Size vs = visibleSize();
    const float W = vs.width, H = vs.height;
    const float left = screenLeftX(), bottom = screenBottomY();
    f.contentPanel = addContentPanel(root, 20, f.contentTop);
    const float headScale = tabTextScale(true, true);
    const float valueScale = tabTextScale(true, false);
    for (int k = 0; k < 2; ++k) {
        const CasualTab& t = tabs[k];
        KvoFlexButton* b = addTabButton(root, target, t.fn, t.name,
                                        {left + k * W / 2, bottom + H - 88 * s - 1}, W / 2, 36 * s);
        if (!b) continue;
        // The slot indexes arrays of five, so it must lie from 0 to 4.
        buttons[t.slot] = b;
        addTabLabels(b, t.heading, t.value, headScale, valueScale, headings[t.slot],
                     values[t.slot]);
    }
    addTabSeparator(root, left + W / 2 - s, bottom + H - 88 * s - 1);
    // The description column starts at 160 points and ends 4 short of the right edge: a width of
    // 480 at device scale 1 leaves 316 for the text.
    f.descriptionX = 6 * s + 150 * s + 4 * s;
    f.descriptionWidth = W - 164 * s;
    f.descriptionHeight = f.contentPanel->getContentSize().height - 8 * s;
    return f;
}

}  // namespace callscreen

// Replaces any earlier touch layer, so there is one at a time. This also clears the list pointers,
// so build the lists after this call, not before.
void CallScreen::addDialogTouchLayer() {
    removeDialogTouchLayer();
    dialogTouchLayer = TouchLayer::create(this);
    if (!dialogTouchLayer) return;
    dialogTouchLayer->removeOnTap = true;
    addChild(dialogTouchLayer, 24, "dialogTouchLayer");
}

void CallScreen::removeDialogTouchLayer() {
    removeChildByName("dialogTouchLayer");
    dialogTouchLayer = nullptr;
    forgetOpenLists();
}

// Empties the touch layer but keeps it, so that other lists can be put on it without a new layer.
void CallScreen::removeDialogs() {
    if (dialogTouchLayer) dialogTouchLayer->removeAllChildren();
    forgetOpenLists();
}

// The open lists and their rows are children of the touch layer and go away with it. Their
// pointers must be cleared at the same time, or later code would use removed nodes.
void CallScreen::forgetOpenLists() {
    categoryDialog = nullptr;
    specificsDialog = nullptr;
    for (KvoFlexButton*& b : listButtons) b = nullptr;
}

// Clears the tab's content but keeps the panel itself. The pointers below refer to widgets inside
// it; a new field for a widget placed there must be cleared here as well, or it would outlive its
// node.
void CallScreen::emptyContentPanel() {
    removeDialogTouchLayer();
    if (contentPanel) contentPanel->removeAllChildren();
    descriptionPanel = nullptr;
    tabDiagram = nullptr;
    currentDiagram = nullptr;
    formationButton = suggestButton = nullptr;
    previousPlayButton = currentSituationButton = injuriesButton = simButton = clockButton =
        nullptr;
}

void CallScreen::clickDifficulty(kv::Ref*, Event) {
    toggleHardCorePlayCalling();
    // Runs the scene of the state on top of the stack again, so the whole screen is built for the
    // new difficulty instead of being changed piece by piece.
    runSceneWithID(top());
}

void CallScreen::leaveScreenCompletely() {
    leavingForGood = 1;
}

void CallScreen::returnToMain() {
    // Set before the base class acts, so the flag already holds while the screen is being left.
    leavingForGood = 1;
    KvoBaseLayer::returnToMain();
}

KvoFlexButton* CallScreen::addRow(const std::string& text, int row, kv::Control::Handler fn,
                                  const std::string& graphic, const std::string& name) {
    return callscreen::addTabRow(contentPanel, this, contentTop, text, row, fn, graphic, name);
}

KvoFlexButton* CallScreen::addMenuRow(kv::Node* menu, const std::string& text, float y, float width,
                                      float height, kv::Control::Handler fn,
                                      const std::string& name, bool arrow) {
    return callscreen::addMenuRow(menu, this, text, y, width, height, fn, name, arrow);
}

// Closes any open popup and makes a new panel, which is not yet on the screen: the caller fills
// and places it, then passes it to showMenu or showMenuInView.
kv::Scale9Sprite* CallScreen::openMenu(float width, float height) {
    removeDiagramPlayerPopup();
    popupMenu = createPanel(width, height, 255, kv::Color3B::WHITE, "btn_white_up.png", true);
    return popupMenu;
}

void CallScreen::openDetails(int topic, int item) {
    callscreen::openDetails(this, topic, item);
}

// Marks one button and unmarks the rest; null unmarks all of them. Buttons that are absent, such
// as the sim button during a conversion, are skipped.
void CallScreen::setSituationButtons(KvoFlexButton* selected) {
    for (KvoFlexButton* b : {currentSituationButton, previousPlayButton, injuriesButton, simButton})
        if (b) b->setSelected(b == selected);
}

// Needs both the touch layer and categoryDialog to exist. The item list goes on the same layer one
// depth higher, so it covers this list where they overlap.
void CallScreen::showGroupList(const kv::Vec2& anchor, float x, float y) {
    categoryDialog->setAnchorPoint(anchor);
    categoryDialog->setPosition(x, y);
    dialogTouchLayer->addChild(categoryDialog, 2, "categoryDialog");
}

void CallScreen::showItemList(float x, float top, float anchor_x) {
    // The list hangs from its upper edge, so its length changes where it ends and not where it
    // starts.
    specificsDialog->setAnchorPoint({anchor_x, 1});
    specificsDialog->setPosition(x, top);
    dialogTouchLayer->addChild(specificsDialog, 3, "specificsDialog");
}

// A row's position is relative to its menu, so the menu's own position is added to get screen
// coordinates. The menu must be open, with `row` one of its direct children.
kv::Vec2 CallScreen::listOverMenuRow(const kv::Node* row) const {
    const float s = deviceScale();
    return {popupMenu->getPositionX() + row->getPositionX() -
                popupMenu->getAnchorPoint().x * row->getContentSize().width + 40 * s,
            popupMenu->getPositionY() + row->getPositionY() - 20 * s};
}

void CallScreen::fillCasualGroupList(float x, float centre_y, float h,
                                     const std::vector<int>& groups, const code_group_s* table,
                                     int current, kv::Control::Handler fn) {
    const float s = deviceScale();
    // Anchored at its left centre; a menu low on the screen lifts it.
    const float top = callscreen::keepListOnScreen(centre_y + h / 2, h, 28 * s, 24 * s);
    // Turns the adjusted upper edge back into a centre. With the screen from 0 to 320 at device
    // scale 1, a centre of 50 and a height of 150 give a top of 125, lifted to 197, and so a
    // centre of 122.
    showGroupList({0, 0.5f}, x, top - h / 2);
    float y = h - 2 * s;
    std::vector<KvoFlexButton*> rows;
    for (int g : groups) {
        KvoFlexButton* b = callscreen::addCasualListRow(categoryDialog, table[g].name, y, this, fn,
                                                        std::to_string(g), true);
        if (b) b->setSelected(g == current);
        // Stored by group number, not by row, so each group must be a valid index of both
        // listButtons and `table`. The row's name is that same number, which nameNumber can read
        // back in the handler.
        listButtons[g] = b;
        rows.push_back(b);
        y -= 36 * s;
    }
    callscreen::evenListRows(rows);
}

// In mode 1 the item list overlaps the group list, starting 60 points in; otherwise it begins at
// the group list's right edge. For a group list at 20 and 140 wide that means 80 or 160 at device
// scale 1. The group list must be placed first, anchored at its left.
float CallScreen::itemListX() const {
    return categoryDialog->getPositionX() +
           (interfaceMode == 1 ? 60 * deviceScale() : categoryDialog->getContentSize().width);
}

// Whichever key is released acts as a tap on Home, except while a dialog is up, so that a key does
// not leave the screen from behind it.
void CallScreen::onKeyReleased(kv::KeyCode, kv::Event*) {
    if (!DialogLayer::displayingDialog) tapHomeButton(nullptr, Event::TOUCH_UP_INSIDE);
}

// The base class runs first so that the choices made here stand. While a conversion is pending,
// scouting, stats and drives keep what the base class set.
void CallScreen::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    includeHome = 1;
    includeReplay = 1;
    includeTabBar = 1;
    if (game.conversion_pending == 0) includeScouting = includeStats = includeDrives = 1;
}

void CallScreen::updatePlaycallingDiagram(bool close_menu) {
    refreshScreen();
    displayDiagramPlaycalling(close_menu);
}

void CallScreen::removeDiagramPlayerPopup() {
    removeChildByName("playerMenu");
    popupMenu = nullptr;
}

void CallScreen::clickPlaycallingDiagramBackground(kv::Ref*, Event) {
    removeDiagramPlayerPopup();
    updatePlaycallingDiagram(true);
}

// Returns false outside mode 1, so the caller knows nothing was redrawn. In mode 1 the diagram is
// updated first and its button tapped again afterwards, so that the menu opens over the updated
// diagram.
bool CallScreen::reopenDiagramMenu() {
    if (interfaceMode != 1) return false;
    updatePlaycallingDiagram(true);
    retapOriginalDiagramButton();
    return true;
}

void CallScreen::clickClockOnDiagram(kv::Ref*, Event) {
    removeDiagramPlayerPopup();
    ClockDialog* d = ClockDialog::create();
    if (d) addChild(d, 24, "clockDialog");
}

void CallScreen::displayPreviousPlayDialog() {
    DialogConfig_s c = callscreen::previousPlayDialogConfig();
    FlexDialog* d = openDialog(c);
    callscreen::fillPreviousPlayDialog(d);
}

// The touch layer comes first because creating it clears the list pointers and the lists are
// attached to it. In mode 1 the formation list is not opened along with the categories.
void CallScreen::addFormationDialogLayers() {
    addDialogTouchLayer();
    addFormationCategoryDialog();
    if (interfaceMode != 1) addFormationDialog();
}

// Puts a diagram in the panel's upper right corner and reports its lower edge in `bottom`. If the
// diagram can't be made, `bottom` is left untouched, so the caller must give it a value
// beforehand.
void CallScreen::addCornerDiagram(float room, float& bottom) {
    tabDiagram = currentDiagram = Diagram::create(nullptr, nullptr);
    if (!tabDiagram) return;
    const float s = deviceScale();
    const float pw = contentPanel->getContentSize().width;
    const float ph = contentPanel->getContentSize().height;
    const kv::Size ds = tabDiagram->getContentSize();
    // The tighter of width and height decides, with 80 points of the panel's height held back. A
    // 200 by 100 diagram with a room of 150 in a panel 190 high gets min(0.75, 1.1) = 0.75, and
    // `bottom` becomes 190 - 2 - 75 = 113. Nothing caps the scale at 1, so a small diagram is
    // enlarged.
    const float k =
        std::min(room / std::max(1.0f, ds.width), (ph - 80 * s) / std::max(1.0f, ds.height));
    tabDiagram->setScale(k);
    tabDiagram->setAnchorPoint({1, 1});
    tabDiagram->setPosition(pw - 2 * s, ph - 2 * s);
    contentPanel->addChild(tabDiagram, 3, "diagram");
    bottom = ph - 2 * s - ds.height * k;
}
