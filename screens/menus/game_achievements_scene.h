// The achievements both teams have reached in the current game: during the
// game (INGAME_ACHIEVEMENTS_STATE) and after it (POSTGAME_ACHIEVEMENTS_STATE).
#pragma once

#include "ui/kvo_scroll_layer.h"

class GameAchievementsScene : public KvoScrollLayer {
  public:
    static GameAchievementsScene* create();
    static kv::Scene* createInGameScene();
    static kv::Scene* createPostGameScene();
    bool init() override;

    void addContent();
    void setIncludeOptions() override;
    std::string screenKey() override { return "scrollPositionForGameAchievements"; }
};
