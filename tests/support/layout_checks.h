// Checks of what a person sees on a built screen: every text drawn at a
// readable size, and every button of a dialog on the screen.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "ui/device.h"
#include "ui/fonts.h"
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

/// What a person sees of a text or a graphic on the built screen.
struct ShownNode {
    const kv::Node* node;
    const kv::Label* label;  ///< null for a graphic
    kv::Rect whole;          ///< its ink (a label) or its box (a graphic), world space
    kv::Rect seen;           ///< what the lists around it let show
    const kv::Node* button;  ///< the button it belongs to, if any
    const DialogLayer* dialog;
    /// The layer over the screen it is drawn on (a dialog, a pop-up list's
    /// dimming layer, a diagram menu), null for the screen itself.
    const kv::Node* layer;
    const kv::Node* list;         ///< the scroll view it moves with, if any
    std::vector<kv::Rect> lines;  ///< a label's ink line by line, world space
};

inline bool emptyRect(const kv::Rect& r) {
    return r.size.width <= 0.5f || r.size.height <= 0.5f;
}
/// True when `inner` lies in `outer`, `slack` allowed at each edge.
inline bool rectWithin(const kv::Rect& inner, const kv::Rect& outer, float slack) {
    return inner.getMinX() >= outer.getMinX() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}
inline kv::Rect grownRect(const kv::Rect& r, float by) {
    return kv::Rect(r.origin.x - by, r.origin.y - by, r.size.width + 2 * by,
                    r.size.height + 2 * by);
}
inline std::string rectText(const kv::Rect& r) {
    char b[96];
    std::snprintf(b, sizeof b, "(%.0f, %.0f, %.0f x %.0f)", r.origin.x, r.origin.y, r.size.width,
                  r.size.height);
    return b;
}

/// A text for a message: its first line, quoted, at most 48 letters.
inline std::string quotedText(const std::string& text) {
    std::string t = text.substr(0, text.find('\n'));
    if (t.size() > 48)
        t = t.substr(0, 45) + "...";
    else if (t.size() < text.size())
        t += "...";
    return "\"" + t + "\"";
}

/// The dialog added last to `screen`, the one shown on top; null when none.
inline DialogLayer* topDialogOn(const kv::Node* screen) {
    DialogLayer* top = nullptr;
    if (screen)
        for (kv::Node* n : screen->getChildren())
            if (auto* d = dynamic_cast<DialogLayer*>(n)) top = d;
    return top;
}

/// The part of a sprite's box its picture does not leave transparent,
/// world space; its whole box for any other graphic.
inline kv::Rect paintedBox(const kv::Node* n) {
    const kv::Rect box = n->getWorldBoundingBox();
    const auto* sprite = dynamic_cast<const kv::Sprite*>(n);
    SDL_Surface* sf = sprite && sprite->getTexture() ? sprite->getTexture()->surface() : nullptr;
    const kv::Rect px = sprite ? sprite->getTextureRect() : kv::Rect();
    if (!sf || px.size.width < 1 || px.size.height < 1 || SDL_LockSurface(sf) != 0) return box;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (int y = int(px.getMinY()); y < int(px.getMaxY()) && y < sf->h; ++y)
        for (int x = int(px.getMinX()); x < int(px.getMaxX()) && x < sf->w; ++x) {
            uint32_t v = 0;
            std::memcpy(&v, static_cast<const uint8_t*>(sf->pixels) + y * sf->pitch + x * 4, 4);
            uint8_t r, g, b, a;
            SDL_GetRGBA(v, sf->format, &r, &g, &b, &a);
            if (a < 128) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
        }
    SDL_UnlockSurface(sf);
    if (x1 < 0) return {};
    const kv::Size cs = n->getContentSize();
    float fx0 = (x0 - px.getMinX()) / px.size.width, fx1 = (x1 - px.getMinX()) / px.size.width;
    float fy0 = (y0 - px.getMinY()) / px.size.height, fy1 = (y1 - px.getMinY()) / px.size.height;
    if (sprite->isFlippedX()) std::tie(fx0, fx1) = std::pair(1 - fx1, 1 - fx0);
    if (!sprite->isFlippedY()) std::tie(fy0, fy1) = std::pair(1 - fy1, 1 - fy0);  // y up
    const kv::Rect local(fx0 * cs.width, fy0 * cs.height, (fx1 - fx0) * cs.width,
                         (fy1 - fy0) * cs.height);
    return n->getNodeToWorldTransform().applyToRect(local);
}

/// Whether `n` is a layer laid over the screen: a dialog, the dimming
/// layer of pop-up lists, or a call screen's diagram menu.
inline bool overLayer(const kv::Node* n) {
    return dynamic_cast<const TouchLayer*>(n) || n->getName() == "playerMenu";
}

/// Every shown label and graphic of the running scene in drawing order,
/// leaving out what an opaque panel drawn later hides.
inline std::vector<ShownNode> shownNodes() {
    std::vector<ShownNode> all;
    std::vector<std::pair<size_t, const kv::Node*>> covers;  // drawn after all[first - 1]
    std::function<void(const kv::Node*, kv::Rect, const kv::Node*, const DialogLayer*,
                       const kv::Node*, const kv::Node*)>
        walk = [&](const kv::Node* n, kv::Rect clip, const kv::Node* button,
                   const DialogLayer* dialog, const kv::Node* layer, const kv::Node* list) {
            if (!n->isVisible()) return;
            if (auto* d = dynamic_cast<const DialogLayer*>(n)) dialog = d;
            if (overLayer(n)) layer = n;
            auto self = [&] {
                if (n->getDisplayedOpacity() == 0) return;  // its children may still show
                const auto* l = dynamic_cast<const kv::Label*>(n);
                const bool graphic =
                    dynamic_cast<const kv::Sprite*>(n) || dynamic_cast<const kv::Scale9Sprite*>(n);
                if (l && l->getString().find_first_not_of(" \n") != std::string::npos) {
                    const kv::Rect ink = n->getNodeToWorldTransform().applyToRect(l->inkRect());
                    std::vector<kv::Rect> lines;
                    for (const kv::Rect& r : l->inkLineRects())
                        lines.push_back(
                            n->getNodeToWorldTransform().applyToRect(r).intersection(clip));
                    all.push_back(
                        {n, l, ink, ink.intersection(clip), button, dialog, layer, list, lines});
                } else if (graphic) {
                    const kv::Rect box = paintedBox(n);
                    all.push_back(
                        {n, nullptr, box, box.intersection(clip), button, dialog, layer, list, {}});
                }
                const auto* sprite = dynamic_cast<const kv::Sprite*>(n);
                if ((dynamic_cast<const kv::Scale9Sprite*>(n) ||
                     dynamic_cast<const kv::LayerColor*>(n) ||
                     (sprite && sprite->getTexture() && sprite->getTexture()->isOpaque())) &&
                    n->getDisplayedOpacity() >= 200)
                    covers.push_back({all.size(), n});
            };
            kv::Rect own;
            if (n->getClippingRect(own)) clip = clip.intersection(own);
            if (dynamic_cast<const kv::ScrollView*>(n)) list = n;
            if (dynamic_cast<const kv::Control*>(n) || dynamic_cast<const kv::WidgetButton*>(n))
                button = n;
            const std::vector<kv::Node*>& kids = n->getChildren();
            size_t i = 0;
            for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
                walk(kids[i], clip, button, dialog, layer, list);
            self();
            for (; i < kids.size(); ++i) walk(kids[i], clip, button, dialog, layer, list);
        };
    kv::Scene* scene = kv::Director::getInstance()->getRunningScene();
    if (!scene) return all;
    walk(scene, kv::Rect(-1e6f, -1e6f, 2e6f, 2e6f), nullptr, nullptr, nullptr, nullptr);
    std::vector<ShownNode> shown;
    for (size_t i = 0; i < all.size(); ++i) {
        bool hidden = false;
        for (auto [after, c] : covers) {
            if (after <= i) continue;
            bool mine = false;
            for (const kv::Node* p = all[i].node; p && !mine; p = p->getParent()) mine = p == c;
            if (!mine && rectWithin(all[i].seen, c->getWorldBoundingBox(), 0)) hidden = true;
        }
        if (!hidden) shown.push_back(all[i]);
    }
    return shown;
}

/// The shown texts a person cannot read whole: shortened to fit, cut by
/// the edge of their list, their button, their dialog or the screen, run
/// into another text, or drawn over a graphic that is not their backdrop
/// (an icon beside them, the next button). One line each.
/// `over_pictures` false leaves out texts drawn over pictures (the field of
/// a play being shown, its men running over the end zone's name).
/// `picture_gap` is the room a text keeps from a picture beside it, 2 points
/// unless a screen lays its texts closer on purpose.
inline std::vector<std::string> unfitLabels(bool over_pictures = true, float picture_gap = -1) {
    std::vector<std::string> out;
    const std::vector<ShownNode> all = shownNodes();
    const kv::Size vs = kv::Director::getInstance()->getVisibleSize();
    const kv::Vec2 vo = kv::Director::getInstance()->getVisibleOrigin();
    const kv::Rect screen(vo.x, vo.y, vs.width, vs.height);
    const float gap = scaled(2);
    const float beside_gap = picture_gap < 0 ? gap : picture_gap;
    auto quoted = [](const ShownNode& s) { return quotedText(s.label->getString()); };
    for (size_t i = 0; i < all.size(); ++i) {
        const ShownNode& a = all[i];
        if (!a.label || emptyRect(a.seen) || emptyRect(a.seen.intersection(screen))) continue;
        if (!a.label->shortenedFrom().empty())
            out.push_back(quoted(a) + " is cut from " + quotedText(a.label->shortenedFrom()));
        if (a.seen.size.width < a.whole.size.width - 0.5f)
            out.push_back(quoted(a) + " is cut by the edge of its list");
        if (!rectWithin(a.seen, screen, 0))
            out.push_back(quoted(a) + " runs past the screen's edge at " + rectText(a.whole));
        const kv::Rect button = a.button ? a.button->getWorldBoundingBox() : kv::Rect();
        if (!emptyRect(button) && !rectWithin(a.seen, button, scaled(1)))
            out.push_back(quoted(a) + " runs past its button " +
                          rectText(a.button->getWorldBoundingBox()));
        if (a.dialog && a.dialog->getFramePanel() &&
            !rectWithin(a.seen, a.dialog->getFramePanel()->getWorldBoundingBox(), 0.5f))
            out.push_back(quoted(a) + " runs past its dialog");
        for (size_t j = 0; j < all.size(); ++j) {
            const ShownNode& b = all[j];
            // What a layer over the screen shows is read against that
            // layer alone: the screen below only shows through it.
            if (j == i || emptyRect(b.seen) || b.layer != a.layer || b.list != a.list) continue;
            if (b.label) {
                if (j < i) continue;
                // Side by side they keep a gap; one over the other, lines
                // may sit close as long as letters do not reach into them.
                bool into = false;
                for (const kv::Rect& p : a.lines)
                    for (const kv::Rect& q : b.lines) {
                        const kv::Rect both = p.intersection(q);
                        const float lower = std::min(p.size.height, q.size.height);
                        into = into ||
                               (p.getMaxX() + gap > q.getMinX() &&
                                q.getMaxX() + gap > p.getMinX() && both.size.height > lower / 4);
                    }
                if (into) out.push_back(quoted(a) + " runs into " + quoted(b));
                continue;
            }
            // The graphics beside it on its button or its row (an icon, a
            // column's rule) keep clear of it, unless one is its backdrop
            // (holding it whole) or the badge it is written on.
            const bool beside =
                (b.button && b.button == a.button && b.node->getName() == "graphic") ||
                b.node->getParent() == a.node->getParent();
            if (!over_pictures || !beside || dynamic_cast<const kv::Sprite*>(a.node->getParent()))
                continue;
            // Beside it a gap; above or below (a tab's icon over its
            // caption) only letters on the picture count.
            const kv::Rect near(a.seen.origin.x - beside_gap, a.seen.origin.y,
                                a.seen.size.width + 2 * beside_gap, a.seen.size.height);
            const kv::Rect box = b.node->getWorldBoundingBox();
            if (emptyRect(near.intersection(b.seen)) || rectWithin(a.whole, box, 0.5f) ||
                box.containsPoint(kv::Vec2(a.whole.getMidX(), a.whole.getMidY())))
                continue;
            out.push_back(quoted(a) + " is over the " + b.node->typeName() +
                          (b.node->getName().empty() ? "" : " \"" + b.node->getName() + "\"") +
                          " at " + rectText(b.whole));
        }
    }
    return out;
}

/// The shown texts drawn much smaller than the texts they are read with: a
/// text shrunk below `ratio` of its font's own size while a text in the
/// same font near it (the lines above and below it in its panel, the
/// headers over a table's values, a list beside a panel, within two lines'
/// height) is drawn at least 1 / `ratio` taller. A neighbour drawn larger
/// than the font's own size (a title, a banner) counts at that size only,
/// and texts in the large font (titles, scores, the clock) are left out,
/// so what a screen sets apart on purpose is no fault; a text at its font's
/// own size or larger is never one. What a layer over the screen shows is
/// read against that layer alone. `kept` names the texts whose size is
/// fixed on purpose. One line each.
inline std::vector<std::string> smallAmongTheirNeighbours(
    const std::function<bool(const kv::Label*)>& kept = {}, float ratio = 0.85f) {
    std::vector<std::string> out;
    const std::vector<ShownNode> all = shownNodes();
    auto apart = [](float a0, float a1, float b0, float b1) {
        return std::max(0.0f, std::max(a0, b0) - std::min(a1, b1));
    };
    // Body texts: in the small font, not a badge written on a picture (a
    // man's position on the diagram).
    auto body = [](const ShownNode& s) {
        return s.label && !emptyRect(s.seen) && s.label->getBMFontFilePath() == smallFont &&
               !dynamic_cast<const kv::Sprite*>(s.node->getParent());
    };
    for (const ShownNode& a : all) {
        if (!body(a) || (kept && kept(a.label))) continue;
        const float own = float(a.label->font()->lineHeight());
        const float h = drawnLineHeight(a.label);
        if (h >= ratio * own) continue;
        for (const ShownNode& b : all) {
            if (!body(b) || b.node == a.node || b.layer != a.layer) continue;
            const float hb = std::min(drawnLineHeight(b.label), own);
            const float dx =
                apart(a.seen.getMinX(), a.seen.getMaxX(), b.seen.getMinX(), b.seen.getMaxX());
            const float dy =
                apart(a.seen.getMinY(), a.seen.getMaxY(), b.seen.getMinY(), b.seen.getMaxY());
            if (h >= ratio * hb || dx * dx + dy * dy > 4 * own * own) continue;
            char drawn[48];
            std::snprintf(drawn, sizeof drawn, " drawn %.0f high (%.0f%%) beside ", h,
                          100 * h / hb);
            out.push_back(quotedText(a.label->getString()) + drawn +
                          quotedText(b.label->getString()) + " at " +
                          std::to_string(int(drawnLineHeight(b.label) + 0.5f)));
            break;
        }
    }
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
