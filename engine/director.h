// The director: the view, the running scene, the frame loop and the shared
// managers. A scene replacement takes effect at the next frame boundary: the
// old scene's exit runs before the new scene's enter, and a replacement asked
// for inside a handler or an exit callback is allowed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/ref.h"
#include "engine/types.h"
#include "engine/view.h"

namespace kv {

class ActionManager;
class EditBox;
class Scene;
class Scheduler;
class TextureCache;

class Director {
  public:
    static Director* getInstance();
    static bool hasInstance();
    /// Ends the scenes and empties every cache and store of the engine (tests
    /// start each case afresh with it).
    static void destroyInstance();

    View* getView() const { return view_.get(); }
    void setView(View* view);
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    /// The design size (the frame size while none is set).
    Size getWinSize() const { return getVisibleSize(); }
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float f) { contentScale_ = f > 0 ? f : 1.0f; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    /// The first scene (shown from the next frame).
    void runWithScene(Scene* scene);
    /// The next scene (shown from the next frame).
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    bool hasPendingScene() const { return static_cast<bool>(next_); }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    /// Stops the frame loop (the application went to the background).
    void stopAnimation();
    /// Restarts it.
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// Asks the program to end after this frame.
    void end();
    bool isEnding() const { return ending_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actions_.get(); }
    EventDispatcher* getEventDispatcher() const { return events_.get(); }
    TextureCache* getTextureCache() const { return textures_.get(); }

    /// One frame of `dt` seconds: the pending scene change, actions and
    /// schedules, then the end-of-frame release of created objects.
    void stepFrame(float dt);
    /// Frames run so far.
    uint64_t getTotalFrames() const { return frames_; }
    float getDeltaTime() const { return lastDt_; }
    /// Seconds of virtual time run so far.
    double getTotalTime() const { return totalTime_; }
    /// Draws the running scene into the view (and shows it in a window). On
    /// a view that keeps its frame, a frame in which only actions ran, each
    /// changing its own node, redraws only the area of those nodes (a
    /// pulsing glow repaints its square, not the screen); nothing at all
    /// when they changed nothing.
    void drawScene();
    /// Asks for a whole frame to be drawn although nothing runs: input
    /// arrived, the window was uncovered or resized. Drawing a frame clears it.
    void setNeedsRedraw() {
        redraw_ = true;
        wholeFrame_ = true;
    }
    /// Seconds until the screen can change: 0 when a frame is due now (a
    /// pending scene, a redraw asked for, a running action, an every-frame
    /// update, a timer due, the very first frame), the time to the next
    /// timer or caret blink otherwise, infinity when nothing is scheduled.
    /// A window waits that long for input instead of drawing.
    double secondsUntilChange() const;
    /// Draws the running scene and writes it as a PNG; false on failure.
    bool saveScreenshot(const std::string& path);

    // Input, in world design units, from the view or the probe.
    void handleTouch(TouchPhase phase, const Vec2& at);
    void handleKey(KeyCode key, bool pressed);
    void handleTextInput(const std::string& text);
    /// The edit box taking typed text, or null.
    EditBox* getFocusedEditBox() const { return focused_.get(); }
    void setFocusedEditBox(EditBox* box);

  private:
    Director();
    ~Director();
    void applyPendingScene();

    RefPtr<View> view_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<EventDispatcher> events_;
    std::unique_ptr<TextureCache> textures_;
    WeakRef<EditBox> focused_;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool ending_ = false;
    bool displayStats_ = false;
    bool redraw_ = true;
    bool wholeFrame_ = true;    // the next frame drawn is drawn whole
    std::vector<Rect> damage_;  // else: the areas (world units) changed since the last one
    float contentScale_ = 1.0f;
    uint64_t frames_ = 0;
    float lastDt_ = 0;
    double totalTime_ = 0;
};

}  // namespace kv
