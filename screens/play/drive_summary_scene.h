// The drive summary card (DRIVESUMMARYSTATE) after a score or a missed field
// goal: how the points came, the drive's plays, yards and time, and the
// score. "Ok" closes the drive.
#pragma once

#include <string>

#include "ui/kvo_base_layer.h"

struct drive_s;

class DriveSummaryScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<DriveSummaryScene>(); }
    bool init() override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void addBackgroundImage() override {}
    void setIncludeOptions() override;

    void prelogic();
    void addContent();
    /// The description of scoring record `record` (0 the score, 1 the conversion).
    static std::string touchdownSummary(const drive_s& drive, int record);
    static std::string fieldgoalSummary(const drive_s& drive);
    static std::string safetySummary(const drive_s& drive);
    void placeImage(bool referee);
    void displayTdScreen() { placeImage(true); }
    void addSummaryPanel(bool player_picture, int lines, int side, const std::string& title);
    void addSummaryInformation(const std::string& a, const std::string& b, const std::string& c);

    /// The card's title and lines A (how), B (the drive) and C (the score),
    /// and whether it shows the referee.
    struct Card {
        std::string title, a, b, c;
        bool referee = false;
    };
    static Card composeCard();

    kv::Node* summaryPanel = nullptr;
    kv::Node* summaryDialog = nullptr;
    float refereeX = 0;
};
