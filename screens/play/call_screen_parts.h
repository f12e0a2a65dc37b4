// Pieces the offensive and defensive call screens share: the number a
// list row's name carries, the rows of a tab and of a diagram menu, the
// details dialog, the previous play (restored during a conversion), the
// offer to finish the game, the diagram interface's corner icons and
// caption, and `CallScreen`, the base of both screens.
#pragma once

#include <string>
#include <vector>

#include "engine/control.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/scale9_sprite.h"
#include "ui/diagram.h"
#include "ui/flex_button.h"
#include "ui/flex_dialog.h"
#include "ui/kvo_base_layer.h"
#include "ui/touch_layer.h"

struct code_group_s;

namespace callscreen {

/// A button's handler on a call screen: `HF(&OffensiveScene::clickPlay)`.
template <class T>
kv::Control::Handler HF(void (T::*fn)(kv::Ref*, kv::Control::EventType)) {
    return kv::controlHandler(fn);
}

/// The call screens' colours: warnings and decisive captions, light panels
/// and lists, banners and the description panel.
inline const kv::Color3B kRed(196, 1, 1);
inline const kv::Color3B kLightBlue(156, 202, 255);
inline const kv::Color3B kBanner(46, 100, 168);
/// The grey of a tab that is not selected.
inline const kv::Color3B kTabGrey(220, 220, 220);

/// The number a row's name ends with: "12", "-1", "route5", "info14". Rows
/// of different lists carry a word before the number where they share a
/// parent, so a name never stands for two buttons.
int nameNumber(kv::Ref* sender);

/// The play categories a list of `count` offers `yards_to_goal` from the
/// goal: the punt category not inside the opponent's 25, the field-goal
/// category not beyond his 45.
std::vector<int> offeredCategories(int count, int punt, int field_goal, int yards_to_goal);
/// The plays of a category offered at that spot: no deep pass beyond the
/// highest allowed there, no kick the spot rules out.
std::vector<int> offeredPlays(const code_group_s& group, int yards_to_goal);
/// The row of `code` in an offered list; 0 when it is not offered.
int rowOf(const std::vector<int>& codes, int code);

/// The scale of a tab's heading or value text on this device, on the
/// offence's or the defence's tab strip.
float tabTextScale(bool offence, bool heading);
/// Sets a tab's heading or value text: at `scale`, or smaller where it would
/// run past the tab's right edge (the tab is the label's parent).
void setTabText(kv::Label* label, const std::string& text, float scale);

/// A tab row: a single-line button anchored at its top left, 2s from the
/// panel's left edge, row `row` of the rows that start at `top`.
KvoFlexButton* addTabRow(kv::Node* panel, kv::Ref* target, float top, const std::string& text,
                         int row, kv::Control::Handler fn, const std::string& graphic,
                         const std::string& name);

/// A row of a diagram menu, its top at `y`; without `arrow` the row shows the
/// "change" picture instead of the arrow.
KvoFlexButton* addMenuRow(kv::Node* menu, kv::Ref* target, const std::string& text, float y,
                          float width, float height, kv::Control::Handler fn,
                          const std::string& name, bool arrow);

/// The caption row at a man's menu's top, its top at `y`: `text` on a row
/// `width` by `height` that takes no taps, drawn smaller where it would run
/// past `fit_width`.
void addMenuCaption(kv::Node* menu, const std::string& text, float y, float width, float height,
                    float fit_width);

/// A tab's upper (heading) and lower (value) labels on its button, at their
/// scales; either is null when it cannot be made.
void addTabLabels(KvoFlexButton* tab, const char* heading, const char* value, float head_scale,
                  float value_scale, kv::Label*& head_label, kv::Label*& value_label);
/// The line between two tabs, its lower left at (x, y), in `root`.
void addTabSeparator(kv::Node* root, float x, float y);

/// The details dialog ("detailsDialog", depth 25) on a topic and an item.
void openDetails(kv::Node* parent, int topic, int item);

/// A play has been run in this game.
bool gameStarted();
/// During a conversion the last play is the scoring play: it is put back as
/// the play to show (text and frames) from the current drive's copy.
void restoreScoringPlay();
/// The previous play's results in a description panel: "Game is starting"
/// before the first snap; the scoring play during a conversion.
void addPreviousPlay(kv::Node* panel);
/// The "Coaching Advice" button along a description panel's bottom.
KvoFlexButton* addAdviceButton(kv::Node* panel, kv::Ref* target, kv::Control::Handler fn);
/// The previous play as a dialog: its frame, and its results once shown.
DialogConfig_s previousPlayDialogConfig();
void fillPreviousPlayDialog(FlexDialog* dialog);

/// The offer to let the computer coaches finish the game, in a panel: its
/// text `margin` in from the panel's left and top, as wide as two margins allow.
void addSimOffer(kv::Node* panel, kv::Ref* target, float margin);

/// The game situation in words, for the side with the ball: who has it
/// where, the weather and the wind. `join` leads into the wind's name
/// `wind` after the precipitation.
std::string situationText(const char* join, const char* wind);
/// The current situation in a description panel: the text, wrapped to
/// `wrap` and `margin` in from the top left; along the bottom, `margin`
/// above it, the difficulty switch (unless a conversion is pending) and the
/// clock button at depth `clock_depth`, which is returned.
KvoFlexButton* addSituationPanel(kv::Node* panel, kv::Ref* target, const std::string& text,
                                 float wrap, float margin, kv::Control::Handler difficulty,
                                 kv::Control::Handler clock, int clock_depth);

/// The Situation tab's buttons that act as one group.
struct SituationRows {
    KvoFlexButton* situation = nullptr;
    KvoFlexButton* previousPlay = nullptr;
    KvoFlexButton* injuries = nullptr;
    KvoFlexButton* sim = nullptr;
};
/// The handlers of those buttons.
struct SituationHandlers {
    kv::Control::Handler situation, previousPlay, injuries, sim;
};
/// The Situation tab's column in the content panel, from `top` down, 2s from
/// the left and 6s apart: "Current Situation", "Previous Play", "Injuries
/// Report", "Achievements" and, unless a conversion is pending, the red
/// "SIM Rest of Game".
SituationRows addSituationRows(kv::Node* panel, kv::Ref* target, float top,
                               const SituationHandlers& fn);
/// The Situation column on a call screen, bound to the screen's handlers.
template <class Screen>
void addSituationColumn(Screen* screen) {
    const SituationRows r = addSituationRows(
        screen->contentPanel, screen, screen->contentTop,
        {kv::controlHandler(&Screen::clickCurrentSituation),
         kv::controlHandler(&Screen::clickPreviousPlay), kv::controlHandler(&Screen::clickInjuries),
         kv::controlHandler(&Screen::clickSimGame)});
    screen->currentSituationButton = r.situation;
    screen->previousPlayButton = r.previousPlay;
    screen->injuriesButton = r.injuries;
    screen->simButton = r.sim;
}

/// Keeps an open menu, placed by its anchor and position, in the band
/// between the tab bar and the scoreboard: scaled down when taller than the
/// band, moved in where it sticks out.
void fitMenu(kv::Node* menu);

/// Opens a diagram menu on the screen ("playerMenu", depth 11), kept in
/// the band between the tab bar and the scoreboard.
void showMenu(kv::Node* screen, kv::Node* menu);
/// Opens a diagram menu on the screen ("playerMenu", depth 11) where it was
/// placed, over the tab bar or scoreboard if it reaches them; moved in only
/// where it would stick out of the visible area, and scaled down only when
/// it is larger than that area.
void showMenuInView(kv::Node* screen, kv::Node* menu);
/// Remembers the diagram button whose menu opens (its anchor and position,
/// when there is one) and what the menu is about, so the menu can be opened
/// again after a redraw.
template <class Screen>
void rememberMenuButton(Screen* screen, const kv::Node* tapped, int32_t subject) {
    if (tapped) {
        screen->popupAnchor = tapped->getAnchorPoint();
        screen->popupPosition = tapped->getPosition();
    }
    screen->popupSubject = subject;
}
/// The rows of the reports menu.
constexpr int kReportRows = 6;
/// The reports menu's rows ("report0" to "report5") from its top down: the
/// screen's situation, previous play and injuries among the base's reports.
void addReportRows(kv::Node* menu, kv::Ref* target, kv::Control::Handler situation,
                   kv::Control::Handler previous_play, kv::Control::Handler injuries);

/// The diagram interface's four corner icons with their pulsing halos; the
/// clock stands `clock_inset` (base) in from the screen's left edge.
void addDiagramIcons(kv::Node* root, kv::Ref* target, kv::Control::Handler coach,
                     kv::Control::Handler clock, kv::Control::Handler reports,
                     const kv::Color3B& halo, const kv::Color3B& tint, float clock_inset);
/// The caption of the call at the top of the diagram interface.
void addDiagramCaption(kv::Node* root, const std::string& text);
/// The diagram interface's full-screen diagram in `root`: a tap on a man
/// goes to `tap`, a tap on the field to `background`.
Diagram* addFullDiagram(kv::Node* root, kv::Ref* target, kv::Control::Handler tap,
                        kv::Control::Handler background);

/// Drops a call screen's tabbed panel: the content root emptied, the panel,
/// tab and diagram pointers cleared.
template <class Screen>
void dropTabbedPanel(Screen* screen) {
    screen->contentRoot->removeAllChildren();
    screen->contentPanel = nullptr;
    screen->descriptionPanel = nullptr;
    screen->tabDiagram = nullptr;
    for (auto& b : screen->tabButtons) b = nullptr;
    for (auto& l : screen->tabHeadingLabels) l = nullptr;
    for (auto& l : screen->tabValueLabels) l = nullptr;
}
/// The diagram interface on a call screen: the full-screen diagram, the
/// corner icons and the call's caption, bound to the screen's handlers.
/// The offence's clock stands 19 in from the left, the defence's 14.
template <class Screen>
void addDiagramInterface(Screen* screen, float clock_inset) {
    screen->fullDiagram = screen->currentDiagram = addFullDiagram(
        screen->contentRoot, screen, kv::controlHandler(&Screen::clickPlayerOnDiagram),
        kv::controlHandler(&Screen::clickPlaycallingDiagramBackground));
    addDiagramIcons(screen->contentRoot, screen, kv::controlHandler(&Screen::clickCoachOnDiagram),
                    kv::controlHandler(&Screen::clickClockOnDiagram),
                    kv::controlHandler(&Screen::clickReportsOnDiagram), screen->iconHaloColor,
                    screen->iconTint, clock_inset);
    screen->addPlayDescriptionToDiagram();
}

/// A light-blue panel of the call screens' choice lists.
kv::Scale9Sprite* listPanel(float width, float height);
/// Moves a list (anchored at its top `top`, `height` high) up by whole rows
/// until its bottom clears `bottom_margin` above the screen's bottom, then
/// down to at least `top_margin` below the screen's top.
float keepListOnScreen(float top, float height, float bottom_margin, float top_margin);
/// A casual list's row (136s x 34s), centred on the panel, its top at `y`;
/// a long caption is drawn smaller rather than past the row.
KvoFlexButton* addCasualListRow(kv::Node* panel, const std::string& text, float y, kv::Ref* target,
                                kv::Control::Handler fn, const std::string& name, bool arrow);
/// Draws every row's caption at the size of the smallest, so that a list
/// whose longest caption was fitted reads as one list.
void evenListRows(const std::vector<KvoFlexButton*>& rows);
/// Sets a button's caption, drawn smaller where it would run into the
/// button's graphic or past its edge ("Formation: Short Yardage" in a row).
void setFittedCaption(KvoFlexButton* b, const std::string& text);
/// A row of a pop-up list: a single-line button `width` by `height` centred
/// in `panel`, its top at `y`, its caption fitted; without `arrow` it shows
/// no graphic.
KvoFlexButton* listRow(kv::Node* panel, const std::string& text, float y, float width,
                       kv::Ref* target, kv::Control::Handler fn, const std::string& name,
                       bool arrow, float height);
/// The info button at a list row's right edge, level with its top `y`.
void addListInfoButton(kv::Node* panel, float y, kv::Ref* target, kv::Control::Handler fn,
                       const std::string& name);

/// The white content panel of a call screen below its tabs, added to `root`
/// at depth `z` as "contentPanel"; `top` gets the top of its rows.
kv::Scale9Sprite* addContentPanel(kv::Node* root, int z, float& top);

/// One of the casual screens' two tabs: its slot of the five, node name,
/// handler and first texts.
struct CasualTab {
    int slot;
    const char* name;
    kv::Control::Handler fn;
    const char* heading;
    const char* value;
};
/// The geometry of the casual screens' frame.
struct CasualFrame {
    kv::Scale9Sprite* contentPanel = nullptr;
    float contentTop = 0, descriptionX = 0, descriptionWidth = 0, descriptionHeight = 0;
};
/// The casual screens' frame in `root`: the white content panel under two
/// tabs of half the screen's width each, with the separator between them.
/// The tabs and their labels go into their slots of the three arrays.
CasualFrame addCasualTabs(kv::Node* root, kv::Ref* target, const CasualTab (&tabs)[2],
                          KvoFlexButton* buttons[5], kv::Label* headings[5], kv::Label* values[5]);
/// The casual frame on a call screen: its tab slots, content panel and
/// description geometry filled.
template <class Screen>
void addCasualFrame(Screen* screen, const CasualTab (&tabs)[2]) {
    const CasualFrame f = addCasualTabs(screen->contentRoot, screen, tabs, screen->tabButtons,
                                        screen->tabHeadingLabels, screen->tabValueLabels);
    screen->contentPanel = f.contentPanel;
    screen->contentTop = f.contentTop;
    screen->descriptionX = f.descriptionX;
    screen->descriptionWidth = f.descriptionWidth;
    screen->descriptionHeight = f.descriptionHeight;
}

}  // namespace callscreen

/// What the offensive and the defensive call screens share: the open lists
/// and the touch layer that closes them, the tab strip with the content and
/// description panels, the diagrams and a diagram's menu, and the Situation
/// tab's buttons.
class CallScreen : public KvoBaseLayer, public TouchLayerDelegate {
  public:
    /// The layer (depth 24) that closes the open lists on a tap outside them.
    virtual void addDialogTouchLayer();
    virtual void removeDialogTouchLayer();
    /// Closes the open lists, keeping the touch layer.
    virtual void removeDialogs();
    /// Switches between casual and hard-core calling and builds the screen again.
    virtual void clickDifficulty(kv::Ref* sender, Event event);
    /// The formation lists: the groups, and in the tabs the group's
    /// formations beside them (the diagram shows those after a group is tapped).
    virtual void addFormationDialogLayers();
    virtual void addFormationCategoryDialog() = 0;
    virtual void addFormationDialog() = 0;
    /// The previous play's dialog of the diagram interface.
    virtual void displayPreviousPlayDialog();

    // The diagram interface.

    /// Brings the call in line and draws the diagram again.
    virtual void updatePlaycallingDiagram(bool close_menu);
    /// Closes the open diagram menu ("playerMenu").
    virtual void removeDiagramPlayerPopup();
    /// A tap beside the men closes the menu.
    virtual void clickPlaycallingDiagramBackground(kv::Ref* sender, Event event);
    /// The clock icon opens the clock dialog.
    virtual void clickClockOnDiagram(kv::Ref* sender, Event event);
    /// Opens the menu of the man (or the coach) it was open for again.
    virtual void retapOriginalDiagramButton() = 0;

    void onKeyReleased(kv::KeyCode key, kv::Event* event) override;
    void leaveScreenCompletely() override;
    void returnToMain() override;
    void setIncludeOptions() override;

    TouchLayer* dialogTouchLayer = nullptr;
    kv::Scale9Sprite* categoryDialog = nullptr;
    kv::Scale9Sprite* specificsDialog = nullptr;
    /// The rows of the open lists: 0-7 the groups by index, 8-15 their items.
    KvoFlexButton* listButtons[16] = {};
    KvoFlexButton* tabButtons[5] = {};
    kv::Label* tabHeadingLabels[5] = {};
    kv::Label* tabValueLabels[5] = {};
    kv::Scale9Sprite* contentPanel = nullptr;
    kv::Scale9Sprite* descriptionPanel = nullptr;
    KvoFlexButton* formationButton = nullptr;
    KvoFlexButton* suggestButton = nullptr;
    KvoFlexButton* previousPlayButton = nullptr;
    KvoFlexButton* currentSituationButton = nullptr;
    KvoFlexButton* injuriesButton = nullptr;
    KvoFlexButton* simButton = nullptr;
    KvoFlexButton* clockButton = nullptr;
    kv::Node* contentRoot = nullptr;
    kv::Scale9Sprite* popupMenu = nullptr;
    kv::Vec2 popupAnchor, popupPosition;
    Diagram* tabDiagram = nullptr;
    Diagram* fullDiagram = nullptr;
    Diagram* currentDiagram = nullptr;
    /// The man of the open player menu; 1000 for the coach menu.
    int32_t popupSubject = 0;
    float descriptionWidth = 0, descriptionHeight = 0, descriptionX = 0, contentTop = 0;
    kv::Color3B iconHaloColor, iconTint;

  protected:
    /// The play diagram at the content panel's top right, `room` wide at
    /// the most and leaving 80 points below it; `bottom` gets its bottom edge
    /// (left as it is when there is no diagram).
    void addCornerDiagram(float room, float& bottom);
    /// The open lists and their rows are gone (with the touch layer, or
    /// emptied from it).
    void forgetOpenLists();
    /// Empties the content panel, the open lists closed with their touch
    /// layer: the description panel, the diagram and the buttons of both
    /// screens are gone.
    void emptyContentPanel();
    /// A tab row: a single-line button at row `row` (0 first) of the content
    /// panel, sized by the sizing text, then captioned `text`.
    KvoFlexButton* addRow(const std::string& text, int row, kv::Control::Handler fn,
                          const std::string& graphic, const std::string& name);
    /// A row of a diagram menu `menu`, its top at `y`.
    KvoFlexButton* addMenuRow(kv::Node* menu, const std::string& text, float y, float width,
                              float height, kv::Control::Handler fn, const std::string& name,
                              bool arrow);
    /// Opens the diagram menu (`popupMenu`) beside the tapped button.
    kv::Scale9Sprite* openMenu(float width, float height);
    /// The details dialog ("detailsDialog", depth 25) on `topic`, item `item`.
    void openDetails(int topic, int item);
    /// Selects one of the Situation tab's buttons and unselects the others.
    void setSituationButtons(KvoFlexButton* selected);
    /// In the diagram interface: redraws the diagram and opens the menu that
    /// was open again, and returns true; in the tabs returns false.
    bool reopenDiagramMenu();
    /// After a group of a list is tapped: the diagram menu opened again, or
    /// in the tabs the tab built again by `tab`; then the group list and the
    /// item list opened again over it.
    template <class Screen>
    void reopenLists(void (Screen::*tab)(kv::Ref*, Event), void (Screen::*group_list)(),
                     void (Screen::*item_list)()) {
        Screen* screen = static_cast<Screen*>(this);
        if (!reopenDiagramMenu()) (screen->*tab)(nullptr, Event::TOUCH_UP_INSIDE);
        addDialogTouchLayer();
        (screen->*group_list)();
        (screen->*item_list)();
    }
    /// Puts the open group list (`categoryDialog`) at (x, y) by `anchor` on
    /// the touch layer.
    void showGroupList(const kv::Vec2& anchor, float x, float y);
    /// Puts the open item list (`specificsDialog`) on the touch layer, over
    /// the group list, its top at `top` and `anchor_x` of it at `x`.
    void showItemList(float x, float top, float anchor_x = 0);
    /// The left edge of an item list: 60 points into the group list in the
    /// diagram interface, beside it in the tabs.
    float itemListX() const;
    /// Where a list opened from `row` of the open diagram menu goes: 40s
    /// into the row from its left edge, 20s below the row's position.
    kv::Vec2 listOverMenuRow(const kv::Node* row) const;
    /// The open casual group list (`categoryDialog`, `h` high) with its left
    /// centre at (x, centre_y), moved onto the screen; a row for each of
    /// `groups` of `table` from its top down, the `current` one selected,
    /// each kept in `listButtons`.
    void fillCasualGroupList(float x, float centre_y, float h, const std::vector<int>& groups,
                             const code_group_s* table, int current, kv::Control::Handler fn);
};
