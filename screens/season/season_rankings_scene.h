// The standings of the whole league in one scrolling list (SEASONRECSTATE
// with the list view): conference by conference, division by division. A
// tap on a team opens its season; the tab switches to the division view.
#pragma once

#include <string>

#include "engine/widget_button.h"
#include "screens/season/season_layer.h"

class SeasonRankingsScene : public SeasonLayer<KvoScrollLayer> {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<SeasonRankingsScene>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void addContent();
    virtual void addBannerLayer();
    virtual void addTabLayerMessage();
    virtual void tapTeam(kv::Ref* sender, kv::WidgetButton::TouchEventType type);

    void tapChgView(kv::Ref* sender, Event event) override;
    std::string screenKey() override { return "seasonScrollPositionForRankings"; }
    void setScrollReset(int flag) override { resetScrollerToTop = flag; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    void initScrollerSize() override;

    static int resetScrollerToTop;
};

// Shared by both standings screens.

/// The banner title of the standings ("DIVISION RANKINGS" and its forms);
/// `division_view` picks the by-division wording without a primary team.
std::string standingsTitle(bool division_view);
/// Right edges of the W, L, T, DIV, CONF, PF and PA columns for the device
/// class, from the base positions given.
void standingsColumns(const float (&base)[7], float (&out)[7]);
/// The seven cells of a team's standings row: W, L, T, DIV, CONF, PF, PA.
void standingsCells(int row, std::string (&cells)[7]);
/// The standings-view preference toggled and saved, then state 29 run again.
void toggleStandingsView();
/// Opens `team`'s season (state 27) from a standings row.
void openTeamSeason(kv::WidgetButton* row, kv::WidgetButton::TouchEventType type);
