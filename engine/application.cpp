#include "engine/application.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/main_thread.h"

namespace kv {

static Application* g_app = nullptr;

Application::Application() {
    g_app = this;
}

Application::~Application() {
    if (g_app == this) g_app = nullptr;
}

Application* Application::getInstance() {
    return g_app;
}

static KeyCode key_from_sdl(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_SPACE:
            return KeyCode::Space;
        default:
            return KeyCode::Other;
    }
}

// Window coordinates to world design units (the window may have more pixels
// than points on a dense screen).
static Vec2 to_world(int x, int y) {
    Director* d = Director::getInstance();
    View* v = d->getView();
    if (!v) return {float(x), float(y)};
    float sx = 1, sy = 1;
    if (auto* w = dynamic_cast<WindowView*>(v)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w->sdlWindow(), &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = v->getFrameSize().width / float(ww);
            sy = v->getFrameSize().height / float(wh);
        }
    }
    return v->pixelToWorld(float(x) * sx, float(y) * sy);
}

void Application::handleEvent(const SDL_Event& e) {
    Director* d = Director::getInstance();
    switch (e.type) {
        case SDL_QUIT:
            d->end();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                    d->setNeedsRedraw();  // the window shows what it held before, or nothing
                    break;
                default:
                    break;
            }
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
                background_ = true;
                applicationDidEnterBackground();
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                        e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                       background_) {
                background_ = false;
                applicationWillEnterForeground();
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                d->end();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            d->setNeedsRedraw();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                d->setNeedsRedraw();
                mouseDown_ = true;
                d->handleTouch(TouchPhase::Began, to_world(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // A pointer passing over the window without a press changes nothing.
            if (mouseDown_) {
                d->setNeedsRedraw();
                d->handleTouch(TouchPhase::Moved, to_world(e.motion.x, e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                d->setNeedsRedraw();
                mouseDown_ = false;
                d->handleTouch(TouchPhase::Ended, to_world(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN:
            d->setNeedsRedraw();
            if (!e.key.repeat || key_from_sdl(e.key.keysym.sym) == KeyCode::Backspace)
                d->handleKey(key_from_sdl(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            d->setNeedsRedraw();
            d->handleKey(key_from_sdl(e.key.keysym.sym), false);
            break;
        case SDL_TEXTINPUT:
            d->setNeedsRedraw();
            d->handleTextInput(e.text.text);
            break;
        default:
            break;
    }
}

int Application::run() {
    Director* d = Director::getInstance();
    setMainThread();
    if (!applicationDidFinishLaunching()) return 1;
    if (!d->getView()) return 1;
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    while (!d->isEnding()) {
        SDL_Event e;
        if (!d->isAnimating()) {
            // In the background: no frames, just wait for the window to return.
            if (SDL_WaitEventTimeout(&e, 100)) handleEvent(e);
            while (SDL_PollEvent(&e)) handleEvent(e);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        double until_change = d->secondsUntilChange();
        if (until_change > 0) {
            // At rest: nothing on the screen moves and nothing is due, so the
            // window sleeps until input arrives or the next timer is due
            // instead of drawing the same picture again. A second at most, so
            // that a quit raised outside the event queue's own wake-ups is
            // seen soon whatever the platform.
            int wait_ms = static_cast<int>(std::ceil(std::min(until_change, 1.0) * 1000));
            bool got = SDL_WaitEventTimeout(&e, wait_ms) == 1;
            // The time spent at rest reaches the timers before the input is
            // handled: an animation a tap starts begins at its first frame
            // instead of jumping by the length of the rest. Nothing else
            // runs at rest, so the step cannot jump anything ahead.
            uint64_t woke = SDL_GetPerformanceCounter();
            d->stepFrame(static_cast<float>(double(woke - last) / double(freq)));
            last = woke;
            if (got) handleEvent(e);
            while (SDL_PollEvent(&e)) handleEvent(e);
            continue;
        }
        while (SDL_PollEvent(&e)) handleEvent(e);
        if (d->isEnding()) break;
        uint64_t now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / double(freq);
        last = now;
        // A stall (a debugger, a slow disk) is not allowed to jump the game ahead.
        d->stepFrame(static_cast<float>(std::clamp(dt, 0.0, 0.25)));
        d->drawScene();
        double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
        double wait = d->getAnimationInterval() - spent;
        if (wait > 0.001) SDL_Delay(static_cast<uint32_t>(wait * 1000));
    }
    return 0;
}

}  // namespace kv
