// Where frames are drawn: a window with a hardware renderer where one exists
// and a graphics card draws it (SDL's software renderer otherwise, or the one
// SDL_RENDER_DRIVER names), or, headless, an image of the chosen size drawn
// in software. The design size is stretched over the whole frame (exact fit):
// afterwards the visible size is the design size and the origin (0, 0).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace kv {

enum class ResolutionPolicy {
    ExactFit,  ///< the design area stretched over the whole frame
};

/// Bits of the drawing surface asked for before a window is made.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class View : public Ref {
  public:
    ~View() override;
    /// The frame in pixels.
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design size, or the frame size while none is set.
    Size getDesignResolutionSize() const;
    Size getVisibleSize() const { return getDesignResolutionSize(); }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    /// World design units of a pixel position (y down, from the top left).
    Vec2 pixelToWorld(float px, float py) const;
    virtual bool isHeadless() const = 0;
    virtual SDL_Renderer* sdlRenderer() const = 0;
    /// Where the next frame is drawn is made current (a window with a
    /// hardware renderer draws into a picture of its own that it keeps).
    virtual void beginFrame() {}
    /// Shows the drawn frame (windows only): where `changed` lists pixel
    /// rectangles (y down), only those were drawn anew and the rest of the
    /// frame shown stays as it is; null for the whole frame.
    virtual void present(const std::vector<Rect>* changed) { (void)changed; }
    /// Whether the frame drawn stays in place until the next one is drawn
    /// over it, so that a frame may redraw only the area that changed. A
    /// window's software renderer keeps it; a hardware renderer keeps it in
    /// a picture of the window's size, copied to the screen at each frame.
    virtual bool keepsFrame() const { return false; }
    /// A copy of the drawn frame (RGBA); the caller frees it.
    SDL_Surface* readPixels() const;
    /// The renderer's name ("software", "opengl" ...).
    std::string rendererName() const;

  protected:
    View() = default;
    Size frame_;
    Size design_;
    bool designSet_ = false;
};

/// No window, no audio device: frames drawn in software into an image.
class HeadlessView : public View {
  public:
    static HeadlessView* create(int width, int height);
    ~HeadlessView() override;
    bool isHeadless() const override { return true; }
    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    /// The picture is kept, but a headless run draws whole frames (for its
    /// pictures) unless told to draw as a software window does.
    bool keepsFrame() const override { return keepsFrame_; }
    void setKeepsFrame(bool keeps) { keepsFrame_ = keeps; }

  private:
    bool keepsFrame_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

/// A real window.
class WindowView : public View {
  public:
    /// Null (with the reason in `error`) when no window can be opened.
    static WindowView* create(const std::string& title, int width, int height,
                              const SurfaceAttributes& attrs, std::string* error = nullptr);
    ~WindowView() override;
    bool isHeadless() const override { return false; }
    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    void beginFrame() override;
    void present(const std::vector<Rect>* changed) override;
    bool keepsFrame() const override { return software_ || kept_ != nullptr; }
    SDL_Window* sdlWindow() const { return window_; }
    uint32_t windowId() const;
    /// What the OpenGL drawing the window calls itself (its GL_RENDERER,
    /// "llvmpipe (LLVM 15.0.6, 256 bits)"); empty when no OpenGL draws it.
    const std::string& openGLRenderer() const { return openGL_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::string openGL_;
    SDL_Texture* kept_ = nullptr;  // a hardware renderer's kept frame
};

/// Whether a window given an OpenGL renderer whose GL_RENDERER reads
/// `openGL` takes SDL's software renderer instead: where that OpenGL is
/// itself drawn by the processor (Mesa's llvmpipe, softpipe or swrast, and
/// the like), which costs far more than drawing in software directly, unless
/// the player named a renderer (`chosenDriver`, SDL_RENDER_DRIVER; empty
/// when none).
bool takesSoftwareRenderer(std::string_view openGL, std::string_view chosenDriver);

/// Shows an error in a message box over the window, if one is open, and
/// waits for the player to close it; does nothing where no box can be shown.
void showErrorMessage(const std::string& title, const std::string& message);

}  // namespace kv
