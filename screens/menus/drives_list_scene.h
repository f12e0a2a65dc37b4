// The game's notable drives (LIST_DRIVES_STATE), grouped by quarter with the
// running score; a tap on a drive replays its last play.
#pragma once

#include <string>

#include "engine/widget_button.h"
#include "ui/kvo_scroll_layer.h"

struct drive_s;

class DrivesListScene : public KvoScrollLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<DrivesListScene>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void tapDriveReplay(kv::Ref* sender, kv::WidgetButton::TouchEventType type);
    virtual void addContent();
    virtual std::string touchdownSummary(int drive, int record);

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapStatsButton(kv::Ref* sender, Event event) override;
    void tapAchievementsButton(kv::Ref* sender, Event event) override;
    void addDrivesButton(int position) override;
    void setIncludeOptions() override;
    std::string screenKey() override { return "gameScrollPositionForDrivesList"; }
    void setScrollReset(int flag) override { resetScrollerToTop = flag != 0; }
    bool shouldScrollToTop() override { return resetScrollerToTop; }
    float getTopMargin() override;
    /// Leaves the replay display for the live play and puts the game page
    /// `state` (the stats, the achievements) in this list's place.
    void switchToPage(int16_t state);

    /// The drive records the list shows: the finished ones, at most 36.
    static int listedDrives();
    /// Code text, description lines and points of a drive record.
    struct Row {
        std::string code, line1, line2;
        int points = 0;
        int conversion_points = 0;
        bool drive_line = false;
    };
    static Row describeDrive(int drive);
    /// The text of a scoring record (0 the score, 1 the conversion).
    static std::string scoringText(const drive_s& d, int record);

    /// The list opens scrolled to the top.
    static bool resetScrollerToTop;
};
