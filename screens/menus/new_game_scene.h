// The new game screen (NEWGAME_STATE): the two teams face to face, who
// coaches each side, the team lists, the customization and match options,
// and "Let's Do This!", which asks for the play-calling level and starts the
// game with the coin toss (or from a customised situation).
#pragma once

#include "ui/kvo_base_layer.h"

class NewGameScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<NewGameScene>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void refreshScreen() override;
    void tapHelpButton(kv::Ref* sender, Event event) override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapGoButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    std::string backgroundImageName() override;
    void setIncludeOptions() override;
    void backgroundInit() override;

    // Own operations, in the order of their slots.
    virtual void clickChooseDifficulty(kv::Ref* sender, Event event);
    virtual void processGoButton();
    virtual void addButtons();
    virtual void addLeagueButton() {}  ///< the exhibition game has no league choice
    virtual void addClassicContent();
    virtual void addHelmets(float y);
    virtual void addTabLayerMessage();
    virtual void tapLeagueButton(kv::Ref*, Event) {}
    virtual void tapCustomize(kv::Ref* sender, Event event);
    virtual void tapOptions(kv::Ref* sender, Event event);
    virtual void tapVisitor(kv::Ref* sender, Event event);
    virtual void tapHome(kv::Ref* sender, Event event);
    virtual void tapVisitorPlayer(kv::Ref* sender, Event event);
    virtual void tapHomePlayer(kv::Ref* sender, Event event);
    virtual void tapDifficultyButton(kv::Ref*, Event) {}
    virtual void updateVisitorPlayer();
    virtual void updateVisitorTeam();
    virtual void updateHomePlayer();
    virtual void updateHomeTeam();

    KvoFlexButton* homeTeamButton = nullptr;
    KvoFlexButton* visitorTeamButton = nullptr;
    KvoFlexButton* visitorPlayerButton = nullptr;
    KvoFlexButton* homePlayerButton = nullptr;
    KvoFlexButton* customizeButton = nullptr;
    KvoFlexButton* optionsButton = nullptr;
    KvoFlexButton* difficultyButton = nullptr;
    kv::Sprite* homeHelmet = nullptr;
    kv::Sprite* visitorHelmet = nullptr;

  protected:
    NewGameScene() = default;
    using Tap = void (NewGameScene::*)(kv::Ref*, Event);
    /// The "Visitor", "vs" and "Home" captions under the scoreboard; returns their bottom.
    float addSideLabels(float left, float right);
    /// A button of `c` with `text` and `graphic` at (x, y) on the screen.
    KvoFlexButton* addMenuButton(KvoButtonConfig& c, const std::string& text, const char* graphic,
                                 Tap fn, float x, float y, const char* name);
    /// Each side's coach and team buttons, the home side on the right.
    void addSideButtons(KvoButtonConfig& c, float left, float right, float player_top,
                        float team_top);
    /// Customize, Options and Difficulty (shown only to the invited side), down the middle.
    void addMiddleButtons(KvoButtonConfig& c, float team_top);
    /// Opens the team list of a side (0 home, 1 visitor) in the list's `state`.
    void openTeamList(int side, int16_t state);
    template <class T>
    friend kv::Scene* kvoCreateScene();
};
