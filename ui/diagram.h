// The play diagram: a schematic top view of the play being called, drawn on
// a window of the field picture centred on the line of scrimmage. In an
// offensive call state the offence is drawn at the bottom moving up, with the
// ball carrier's run, the routes, the man in motion and the men who stay in
// to block; in a defensive call state the picture turns half a turn and the
// defence's alignment is drawn below the offence. The play-calling screens
// place it full size (with a tap handler) or at its natural size.
#pragma once

#include <string>

#include "engine/control.h"
#include "engine/draw_node.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "records/call_records.h"

class KvoFlexButton;

/// The line node of runs, motion and routes.
class DrawLines : public kv::DrawNode {
  public:
    static DrawLines* create();
    /// Clears the node and draws count - 1 segments between consecutive
    /// points; nothing for a null list or fewer than two points.
    virtual void drawSegments(const kv::Vec2* points, int count);

    kv::Color4F lineColor{0, 0, 0, 1};
    float lineRadius = 0;

  protected:
    DrawLines() = default;
};

class Diagram : public kv::Layer {
  public:
    using Handler = kv::Control::Handler;

    /// A diagram covering width x height on screen (0 x 0: its natural size);
    /// taps on the men go to target and handler when both are given.
    static Diagram* create(float width, float height, kv::Ref* target, Handler handler);
    static Diagram* create(kv::Ref* target, Handler handler) {
        return create(0, 0, target, handler);
    }

    // Own operations, in the order of their slots.
    virtual void clickSprite(kv::Ref* sender, kv::Control::EventType event) {
        (void)sender, (void)event;
    }
    virtual float getPuntOffsetForOffense() { return 3.0f; }
    virtual float getPuntOffsetForDefense() { return 15.5f; }
    virtual float extraYardsForIpad() { return 0; }
    virtual float yShiftForIpad() { return extraYardsForIpad() * 0.5f * yardUnit; }
    virtual void drawLines(DrawLines* line, int x0, int y0, const int8_t dx[5], const int8_t dy[5],
                           kv::Vec2 points[5]);
    virtual void drawMotion(int role, int x, int y);
    virtual void showMotionDestination(float x, float y);
    virtual void drawRun();
    virtual void drawPatterns();
    virtual int indexOfOffensivePosition(int role);
    virtual void displayOffensiveFormation(int formation);
    virtual void displayDefensiveFormation(const defcall_s* call);
    virtual void displayFieldgoalDefense(const defcall_s* call);
    virtual void displayPuntDefense(const defcall_s* call);
    virtual void addOffensiveInfo(const offcall_s* call) { (void)call; }
    virtual void scalePlayer(int index, float scale) { (void)index, (void)scale; }
    virtual void scalePlayers(float scale);
    virtual void loadSprites() {}
    virtual void loadFieldSprite();
    virtual kv::Node* getField() { return fieldSprite; }
    virtual std::string spriteFrameNameForType(int kind);
    virtual void addHandlerForField(kv::Ref* target, Handler handler) {
        addHandlerForField("", target, handler);
    }
    virtual void addHandlerForField(const std::string& name, kv::Ref* target, Handler handler);
    virtual void addHandlerForPlayers(kv::Ref* target, Handler handler);

    /// Redraws both sides from the live calls, as after every edit.
    void redraw();
    /// Scales the diagram; the men's letters stay readable.
    using kv::Layer::setScale;
    void setScale(float scale) override;
    void onEnter() override;
    /// Draws every man's letters at least at the readable size (after the
    /// diagram or what holds it was scaled down).
    void keepLettersReadable();

    kv::Vec2 runPoints[5];
    kv::Vec2 motionPoints[2];
    kv::Vec2 routePoints[6][5];
    kv::Sprite* offenseMen[11] = {};
    kv::Sprite* defenseMen[11] = {};
    kv::Sprite* motionMarker = nullptr;
    kv::Sprite* fieldSprite = nullptr;
    DrawLines* runLine = nullptr;
    DrawLines* motionLine = nullptr;
    DrawLines* routeLines[6] = {};
    KvoFlexButton* fieldButton = nullptr;
    kv::Ref* handlerTarget = nullptr;
    Handler handler = nullptr;
    float fieldWidth = 0, fieldHeight = 0;
    float yardUnit = 0;
    float yShift = 0;
    float requestedWidth = 0, requestedHeight = 0;
    uint8_t playersTappable = 0;

    /// The nodes that hold the tap buttons ("taps", under the men) and the
    /// position labels ("tapLabels", over them), rebuilt by every display call.
    kv::Node* tapLayer = nullptr;
    kv::Node* tapLabels = nullptr;
    float menScale = 0.54f;  ///< the men's symbols' own scale, before letters grow them
    kv::Node* defenseTapLayer = nullptr;

  protected:
    Diagram() = default;
    using kv::Layer::init;
    bool init(float width, float height, kv::Ref* target, Handler handler);
    void addTapButton(kv::Node* layer, kv::Sprite* man, int role, const std::string& frame,
                      float size_factor, const kv::Vec2& at);
    bool defensiveView() const;

    // The steps of loading the field, in order.
    void cropFieldToScrimmage(bool defence);
    void addFieldTapAndFrame(bool defence);
    bool addLineNodes();
    void addMen(bool defence);
    void fitToRequestedSize();

    /// Draws a line of steps in diagram units (as `drawLines`, each step held
    /// to what a step can be).
    void drawSteps(DrawLines* line, int x0, int y0, const int dx[5], const int dy[5],
                   kv::Vec2 points[5]);
    /// Draws the motion of the man in `role` from his spot in `formation`.
    void drawMotionOf(int role, int formation);

    struct OffenceView;
    /// An offensive man's spot on the field picture.
    kv::Vec2 offensiveSpot(const OffenceView& v, int role) const;
    static std::string offensiveFrame(const OffenceView& v, int role);
    /// Whether the user may tap the man in `role`, the j-th of the order.
    bool offensiveTappable(const OffenceView& v, int role, int j) const;
    /// His tap button and his position letters over him.
    void addOffensiveTap(const OffenceView& v, kv::Sprite* man, int role, int j,
                         const std::string& picture);
    /// The run or the routes, where the offence calls.
    void drawOffensiveLines(const OffenceView& v);

    void defenderSpot(const defcall_s* call, int role, float& Xp, float& Yp, std::string& picture);
    void addBlitzBar(const defcall_s* call, kv::Sprite* man, int role);
    void addDefensiveTap(const defcall_s* call, kv::Sprite* man, int role,
                         const std::string& picture);
    /// A defender's position letters, inside his symbol.
    void addDefenderLetters(kv::Sprite* man, int role, bool hardCore);
};
