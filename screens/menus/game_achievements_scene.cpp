/*
 * Fills a scroll page with the achievements of both sides of the current game, or a centred note
 * when neither side has one. Two scene factories differ in the shared gameOver flag, which they
 * set before building the layer because init lays out the content at once and addContent reads the
 * flag. Season games and other games take separate row builders, and the season builder also gets
 * the club's season figures while the game is still on.
 */
#include "screens/menus/game_achievements_scene.h"

#include <new>

#include "engine/scene.h"
#include "league/achievement_lists.h"
#include "league/season_record.h"
#include "league/streaks.h"
#include "records/game_record.h"
#include "ui/achievement_rows.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

GameAchievementsScene* GameAchievementsScene::create() {
    auto* s = new (std::nothrow) GameAchievementsScene();
    if (!s || !s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

// A layer that failed to build leaves an empty scene rather than a null one.
static kv::Scene* sceneWith(GameAchievementsScene* layer) {
    kv::Scene* scene = kv::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

kv::Scene* GameAchievementsScene::createInGameScene() {
    gameOver = 0;
    return sceneWith(create());
}

kv::Scene* GameAchievementsScene::createPostGameScene() {
    gameOver = 1;
    return sceneWith(create());
}

bool GameAchievementsScene::init() {
    if (!KvoScrollLayer::init()) return false;
    addScrollviewComponents();
    addContent();
    addHomeBackButton("Back");
    return true;
}

void GameAchievementsScene::setIncludeOptions() {
    KvoScrollLayer::setIncludeOptions();
    includeTabBar = 1;
}

void GameAchievementsScene::addContent() {
    if (!scrollContentNode) return;
    clearScrollContent();
    float y = 0;
    bool any = false;
    const float margin = scaled(4);
    if (game.season_game == 1) {
        // Weeks up to 16 give mode 1 and week 17 onwards mode 2; games outside the season use 0
        // below. The test and the row builder must get the same mode, or a header could stand over
        // no rows.
        const int mode = curr_season.week < 17 ? 1 : 2;
        for (int side = 0; side < 2; ++side) {
            const TeamFullStats_s& G = game.stats[side];
            if (!achievementMetInGame(G, mode)) continue;
            any = true;
            addTeamHeader(scrollContentNode, side, margin, y);
            const int club = game.team_idx[side];
            // A club index outside the league has no season figures to add.
            const TeamFullStats_s* S =
                gameOver == 0 && club >= 0 && club < kNumTeams ? &curr_season.stats[club] : nullptr;
            addGameAchievementsForSeasonGame(scrollContentNode, G, S, y, mode);
        }
    } else {
        for (int side = 0; side < 2; ++side) {
            const TeamFullStats_s& G = game.stats[side];
            if (!achievementMetInGame(G, 0)) continue;
            any = true;
            addTeamHeader(scrollContentNode, side, margin, y);
            addGameAchievements(scrollContentNode, G, y);
        }
    }
    // The note goes on the layer, not into the scroll content, because its position is given in
    // screen coordinates.
    if (!any)
        addLabel(this, "No Game Achievements Yet", largeFont, 1.0f, kv::Color3B::WHITE,
                 screenCenterX(), screenCenterY(), 5, {0.5f, 0.5f});
    // y starts at 0 and runs downwards as negative values, so its negation is the content height.
    fitScrollContent(visibleSize().width, -y);
}
