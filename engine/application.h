// The application object: the engine calls it at launch, when the program
// goes to the background (the window minimised) and when it returns. `run`
// drives a window: events, frames at the director's interval, drawing.
#pragma once

#include "engine/view.h"

union SDL_Event;

namespace kv {

class Application {
  public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    /// The drawing surface asked for before the window is made.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// Sets the engine up and shows the first scene; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    /// Launches, then runs frames in a window until the director ends or the
    /// window is closed. Returns the exit status.
    int run();
    /// Translates one window event into touches, keys, typing and the
    /// background and foreground calls.
    void handleEvent(const SDL_Event& e);
    bool isInBackground() const { return background_; }

  private:
    bool background_ = false;
    bool mouseDown_ = false;
};

}  // namespace kv
