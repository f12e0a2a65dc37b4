#include "engine/probe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/control.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/view.h"
#include "engine/widget_button.h"

namespace kv {

int Probe::framesFor(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * 60.0)));
}

void Probe::runFrames(int frames) {
    Director* d = Director::getInstance();
    for (int i = 0; i < frames && !d->isEnding(); ++i) d->stepFrame(kFrameSeconds);
}

void Probe::runSeconds(double seconds) {
    runFrames(framesFor(seconds));
}

Node* Probe::find(const std::string& path) const {
    return findNodeByPath(Director::getInstance()->getRunningScene(), path);
}

static bool shown(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

static bool is_button(const Node* n) {
    return dynamic_cast<const Control*>(n) != nullptr ||
           dynamic_cast<const WidgetButton*>(n) != nullptr;
}

static bool has_label_text(const Node* n, const std::string& text) {
    if (n->displayedText() == text) return true;
    for (const Node* c : n->getChildren()) {
        if (is_button(c)) continue;  // a button inside a button speaks for itself
        if (c->isVisible() && has_label_text(c, text)) return true;
    }
    return false;
}

static void walk(const Node* n, const std::function<void(const Node*)>& fn) {
    const std::vector<Node*>& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) walk(kids[i], fn);
    fn(n);
    for (; i < kids.size(); ++i) walk(kids[i], fn);
}

Node* Probe::findByText(const std::string& text) const {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    const Node* button = nullptr;
    const Node* label = nullptr;
    walk(scene, [&](const Node* n) {
        if (!shown(n)) return;
        if (is_button(n) && has_label_text(n, text)) button = n;  // the last drawn wins
        if (!is_button(n) && n->displayedText() == text) label = n;
    });
    return const_cast<Node*>(button ? button : label);
}

// The rectangle a tap on the node aims at: its own box, or for a widget
// without a size of its own (a radio button around its label), which is hit
// through its direct children, the box around those.
static Rect target_rect(const Node* node) {
    Rect r = node->getWorldBoundingBox();
    if (r.size.width > 0 && r.size.height > 0) return r;
    bool any = false;
    for (const Node* c : node->getChildren()) {
        if (!c->isVisible()) continue;
        Rect b = c->getWorldBoundingBox();
        if (b.size.width <= 0 || b.size.height <= 0) continue;
        if (any) {
            float x0 = std::min(r.getMinX(), b.getMinX()), y0 = std::min(r.getMinY(), b.getMinY());
            float x1 = std::max(r.getMaxX(), b.getMaxX()), y1 = std::max(r.getMaxY(), b.getMaxY());
            b = Rect(x0, y0, x1 - x0, y1 - y0);
        }
        r = b;
        any = true;
    }
    return r;
}

static bool is_ancestor(const Node* a, const Node* n) {
    for (; n; n = n->getParent())
        if (n == a) return true;
    return false;
}

static bool inside_clips(const Node* n, const Vec2& at) {
    for (const Node* p = n->getParent(); p; p = p->getParent()) {
        Rect clip;
        if (p->getClippingRect(clip) && !clip.containsPoint(at)) return false;
    }
    return true;
}

/// Opacity from which a panel drawn over a node hides it.
static constexpr uint8_t kCoverOpacity = 200;

// A panel or a coloured layer drawn over the point hides what lies beneath
// from a person's eye; a dimming layer (the touch layer's 120) does not, nor
// does a picture, which may be a transparent icon on a button.
static const Node* cover_at(const Node* target, const Vec2& at) {
    const Node* cover = nullptr;
    bool after = false;
    walk(Director::getInstance()->getRunningScene(), [&](const Node* n) {
        if (n == target) {
            after = true;
            return;
        }
        if (!after || cover || is_ancestor(target, n) || !shown(n)) return;
        if (!dynamic_cast<const Scale9Sprite*>(n) && !dynamic_cast<const LayerColor*>(n)) return;
        if (n->getDisplayedOpacity() < kCoverOpacity) return;
        if (n->getWorldBoundingBox().containsPoint(at) && inside_clips(n, at)) cover = n;
    });
    return cover;
}

std::string Probe::whyNotTappable(const Node* node, Vec2& at) const {
    if (!node) return "no such node";
    if (!shown(node) || !node->isRunning()) return "not shown";
    const Rect whole = target_rect(node);
    if (whole.size.width <= 0 || whole.size.height <= 0) return "not on the screen";
    Rect r = whole;
    for (const Node* p = node->getParent(); p; p = p->getParent()) {
        Rect clip;
        if (p->getClippingRect(clip)) r = r.intersection(clip);
    }
    // Half of it at least must show inside the list around it; a row
    // scrolled further away is brought in first (scroll-to), as a finger would.
    if (r.size.width < whole.size.width / 2 - 0.5f || r.size.height < whole.size.height / 2 - 0.5f)
        return "scrolled out of its list";
    // And what shows must lie on the screen, all of it: a button cut by the
    // screen's edge is a layout fault, not something to press at its rim.
    Size vs = Director::getInstance()->getVisibleSize();
    Vec2 vo = Director::getInstance()->getVisibleOrigin();
    const Rect screen(vo.x - 1, vo.y - 1, vs.width + 2, vs.height + 2);
    if (r.getMinX() < screen.getMinX() || r.getMinY() < screen.getMinY() ||
        r.getMaxX() > screen.getMaxX() || r.getMaxY() > screen.getMaxY()) {
        char where[96];
        std::snprintf(where, sizeof where, "off the screen at (%.1f, %.1f, %.1f, %.1f)",
                      whole.origin.x, whole.origin.y, whole.size.width, whole.size.height);
        return where;
    }
    at = Vec2(r.getMidX(), r.getMidY());
    if (const Node* c = cover_at(node, at))
        return "covered by " + c->typeName() +
               (c->getName().empty() ? "" : " \"" + c->getName() + "\"");
    return {};
}

bool Probe::tapPoint(const Node* node, Vec2& at) const {
    return whyNotTappable(node, at).empty();
}

bool Probe::tap(Node* node) {
    error_.clear();
    Vec2 at;
    error_ = whyNotTappable(node, at);
    if (!error_.empty()) return false;
    tapAt(at);
    return true;
}

bool Probe::tap(const std::string& path) {
    Node* n = find(path);
    if (!n) {
        error_ = "no node at \"" + path + "\"";
        return false;
    }
    return tap(n);
}

bool Probe::tapText(const std::string& text) {
    Node* n = findByText(text);
    if (!n) {
        error_ = "no button reads \"" + text + "\"";
        return false;
    }
    return tap(n);
}

void Probe::tapAt(const Vec2& world) {
    Director* d = Director::getInstance();
    d->handleTouch(TouchPhase::Began, world);
    d->handleTouch(TouchPhase::Ended, world);
}

void Probe::drag(const Vec2& from, const Vec2& to, int steps) {
    Director* d = Director::getInstance();
    d->handleTouch(TouchPhase::Began, from);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        d->handleTouch(TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
    d->handleTouch(TouchPhase::Ended, to);
}

bool Probe::scrollToText(const std::string& text) {
    Node* n = findByText(text);
    if (!n) {
        error_ = "no button reads \"" + text + "\"";
        return false;
    }
    return scrollTo(n);
}

bool Probe::scrollTo(Node* node) {
    error_.clear();
    if (!node || !shown(node) || !node->isRunning()) {
        error_ = node ? "not shown" : "no such node";
        return false;
    }
    ScrollView* view = nullptr;
    for (Node* p = node->getParent(); p && !view; p = p->getParent())
        view = dynamic_cast<ScrollView*>(p);
    if (!view) {
        // Nothing to scroll: fine when it already shows whole, as a person sees it.
        Vec2 at;
        if (whyNotTappable(node, at).empty()) return true;
        error_ = "not in a scroll view";
        return false;
    }
    // Each drag moves the content by at most a third of the view, starting
    // near the view's left edge (where the lists keep their names, not
    // their buttons); the finger stops before it lifts, so the list does
    // not run on, and settles before the next look. A drag shorter than the
    // scroll view's threshold would not move it: such a step goes a little
    // further when the node still fits, else away and back.
    float per_pixel = 1.0f;
    if (View* v = Director::getInstance()->getView())
        if (v->getFrameSize().height > 0)
            per_pixel = v->getDesignResolutionSize().height / v->getFrameSize().height;
    const float shortest = 16.0f * per_pixel;
    for (int tries = 0; tries < 400; ++tries) {
        Rect clip = view->getWorldBoundingBox();
        Rect r = node->getWorldBoundingBox();
        const float slack = clip.size.height - r.size.height;
        const float margin = std::clamp(slack / 2, 0.0f, clip.size.height / 10);
        float dy = 0;
        if (slack <= 0) {
            if (std::fabs(clip.getMaxY() - r.getMaxY()) >= 0.5f)
                dy = clip.getMaxY() - r.getMaxY();  // taller than the view: its top at the top
        } else if (r.getMinY() < clip.getMinY()) {
            dy = clip.getMinY() - r.getMinY() + margin;
        } else if (r.getMaxY() > clip.getMaxY()) {
            dy = clip.getMaxY() - r.getMaxY() - margin;
        }
        if (dy == 0) return true;
        const float most = clip.size.height / 3;
        dy = std::clamp(dy, -most, most);
        if (std::fabs(dy) < shortest) {
            const float sign = dy > 0 ? 1.0f : -1.0f;
            dy = slack - std::fabs(dy) >= shortest ? sign * shortest : -sign * 2 * shortest;
        }
        const Vec2 from(clip.getMinX() + clip.size.width * 0.1f, clip.getMidY() - dy / 2);
        const float before = view->getContentOffset().y;
        Director* d = Director::getInstance();
        d->handleTouch(TouchPhase::Began, from);
        for (int i = 1; i <= 8; ++i)
            d->handleTouch(TouchPhase::Moved, from + Vec2(0, dy * float(i) / 8.0f));
        d->handleTouch(TouchPhase::Moved, from + Vec2(0, dy));
        d->handleTouch(TouchPhase::Ended, from + Vec2(0, dy));
        runFrames(20);
        if (std::fabs(view->getContentOffset().y - before) < 0.5f) {
            // At the end of the list: as far as it goes.
            Rect now = node->getWorldBoundingBox();
            if (now.getMinY() >= clip.getMinY() - 0.5f && now.getMaxY() <= clip.getMaxY() + 0.5f)
                return true;
            error_ = "the list does not scroll that far";
            return false;
        }
    }
    error_ = "the list did not come to rest";
    return false;
}

bool Probe::type(Node* node, const std::string& text, bool press_return) {
    auto* box = dynamic_cast<EditBox*>(node);
    if (!box) {
        error_ = "not an edit box";
        return false;
    }
    if (!tap(box)) return false;
    if (!box->isEditing()) {
        error_ = "the edit box did not start editing";
        return false;
    }
    Director::getInstance()->handleTextInput(text);
    if (press_return) {
        Director::getInstance()->handleKey(KeyCode::Return, true);
        Director::getInstance()->handleKey(KeyCode::Return, false);
    }
    return true;
}

void Probe::pressKey(KeyCode key) {
    Director::getInstance()->handleKey(key, true);
    Director::getInstance()->handleKey(key, false);
}

std::vector<std::string> Probe::labels() const {
    std::vector<std::string> out;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return out;
    walk(scene, [&](const Node* n) {
        if (!shown(n)) return;
        if (dynamic_cast<const Label*>(n) || dynamic_cast<const EditBox*>(n))
            out.push_back(n->displayedText());
    });
    return out;
}

static std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

static void dump_node(const Node* n, int depth, std::string& out) {
    Rect r = n->getWorldBoundingBox();
    char geo[160];
    std::snprintf(geo, sizeof geo, " rect=(%.1f,%.1f,%.1f,%.1f) visible=%d opacity=%d", r.origin.x,
                  r.origin.y, r.size.width, r.size.height, n->isVisible() ? 1 : 0,
                  int(n->getOpacity()));
    out += std::string(size_t(depth) * 2, ' ') + n->typeName() + " " + quoted(n->getName()) +
           " z=" + std::to_string(n->getLocalZOrder());
    std::string text = n->displayedText();
    if (!text.empty()) out += " text=" + quoted(text);
    out += geo;
    out += "\n";
    for (const Node* c : n->getChildren()) dump_node(c, depth + 1, out);
}

std::string Probe::dump(const Node* root) {
    std::string out;
    if (root) dump_node(root, 0, out);
    return out;
}

std::string Probe::dump() const {
    return dump(Director::getInstance()->getRunningScene());
}

bool Probe::savePng(const std::string& path) {
    if (!Director::getInstance()->saveScreenshot(path)) {
        error_ = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace kv
