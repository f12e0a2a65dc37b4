/*
 * Picks the background for the weather and runs a group of radio buttons. The group borrows its
 * buttons from the parent node, so clear() has to follow once the parent drops them. Placing them
 * with add() and marking one with select() are separate steps.
 */
#include "screens/menus/menu_widgets.h"

#include <algorithm>
#include <string>

#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/fonts.h"

std::string weatherBackgroundName(int precipitation) {
    if (precipitation == 0) return "background_clear.jpeg";
    if (precipitation == 3) return "background_snow.jpeg";
    return "background_rain.jpeg";
}

void QuarterLengthRadios::add(kv::Node* parent, float x, float top,
                              void (*dress)(KvoButtonAndLabel&), kv::Ref* target,
                              kv::Control::Handler click) {
    float y = top;
    if (isIpadHd() || isIpadStd()) y -= scaled(20);
    for (int i = 0; i < kQuarterLengthOptions; ++i) {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, quarterLengthLabels[i]);
        KvoButtonAndLabel* r = l ? KvoButtonAndLabel::createRadioButton(l, target, click) : nullptr;
        radios_[i] = r;
        // A radio that fails leaves a null entry but no gap, because `y` moves only after one is
        // placed. Its successors keep their own index as name.
        if (!r) continue;
        dress(*r);
        r->setAnchorPoint({0, 1});
        r->setPosition(x, y);
        parent->addChild(r, 2, std::to_string(i));
        y -= scaled(24);
    }
}

void QuarterLengthRadios::select(int option) {
    // Out-of-range values go to the nearest end: -1 selects radio 0 and 7 selects radio 3.
    option = std::clamp(option, 0, kQuarterLengthOptions - 1);
    for (int i = 0; i < kQuarterLengthOptions; ++i)
        if (radios_[i]) radios_[i]->setSelected(i == option);
}

int QuarterLengthRadios::option(kv::Ref* sender) {
    const int n = buttonNumber(sender);
    return validQuarterLengthOption(n) ? n : -1;
}

void QuarterLengthRadios::clear() {
    for (KvoButtonAndLabel*& r : radios_) r = nullptr;
}
