/*
 * Builds a dialog from a copied configuration: the panels first, then the title, the button row
 * and the body text. The two factories share this path and part only at the end, where one adds
 * the frame panel to the layer and the other leaves that to its caller. The content step relies on
 * panels that already exist, because the text is wrapped to the inner panel and placed between the
 * bars. A body too tall for that space goes into a scroll view, whose callback to the dialog
 * switches an arrow on and off.
 */
#include "ui/flex_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/scroll_view.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

// The name is parsed as a number, so "2" gives 2. An ok button's "-1" gives the same result as a
// sender that is no node.
int buttonNumber(kv::Ref* sender) {
    auto* n = dynamic_cast<kv::Node*>(sender);
    if (!n) return -1;
    return std::atoi(n->getName().c_str());
}

FlexDialog* FlexDialog::create(const DialogConfig_s& config) {
    auto* d = new FlexDialog();
    if (!kv::keepCreated(d, d->init(config))) return nullptr;
    d->addDialog();
    return d;
}

FlexDialog* FlexDialog::createPanelOnly(const DialogConfig_s& config) {
    // Only the panels are wanted: no dialog goes on screen, so the flag that
    // blocks the back key keeps what it was.
    bool was_showing = displayingDialog;
    auto* d = new FlexDialog();
    const bool built = d->init(config);
    // Put back before the result is tested, so a failed set-up leaves the flag unchanged as well.
    displayingDialog = was_showing;
    if (!kv::keepCreated(d, built)) return nullptr;
    d->createDialog();
    return d;
}

bool FlexDialog::init(const DialogConfig_s& c) {
    config = c;
    return DialogLayer::init();
}

void FlexDialog::addDialog() {
    createDialog();
    keepOnScreen(framePanel);
    addChild(framePanel);
}

void FlexDialog::createDialog() {
    // A dialog without a title has no title bar either.
    fitToScreen(config);
    buildPanels(!config.title.empty());
    addContent();
}

void FlexDialog::addContent() {
    bool has_title = !config.title.empty();
    if (has_title) addTitle(config.title);
    addOkButton(config.okLabel, config.okFirst, config.options, config.target, config.handler);
    if (!config.body.empty()) {
        float inner_w = innerPanel->getContentSize().width;
        // The wrap width leaves a scaled 2 free on either side, matching the x a left-anchored
        // text gets below.
        bodyLabel_ = kv::Label::createWithBMFont(smallFont, config.body, kv::TextHAlignment::LEFT,
                                                 static_cast<int>(inner_w - scaled(4)));
        if (bodyLabel_) {
            float title_h = has_title ? titleBar->getContentSize().height : 0;
            float bar_h = buttonBar->getContentSize().height;
            const float text_h = bodyLabel_->getContentSize().height;
            // The fit comes before the room is measured, so the choice between plain and scrolled
            // text uses the final panel size. The buttons are children of their bar and move with
            // it.
            if (config.fitToBody) {
                float w = config.width;
                // As tall as the text needs, but never taller than the screen:
                // a longer text scrolls between the bars.
                float h = std::min(title_h + bar_h + text_h + 2 * scaled(12), maxDialogHeight());
                framePanel->setContentSize(kv::Size(w, h));
                innerPanel->setContentSize(
                    kv::Size(w - 2 * config.marginX, h - 2 * config.marginY));
                innerPanel->setPosition(w / 2, h / 2);
                if (titleBar) titleBar->setPosition(w / 2, h - config.marginY);
                buttonBar->setPosition(w / 2, config.marginY);
            }
            bodyLabel_->setAnchorPoint(config.bodyAnchor);
            bodyLabel_->setColor(config.bodyColor);
            kv::Size inner = innerPanel->getContentSize();
            float x = config.bodyAnchor.x == 0 ? scaled(2) : inner.width / 2;
            // The room between the bars, less a small gap at either end.
            const float room = inner.height - title_h - bar_h - 2 * scaled(4);
            // When the bars leave no room at all, the text is placed plainly instead of in a view
            // without height.
            if (text_h > room && room > 0) {
                addScrolledBody(x, bar_h + scaled(4), room);
            } else {
                float y;
                // A top-anchored text hangs just under the title bar. Any other is centred between
                // the bars: with an inner height of 300, a button bar of 60 and a title bar of 40,
                // y is 160, halfway between 60 and 260.
                if (config.bodyAnchor.y == 1)
                    y = inner.height - scaled(2) - title_h;
                else
                    y = (inner.height + bar_h - title_h) / 2;
                bodyLabel_->setPosition(x, y);
                innerPanel->addChild(bodyLabel_, 2, "bodyLabel");
            }
        }
    }
    refreshScreen();
}

void FlexDialog::addScrolledBody(float x, float bottom, float height) {
    const kv::Size inner = innerPanel->getContentSize();
    const float text_h = bodyLabel_->getContentSize().height;
    // A band under the text holds a downward arrow while the text goes on.
    // The view above it is a whole number of lines high, so that no line
    // shows cut above the arrow; what is left of the room widens the band.
    const float strip = scaled(12);
    const float line =
        bodyLabel_->font() ? float(bodyLabel_->font()->lineHeight()) * bodyLabel_->getScaleY() : 0;
    float view_h = std::max(strip, height - strip);
    // With a height of 100, a strip of 12 and lines of 15, the 88 left hold five whole lines, so
    // the view is 75 high and the band 25. At least one line is kept even in a smaller room.
    if (line > 0) view_h = std::max(line, std::floor(view_h / line) * line);
    const float band = std::max(0.0f, height - view_h);
    kv::Node* content = kv::Node::create();
    content->setContentSize(kv::Size(inner.width, text_h));
    // Scaling the anchor by the text height makes the label fill the content exactly, whether it
    // is anchored at its top, middle or bottom.
    bodyLabel_->setPosition(x, text_h * config.bodyAnchor.y);
    content->addChild(bodyLabel_, 2, "bodyLabel");
    kv::ScrollView* view = kv::ScrollView::create(kv::Size(inner.width, view_h), content);
    if (!view) return;
    view->setDirection(kv::ScrollView::Direction::VERTICAL);
    view->setPosition(0, bottom + band);
    view->setContentOffset(view->minContainerOffset());  // the text's first lines
    innerPanel->addChild(view, 2, "bodyScroll");
    // The arrow of the tables' sort and change marks, pointing down.
    if (kv::Sprite* arrow = addDirectionArrow(innerPanel, inner.width / 2, bottom + band / 2, 1)) {
        arrow->setColor(bodyLabel_->getColor());
        arrow->setLocalZOrder(3);
        arrow->setName("moreBelow");
        moreBelow_ = arrow;
    }
    // The delegate is set after the first offset, so the arrow's starting state is worked out by
    // the direct call that follows.
    view->setDelegate(this);
    scrollViewDidScroll(view);
}

void FlexDialog::scrollViewDidScroll(kv::ScrollView* view) {
    // The margin of 1 hides the arrow once the end is practically reached: with a maximum of 0 it
    // shows at -125 but not at -0.5.
    if (moreBelow_ && view)
        moreBelow_->setVisible(view->getContentOffset().y < view->maxContainerOffset().y - 1);
}

void FlexDialog::addOkButton(const std::string& ok_label, bool ok_first,
                             const std::vector<std::string>& options, kv::Ref* target,
                             kv::Control::Handler handler) {
    if (!buttonBar || !innerPanel) return;
    buttonBar->removeAllChildrenWithCleanup(true);
    std::vector<std::string> captions;
    if (!ok_label.empty() && ok_first) captions.push_back(ok_label);
    captions.insert(captions.end(), options.begin(), options.end());
    if (!ok_label.empty() && !ok_first) captions.push_back(ok_label);
    if (captions.empty()) return;
    float c = innerPanel->getContentSize().width;
    float n = static_cast<float>(captions.size());
    // Leaves 10 at both ends and between buttons: three captions in 640 are 200 wide and start at
    // 10, 220 and 430. A lone button is cut to half the panel and centred.
    float width = (c - 20 - 10 * (n - 1)) / n;
    float x = 10;
    if (captions.size() == 1 && width > c / 2) {
        width = c / 2;
        x = c / 4;
    }
    float bar_mid = buttonBar->getContentSize().height / 2;
    for (size_t i = 0; i < captions.size(); ++i) {
        const KvoButtonConfig bc = barButtonConfig(captions[i], width, {0, 0.5f});
        KvoFlexButton* b = KvoFlexButton::create(bc, target, handler);
        // A button that could not be made leaves no gap, since x stays put, but its number is
        // still used up.
        if (!b) continue;
        b->setPosition(x, bar_mid);
        // The ok button reads "-1" wherever it stands; the others their place.
        b->setName(captions[i] == ok_label && !ok_label.empty() ? std::string("-1")
                                                                : std::to_string(i));
        buttonBar->addChild(b);
        x += width + 10;
    }
}

DialogConfig_s confirmationConfig(const std::string& title, const std::string& body,
                                  std::vector<std::string> options, kv::Control::Handler handler,
                                  float width, bool centred) {
    DialogConfig_s c;
    c.width = scaled(width);
    // Only a starting height: a body that is not empty resizes the frame to its text.
    c.height = scaled(220);
    c.fitToBody = true;
    c.title = title;
    c.body = body;
    c.options = std::move(options);
    if (centred) c.bodyAnchor = {0.5f, 0.5f};
    c.handler = handler;
    return c;
}
