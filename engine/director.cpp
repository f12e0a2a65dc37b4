#include "engine/director.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/edit_box.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/main_thread.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/user_default.h"

namespace kv {

static Director* g_director = nullptr;

Director* Director::getInstance() {
    if (!g_director) {
        setMainThread();
        g_director = new Director();
    }
    return g_director;
}

bool Director::hasInstance() {
    return g_director != nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      events_(std::make_unique<EventDispatcher>()),
      textures_(std::make_unique<TextureCache>()) {
    // A touch anywhere but on the box being edited ends its editing.
    events_->onAnyTouchBegan = [this](const Vec2& at) {
        EditBox* box = focused_.get();
        if (!box) return;
        Vec2 p = box->convertToNodeSpace(at);
        const Size& s = box->getContentSize();
        if (!Rect(0, 0, s.width, s.height).containsPoint(p)) setFocusedEditBox(nullptr);
    };
}

Director::~Director() = default;

void Director::destroyInstance() {
    if (!g_director) return;
    Director* d = g_director;
    assertMainThread("Director::destroyInstance");
    d->focused_ = nullptr;
    if (d->running_) {
        RefPtr<Scene> old = d->running_;
        if (old->isRunning()) old->onExit();
        old->cleanup();
        d->running_.reset();
    }
    d->next_.reset();
    AutoreleasePool::instance().drain();
    d->events_->removeAllEventListeners();
    SpriteFrameCache::destroyInstance();
    BitmapFont::clearCache();
    ParticleSystem::clearDefinitionCache();
    Audio::destroyInstance();
    closeEditBoxFonts();
    UserDefault::destroyInstance();
    AutoreleasePool::instance().drain();
    d->textures_->removeAllTextures();
    d->view_.reset();
    AutoreleasePool::instance().drain();
    FileUtils::destroyInstance();
    g_director = nullptr;
    delete d;
}

void Director::setView(View* view) {
    assertMainThread("Director::setView");
    view_ = view;
    redraw_ = wholeFrame_ = true;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size();
}
Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    assertMainThread("Director::replaceScene");
    if (!scene) return;
    next_ = scene;
}

void Director::applyPendingScene() {
    // Each round takes the pending scene out first, so that an exit or enter
    // that asks for yet another scene is honoured at the next boundary.
    if (!next_) return;
    RefPtr<Scene> incoming = next_;
    next_.reset();
    if (incoming.get() == running_.get()) return;
    RefPtr<Scene> old = running_;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    if (EditBox* box = focused_.get())
        if (box->getScene() == old.get()) setFocusedEditBox(nullptr);
    running_ = incoming;
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Director::stopAnimation() {
    animating_ = false;
}
void Director::startAnimation() {
    animating_ = true;
}
void Director::end() {
    ending_ = true;
}

namespace {

Rect union_of(const Rect& a, const Rect& b) {
    if (a.size.width <= 0 || a.size.height <= 0) return b;
    if (b.size.width <= 0 || b.size.height <= 0) return a;
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    const float x1 = std::max(a.getMaxX(), b.getMaxX()), y1 = std::max(a.getMaxY(), b.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// The world area a node and everything below it draw on, shown or not;
// false when one of them draws outside its own rectangle.
bool drawn_area(const Node* n, Rect& area) {
    if (!n->drawsWithinBounds()) return false;
    area = union_of(area, n->getWorldBoundingBox());
    for (const Node* c : n->getChildren())
        if (!drawn_area(c, area)) return false;
    return true;
}

// The areas of nodes, one each (empty for a node off the stage).
bool drawn_areas(const std::vector<RefPtr<Node>>& nodes, std::vector<Rect>& areas) {
    areas.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]->isRunning() && !drawn_area(nodes[i].get(), areas[i])) return false;
    return true;
}

// Every draw is checked against each area: beyond this many, the two whose
// joining adds the least area are drawn as one.
constexpr size_t kMostAreas = 32;

float area_of(const Rect& r) {
    return r.size.width * r.size.height;
}

// Adds an area to the list of changed ones; areas that overlap become one,
// so no pixel is drawn twice.
void add_area(std::vector<Rect>& list, Rect r) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    for (size_t i = 0; i < list.size();) {
        if (list[i].intersectsRect(r)) {
            r = union_of(r, list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    list.push_back(r);
    if (list.size() <= kMostAreas) return;
    size_t bi = 0, bj = 1;
    float least = -1;
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j) {
            const float added =
                area_of(union_of(list[i], list[j])) - area_of(list[i]) - area_of(list[j]);
            if (least < 0 || added < least) least = added, bi = i, bj = j;
        }
    const Rect joined = union_of(list[bi], list[bj]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(bj));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(bi));
    add_area(list, joined);
}

}  // namespace

void Director::stepFrame(float dt) {
    assertMainThread("Director::stepFrame");
    // Whatever ran may have changed the screen: the next frame is drawn.
    bool changed = next_ || actions_->hasActiveActions();
    // Where the view keeps its frame and only actions run, each on its own
    // node, the frame changes where those nodes were and are now.
    std::vector<RefPtr<Node>> targets;
    std::vector<Rect> before, after;
    bool local = !next_ && view_ && view_->keepsFrame() && actions_->activeTargets(targets) &&
                 drawn_areas(targets, before);
    applyPendingScene();
    lastDt_ = dt;
    totalTime_ += dt;
    actions_->update(dt);
    // A timer or a new scene may change anything.
    if (scheduler_->update(dt) || next_) {
        changed = true;
        local = false;
    }
    applyPendingScene();
    if (changed) {
        redraw_ = true;
        if (local && drawn_areas(targets, after)) {
            for (size_t i = 0; i < targets.size(); ++i)
                add_area(damage_, union_of(before[i], after[i]));
        } else {
            wholeFrame_ = true;
        }
    }
    AutoreleasePool::instance().drain();
    ++frames_;
}

double Director::secondsUntilChange() const {
    if (redraw_ || next_) return 0;
    if (actions_->hasActiveActions()) return 0;
    double due = scheduler_->secondsUntilDue();
    // The caret of the box being edited turns on and off every half second.
    if (focused_.get())
        due = std::min(due, std::max(0.0, (std::floor(totalTime_ * 2) + 1) / 2 - totalTime_));
    return due;
}

void Director::drawScene() {
    assertMainThread("Director::drawScene");
    const bool whole = wholeFrame_ || !view_ || !view_->keepsFrame();
    std::vector<Rect> areas;
    areas.swap(damage_);
    redraw_ = wholeFrame_ = false;
    if (!view_ || !view_->sdlRenderer()) return;
    // Nothing changed (a pulse between its fades): the frame shown stays.
    if (!whole && areas.empty()) return;
    view_->beginFrame();
    Renderer r(view_->sdlRenderer(), view_->getFrameSize(), view_->getDesignResolutionSize());
    if (whole) {
        r.clear(Color4B(0, 0, 0, 255));
        if (running_) running_->visit(r, AffineTransform::IDENTITY, DrawState());
        view_->present(nullptr);
        return;
    }
    // Two units around each area: the pixels an edge rounded outwards touches.
    for (Rect& a : areas)
        a = Rect(a.getMinX() - 2, a.getMinY() - 2, a.size.width + 4, a.size.height + 4);
    r.setAreas(areas);
    if (running_) running_->visit(r, AffineTransform::IDENTITY, DrawState());
    r.drawAreas(Color4B(0, 0, 0, 255));
    view_->present(&r.areas());
}

bool Director::saveScreenshot(const std::string& path) {
    if (!view_) return false;
    if (view_->isHeadless()) {
        drawScene();
    } else {
        // A window shows the frame already drawn; draw again without showing it.
        Renderer r(view_->sdlRenderer(), view_->getFrameSize(), view_->getDesignResolutionSize());
        r.clear(Color4B(0, 0, 0, 255));
        if (running_) running_->visit(r, AffineTransform::IDENTITY, DrawState());
    }
    SDL_Surface* s = view_->readPixels();
    if (!s) return false;
    // The picture is opaque whatever the scene left in the alpha channel.
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) px[y * s->pitch + x * 4 + 3] = 255;
    // Closed here, not by the encoder, so a write that fails only at the
    // close (a full disk) fails the picture too.
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    bool ok = out != nullptr && IMG_SavePNG_RW(s, out, 0) == 0;
    if (out != nullptr && SDL_RWclose(out) != 0) ok = false;
    SDL_FreeSurface(s);
    return ok;
}

void Director::handleTouch(TouchPhase phase, const Vec2& at) {
    events_->dispatchTouch(phase, at);
}

void Director::handleKey(KeyCode key, bool pressed) {
    if (EditBox* box = focused_.get()) {
        // While a box takes typing, keys edit it and go nowhere else.
        if (pressed) box->handleKey(key);
        return;
    }
    events_->dispatchKey(key, pressed);
}

void Director::handleTextInput(const std::string& text) {
    if (EditBox* box = focused_.get()) box->insertText(text);
}

void Director::setFocusedEditBox(EditBox* box) {
    EditBox* old = focused_.get();
    if (old == box) return;
    focused_ = box;
    if (old) old->editingEnded(false);
    if (box) {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    } else if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StopTextInput();
    }
}

}  // namespace kv
