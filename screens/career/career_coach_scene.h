// The new career's last step (CAREER_COACH_STATE): the chosen team's banner,
// the first season's schedule (the official one or a random one), Cancel
// back to the team list, and "Go!", which builds the new career and opens
// the career hub.
#pragma once

#include <cstdint>

#include "ui/flex_button.h"
#include "ui/kvo_base_layer.h"

class CareerCoachScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CareerCoachScene>(); }

    bool init() override;
    void refreshScreen() override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapGoButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    void addScoreboard() override {}
    void setIncludeOptions() override;

    // Own operations, in the order of their slots.
    virtual void clickSeasonType(kv::Ref* sender, Event event);
    virtual void addBannerLayer();
    using KvoBaseLayer::addBannerLayer;
    virtual void addContent();

    /// Builds a new career for `curr_career`'s team and coach with this
    /// schedule, and only then replaces the stored career and drops its
    /// backup. False, with the stored career whole and reloaded, when the new
    /// one could not be built.
    static bool buildNewCareer(bool official_schedule);

    KvoFlexButton* seasonTypeButton = nullptr;
    uint8_t officialSchedule = 1;  ///< 1 the official 2015 schedule, 0 a random one

  protected:
    CareerCoachScene() = default;
    template <class T>
    friend kv::Scene* kvoCreateScene();
};
