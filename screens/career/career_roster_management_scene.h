// The preseason roster (state 117): the user team's extended roster, group
// by group with its ratings, ordered with the up and down arrows; the
// entries below each group's kept ones are cut when "All Done!" writes the
// roster into the career and starts Season Play. The offseason review
// (`CareerOffseasonScene`) shows the same tables without the arrows.
#pragma once

#include <string>
#include <vector>

#include "league/extended_roster.h"
#include "records/league_records.h"
#include "screens/career/career_offseason_layer.h"
#include "ui/button_config.h"

class CareerRosterManagementScene : public CareerOffseasonLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CareerRosterManagementScene>(); }
    bool init() override;

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapHelpButton(kv::Ref* sender, Event event) override;
    std::string screenKey() override { return ""; }
    void setScrollReset(int flag) override { resetScrollerToTop = flag; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }

    /// ">>": the other column set of the quarterback, kicker or punter table.
    virtual void tapMoreQb(kv::Ref*, Event) { switchColumns(showMoreQb); }
    virtual void tapMoreKicker(kv::Ref*, Event) { switchColumns(showMoreKicker); }
    virtual void tapMorePunter(kv::Ref*, Event) { switchColumns(showMorePunter); }
    virtual void clickAdvanceOption(kv::Ref* sender, Event event);
    virtual void clickAdvanceButton(kv::Ref* sender, Event event);
    /// Move entry i of a group (the tapped arrow's name) down or up one place.
    virtual void demoteQb(kv::Ref* sender, Event event);
    virtual void promoteQb(kv::Ref* sender, Event event);
    virtual void demoteHb(kv::Ref* sender, Event event);
    virtual void promoteHb(kv::Ref* sender, Event event);
    virtual void demoteFb(kv::Ref* sender, Event event);
    virtual void promoteFb(kv::Ref* sender, Event event);
    virtual void demoteTe(kv::Ref* sender, Event event);
    virtual void promoteTe(kv::Ref* sender, Event event);
    virtual void demoteWr(kv::Ref* sender, Event event);
    virtual void promoteWr(kv::Ref* sender, Event event);
    virtual void demoteLb(kv::Ref* sender, Event event);
    virtual void promoteLb(kv::Ref* sender, Event event);
    virtual void demoteDb(kv::Ref* sender, Event event);
    virtual void promoteDb(kv::Ref* sender, Event event);
    virtual void demoteKicker(kv::Ref* sender, Event event);
    virtual void promoteKicker(kv::Ref* sender, Event event);
    virtual void demotePunter(kv::Ref* sender, Event event);
    virtual void promotePunter(kv::Ref* sender, Event event);
    virtual void demoteKret(kv::Ref* sender, Event event);
    virtual void promoteKret(kv::Ref* sender, Event event);
    virtual void demotePret(kv::Ref* sender, Event event);
    virtual void promotePret(kv::Ref* sender, Event event);
    virtual void demoteOffLine(kv::Ref* sender, Event event);
    virtual void promoteOffLine(kv::Ref* sender, Event event);
    virtual void demoteDefLine(kv::Ref* sender, Event event);
    virtual void promoteDefLine(kv::Ref* sender, Event event);
    /// Writes the ordered roster into the career; false when a file could not be written.
    virtual bool persistUpdatedRoster();
    virtual void commonPrework();
    virtual void prework();
    /// Whether the screen keeps its roster on file: the preseason roster
    /// (state 117) in the preseason; opened in another phase it writes nothing.
    bool keepsRoster();
    virtual void addBanner();
    void addContent() override;
    // The sections, top to bottom; each takes the running y (the section's
    // top) and lowers it by the height it used.
    virtual void addTeamRatings(float& y);
    virtual void addTeamOffensiveRatings(float& y);
    virtual void addTeamDefensiveRatings(float& y);
    virtual void addQuarterbacks(float& y);
    /// 2 halfbacks, 4 fullbacks, 6 tight ends, 9 wide receivers (the first team slot).
    virtual void addOffensivePlayers(int first_slot, float& y);
    /// 4 linebackers, 9 defensive backs (the first defensive slot).
    virtual void addDefensivePlayers(int first_slot, float& y);
    virtual void addKicker(float& y);
    virtual void addPunter(float& y);
    virtual void addKickReturners(float& y);
    virtual void addPuntReturners(float& y);
    /// The change marker beside a value label: green pointing up, or red pointing down.
    virtual void addArrow(kv::Node* parent, kv::Label* value, bool up);
    virtual void addUpArrow(kv::Node* parent, kv::Label* value) { addArrow(parent, value, true); }
    virtual void addDownArrow(kv::Node* parent, kv::Label* value) {
        addArrow(parent, value, false);
    }
    /// The promote and demote buttons' configuration.
    virtual KvoButtonConfig upDownConfig();
    /// `x`, or less where an arrow button there would reach under the scroll bar.
    float clearOfScrollBar(kv::Node* button, float x);
    /// A band's column titles kept apart; the last one stays over its column
    /// unless it would reach under the scroll bar, when it is moved in.
    void keepTitlesClearOfScrollBar(kv::Node* band);
    virtual void addAdvanceButton();
    virtual void addTabMessage();

    /// The name cell of entry `i` of group `g` as the table shows it.
    std::string nameText(int g, int i);

    team_s refTeam{};
    team_s currentTeam{};
    ExtendedRoster editRoster{};
    bool manageMode = true;
    bool rosterRebuilt = false;  ///< the roster file could not be read and was built afresh
    float rowHeight = 0;
    float leftMargin = 0;
    float firstColumnX = 0;  ///< x of a player table's first column after the names
    float columnsEndX = 0;   ///< the span its further columns spread over
    kv::Color3B declineColor{196, 1, 1};
    kv::Color3B improveColor{0, 153, 76};
    kv::Color3B steadyColor{0, 0, 0};

    static int resetScrollerToTop;

  protected:
    void addGroup(int g, float& y);
    /// The panel of entry `i` of group `g` in the list at `y`, in the row's stripe colour.
    kv::Scale9Sprite* addEntryPanel(int g, int i, float y, const kv::Color3B& colour);
    void addLineRatings(int g, float& y);
    /// Swaps entry i of group g (i from the sender's name) with the one below or above.
    void moveEntry(int g, kv::Ref* sender, bool down);
    /// The handler of group g's down or up arrows.
    static kv::Control::Handler arrowHandler(int g, bool down);
    /// One value label of a row, coloured and marked by its change against `before`.
    kv::Label* addValue(kv::Node* row, const std::string& text, float x, int change);
};
