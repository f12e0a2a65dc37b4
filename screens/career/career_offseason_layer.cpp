/*
 * A question opened here hands its tap to the subclass's handler, which reads it through
 * takeAnswer; a column switch rebuilds the list through the subclass's addContent.
 */
#include "screens/career/career_offseason_layer.h"

#include "ui/device.h"
#include "ui/flex_dialog.h"
#include "ui/flex_dialog_config.h"

CareerOffseasonLayer::CareerOffseasonLayer() {
    bannerHeight = scaled(40);
}

void CareerOffseasonLayer::setIncludeOptions() {
    KvoScrollLayer::setIncludeOptions();
    // Set after the base's options so they cannot overwrite it.
    includeTabBar = 1;
}

void CareerOffseasonLayer::askToAdvance(const std::string& title, const std::string& body,
                                        std::vector<std::string> options,
                                        kv::Control::Handler handler) {
    DialogConfig_s c = confirmationConfig(title, body, std::move(options), handler, 326, true);
    openDialog(c);
}

int CareerOffseasonLayer::takeAnswer(kv::Ref* sender) {
    // Read before closing, since the button belongs to the dialog.
    const int n = buttonNumber(sender);
    closeCurrentDialog();
    return n;
}

void CareerOffseasonLayer::switchColumns(bool& other_set) {
    other_set = !other_set;
    // Must precede addContent, which builds the list again.
    saveScrollPosition();
    addContent();
}
