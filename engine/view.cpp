#include "engine/view.h"

#include <SDL.h>

#include "engine/director.h"
#include "engine/texture.h"

namespace kv {

View::~View() = default;

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width <= 0 || height <= 0) return;
    design_ = Size(width, height);
    designSet_ = true;
}

Size View::getDesignResolutionSize() const {
    return designSet_ ? design_ : frame_;
}

Vec2 View::pixelToWorld(float px, float py) const {
    Size d = getDesignResolutionSize();
    if (frame_.width <= 0 || frame_.height <= 0) return {px, py};
    return {px * d.width / frame_.width, d.height - py * d.height / frame_.height};
}

SDL_Surface* View::readPixels() const {
    SDL_Renderer* r = sdlRenderer();
    if (!r) return nullptr;
    int w = static_cast<int>(frame_.width), h = static_cast<int>(frame_.height);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_RenderSetClipRect(r, nullptr);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

std::string View::rendererName() const {
    SDL_RendererInfo info;
    if (!sdlRenderer() || SDL_GetRendererInfo(sdlRenderer(), &info) != 0) return {};
    return info.name ? info.name : "";
}

HeadlessView* HeadlessView::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    bumpRendererGeneration();
    auto* v = new HeadlessView();
    v->surface_ = s;
    v->renderer_ = r;
    v->frame_ = Size(static_cast<float>(width), static_cast<float>(height));
    return keepCreated(v);
}

HeadlessView::~HeadlessView() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    bumpRendererGeneration();
}

WindowView* WindowView::create(const std::string& title, int width, int height,
                               const SurfaceAttributes& a, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, SDL_WINDOW_SHOWN);
    if (!w) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A software renderer draws into the window's own surface. SDL would
    // show that surface through an OpenGL texture where it can, uploading
    // and drawing the whole window at every frame (under a software OpenGL,
    // most of a core for a still screen); the system's own image of the
    // window costs next to nothing. Where the system has none, SDL's
    // default is taken.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r =
        SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        if (error) *error = SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    bumpRendererGeneration();
    auto* v = new WindowView();
    v->window_ = w;
    v->renderer_ = r;
    SDL_RendererInfo info;
    v->software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int pw = width, ph = height;
    SDL_GetRendererOutputSize(r, &pw, &ph);
    v->frame_ = Size(static_cast<float>(pw), static_cast<float>(ph));
    // A hardware renderer's buffers hold nothing once shown: the frame is
    // kept in a picture of the window's size instead.
    if (!v->software_ && SDL_RenderTargetSupported(r)) {
        v->kept_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
        if (v->kept_) SDL_SetTextureBlendMode(v->kept_, SDL_BLENDMODE_NONE);
    }
    return keepCreated(v);
}

WindowView::~WindowView() {
    if (kept_) SDL_DestroyTexture(kept_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    bumpRendererGeneration();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowView::beginFrame() {
    if (kept_) SDL_SetRenderTarget(renderer_, kept_);
}

void WindowView::present(const std::vector<Rect>* changed) {
    // A software renderer draws straight into the window's own image: only
    // the rectangles drawn anew are sent to the screen.
    if (software_ && changed) {
        std::vector<SDL_Rect> rects;
        rects.reserve(changed->size());
        for (const Rect& c : *changed)
            rects.push_back({static_cast<int>(c.origin.x), static_cast<int>(c.origin.y),
                             static_cast<int>(c.size.width), static_cast<int>(c.size.height)});
        SDL_RenderFlush(renderer_);
        if (rects.empty() || SDL_UpdateWindowSurfaceRects(window_, rects.data(),
                                                          static_cast<int>(rects.size())) == 0)
            return;
    }
    if (kept_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

uint32_t WindowView::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void showErrorMessage(const std::string& title, const std::string& message) {
    auto* w = dynamic_cast<WindowView*>(Director::getInstance()->getView());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                             w ? w->sdlWindow() : nullptr);
}

}  // namespace kv
