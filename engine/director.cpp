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

void Director::stepFrame(float dt) {
    assertMainThread("Director::stepFrame");
    // Whatever ran may have changed the screen: the next frame is drawn.
    bool changed = next_ || actions_->hasActiveActions();
    applyPendingScene();
    lastDt_ = dt;
    totalTime_ += dt;
    actions_->update(dt);
    if (scheduler_->update(dt)) changed = true;
    if (next_) changed = true;
    applyPendingScene();
    if (changed) redraw_ = true;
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
    redraw_ = false;
    if (!view_ || !view_->sdlRenderer()) return;
    Renderer r(view_->sdlRenderer(), view_->getFrameSize(), view_->getDesignResolutionSize());
    r.clear(Color4B(0, 0, 0, 255));
    if (running_) running_->visit(r, AffineTransform::IDENTITY, DrawState());
    view_->present();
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
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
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
