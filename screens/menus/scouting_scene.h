// The scouting report of a team (SCOUTSTATE for the two teams of the game,
// SCOUT_ONE_TEAM_STATE for `scratch_team`): line ratings, the offensive and
// defensive men, the kicker and punter and the returners, over five tabs.
#pragma once

#include <cstdint>

#include "records/league_records.h"
#include "ui/kvo_base_layer.h"

/// Captions of the player tables' roster modes 0-2.
extern const char* const rosterModeString[3];

class ScoutingScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene(bool bothTeams);

    bool init() override { return KvoBaseLayer::init(); }
    virtual bool init(bool bothTeams);
    void refreshScreen() override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void addScoreboard() override {}

    void clickTeamTab(kv::Ref* sender, Event event);
    void clickOffenseTab(kv::Ref* sender, Event event);
    void clickDefenseTab(kv::Ref* sender, Event event);
    void clickKickingTab(kv::Ref* sender, Event event);
    void clickReturnsTab(kv::Ref* sender, Event event);
    void clickTeam(kv::Ref* sender, Event event);
    void clickRookiesButton(kv::Ref* sender, Event event);
    void clickRosterButton(kv::Ref* sender, Event event);

    void addRookiesButton();
    void addTeamButtons();
    void createTabbedPanel();
    void deselectAllTabsExcept(int tab);

    /// The offence block from the top of the panel; y becomes its last row's top.
    void showOffensiveLineRatings(const team_s& t, float& y);
    /// The defence block from y; y becomes its last row's top.
    void showDefensiveLineRatings(const team_s& t, float& y);
    void showOffensiveMenRatings(const team_s& t);
    void showDefensiveMenRatings(const team_s& t);
    void showKickingRatings(const team_s& t);
    void showReturnRatings(const team_s& t);
    void updateRosterButton(kv::Node* button);

    /// The team every tab shows.
    const team_s& shownTeam() const;

    KvoNavBarButton* selectedTeamButton = nullptr;
    KvoFlexButton* tabButtons[5] = {};
    kv::Label* tabLabels[5] = {};
    kv::Scale9Sprite* contentPanel = nullptr;
    int32_t selectedTab = 0;
    kv::Color3B selectedTabColor;
    kv::Color3B selectedLabelColor;
    kv::Color3B plainTabColor{220, 220, 220};
    kv::Color3B plainLabelColor = kv::Color3B::BLACK;
    int32_t showBothTeams = 0;
    int32_t teamSide = 1;
    int32_t rosterMode = 2;
    float leftMargin = 0;

  private:
    bool viewingPastSeason() const;
    void rebuildTab(int tab);
    void recaptionTabs();
    /// Whether "ON THE FIELD" can be shown; points the call at the live one when it can.
    bool onFieldAvailable();
    void addRosterModeButton(float w);
    void addMessage(const char* text);
};
