#include "engine/application.h"

#include <SDL.h>

#include <algorithm>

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
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                d->handleTouch(TouchPhase::Began, to_world(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) d->handleTouch(TouchPhase::Moved, to_world(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                d->handleTouch(TouchPhase::Ended, to_world(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat || key_from_sdl(e.key.keysym.sym) == KeyCode::Backspace)
                d->handleKey(key_from_sdl(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            d->handleKey(key_from_sdl(e.key.keysym.sym), false);
            break;
        case SDL_TEXTINPUT:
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
