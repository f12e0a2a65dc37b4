// The scoreboard strip across the top of every game screen: both teams in
// their colours with names, scores and coach icons, the clock, quarter, down
// and distance, ball position, timeouts and the football of the side in
// possession. The game summary and the drives list show a tall form with the
// points by quarter instead. While a play is animated the strip shows the
// situation at that play's snap.
#pragma once

#include "engine/label.h"
#include "engine/scene.h"

/// What the strip shows: the live game, or the situation at a snap.
struct ScoreboardSituation {
    int clock = 0;  ///< seconds left in the quarter
    int quarter = 1;
    int spot = 0;  ///< ball spot
    int down = 1;
    int possession = 0;  ///< side in possession
    int clockState = 0;  ///< 0 stopped, 1 paused, else running
    int timeouts[2] = {0, 0};
    int score[2] = {0, 0};
    std::string downText;
};

class ScoreboardLayer : public kv::Layer {
  public:
    static ScoreboardLayer* create();

    /// The tall form on the summary and drives-list states, else the standard form.
    void displayScoreboard();
    /// Builds the whole strip anew.
    void displayTallScoreboard(bool tall);
    void displayTallScoreboard() { displayTallScoreboard(false); }
    /// Clock and ball position from the live game (standard form only).
    void updateScoreboard();
    bool onTouchBegan(kv::Touch* touch, kv::Event* event) override;

    /// The situation the strip shows now (live, or at the animated play's snap).
    static ScoreboardSituation situation();

    kv::Label* getClockLabel() const { return clockLabel_; }
    kv::Label* getBallPositionLabel() const { return ballLabel_; }
    kv::Label* getDownLabel() const { return downLabel_; }
    kv::Label* getQuarterLabel() const { return quarterLabel_; }

  protected:
    ScoreboardLayer() = default;
    bool init() override;

    kv::Label* clockLabel_ = nullptr;
    kv::Label* ballLabel_ = nullptr;
    kv::Label* downLabel_ = nullptr;
    kv::Label* quarterLabel_ = nullptr;
    /// The width the ball-position caption has between the coach icons.
    float ballRoom_ = 0;
    kv::Color3B pausedClockColor_, warningColor_, timeoutsColor_, stoppedClockColor_;

  private:
    struct Strip;
    /// The background and both sides' panels; where the rest goes.
    Strip addSidePanels();
    /// Names, scores, coach icons and season records; the widest icon.
    float addTeams(const Strip& g, const ScoreboardSituation& s);
    /// The tall form's table of points by quarter.
    void addPointsByQuarter(const Strip& g);
    /// Both timeouts captions; the one of the side in possession, if any.
    kv::Label* addTimeouts(const Strip& g, const ScoreboardSituation& s);
    void addClockAndSituation(const Strip& g, const ScoreboardSituation& s, float icon_w);
    /// The football beside the possessing side's timeouts, with its glow.
    void addPossessionFootball(const Strip& g, const ScoreboardSituation& s, kv::Label* beside);
};

/// Redraws the scoreboard of the running screen, if it has one (the core's
/// hook; does nothing off the main thread).
void refreshRunningScoreboard();
