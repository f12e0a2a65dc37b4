// The first screen after launch: while its background shows it brings every
// global record into its start-up state (league, settings, state stack, game
// record, teams, colour sets, season file, random seed, sounds, tips), and
// 2.0 s later hands over to the state on top of the stack, the home screen.
#pragma once

#include "ui/kvo_base_layer.h"

class SplashScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<SplashScene>(); }

    bool init() override;
    void addBackgroundImage() override;
    void addScoreboard() override {}

    /// Runs the state on top of the stack.
    void startGamePlay();
    /// The five effects of a play, loaded ahead.
    void preloadSounds();
};
