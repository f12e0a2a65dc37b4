// The career hub (CAREER_MAIN_STATE): the user's team with its career
// record, the season and its phase, the last and the next game; the phase
// action (the offseason review, the draft, the preseason roster, or this
// week's game), the season simulations on a worker thread, the links to the
// career's seasons, the teams' histories and the career leaders, backup and
// recovery of the career, and a new career.
#pragma once

#include <string>
#include <vector>

#include "records/league_records.h"
#include "ui/flex_button.h"
#include "ui/kvo_base_layer.h"
#include "ui/simulation_overlay.h"

class CareerMainScene : public KvoBaseLayer {
  public:
    /// The hub's scene; null (and the new-career flow started) when no career
    /// is stored. A career that cannot be read gets a hub that says so.
    static kv::Scene* createScene();

    bool init() override;
    void onExit() override;
    void updateHeader() override;
    void tapHelpButton(kv::Ref* sender, Event event) override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapScoutingButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    std::string backgroundImageName() override;
    void addScoreboard() override {}
    void setIncludeOptions() override;

    // Own operations.
    void addContent();
    void addSidebar();
    void addBackupButton(int position);
    void addRecoverButton(int position);
    void createNewCareer();
    void clickSeasons(kv::Ref* sender, Event event);
    void clickTeams(kv::Ref* sender, Event event);
    void clickLeaders(kv::Ref* sender, Event event);
    void clickNextAction(kv::Ref* sender, Event event);
    void goOffseason();
    void goDraft();
    void goPreseason();
    /// Opens the list screen `state` at its top (`scroll_reset` is that
    /// screen's flag); a second tap before it is up is ignored.
    void openAtTop(int& scroll_reset, int16_t state);
    void displayThisWeekPopup();
    void clickThisWeekOption(kv::Ref* sender, Event event);
    void clickSimSeason(kv::Ref* sender, Event event);
    void clickSimSeasonOption(kv::Ref* sender, Event event);
    void tapBackup(kv::Ref* sender, Event event);
    void clickBackupOption(kv::Ref* sender, Event event);
    void tapRecover(kv::Ref* sender, Event event);
    void clickRecoverOption(kv::Ref* sender, Event event);
    /// Recovers the backup and rebuilds the hub, or says it could not.
    void recoverFromBackup();
    /// The notice of a career that cannot be read: Home, Recover, Start Over.
    void displayDamagedCareer();
    void clickDamagedOption(kv::Ref* sender, Event event);
    void clickNewCareer(kv::Ref* sender, Event event);
    void clickNewCareerOption(kv::Ref* sender, Event event);

    // The simulations (a worker thread, the overlay and its poll).
    void simThisWeek(bool whole_week);
    void simRegularSeason();
    void simWholeSeason();
    void simEverything();
    void startNewGame(int visitor, int home);
    void fadeOut(const std::string& text);
    /// The end of a worker of the kind; `saved`, whether its writes all landed.
    void fadeIn(SimKind kind, bool saved);
    void addSimulationLayer(const std::string& text);
    void updateSimLabel(float elapsed);

    /// The career banner in the team's colours, with the text centred (none when empty).
    static kv::Node* careerHeader(int team, float height, const std::string& text);
    /// The same with the standard career text.
    static kv::Node* careerHeader(int team, float height);

    // Sidebar texts from the records in memory (the hub's labels show them).
    static std::string careerRecordText();
    static std::string seasonText();
    static std::string seasonRecordText();
    static std::string actionText();
    static std::string lastGameText();
    static std::string nextGameText();

    kv::Label* lastLabel = nullptr;
    kv::Label* nextLabel = nullptr;
    kv::Label* teamNameLabel = nullptr;
    kv::Label* careerRecordLabel = nullptr;
    kv::Label* seasonLabel = nullptr;
    kv::Label* seasonRecordLabel = nullptr;
    KvoFlexButton* actionButton = nullptr;
    KvoNavBarButton* recoverButton = nullptr;
    kv::Label* simProgressLabel = nullptr;
    SimulationOverlay simulation_;
    /// The career's files did not read back: the hub shows and writes nothing of it.
    bool careerDamaged = false;

  protected:
    CareerMainScene() = default;
    template <class T>
    friend kv::Scene* kvoCreateScene();

  private:
    /// Opens the hub's question: its buttons in a row, `width` wide, the body not fitted.
    void askHubQuestion(const std::string& title, const std::string& body,
                        std::vector<std::string> options, kv::Control::Handler handler,
                        float width = 400);
    /// The tapped button's number of the open dialog, which it closes.
    int takeAnswer(kv::Ref* sender);
    /// Starts the hub's worker of this kind; false (overlay gone, alert shown) when it cannot run.
    bool launchWorker(SimKind kind);
    /// Says that the career's week could not be written.
    void alertWeekNotSaved();
    void updateRecoverButton();
    float dividerX() const;
    kv::Node* leftButton(const std::string& text, float y, kv::Control::Handler handler,
                         const char* name);
    kv::Node* careerLeadersButton_ = nullptr;
    kv::Node* newCareerButton_ = nullptr;
    kv::Node* lowerPanel_ = nullptr;
    kv::Label* lastPrefix_ = nullptr;
    kv::Label* nextPrefix_ = nullptr;
    team_s userTeam_{};
};
