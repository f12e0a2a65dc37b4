// The help screen (HELPSTATE): one topic of the shipped "help" file with its
// title on the banner, or the titles of one group (General, Offense,
// Defense, Season) in two columns. `help_state` is the topic, -1 the list.
#pragma once

#include "ui/flex_button.h"
#include "ui/kvo_scroll_layer.h"

class HelpScene : public KvoScrollLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<HelpScene>(); }

    bool init() override;
    void addBackgroundImage() override;
    void addScoreboard() override {}
    bool shouldScrollToTop() override { return true; }
    void initScrollerSize() override;
    void setBannerHeight() override;

    // Own operations, in the order of their slots.
    virtual void selectTopic(kv::Ref* sender, Event event);
    virtual void clickTopicsButton(kv::Ref* sender, Event event);
    virtual void clickTopicMode(kv::Ref* sender, Event event);
    virtual void addContent();
    virtual void addBanner();
    virtual void addTopicsBanner();
    virtual void addTopicsContent();
    virtual void addSpecificTopicBanner();
    virtual void addSpecificTopicContent();
    virtual void addTopicsButton();
    /// Lists the titles of records first..last; returns the list's height.
    virtual float addTopics(int first, int last);

    KvoFlexButton* topicsButton = nullptr;
    int32_t topicGroup = 0;  ///< 0 General, 1 Offense, 2 Defense, 3 Season

  protected:
    HelpScene() = default;
    template <class T>
    friend kv::Scene* kvoCreateScene();
};
