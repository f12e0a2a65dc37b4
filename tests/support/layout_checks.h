// Checks of what a person sees on a built screen: every text drawn at a
// readable size, and every button of a dialog on the screen.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "ui/label_fit.h"
#include "ui/touch_layer.h"

namespace kvtest {

/// The shown labels of the running scene (also those scrolled out of their
/// list) drawn smaller than the readable line height, one line each.
inline std::vector<std::string> unreadableLabels() {
    std::vector<std::string> out;
    std::function<void(const kv::Node*)> walk = [&](const kv::Node* n) {
        if (!n->isVisible()) return;
        if (auto* l = dynamic_cast<const kv::Label*>(n)) {
            const std::string& t = l->getString();
            const float h = drawnLineHeight(l);
            if (t.find_first_not_of(" \n") != std::string::npos &&
                h < minimumLineHeight() - 0.01f) {
                std::ostringstream s;
                s << "\"" << t << "\" drawn " << h << " high";
                out.push_back(s.str());
            }
        }
        for (const kv::Node* c : n->getChildren()) walk(c);
    };
    if (kv::Scene* s = kv::Director::getInstance()->getRunningScene()) walk(s);
    return out;
}

/// The buttons of every dialog shown in the running scene that a person
/// could not press (cut by the screen's edge, covered), with the reason.
inline std::vector<std::string> unreachableDialogButtons(const kv::Probe& probe) {
    std::vector<std::string> out;
    std::function<void(const kv::Node*, bool)> walk = [&](const kv::Node* n, bool in_dialog) {
        if (!n->isVisible()) return;
        in_dialog = in_dialog || dynamic_cast<const DialogLayer*>(n);
        const bool button =
            dynamic_cast<const kv::Control*>(n) || dynamic_cast<const kv::WidgetButton*>(n);
        if (in_dialog && button) {
            kv::Vec2 at;
            const std::string why = probe.whyNotTappable(n, at);
            if (!why.empty() && why != "scrolled out of its list")
                out.push_back("\"" + n->displayedText() + "\": " + why);
            return;
        }
        for (const kv::Node* c : n->getChildren()) walk(c, in_dialog);
    };
    if (kv::Scene* s = kv::Director::getInstance()->getRunningScene()) walk(s, false);
    return out;
}

}  // namespace kvtest
