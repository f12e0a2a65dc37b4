// The base of the screens whose content is a vertical list taller than the
// screen: a scroll view between a top margin and the tab bar, a content node
// the screen fills, a scroll bar on the right edge, and the scroll position
// kept per screen in the user-defaults store, so a list comes back where it
// was left after a detail screen and starts at the top once left for good.
#pragma once

#include <string>

#include "engine/scroll_view.h"
#include "ui/kvo_base_layer.h"

class KvoScrollLayer : public KvoBaseLayer, public kv::ScrollViewDelegate {
  public:
    virtual std::string screenKey() { return "base"; }
    virtual void setScrollReset(int flag) { (void)flag; }
    virtual bool shouldScrollToTop() { return false; }
    virtual void saveScrollY(float y);
    virtual void saveScrollPosition();
    virtual void recallScrollPosition();
    virtual void scrollToTop();
    virtual void scrollToBottom();
    virtual float rightEdgeWithScrollbar();
    /// The left edge of the scroll bar's track, at the screen's right.
    float scrollBarLeft() const;
    virtual void clearScrollContent();
    virtual void resetScrollview();
    virtual void resetScrollviewWithNoData();
    /// The view set from `top` down to the tab bar, full width, then its bar
    /// and offset reset: a list whose top edge sits below a banner and heading.
    void resetScrollviewBelow(float top);
    /// The content laid from y = 0 downward, `height` tall and `width` wide: the
    /// view scrolls over exactly that, and the bar and offset are reset to it.
    void fitScrollContent(float width, float height);
    /// The screen's rows in the scroll content; a screen's own list overrides it.
    virtual void addContent() {}
    /// The scroll view and its bar, the screen's rows in it, then the place
    /// the list was left at: how a list screen's build ends.
    void showScrollList();
    virtual float getTopMargin();
    virtual void initScrollerSize();
    virtual void addScrollviewComponents();
    virtual void addScrollviewToScene();
    virtual void addScrollbarToScene();
    void scrollViewDidScroll(kv::ScrollView* view) override;

    void leaveScreenCompletely() override;
    void returnToMain() override;
    /// Left for good: pops this screen's state and runs the one below, once.
    void tapBackButton(kv::Ref* sender, Event event) override;
    void onExit() override;

    kv::Node* scrollContentNode = nullptr;
    kv::ScrollView* scrollView = nullptr;
    kv::Scale9Sprite* scrollBar = nullptr;
    kv::LayerColor* scrollTrack = nullptr;
    float scrollTop = 0;     ///< y of the view's top edge
    float scrollBottom = 0;  ///< y of its bottom edge (the tab bar's height)
    float scrollWidth = 0;
    float scrollHeight = 0;

  protected:
    KvoScrollLayer() = default;
    /// Size of the bar for the content height (no division by an empty content).
    float barHeightFor(float content_height) const;
};
