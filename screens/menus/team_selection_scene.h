// The team list: the 32 league teams by conference and division, the shown
// team's ratings and helmet, and Scout and Select. Five states build it,
// each through its own factory: scouting (86), the career's team (100), the
// single season's primary team (91), and the game's home (36) and visiting
// (35) teams. The team shown is always `scratch_team`, its index
// `scoutTeamIdx` (negative: none).
#pragma once

#include <cstdint>
#include <string>

#include "records/league_records.h"
#include "ui/flex_button.h"
#include "ui/flex_panel.h"
#include "ui/kvo_base_layer.h"

class TeamSelectionScene : public KvoBaseLayer {
  public:
    /// Set by the career button and a new career: the list opens the career help.
    static uint8_t showHelpAtStart;
    /// The career's team scouted from its list and not yet chosen (-1 none):
    /// kept in memory only, so Cancel leaves the stored career as it was.
    static int16_t careerScoutedTeam;

    static kv::Scene* createScoutTeamSelectionScene();
    static kv::Scene* createCareerPrimaryTeamSelectionScene();
    static kv::Scene* createSeasonPrimaryTeamSelectionScene();
    static kv::Scene* createHomeTeamSelectionScene();
    static kv::Scene* createVisitingTeamSelectionScene();

    // Own operations, in the order of their slots.
    /// The set-up for a side (0 home, 1 visitor), a title and the first team.
    virtual bool init(int side, const std::string& title, int first_team);
    using KvoBaseLayer::init;
    virtual void initSelections();
    virtual void createTeamNode();
    virtual void tapInfo(kv::Ref* sender, Event event);
    virtual void tapConf(kv::Ref* sender, Event event);
    virtual void deselectAllTabsExcept(int tab);
    virtual void tapDivision(kv::Ref* sender, Event event);
    virtual void tapSelection(kv::Ref* sender, Event event);
    virtual void tapFullReport(kv::Ref* sender,
                               Event event);  ///< the team's full scouting report; on no button
    virtual void tapNoPrimaryTeam(kv::Ref* sender, Event event);
    virtual void tapLetThemChooseButton(kv::Ref* sender, Event event);
    virtual void tapSelectTeamButton(kv::Ref* sender, Event event);
    virtual void createTabbedPanel();
    virtual void addBannerLayer();
    using KvoBaseLayer::addBannerLayer;
    virtual void addContent();
    virtual void addTeamDisplay();
    virtual void addHelmet();
    virtual void updateTeamDisplay();
    virtual void addButtons();

    void setBannerHeight() override;
    void tapHelpButton(kv::Ref* sender, Event event) override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapScoutingButton(kv::Ref* sender, Event event) override;
    void tapChgView(kv::Ref* sender, Event event) override;
    std::string backgroundImageName() override;
    void addScoreboard() override {}
    void setIncludeOptions() override;

    KvoFlexButton* divisionTabs[4] = {};
    KvoFlexButton* selectedRow = nullptr;
    KvoFlexButton* conferenceButton = nullptr;
    KvoNavBarButton* selectTab = nullptr;
    kv::Layer* contentNode = nullptr;
    kv::Node* listPanel = nullptr;
    kv::Node* framePanel = nullptr;
    kv::Node* headerBand = nullptr;
    kv::Node* outerBand = nullptr;
    kv::Sprite* helmetSprite = nullptr;
    std::string title;
    kv::Label* nameLabel = nullptr;
    kv::Label* offenseLabel = nullptr;
    kv::Label* defenseLabel = nullptr;
    team_s* shownTeam = nullptr;
    int32_t side = 0;
    int32_t conference = 0;  ///< 0 or 1
    int32_t division = 0;    ///< 0-3 within the conference
    kv::Color3B tabColor{220, 220, 220};
    kv::Color3B selectedTabColor = kv::Color3B::WHITE;
    kv::Color3B textColor = kv::Color3B::BLACK;

  protected:
    TeamSelectionScene() = default;
    /// The scene of a new screen built by `init(side, title, first)`.
    static kv::Scene* makeScene(int side, const std::string& title, int first_team);
    /// Shows the first team of the current division and conference.
    void showFirstTeamOfDivision();
    /// The four division tabs from `x` along `top`, each `tab_w` wide and `gap` apart.
    void addDivisionTabs(float x, float top, float tab_w, float tab_h, float gap);
    /// The button that switches between the two conferences, on the left under `top`.
    void addConferenceButton(float top, float height);
    /// The list of the shown division's four teams, its top at `top`.
    void addTeamList(float top);
    /// Row `r` of the list: team `t` (-1 an empty row), marked when it is the shown team.
    void addTeamRow(kv::Node* list, int r, int t, float row_h);
    kv::Rect displayRect_;  ///< where the team display stands
};
