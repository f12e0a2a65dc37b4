#include "screens/menus/menu_widgets.h"

#include "ui/display_texts.h"
#include "ui/fonts.h"

std::string weatherBackgroundName(int precipitation) {
    if (precipitation == 0) return "background_clear.jpeg";
    if (precipitation == 3) return "background_snow.jpeg";
    return "background_rain.jpeg";
}

KvoButtonAndLabel* quarterLengthRadio(int option, kv::Ref* target, kv::Control::Handler handler) {
    kv::Label* l = kv::Label::createWithBMFont(smallFont, quarterLengthLabels[option]);
    return l ? KvoButtonAndLabel::createRadioButton(l, target, handler) : nullptr;
}
