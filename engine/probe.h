// The probe drives the engine as a player would, for tests and scripted
// runs: run frames on the virtual clock, find nodes by name path or by the
// text of a button, tap them through the real touch dispatch (so swallowing
// layers, disabled buttons and the travel rules all apply), type into an edit
// box, press Escape, read every label, dump the node tree, save a picture.
#pragma once

#include <string>
#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/node.h"

namespace kv {

class Probe {
  public:
    /// Exactly 1/60 s a frame.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    void runFrames(int frames);
    /// Frames for that many seconds (rounded to whole frames).
    void runSeconds(double seconds);
    static int framesFor(double seconds);

    /// The node at a `/`-separated name path from the running scene, or null.
    Node* find(const std::string& path) const;
    /// The button (control or widget button) whose text or label reads `text`;
    /// a label of that text when no button has it; null when none is shown.
    Node* findByText(const std::string& text) const;

    /// Taps the middle of the node's visible part; false (with `error()`) when
    /// a person could not press it: hidden, scrolled out of its list, cut by
    /// the screen's edge or covered by a panel drawn over it.
    bool tap(Node* node);
    bool tap(const std::string& path);
    bool tapText(const std::string& text);
    /// A touch that begins and ends at one world point.
    void tapAt(const Vec2& world);
    /// A touch that begins at `from`, moves in `steps` even steps and ends at `to`.
    void drag(const Vec2& from, const Vec2& to, int steps = 4);
    /// Drags the scroll view that holds the node, as a finger would, until
    /// the node lies wholly inside the view (or as far as the list goes);
    /// true at once for a node outside any list that already shows whole;
    /// false (with `error()`) when it is in no scroll view or cannot be shown.
    bool scrollTo(Node* node);
    bool scrollToText(const std::string& text);
    /// Taps an edit box, types the text and presses Return when asked.
    bool type(Node* edit_box, const std::string& text, bool press_return = true);
    /// A key pressed and released (Escape is the back key).
    void pressKey(KeyCode key);

    /// The texts of every shown label and edit box, in drawing order.
    std::vector<std::string> labels() const;
    /// The node tree as text: type, name, z, text, world rectangle, visibility, opacity.
    std::string dump() const;
    static std::string dump(const Node* root);
    /// Draws the current frame and writes it as a PNG.
    bool savePng(const std::string& path);
    /// Where a tap on the node would land (the middle of its shown part);
    /// false when it could not be tapped.
    bool tapPoint(const Node* node, Vec2& at) const;
    /// Why a person could not tap the node as it stands; empty when they
    /// could, with `at` where the finger goes.
    std::string whyNotTappable(const Node* node, Vec2& at) const;

    const std::string& error() const { return error_; }

  private:
    std::string error_;
};

}  // namespace kv
