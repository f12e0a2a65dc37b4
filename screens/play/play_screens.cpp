/*
 * Ties the states of a play's cycle to the scenes that show them, so the dispatcher can open a
 * screen knowing only its state. Each entry builds a fresh scene when a request arrives, and
 * nothing is created during registration. The injury report, a dialog and not a state, is supplied
 * through a hook instead.
 */
#include "screens/play/play_screens.h"

#include "screens/menus/menu_screens.h"
#include "screens/play/animate_scene.h"
#include "screens/play/casual_defensive_scene.h"
#include "screens/play/casual_offensive_scene.h"
#include "screens/play/defensive_scene.h"
#include "screens/play/drive_summary_scene.h"
#include "screens/play/injury_report_dialog.h"
#include "screens/play/injury_scene.h"
#include "screens/play/kick_or_receive_scene.h"
#include "screens/play/kick_return_scene.h"
#include "screens/play/kickoff_scene.h"
#include "screens/play/offensive_scene.h"
#include "screens/play/penalty_scene.h"
#include "screens/play/results_scene.h"
#include "ui/screen_hooks.h"

// Must run before the dispatcher requests one of these states, or the registry has no entry from
// here to call.
void register_play_screens(SceneRegistry& registry) {
    registry.add(KorRSTATE,
                 [](const SceneRequest&) { show_scene(KickOrReceiveScene::createScene()); });
    registry.add(KOSTATE, [](const SceneRequest&) { show_scene(KickoffScene::createScene()); });
    registry.add(KRSTATE, [](const SceneRequest&) { show_scene(KickReturnScene::createScene()); });
    // A human offence or defence calls on the screen of the game's calling
    // style: hard core or casual.
    registry.add(OCSTATE, [](const SceneRequest& r) {
        // Only the casual variant is tested for, so any other value opens the hard-core screen;
        // the defensive call follows the same rule.
        if (r.variant == kSceneCasual)
            show_scene(CasualOffensiveScene::createScene());
        else
            show_scene(OffensiveScene::createScene());
    });
    registry.add(DCSTATE, [](const SceneRequest& r) {
        if (r.variant == kSceneCasual)
            show_scene(CasualDefensiveScene::createScene());
        else
            show_scene(DefensiveScene::createScene());
    });
    // A replay's frames are rebuilt by the dispatcher, which then shows them as any play.
    registry.add(ANIMATE_STATE,
                 [](const SceneRequest&) { show_scene(AnimateScene::createScene()); });
    // Both states share one scene class, so a change to AnimateScene affects live plays and
    // replays alike.
    registry.add(REPLAYSTATE, [](const SceneRequest&) { show_scene(AnimateScene::createScene()); });
    registry.add(RESULTSSTATE,
                 [](const SceneRequest&) { show_scene(ResultsScene::createScene()); });
    registry.add(PENSTATE, [](const SceneRequest&) { show_scene(PenaltyScene::createScene()); });
    registry.add(INJURYSTATE, [](const SceneRequest&) { show_scene(InjuryScene::createScene()); });
    registry.add(DRIVESUMMARYSTATE,
                 [](const SceneRequest&) { show_scene(DriveSummaryScene::createScene()); });
    // The hook lets code open the dialog without including its class, and is unset until this line
    // has run.
    kvo_screen_hooks.injuryReportDialog = []() -> DialogLayer* {
        return InjuryReportDialog::create();
    };
}
