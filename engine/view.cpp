#include "engine/view.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>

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

namespace {

// The GL_RENDERER of the OpenGL behind a renderer SDL has just made (its
// context is still the current one then); empty for a renderer of another
// kind.
std::string openGLRendererOf(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name ||
        std::string_view(info.name).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext())
        return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = get ? get(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// The renderer a window draws with, and the GL_RENDERER of its OpenGL in
// `openGL` (empty for none).
SDL_Renderer* makeWindowRenderer(SDL_Window* w, std::string& openGL) {
    auto accelerated = [&] {
        SDL_Renderer* r =
            SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        openGL = r ? openGLRendererOf(r) : std::string();
        return r;
    };
    auto software = [&] {
        openGL.clear();
        return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    };
    // A software renderer draws into the window's own surface. SDL would
    // show that surface through an OpenGL texture where it can, uploading
    // and drawing the whole window at every frame (under a software OpenGL,
    // most of a core for a still screen); the system's own image of the
    // window costs next to nothing. Where the system has none, SDL's
    // default is taken.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r = accelerated();
    // An OpenGL the processor draws (no graphics card, a virtual machine, a
    // remote display) copies and shows the whole window at every frame
    // something moves in it, several cores' worth for a pulsing icon; SDL's
    // software renderer sends only the areas that changed. Where that one
    // cannot be made, the OpenGL is taken after all.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (r && takesSoftwareRenderer(openGL, chosen ? chosen : "")) {
        SDL_DestroyRenderer(r);
        r = software();
        if (!r) r = accelerated();
    }
    if (!r) r = software();
    if (!r) {
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        r = accelerated();
        if (!r) r = software();
    }
    return r;
}

}  // namespace

bool takesSoftwareRenderer(std::string_view openGL, std::string_view chosenDriver) {
    if (!chosenDriver.empty() || openGL.empty()) return false;
    // What the OpenGLs drawn by the processor call themselves: Mesa's
    // (also under zink, "zink (llvmpipe ...)"), Windows' and macOS's.
    static constexpr std::string_view kDrawnByTheProcessor[] = {"llvmpipe",
                                                                "softpipe",
                                                                "swrast",
                                                                "software rasterizer",
                                                                "apple software renderer",
                                                                "gdi generic",
                                                                "microsoft basic render driver"};
    std::string name(openGL);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(std::begin(kDrawnByTheProcessor), std::end(kDrawnByTheProcessor),
                       [&](std::string_view k) { return name.find(k) != std::string::npos; });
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
    std::string openGL;
    SDL_Renderer* r = makeWindowRenderer(w, openGL);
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
    v->openGL_ = std::move(openGL);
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
