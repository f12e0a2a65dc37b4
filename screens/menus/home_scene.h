// The home menu (MAINSTATE): the career, the about-and-support dialog, help
// and settings on its tab bar; the only screen that answers the device's
// back key, with a confirmation before the program ends.
#pragma once

#include "ui/kvo_base_layer.h"

class HomeScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<HomeScene>(); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override {}
    void onExit() override;
    void onKeyReleased(kv::KeyCode key, kv::Event* event) override;

    void tapHelpButton(kv::Ref* sender, Event event) override;
    void tapScoutingButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    std::string backgroundImageName() override { return "stadium.jpg"; }
    void addBackgroundImage() override;
    void addScoreboard() override {}
    void setIncludeOptions() override;

    // Own operations, in the order of their slots.
    virtual void displayExitConfirmation();
    virtual void tapExitConfirmation(kv::Ref* sender, Event event);
    virtual void tapCareer(kv::Ref* sender, Event event);
    virtual void tapKvoCareer(kv::Ref* sender, Event event) { (void)sender, (void)event; }
    virtual void tapExhibitionGame(kv::Ref* sender, Event event);
    virtual void tapSavedGames(kv::Ref* sender, Event event);
    virtual void tapSeasonPlay(kv::Ref* sender, Event event);
    virtual void tapMultiplayer(kv::Ref* sender, Event event);
    virtual void addClassicContent();
    virtual void addDebugContent();
    virtual void addTabButtons();
    virtual void addSideButtons();

  protected:
    /// The configuration of the home screen's text buttons.
    KvoButtonConfig menuButtonConfig();
    /// A button of `c` at (x, y) in a column; `y` moves `step` down to the next.
    void addColumnButton(const KvoButtonConfig& c, kv::Control::Handler handler, float x, float& y,
                         float step);
};
