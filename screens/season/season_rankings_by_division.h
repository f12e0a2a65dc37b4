// The standings one division at a time (SEASONRECSTATE with the division
// view): a conference button and four division tabs over a panel with the
// division's four teams.
#pragma once

#include "engine/widget_button.h"
#include "screens/season/season_layer.h"
#include "ui/kvo_base_layer.h"

class SeasonRankingsByDivision : public SeasonLayer<KvoBaseLayer> {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<SeasonRankingsByDivision>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void clickConf(kv::Ref* sender, Event event);
    virtual void clickDivision(kv::Ref* sender, Event event);
    virtual void tapTeam(kv::Ref* sender, kv::WidgetButton::TouchEventType type);
    virtual void deselectAllTabsExcept(int division);
    virtual void updateButtons();
    virtual void updateContent();
    virtual void addContent();
    virtual void addTeamsList();
    virtual void createTabbedPanel();
    virtual void addTabLayerContent();
    virtual void addBannerLayer();
    virtual void createTeamNode();
    virtual void initSelections();

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapChgView(kv::Ref* sender, Event event) override;

    KvoFlexButton* tabs[4] = {};
    kv::Color3B selectedTabColor = kv::Color3B::WHITE;
    kv::Color3B tabColor{220, 220, 220};
    float areaWidth = 158;
    float panelHeight = 182;
    float rowHeight = 36;
    float panelTop = 0;
    float leftMargin = 4;
    float tabsX = 170;
    KvoFlexButton* panel = nullptr;
    kv::Node* teamNode = nullptr;
    KvoFlexButton* confButton = nullptr;
};
