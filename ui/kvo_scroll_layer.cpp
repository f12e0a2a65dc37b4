/*
 * Builds a vertical list as a scroll view with its own bar and carries the list's offset from one
 * visit to the next. An offset of 0 shows the bottom of the content; view height minus content
 * height shows its top. `showScrollList` creates the parts, lets the screen add its rows and
 * restores the stored offset last, because `resetScrollview` jumps to the top. While the list
 * moves, `scrollViewDidScroll` limits the offset and places the bar. The ways out set
 * `leavingForGood`, which `onExit` reads to choose between storing the offset and asking for a
 * reset.
 */
#include "ui/kvo_scroll_layer.h"

#include <algorithm>

#include "dispatch/state_machine.h"
#include "engine/action.h"
#include "engine/user_default.h"
#include "ui/device.h"

namespace {
/// The scroll bar's track, base width, along the screen's right edge.
constexpr float kScrollTrackWidth = 8;
}  // namespace

void KvoScrollLayer::initScrollerSize() {
    scrollTop = visibleSize().height - getTopMargin();
    scrollBottom = scaled(40);
    scrollWidth = visibleSize().width;
    // At scale 1 on a screen 320 high, the top is 320 - 51 = 269, the bottom 40 and the height 269
    // - 40 + 1 = 230.
    scrollHeight = scrollTop - scrollBottom + 1;
}

float KvoScrollLayer::getTopMargin() {
    return scaled(51);
}

// Rows that end here stay clear of the track: at scale 1 and a width of 480 the track starts at
// 472, and this gives 470.
float KvoScrollLayer::rightEdgeWithScrollbar() {
    return scrollBarLeft() - scaled(2);
}

float KvoScrollLayer::scrollBarLeft() const {
    return visibleSize().width - scaled(kScrollTrackWidth);
}

// The bar shows the share of the content the view holds; it is sized only
// for content taller than the view.
float KvoScrollLayer::barHeightFor(float content_height) const {
    if (content_height <= scrollHeight || content_height <= 0) return scrollHeight;
    // A view 200 high over content 800 high gives a bar of 200 * (200 / 800) = 50. There is no
    // lower limit, so a very long list gets a very short bar.
    return scrollHeight * (scrollHeight / content_height);
}

void KvoScrollLayer::addScrollviewComponents() {
    // The sizes come first, since the scene hooks below place the view, track and bar by
    // `scrollTop`.
    initScrollerSize();
    scrollView = kv::ScrollView::create();
    scrollView->setColor(kv::Color3B::WHITE);
    scrollView->setBounceable(true);
    scrollView->setIgnoreAnchorPointForPosition(false);
    scrollView->setDelegate(this);
    scrollView->setDirection(kv::ScrollView::Direction::VERTICAL);
    // The recall inside this call runs before the view gets its size and rows, so `showScrollList`
    // has to repeat it at the end.
    addScrollviewToScene();
    scrollView->setViewSize(kv::Size(scrollWidth, scrollHeight));
    scrollContentNode = kv::Node::create();
    scrollView->getContainer()->addChild(scrollContentNode, 1, "scrollContentNode");
    float track_w = scaled(kScrollTrackWidth);
    scrollTrack = kv::LayerColor::create(kv::Color4B(0, 0, 0, 102), track_w, scrollHeight);
    scrollTrack->setIgnoreAnchorPointForPosition(false);
    scrollBar = kv::Scale9Sprite::createWithSpriteFrameName("barV.png");
    // A missing frame gives a plain sprite, so that the calls below have an object to work on.
    if (!scrollBar) scrollBar = kv::Scale9Sprite::create();
    scrollBar->setIgnoreAnchorPointForPosition(false);
    scrollBar->setColor(kv::Color3B(0, 190, 242));
    scrollBar->setContentSize(
        kv::Size(track_w - scaled(2), barHeightFor(scrollView->getContentSize().height)));
    addScrollbarToScene();
    scrollBar->setVisible(true);
    scrollTrack->setVisible(true);
}

void KvoScrollLayer::addScrollviewToScene() {
    scrollView->setAnchorPoint({1, 1});
    scrollView->setPosition(visibleSize().width, scrollTop);
    addChild(scrollView);
    recallScrollPosition();
}

void KvoScrollLayer::addScrollbarToScene() {
    scrollTrack->setAnchorPoint({1, 1});
    scrollTrack->setPosition(visibleSize().width, scrollTop);
    // Track and bar are children of the layer, not of the scroll view, so they stay in place while
    // the content moves.
    addChild(scrollTrack, 2, "scrollbar_container");
    scrollBar->setAnchorPoint({1, 1});
    scrollBar->setPosition(visibleSize().width - scaled(1), scrollTop);
    addChild(scrollBar, 2, "scrollbar");
}

void KvoScrollLayer::clearScrollContent() {
    if (scrollContentNode) scrollContentNode->removeAllChildren();
}

// Needed after a change of the view's or the content's height. It ends at the top, so a position
// worth keeping must be recalled afterwards.
void KvoScrollLayer::resetScrollview() {
    if (!scrollView) return;
    float ch = scrollView->getContentSize().height;
    float d = scrollView->getViewSize().height - ch;
    if (scrollBar)
        scrollBar->setContentSize(kv::Size(scrollBar->getContentSize().width, barHeightFor(ch)));
    if (scrollTrack) {
        scrollTrack->setContentSize(kv::Size(scaled(8), scrollHeight));
        scrollTrack->setPosition(visibleSize().width, scrollTop);
    }
    // Content exactly as high as the view counts as fitting and shows no bar.
    bool fits = d >= 0;
    if (scrollBar) scrollBar->setVisible(!fits);
    if (scrollTrack) scrollTrack->setVisible(!fits);
    scrollView->updateInset();
    scrollToTop();
}

void KvoScrollLayer::resetScrollviewBelow(float top) {
    scrollTop = top;
    scrollBottom = scaled(40);
    scrollHeight = scrollTop - scrollBottom + 1;
    scrollWidth = visibleSize().width;
    if (scrollView) {
        scrollView->setViewSize(kv::Size(scrollWidth, scrollHeight));
        scrollView->setPosition(visibleSize().width, scrollTop);
    }
    // The qualified call bypasses a screen's override of `resetScrollview`; `fitScrollContent`
    // goes through it.
    KvoScrollLayer::resetScrollview();
}

void KvoScrollLayer::resetScrollviewWithNoData() {
    fitScrollContent(visibleSize().width, 0);
}

void KvoScrollLayer::fitScrollContent(float width, float height) {
    if (scrollContentNode) {
        scrollContentNode->setAnchorPoint({0, 1});
        // The node's origin sits at the content's top edge, so rows take negative y: with a height
        // of 800, a row at -30 lands at 770.
        scrollContentNode->setPosition(0, height);
    }
    if (scrollView) scrollView->setContentSize(kv::Size(width, height));
    resetScrollview();
}

void KvoScrollLayer::showScrollList() {
    addScrollviewComponents();
    addContent();
    recallScrollPosition();
}

void KvoScrollLayer::scrollToTop() {
    if (scrollView)
        scrollView->setContentOffset(kv::Vec2(0, scrollView->minContainerOffset().y), false);
}

void KvoScrollLayer::scrollToBottom() {
    if (scrollView)
        scrollView->setContentOffset(kv::Vec2(0, scrollView->maxContainerOffset().y), false);
}

void KvoScrollLayer::saveScrollY(float y) {
    setScrollReset(0);
    kv::UserDefault::getInstance()->setFloatForKey(screenKey(), y);
}

void KvoScrollLayer::saveScrollPosition() {
    if (scrollView) saveScrollY(scrollView->getContentOffset().y);
}

void KvoScrollLayer::recallScrollPosition() {
    if (!scrollView) return;
    float v = kv::UserDefault::getInstance()->getFloatForKey(screenKey(), 0.0f);
    float lo = scrollView->minContainerOffset().y, hi = scrollView->maxContainerOffset().y;
    float y;
    // A list shorter than its view is stored with a positive offset (view 200, content 150 gives
    // 50). That marks no place in a longer list, so it opens at the top. Other values are clamped,
    // as the content may have shrunk since.
    if (v > 0 || shouldScrollToTop())
        y = lo;
    else
        y = v > hi ? hi : v < lo ? lo : v;
    scrollView->setContentOffset(kv::Vec2(0, y), false);
    scrollViewDidScroll(scrollView);
}

// Without this, a fling still under way could push the offset past the limit again.
static void stop_inertia(kv::ScrollView* v) {
    v->stopAllActions();
    v->unscheduleAllCallbacks();
}

void KvoScrollLayer::scrollViewDidScroll(kv::ScrollView* view) {
    if (!view) return;
    float y = view->getContentOffset().y;
    float ch = view->getContentSize().height, vh = view->getViewSize().height;
    if (ch <= vh) {
        // A short list stays pinned to the top of the view.
        if (y != vh - ch) {
            view->setContentOffset(kv::Vec2(0, vh - ch), false);
            stop_inertia(view);
        }
        return;
    }
    if (y > 0) {
        y = 0;
        view->setContentOffset(kv::Vec2(0, y), false);
        stop_inertia(view);
    } else if (y < vh - ch) {
        y = vh - ch;
        view->setContentOffset(kv::Vec2(0, y), false);
        stop_inertia(view);
    }
    if (scrollBar) {
        float f = -y / (ch - vh);  // 1 at the top of the content, 0 at its bottom
        float bar_h = scrollBar->getContentSize().height;
        // With a view of 200, content of 800 and a bar of 50, an offset of -600 puts the bar's top
        // at `scrollTop`, -300 puts it 75 lower and 0 puts it 150 lower. The early return for
        // short lists keeps the divisor above zero.
        scrollBar->setPositionY(scrollTop - (1 - f) * (vh - bar_h));
    }
}

void KvoScrollLayer::leaveScreenCompletely() {
    leavingForGood = 1;
}

void KvoScrollLayer::returnToMain() {
    leavingForGood = 1;
    KvoBaseLayer::returnToMain();
}

void KvoScrollLayer::tapBackButton(kv::Ref*, Event) {
    // Like every navigation handler, back acts once per build.
    if (!takeTap()) return;
    // Set before the scene changes, because `onExit` reads it; popping first makes `top()` the
    // state below this one.
    leavingForGood = 1;
    pop();
    runSceneWithID(top());
}

void KvoScrollLayer::onExit() {
    std::string key = screenKey();
    // An empty key opts a screen out of both the stored offset and the reset.
    if (!key.empty() && scrollView) {
        if (leavingForGood)
            setScrollReset(1);  // back at the top next time
        else
            saveScrollY(scrollView->getContentOffset().y);
    }
    KvoBaseLayer::onExit();
}
