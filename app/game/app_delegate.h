// The application object of the game: the launch sequence (frame loop,
// device class, design size, search paths, the five sheets, the first
// scene, then the script, when one is given); the background stops the frame
// loop and the foreground restarts it.
#pragma once

#include <string>
#include <vector>

#include "engine/application.h"

namespace kvgame {

/// The resource folders below the shipped-data root, searched in this order.
extern const std::vector<std::string> kSearchPaths;

class AppDelegate : public kv::Application {
  public:
    /// The window opened at launch when the director has no view yet.
    AppDelegate(int width, int height);
    kv::SurfaceAttributes surfaceAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    /// A script (its text) run on the virtual clock once the first scene is
    /// set: headless, the whole run; in a window, the set-up before the
    /// player takes over (its `quit` ends the program).
    void setScript(std::string text) { script_ = std::move(text); }
    /// Why the launch failed ("" when it did not).
    const std::string& error() const { return error_; }
    /// Whether the launch failed in the script rather than in the set-up.
    bool scriptFailed() const { return scriptFailed_; }

  private:
    int width_, height_;
    std::string error_;
    std::string script_;
    bool scriptFailed_ = false;
};

/// The sheets every screen uses.
extern const int kSheetCount;

/// Loads the sheets every screen uses into the sprite-frame cache; returns
/// how many could be loaded (a missing one is reported and skipped).
int preloadSpriteFrames();

}  // namespace kvgame
