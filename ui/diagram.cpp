#include "ui/diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "core/positions.h"
#include "dispatch/state_machine.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "ui/button_config.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"
#include "ui/small_widgets.h"

namespace {

// Lateral and depth steps of each route, in diagram units; dx0 and dy0 are
// set by the drawing code.
struct RouteSteps {
    int8_t dx[5];
    int8_t dy[5];
};
constexpr RouteSteps kRoutes[25] = {
    {{0, 0, 12, -10, 0}, {0, 0, 0, -10, 0}},   // Circle
    {{0, 0, 48, 20, 0}, {0, 0, -6, 0, 0}},     // Flat
    {{0, 0, 48, 20, 0}, {0, 0, 0, -4, 0}},     // Flare
    {{0, 0, 0, -7, 0}, {0, 0, -9, 2, 0}},      // Delay
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},        // Shovel
    {{0, 0, 3, -26, 0}, {0, 0, -2, -4, 0}},    // Zoom
    {{0, 0, 0, -7, 0}, {0, 0, -5, 2, 0}},      // Hitch
    {{0, 0, 0, 10, 0}, {0, 0, -5, 0, 0}},      // Quick Out
    {{0, 0, 0, -18, 0}, {0, 0, -5, -5, 0}},    // Slant
    {{0, 0, 10, 10, 0}, {0, 0, -4, 0, 0}},     // Slant Out
    {{0, 0, -20, 0, 0}, {0, 0, -8, 0, 0}},     // Slant In
    {{0, 0, 0, 12, 0}, {0, 0, -16, 0, 0}},     // Square Out
    {{0, 0, 0, 12, 0}, {0, 0, -20, 0, 0}},     // Sideline
    {{0, 0, 0, -12, 0}, {0, 0, -18, 0, 0}},    // Square In
    {{0, 0, 0, -20, 0}, {0, 0, -13, -6, 0}},   // Cross
    {{0, 0, 0, -7, 0}, {0, 0, -16, 3, 0}},     // Hook
    {{0, 0, 0, -7, 0}, {0, 0, -20, 3, 0}},     // Come Back
    {{0, 0, 0, 7, 0}, {0, 0, -9, -4, -8}},     // Fade
    {{0, 0, 0, 0, 0}, {0, 0, -30, 0, 0}},      // Fly
    {{0, 0, 0, -3, 0}, {0, 0, -20, 1, -10}},   // Hook And Go
    {{0, 0, 0, -13, 0}, {0, 0, -20, -8, 0}},   // Post
    {{0, 0, 0, -8, 10}, {0, 0, -20, -4, -4}},  // Corner
    {{0, 0, 10, 0, 0}, {0, 0, -12, -16, 0}},   // Out And Up
    {{0, 0, 48, 20, 0}, {0, 0, 0, -6, 0}},     // Screen
    {{0, 0, 48, 20, 0}, {0, 0, -4, -4, 0}},    // Hot
};

const kv::Color4F kRed{196 / 255.0f, 1 / 255.0f, 1 / 255.0f, 1};
const kv::Color4F kBlack{0, 0, 0, 1};

// The men in motion by motion code: none, FL, second FL, HB.
constexpr int kMotionRole[4] = {kRoleQB, kRoleFL, kRoleFL2, kRoleHB};
constexpr int kOffenceOrder[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 23, 24};
constexpr int kDefenceOrder[16] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25, 26, 27, 28, 29};

int lateral(int role) {
    return base_y_pos_on_field[role];
}
int lateral_on_field(int role) {
    return y_pos_on_field[role];
}
int itrunc(double v) {
    return static_cast<int>(v);
}
int8_t clamp8(int v) {
    return static_cast<int8_t>(std::clamp(v, -128, 127));
}
bool isRunOrPass(const offcall_s* c) {
    return c->kind == kKindRun || c->kind == kKindPass;
}

// A man's position letters at `scale`, or smaller where they would run out
// of the room his symbol leaves (a width and a height, in points).
void fitLetters(kv::Label* l, float scale, float room_w, float room_h) {
    const kv::Size t = l->getContentSize();
    if (t.width > 0) scale = std::min(scale, room_w / t.width);
    if (t.height > 0) scale = std::min(scale, room_h / t.height);
    l->setScale(scale);
}

// How much larger the letters must be drawn to be readable (1 when they are).
float readableFactor(const kv::Label* l) {
    const float h = drawnLineHeight(l);
    return h > 0 && h < minimumLineHeight() ? minimumLineHeight() / h : 1;
}

}  // namespace

DrawLines* DrawLines::create() {
    DrawLines* n = new (std::nothrow) DrawLines();
    if (!n) return nullptr;
    n->autorelease();
    return n;
}

void DrawLines::drawSegments(const kv::Vec2* points, int count) {
    clear();
    if (!points || count < 2) return;
    for (int i = 0; i + 1 < count; ++i)
        drawSegment(points[i], points[i + 1], lineRadius, lineColor);
}

Diagram* Diagram::create(float width, float height, kv::Ref* target, Handler handler) {
    Diagram* d = new (std::nothrow) Diagram();
    if (!d) return nullptr;
    if (!d->init(width, height, target, handler)) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    return d;
}

bool Diagram::init(float width, float height, kv::Ref* target, Handler fn) {
    requestedWidth = width;
    requestedHeight = height;
    yardUnit = isIpadHd() ? 20.0f : (isIpadStd() || isRetinaDevice()) ? 10.0f : 5.0f;
    setIgnoreAnchorPointForPosition(false);
    if (target && fn) {
        handlerTarget = target;
        handler = fn;
        playersTappable = 1;
    }
    loadSprites();
    loadFieldSprite();
    return fieldSprite != nullptr;
}

bool Diagram::defensiveView() const {
    return isDefensiveState(top());
}

void Diagram::loadFieldSprite() {
    fieldSprite = kv::Sprite::create("football_field.png");
    if (!fieldSprite) return;
    const bool defence = defensiveView();
    cropFieldToScrimmage(defence);
    addFieldTapAndFrame(defence);
    if (!addLineNodes()) return;
    addMen(defence);
    scalePlayers(1.1f);
    displayOffensiveFormation(curr_offcall->formation);
    if (defence) {
        if (motionMarker) motionMarker->setVisible(false);
        displayDefensiveFormation(curr_defcall);
    }
    fitToRequestedSize();
}

// The window of the field picture the diagram shows: 23 yards deep (or the
// proportions asked for) around the line of scrimmage, further downfield for
// a punt. Where the window stops at an end of the field, yShift moves the
// men by as much, so they stay on their yard lines.
void Diagram::cropFieldToScrimmage(bool defence) {
    const float s = deviceScale();
    const float u = yardUnit;
    float W = fieldSprite->getContentSize().width;
    float H = 23 * u;
    if (requestedWidth > 0 && requestedHeight > 0) {
        float k = std::min(requestedHeight / H, requestedWidth / W);
        W = requestedWidth / k;
        H = requestedHeight / k;
    }
    const int L = game.possession == 0 ? 100 - game.ball_on : game.ball_on;
    float y0 = (L + 11) * u - H / 2;
    const bool punt = curr_offcall->kind == kKindPunt;
    if (punt) y0 += getPuntOffsetForOffense() * u;
    if (y0 < 0) {
        yShift = y0;
        y0 = 0;
    } else {
        yShift = punt ? -3 * u : 0;
    }
    const float lowest = std::max(0.0f, 122 * u - H);
    if (y0 > lowest) {
        yShift += y0 - lowest;
        y0 = lowest;
    }
    if (H != 23 * u) yShift -= (H - 23 * u) / 2;
    float x0 = (isIphone5() && defence) ? -4 * s : 0;
    fieldWidth = W;
    fieldHeight = H;
    fieldSprite->setTextureRect(kv::Rect(x0, y0, W, H));
    fieldSprite->setContentSize(kv::Size(W, H));
}

// The invisible button over the whole field (for a tap on the field), the
// frame behind it, and the field itself, turned half a turn for the defence.
void Diagram::addFieldTapAndFrame(bool defence) {
    const float s = deviceScale();
    const float W = fieldWidth, H = fieldHeight;
    KvoButtonConfig bc;
    initButtonConfig(bc);
    bc.width = W;
    bc.height = H;
    fieldButton = KvoFlexButton::create(bc, nullptr, nullptr);
    if (fieldButton) {
        fieldButton->setOpacity(0);
        fieldButton->setCascadeOpacityEnabled(true);
        fieldButton->setAnchorPoint({0, 0});
        fieldButton->setPosition(0, 0);
        fieldSprite->addChild(fieldButton, 0, "fieldButton");
    }
    kv::Scale9Sprite* frame =
        createPanel(W - 7 * s, H + 2 * s, 255, kv::Color3B::BLACK, "btn_white_up.png", false);
    frame->setPosition(W / 2 - s / 2, H / 2);
    fieldSprite->addChild(frame, -1, "frame");
    addChild(fieldSprite, 0, "field");
    if (defence) {
        fieldSprite->setFlippedX(true);
        fieldSprite->setFlippedY(true);
    }
}

// The run, motion and route lines and the nodes of the tap buttons and
// position labels; false when a line could not be made.
bool Diagram::addLineNodes() {
    const float s = deviceScale();
    const float W = fieldWidth, H = fieldHeight;
    runLine = DrawLines::create();
    motionLine = DrawLines::create();
    if (!runLine || !motionLine) return false;
    runLine->lineColor = kRed;
    runLine->lineRadius = 2 * s;
    runLine->setPosition(W / 2, H / 2);
    fieldSprite->addChild(runLine, 3, "runLine");
    // The smallest class draws its lines thin but visible.
    const float radius = isIpadHd() ? 3.0f : (isIpadStd() || isRetinaDevice()) ? 1.5f : 0.75f;
    motionLine->lineRadius = radius;
    motionLine->setVisible(false);
    motionLine->setPosition(W / 2, H / 2);
    fieldSprite->addChild(motionLine, 3, "motionLine");
    for (int i = 0; i < 6; ++i) {
        routeLines[i] = DrawLines::create();
        if (!routeLines[i]) return false;
        routeLines[i]->lineRadius = radius;
        routeLines[i]->setVisible(false);
        fieldSprite->addChild(routeLines[i], 3, "route" + std::to_string(i));
    }
    // Tap buttons and position labels live on their own nodes, so a redraw
    // replaces them and a name such as "5" is unique within its parent.
    tapLayer = kv::Node::create();
    defenseTapLayer = kv::Node::create();
    tapLabels = kv::Node::create();
    fieldSprite->addChild(tapLayer, 1, "taps");
    fieldSprite->addChild(tapLabels, 3, "tapLabels");
    fieldSprite->addChild(defenseTapLayer, 1, "defenseTaps");
    return true;
}

// The motion marker and both sides' men; the defence shows only in a
// defensive call state.
void Diagram::addMen(bool defence) {
    motionMarker = kv::Sprite::createWithSpriteFrameName("small_blue_circle.png");
    if (motionMarker) {
        motionMarker->setAnchorPoint({0.5f, 0});
        motionMarker->setVisible(false);
        fieldSprite->addChild(motionMarker, 2, "motionMarker");
    }
    for (int i = 0; i < 11; ++i) {
        offenseMen[i] = kv::Sprite::createWithSpriteFrameName("small_blue_circle.png");
        if (!offenseMen[i]) continue;
        offenseMen[i]->setAnchorPoint({0.5f, 0.5f});
        fieldSprite->addChild(offenseMen[i], 2);
    }
    for (int i = 0; i < 11; ++i) {
        defenseMen[i] = kv::Sprite::createWithSpriteFrameName("small_red_triangle_up.png");
        if (!defenseMen[i]) continue;
        defenseMen[i]->setAnchorPoint({0.5f, 0.5f});
        defenseMen[i]->setVisible(defence);
        fieldSprite->addChild(defenseMen[i], 2);
    }
}

// The diagram's own size and scale: the size asked for, less the frame's
// margin across, or the field's natural size.
void Diagram::fitToRequestedSize() {
    const float s = deviceScale();
    const float W = fieldWidth, H = fieldHeight;
    if (requestedWidth > 0 && requestedHeight > 0) {
        const float m = 14 * s;
        const float k = std::min(requestedHeight / H, requestedWidth / (W - m));
        setContentSize(kv::Size(requestedWidth / k, requestedHeight / k));
        setScale(k);
    } else {
        setContentSize(kv::Size(W, H));
        setScale(1);
    }
    fieldSprite->setAnchorPoint({0.5f, 0.5f});
    fieldSprite->setPosition(getContentSize().width / 2 - s, getContentSize().height / 2);
}

void Diagram::setScale(float scale) {
    kv::Layer::setScale(scale);
    keepLettersReadable();
}

void Diagram::onEnter() {
    kv::Layer::onEnter();
    keepLettersReadable();  // what holds the diagram may draw it smaller
}

void Diagram::keepLettersReadable() {
    // A defender's letters grow with his symbol; an offensive man's stand
    // over him, and he grows with them.
    for (kv::Sprite* m : defenseMen) {
        if (!m) continue;
        m->setScale(menScale);
        if (auto* l = dynamic_cast<kv::Label*>(m->getChildByName("label")))
            m->setScale(menScale * readableFactor(l));
    }
    for (kv::Sprite* m : offenseMen)
        if (m) m->setScale(menScale);
    if (!tapLabels) return;
    for (kv::Node* n : tapLabels->getChildren()) {
        auto* l = dynamic_cast<kv::Label*>(n);
        if (!l) continue;
        l->setScale(l->getScale() * readableFactor(l));
        for (kv::Sprite* m : offenseMen) {
            if (!m || !m->isVisible() || m->getPosition() != l->getPosition()) continue;
            // Grown as much as his letters grew past the size his circle holds.
            const float d = 0.62f * m->getContentSize().width * menScale;
            const kv::Size t = l->getContentSize();
            const float held =
                std::min({0.45f, d / std::max(t.width, 1.0f), d / std::max(t.height, 1.0f)});
            m->setScale(menScale * std::max(1.0f, l->getScale() / held));
        }
    }
}

void Diagram::redraw() {
    displayOffensiveFormation(curr_offcall->formation);
    if (defensiveView()) displayDefensiveFormation(curr_defcall);
}

void Diagram::scalePlayers(float scale) {
    menScale = scale * 0.54f;
    for (kv::Sprite* m : offenseMen)
        if (m) m->setScale(scale * 0.54f);
    for (kv::Sprite* m : defenseMen)
        if (m) m->setScale(scale * 0.54f);
    if (motionMarker) motionMarker->setScale(scale * 0.54f);
}

std::string Diagram::spriteFrameNameForType(int kind) {
    if (kind == 3) return "small_red_circle.png";
    if (kind == 5) return "small_red_triangle_up.png";
    return "small_red_square.png";
}

void Diagram::addHandlerForField(const std::string& name, kv::Ref* target, Handler fn) {
    if (!fieldButton) return;
    fieldButton->setRefAndHandler(target, fn);
    if (!name.empty()) fieldButton->setName(name);
}

void Diagram::addHandlerForPlayers(kv::Ref* target, Handler fn) {
    handlerTarget = target;
    handler = fn;
    playersTappable = (target && fn) ? 1 : 0;
}

int Diagram::indexOfOffensivePosition(int role) {
    const std::string name = std::to_string(role);
    for (int i = 0; i < 11; ++i)
        if (offenseMen[i] && offenseMen[i]->getName() == name) return i;
    return 0;
}

void Diagram::showMotionDestination(float x, float y) {
    if (!motionMarker) return;
    motionMarker->setPosition(x, y);
    motionMarker->setOpacity(127);
    motionMarker->setVisible(true);
}

void Diagram::drawLines(DrawLines* line, int x0, int y0, const int8_t dx[5], const int8_t dy[5],
                        kv::Vec2 points[5]) {
    if (!line) return;
    const float s = deviceScale();
    for (int k = 0; k < 5; ++k) points[k] = kv::Vec2(0, 0);
    int x = itrunc(x0 + s * dx[0]);
    int y = itrunc(y0 + s * dy[0]);
    points[0] = kv::Vec2(float(x), float(y));
    int n = 1;
    for (int k = 1; k < 5; ++k) {
        if (dx[k] == 0 && dy[k] == 0) continue;
        x = itrunc(x + s * dx[k]);
        y = itrunc(y + 2 * s * dy[k]);
        points[n++] = kv::Vec2(float(x), float(y));
    }
    line->setOpacity(255);
    line->drawSegments(points, n);
}

void Diagram::drawMotion(int role, int x, int y) {
    if (!motionLine) return;
    const float s = deviceScale();
    const bool left = motion_to_left(curr_offcall, role);
    const int D = left ? (lateral(kRoleSE) + lateral(kRoleTE2)) / 2
                       : (lateral(kRoleSE2) + lateral(kRoleTE)) / 2;
    const int g = left ? -1 : 1;
    const int xd = itrunc(x + (D - lateral(role)) * 7 * s);
    showMotionDestination(xd + fieldWidth / 2, y + fieldHeight / 2);
    motionPoints[0] = kv::Vec2(xd - 8 * s * g, float(y));
    motionPoints[1] = kv::Vec2(x + 8 * g * s, float(y));
    motionLine->setVisible(true);
    motionLine->lineColor = role == curr_offcall->carrier ? kRed : kBlack;
    motionLine->drawSegments(motionPoints, 2);
}

namespace {

// A reverse's line: from the ball carrier (from where his motion takes him
// when he is the man in motion) back across behind the line to the far
// side; `a` is where the line starts across the field.
void reverseSteps(const offcall_s* call, int f, int c, int e, int& a, int dx[5], int dy[5]) {
    auto T = [&](int role) { return diagram_x_offset(f, role); };
    static const int kSlotOfMotion[4] = {-1, 3, 2, 1};
    const int motion = std::clamp<int>(call->motion, 0, 3);
    if (call->carrier != 4 && call->carrier != 5 && call->carrier == kSlotOfMotion[motion]) {
        if (motion_to_left(call, call->carrier))
            a = itrunc((lateral(kRoleSE) + lateral(kRoleTE2)) * 14 / 4.0);
        else
            a = itrunc((lateral(kRoleSE2) + lateral(kRoleTE)) * 14 / 4.0);
    }
    dy[0] = call->motion != 0 ? 0 : -10;
    if (run_reverse_rt_to_left(call)) {
        dx[0] = -10;
        dx[1] = T(9) - a;
        dx[2] = T(6) - 8 - a - dx[0] - dx[1];
        dx[3] = -32;
        dx[4] = -16;
    } else {
        dx[0] = 10;
        dx[1] = T(7) - a;
        dx[2] = T(10) + 8 - a - dx[0] - dx[1];
        dx[3] = 32;
        dx[4] = 16;
    }
    dy[1] = diagram_y[1] - e + 4;
    dy[3] = c - diagram_y[1] - 12;
    dy[4] = 8;
}

// The steps of a run's line by its shape (the play, an option's turned into
// a sweep from the quarterback), in diagram units: to the hole between the
// linemen, then upfield. `c` is the centre's row, `e` the carrier's, `a`
// where the line starts across the field.
void runSteps(const offcall_s* call, int shape, int f, int c, int e, int& a, int dx[5], int dy[5]) {
    auto T = [&](int role) { return diagram_x_offset(f, role); };
    const int fd = c - e - 8;
    switch (shape) {
        case 0:
        case 1:
        case 2:
            dx[1] = T(8) - a;
            dy[1] = c - e;
            break;
        case 3:
            dy[0] = 5;
            dy[1] = 3;
            break;
        case 4:
            dx[1] = T(7) - a - 8;
            dy[1] = fd;
            dy[2] = 8;
            break;
        case 5:
            dx[1] = T(9) - a + 8;
            dy[1] = fd;
            dy[2] = 8;
            break;
        case 6:
            dx[1] = 8;
            dx[2] = T(7) - a - 16;
            dy[2] = fd;
            dy[3] = 8;
            break;
        case 7:
            dx[1] = -8;
            dx[2] = T(9) - a + 16;
            dy[2] = fd;
            dy[3] = 8;
            break;
        case 8:
            dx[1] = T(6) - a;
            dx[2] = -32;
            dy[2] = fd;
            dy[3] = 8;
            break;
        case 9:
            dx[1] = T(10) - a;
            dx[2] = 32;
            dy[2] = fd;
            dy[3] = 8;
            break;
        case 10:
            reverseSteps(call, f, c, e, a, dx, dy);
            break;
        default:
            break;
    }
}

}  // namespace

void Diagram::drawSteps(DrawLines* line, int x0, int y0, const int dx[5], const int dy[5],
                        kv::Vec2 points[5]) {
    int8_t ddx[5], ddy[5];
    for (int k = 0; k < 5; ++k) {
        ddx[k] = clamp8(dx[k]);
        ddy[k] = clamp8(dy[k]);
    }
    drawLines(line, x0, y0, ddx, ddy, points);
}

void Diagram::drawMotionOf(int role, int formation) {
    const float s = deviceScale();
    drawMotion(role, itrunc(diagram_x_offset(formation, role) * s),
               itrunc(itrunc(2 * s * diagram_y[role] - fieldHeight / 2 - 4) - yShift));
    motionLine->setVisible(true);
}

void Diagram::drawRun() {
    const offcall_s* call = curr_offcall;
    const float s = deviceScale();
    const float H = fieldHeight;
    runLine->setVisible(true);
    const int c = symbol[kRoleCTR].row;
    if (call->carrier > 21 || call->carrier < 0) return;
    const int r = game.roles[call->carrier];
    if (r > 29) return;
    const int f = call->formation;
    int a = diagram_x_offset(f, r);
    int e = diagram_y[r];
    int dx[5] = {0, 0, 0, 0, 0};
    int dy[5] = {12, 0, 0, 0, 0};
    int shape = call->play;
    if (shape == 11) {
        // The option line starts at the quarterback.
        a = diagram_x_offset(f, kRoleQB);
        shape = call->carrier == 1 ? 8 : 9;
        e = diagram_y[kRoleQB];
    }
    runSteps(call, shape, f, c, e, a, dx, dy);
    drawSteps(runLine, itrunc(a * s), itrunc(itrunc(2 * e * s - H / 2 - 3) - yShift), dx, dy,
              runPoints);
    const int motion = game.offcall.motion;
    if (motion > 0 && motion < 4)
        drawMotionOf(kMotionRole[motion], f);
    else
        motionLine->setVisible(false);
}

void Diagram::drawPatterns() {
    const offcall_s* call = curr_offcall;
    const float s = deviceScale();
    const float W = fieldWidth;
    const int f = call->formation;
    const int motion = std::clamp<int>(call->motion, 0, 3);
    const int m = motion > 0 ? kMotionRole[motion] : -1;
    const int c = symbol[kRoleCTR].row;
    const int Tc = diagram_x_offset(f, kRoleCTR);
    motionLine->setVisible(false);
    const int play = call->play;
    const int target = call->carrier;
    for (int i = 0; i < 6; ++i) {
        const int r = game.roles[i];
        if (i == 0 && !(play == 16 && target == 0)) continue;
        if (i == 1 && (play == 16 || play == 17)) continue;
        if (r >= 30) continue;
        for (int k = 0; k < 5; ++k) routePoints[i][k] = kv::Vec2(0, 0);
        routeLines[i]->lineColor = (i == target || (i == 1 && target == 0)) ? kRed : kBlack;
        const int code = i == 0 ? call->route_slot1_copy : call->routes[i - 1];
        if (code < 0 || code >= 25) continue;
        int dx[5], dy[5];
        for (int k = 0; k < 5; ++k) {
            dx[k] = kRoutes[code].dx[k];
            dy[k] = kRoutes[code].dy[k];
        }
        float x = float(diagram_x_offset(f, r));
        int h = play == 22 ? c : diagram_y[r];
        dy[0] = -12;
        bool inMotion = false;
        if (i != 0 && r == m) {
            drawMotionOf(m, f);
            x = motionPoints[0].x + (motion_to_left(call, i) ? -8 * s : 8 * s);
            dy[0] = -10;
            h = diagram_y[r];
            inMotion = true;
        }
        dx[0] = 0;
        bool right;
        const float xcmp = inMotion ? x / s : x;
        if (xcmp > Tc)
            right = true;
        else if (xcmp < Tc)
            right = false;
        else if (r == kRoleFB)
            right = !(call->strength == kStrengthLeft && f == kFormFar);
        else
            right = call->strength == kStrengthLeft && f == kFormNear;
        if (isBlocking(call, i)) {
            kv::Sprite* man = offenseMen[indexOfOffensivePosition(r)];
            if (man) {
                man->setSpriteFrame(right ? "block_right.png" : "block_left.png");
                man->setPosition(man->getPosition() + kv::Vec2(right ? 5 * s : -5 * s, 5 * s));
            }
            routeLines[i]->setVisible(false);
            continue;
        }
        if (code == kRouteShovel) {
            dx[1] = (lateral(shuffle_dest(call, i)) - lateral(r)) * 7;
            dy[1] = 2 * (diagram_y[r] - diagram_y[3]);
        } else {
            if (code == kRouteOutAndUp) {
                dx[2] = right ? 7 * ((lateral(kRoleSE2) + lateral(kRoleTE)) / 2 - lateral(r))
                              : 7 * (lateral(r) - (lateral(kRoleSE) + lateral(kRoleTE2)) / 2);
            } else if ((i == 1 || r == kRoleFB) &&
                       diagram_x_offset(f, r) == diagram_x_offset(f, kRoleQB)) {
                dx[1] = 16;
                dy[1] = -4;
            }
            if (i == 0 && play == kPlayHBPass) dx[1] += 36;
            const bool mirror =
                (i == 0 && play == kPlayHBPass) ? call->strength == kStrengthRight : !right;
            if (mirror)
                for (int& v : dx) v = -v;
            if (code != 2 && code < 23) dy[2] += h - c;
        }
        if (inMotion) dy[1] -= 2;
        for (int& v : dy) v = -v;
        if (!inMotion) x *= s;
        const int x0 = itrunc(x + W / 2);
        const int y0 = itrunc(itrunc((2 * h - 3) * s + yardUnit / 2) - yShift);
        if (play == 15 && i != target) continue;
        drawSteps(routeLines[i], x0, y0, dx, dy, routePoints[i]);
        routeLines[i]->setVisible(true);
    }
}

void Diagram::addTapButton(kv::Node* layer, kv::Sprite* man, int role, const std::string& frame,
                           float size_factor, const kv::Vec2& at) {
    KvoIconButton* b = KvoIconButton::create(frame, kv::Color3B::WHITE, handlerTarget, handler);
    if (!b) return;
    const kv::Size ms(man->getContentSize().width * man->getScale(),
                      man->getContentSize().height * man->getScale());
    const kv::Size bs = b->getContentSize();
    if (bs.width > 0 && bs.height > 0)
        b->setScale(size_factor * std::min(ms.width / bs.width, ms.height / bs.height));
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(at);
    b->setOpacity(127);
    layer->addChild(b, 1, std::to_string(role));
    fadeInAndOut(b, 76, 204, 0.5f);
}

// What one drawing of the offence depends on, read once from the calls.
struct Diagram::OffenceView {
    int formation, kind, play;
    int target;      ///< the call's target slot (ball carrier or receiver)
    int targetRole;  ///< his role, -1 for none
    int keyed;       ///< the role the defence keys on man to man, -1 for none
    bool offence, defence, hardCore, scrimmage;
};

namespace {

// Marks shown the roles of the eleven men from record slot `first` on (their
// slots themselves where `by_slot` holds: a kick's fixed order).
void markShown(int first, bool by_slot) {
    for (symbol_s& sym : symbol) sym.shown = 0;
    for (int i = first; i < first + 11; ++i) {
        const int role = by_slot ? i : game.roles[i];
        if (role >= 0 && role < kScrimmageRoles) symbol[role].shown = 1;
    }
}

// Draws the men of the shown roles, taken in `order` (count roles), one
// of `men` each in turn: draw(man, role, j) for the j-th of the order. The
// men the formation leaves over are hidden.
template <class Draw>
void drawShownMen(const int* order, int count, kv::Sprite* const men[11], Draw draw) {
    int n = 0;
    for (int j = 0; j < count && n < 11; ++j) {
        const int role = order[j];
        if (!symbol[role].shown) continue;
        kv::Sprite* man = men[n++];
        if (man) draw(man, role, j);
    }
    for (; n < 11; ++n)
        if (men[n]) men[n]->setVisible(false);
}

// Moves `man` back when the rules stand him on a spot a man drawn before
// him already holds (the two backs of an I covered man to man, a blitzer
// stepped up to a lineman): he is drawn just behind the other, away from
// the line, so each of the eleven shows and can be tapped.
void keepApart(kv::Sprite* man, const std::vector<kv::Sprite*>& placed) {
    for (size_t tries = 0; tries <= placed.size(); ++tries) {
        const kv::Sprite* clash = nullptr;
        for (const kv::Sprite* other : placed) {
            const kv::Size a = man->getBoundingBox().size, b = other->getBoundingBox().size;
            const kv::Vec2 d = man->getPosition() - other->getPosition();
            if (std::abs(d.x) < 0.25f * (a.width + b.width) &&
                std::abs(d.y) < 0.25f * (a.height + b.height)) {
                clash = other;
                break;
            }
        }
        if (!clash) return;
        // The defence lines up below the ball: behind him is further down.
        const float step =
            0.5f * (man->getBoundingBox().size.height + clash->getBoundingBox().size.height);
        man->setPositionY(std::min(man->getPositionY(), clash->getPositionY() - step));
    }
}

// Shows a man where he lines up, named for his role (the taps find him by it).
void placeMan(kv::Sprite* man, int role, float x, float y) {
    man->setPosition(x, y);
    man->setName(std::to_string(role));
    man->setVisible(true);
}

// A man's position letters centred on `at`, at `scale` or as large as fits
// the room his symbol leaves; null when the font could not make them.
kv::Label* lettersAt(const char* text, float scale, float room_w, float room_h,
                     const kv::Vec2& at) {
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (!l) return nullptr;
    fitLetters(l, scale, room_w, room_h);
    l->setAnchorPoint({0.5f, 0.5f});
    l->setPosition(at);
    return l;
}

// The role the defence keys on in man-to-man keys against a run or pass
// (its run focus, or its man coverage), -1 when it keys on no one.
int keyedRole(bool defence, bool scrimmage) {
    if (defence && scrimmage && curr_defcall->keys == kKeysMan &&
        !(curr_defcall->focus != kFocusRun && curr_defcall->coverage != kCoverMan) &&
        curr_defcall->keyed_man >= 0 && curr_defcall->keyed_man <= 21)
        return game.roles[curr_defcall->keyed_man];
    return -1;
}

// Where a man of the kicking unit stands in place of his scrimmage spot: x
// across in diagram units, d his depth in rows.
void kickSpot(int f, int kind, int role, int& x, int& d) {
    if (kind == kKindFieldGoal) {
        if (role == 0) {
            x = diagram_x_offset(f, 7);
            d = itrunc(symbol[1].row - 6.4);
        } else if (role == 1) {
            x = diagram_x_offset(f, 8) + 4;
        } else if (role == 2) {
            x = diagram_x_offset(f, 23) - 8;
            d = symbol[3].row;
        } else if (role == 3) {
            x = diagram_x_offset(f, 5) + 8;
        } else if (role == 4) {
            x = diagram_x_offset(f, 23);
        }
    } else if (kind == kKindPunt) {
        if (role == 0) {
            d = symbol[1].row - 16;
        } else if (role == 1) {
            x = diagram_x_offset(f, 9);
        } else if (role == 2) {
            x = diagram_x_offset(f, 23);
            d = symbol[8].row;
        } else if (role == 3) {
            d = symbol[8].row;
        } else if (role == 4) {
            x = diagram_x_offset(f, 4);
            d = symbol[8].row;
        } else if (role == 7 || role == 9) {
            d -= 2;
        }
    }
}

// The text of a defender's letters: the linebackers, the safeties, the
// corners and the backs in hard-core calling (casual calling labels only
// the linebacker it lets the user tap); an empty text for a lineman there,
// null for none.
const char* defenderLetters(int role, bool hardCore, bool linebacker, bool lineman) {
    if (linebacker && (hardCore || role == kRoleMLB || role == kRoleLILB)) return "LB";
    if (hardCore && role == kRoleWS) return "FS";
    if (hardCore && role == kRoleSS) return "SS";
    if (hardCore && (role == kRoleLCB || role == kRoleRCB)) return "CB";
    if (hardCore && (role == kRoleDB || role == kRoleDB2)) return "DB";
    if (hardCore && lineman) return "";
    return nullptr;
}

}  // namespace

// An offensive man's symbol: red for the call's target (or the man a fake
// kick goes to) and for the man the defence keys on, a square for the
// centre, else a circle.
std::string Diagram::offensiveFrame(const OffenceView& v, int role) {
    const bool kick = v.kind == kKindPunt || v.kind == kKindFieldGoal;
    bool fakeTarget = false;
    if (v.offence && v.play == 22) {
        if (v.kind == kKindPunt)
            fakeTarget =
                (role == 3 && (v.target == 3 || v.target == 5)) || (role == 4 && v.target == 4);
        else if (v.kind == kKindFieldGoal)
            fakeTarget = (role == 4 || role == 5) && (v.target == 4 || v.target == 5);
    }
    if (v.target >= 0 && v.target <= 21) {
        if ((v.offence && role == v.targetRole && !kick) || fakeTarget ||
            (v.defence && role == v.keyed))
            return "small_red_circle.png";
        if (role == kRoleCTR) return "small_blue_square.png";
    }
    return "small_blue_circle.png";
}

kv::Vec2 Diagram::offensiveSpot(const OffenceView& v, int role) const {
    const float s = deviceScale();
    const float u = yardUnit;
    const float W = fieldWidth, H = fieldHeight;
    int x = diagram_x_offset(v.formation, role);
    int d = v.scrimmage ? diagram_y[role] : symbol[role].row;
    kickSpot(v.formation, v.kind, role, x, d);
    const int F = itrunc(d * 2.1);
    int X = itrunc(x * s + W / 2);
    int Y = itrunc(itrunc(F * s + u / 2) - yShift);
    if (v.defence) {
        X = itrunc(W - 8 - X);
        Y = itrunc(H - Y);
    }
    Y = std::clamp(Y, itrunc(2 * u), itrunc(H - 2 * u));
    return kv::Vec2(float(X), float(Y));
}

bool Diagram::offensiveTappable(const OffenceView& v, int role, int j) const {
    if (!v.offence || !playersTappable || !isOffensiveBC(role)) return false;
    if (v.scrimmage) return v.hardCore || role == kRoleQB;
    if (v.kind == kKindPunt)
        return j == 1 || (v.hardCore && v.play == 22 && (role == 3 || role == 4));
    if (v.kind == kKindFieldGoal)
        return j == 1 || (v.hardCore && v.play == 22 && (j == 4 || j == 5));
    return false;
}

void Diagram::addOffensiveTap(const OffenceView& v, kv::Sprite* man, int role, int j,
                              const std::string& picture) {
    addTapButton(tapLayer, man, role, picture, 1.0f, man->getPosition());
    const char* text = (v.kind == kKindFieldGoal && j >= 2) ? "TE" : position_str[role];
    // Well inside his circle, clear of its white rim.
    const float d = man->getContentSize().width * menScale;
    kv::Label* l = lettersAt(text, 0.45f, 0.62f * d, 0.62f * d, man->getPosition());
    if (l && tapLabels) tapLabels->addChild(l, 3, std::to_string(role));
}

void Diagram::drawOffensiveLines(const OffenceView& v) {
    if (runLine) runLine->setVisible(false);
    if (motionLine) motionLine->setVisible(false);
    if (v.offence && runLine && motionLine) {
        if (v.kind == kKindRun)
            drawRun();
        else if (v.kind == kKindPass || v.play == 22)
            drawPatterns();
    }
}

void Diagram::displayOffensiveFormation(int formation) {
    offcall_s* call = curr_offcall;
    const bool defence = defensiveView();
    const bool offence = isOffensiveState(top());
    const bool hardCore = game.hard_core != 0;
    if (motionMarker) motionMarker->setVisible(false);
    const int8_t kept = call->formation;
    call->formation = static_cast<int8_t>(formation);
    if (!hardCore && defence) call->formation = 0;
    set_offense();
    for (DrawLines* l : routeLines)
        if (l) l->setVisible(false);
    const bool scrimmage = isRunOrPass(call);
    markShown(0, !scrimmage);
    OffenceView v;
    v.formation = call->formation;
    v.kind = call->kind;
    v.play = call->play;
    v.target = call->carrier;
    v.targetRole = (v.target >= 0 && v.target <= 21) ? game.roles[v.target] : -1;
    v.keyed = keyedRole(defence, scrimmage);
    v.offence = offence;
    v.defence = defence;
    v.hardCore = hardCore;
    v.scrimmage = scrimmage;

    if (tapLayer) tapLayer->removeAllChildren();
    if (tapLabels) tapLabels->removeAllChildren();
    drawShownMen(kOffenceOrder, 14, offenseMen, [&](kv::Sprite* man, int role, int j) {
        const kv::Vec2 at = offensiveSpot(v, role);
        placeMan(man, role, at.x, at.y);
        const std::string picture = offensiveFrame(v, role);
        man->setSpriteFrame(picture);
        if (offensiveTappable(v, role, j) && tapLayer) addOffensiveTap(v, man, role, j, picture);
    });
    call->formation = kept;
    if (!hardCore && defence) set_offense();
    drawOffensiveLines(v);
    keepLettersReadable();
}

// A defender's spot (in diagram units) and symbol: his lateral spot moved in
// or out by the line's shift, a stunting lineman's arrow, a blitzing
// linebacker a little nearer the line.
void Diagram::defenderSpot(const defcall_s* call, int role, float& Xp, float& Yp,
                           std::string& picture) {
    int x = itrunc(7 * lateral_on_field(role) - 4.48);
    if (call->shift == kShiftTight)
        x += (role == kRoleDLE || role == kRoleDLT)   ? 3
             : (role == kRoleDRT || role == kRoleDRE) ? -3
                                                      : 0;
    if (call->shift == kShiftWide)
        x += (role == kRoleDLE || role == kRoleDLT)   ? -3
             : (role == kRoleDRT || role == kRoleDRE) ? 3
                                                      : 0;
    Xp = float(-8 - x);
    Yp = float(2 * diagram_y[role]);
    picture = spriteFrameNameForType(symbol[role].kind);
    const bool stunt = call->shift == kShiftStunt;
    if (stunt && role >= kRoleDLE && role <= kRoleDRE) {
        static const float kDx[4] = {-5, -12, -4, -12};
        static const float kDy[4] = {5, -5, -5, 5};
        static const char* kPic[4] = {"stunt_left_end.png", "stunt_left_tackle.png",
                                      "stunt_right_tackle.png", "stunt_right_end.png"};
        const int k = role - kRoleDLE;
        Xp = kDx[k] - x;
        Yp += kDy[k];
        picture = kPic[k];
    } else if (!stunt) {
        if (role == kRoleRILB && call->blitz[2]) Yp += 3.75f;
        if ((role == kRoleMLB || role == kRoleLILB) && call->blitz[1])
            Yp += 3.75f;
        else if ((role == kRoleMLB || role == kRoleLILB) && call->blitz[4])
            Yp += 2;
        Yp = float(itrunc(Yp));
    }
}

// The red bar over a linebacker or the free safety who blitzes.
void Diagram::addBlitzBar(const defcall_s* call, kv::Sprite* man, int role) {
    const float s = deviceScale();
    const float u = yardUnit;
    int flag = -1;
    if (role == kRoleLOLB) flag = 0;
    if (role == kRoleMLB || role == kRoleLILB) flag = 1;
    if (role == kRoleRILB) flag = 2;
    if (role == kRoleROLB) flag = 3;
    if (role == kRoleWS) flag = 4;
    if (flag < 0 || !call->blitz[flag]) return;
    kv::DrawNode* bar = kv::DrawNode::create();
    bar->drawSolidRect({0, 0}, {2 * s, 10 * s},
                       kv::Color4F(180 / 255.0f, 20 / 255.0f, 20 / 255.0f, 1));
    bar->setContentSize(kv::Size(2 * s, 10 * s));
    bar->setAnchorPoint({0.5f, 0});
    bar->setPosition(0.45f * man->getContentSize().width, man->getContentSize().height + 0.4f * u);
    man->addChild(bar, 2, "blitz");
}

// A defender's tap button: over a lineman a smaller square (smaller still and
// set off towards his charge when the line stunts), else his own symbol.
void Diagram::addDefensiveTap(const defcall_s* call, kv::Sprite* man, int role,
                              const std::string& picture) {
    const float s = deviceScale();
    const bool stunt = call->shift == kShiftStunt;
    const bool linebacker = symbol[role].kind == 5;
    kv::Vec2 at = man->getPosition() + kv::Vec2(0, linebacker ? s : 0);
    if (role < kRoleDLE || role > kRoleDRE) {
        addTapButton(defenseTapLayer, man, role, picture, 1.0f, at);
        return;
    }
    const float factor = stunt ? 0.75f * 0.45f : 0.75f;
    if (stunt) {
        static const float kSx[4] = {-1, 1, -1, 1};
        static const float kSy[4] = {-1, 1, 1, -1};
        const int k = role - kRoleDLE;
        const float size = man->getContentSize().width * man->getScale() * factor;
        at = at + kv::Vec2(kSx[k] * 0.45f * size, kSy[k] * 0.45f * size);
    }
    addTapButton(defenseTapLayer, man, role, "small_red_square.png", factor, at);
}

void Diagram::addDefenderLetters(kv::Sprite* man, int role, bool hardCore) {
    const bool linebacker = symbol[role].kind == 5;
    const bool lineman = role >= kRoleDLE && role <= kRoleDRE;
    const char* text = defenderLetters(role, hardCore, linebacker, lineman);
    if (!text || !(hardCore || linebacker)) return;
    // Inside his symbol: well inside a circle, clear of its rim, or in the
    // low, wide part of a linebacker's triangle.
    const kv::Size ms = man->getContentSize();
    const kv::Vec2 at(ms.width / 2, linebacker ? 0.32f * ms.height : ms.height / 2);
    kv::Label* l = linebacker ? lettersAt(text, 0.7f, 0.5f * ms.width, 0.36f * ms.height, at)
                              : lettersAt(text, 0.7f, 0.62f * ms.width, 0.62f * ms.height, at);
    if (l) man->addChild(l, 3, "label");
}

void Diagram::displayDefensiveFormation(const defcall_s* call) {
    if (!defensiveView() || !call) return;
    if (call->formation == kDefFieldGoal) return displayFieldgoalDefense(call);
    if (call->formation == kDefPuntReturn) return displayPuntDefense(call);
    const float s = deviceScale();
    const float u = yardUnit;
    const float W = fieldWidth, H = fieldHeight;
    const bool hardCore = game.hard_core != 0;
    const int8_t kept = curr_offcall->formation;
    if (!hardCore) curr_offcall->formation = 0;
    set_defense();
    curr_offcall->formation = kept;
    markShown(11, false);
    if (defenseTapLayer) defenseTapLayer->removeAllChildren();
    drawShownMen(kDefenceOrder, 16, defenseMen, [&](kv::Sprite* man, int role, int) {
        man->removeAllChildren();
        float Xp, Yp;
        std::string picture;
        defenderSpot(call, role, Xp, Yp, picture);
        man->setSpriteFrame(picture);
        const float X = float(itrunc(Xp * s + W / 2));
        const float Y = float(itrunc(itrunc(Yp * s + yShift) + (H / u - 25) * u));
        placeMan(man, role, X, Y);
        addBlitzBar(call, man, role);
        if (!playersTappable || !defenseTapLayer) return;
        const bool linebacker = symbol[role].kind == 5;
        const bool lineman = role >= kRoleDLE && role <= kRoleDRE;
        if (linebacker) man->setPositionY(man->getPositionY() - 2 * s);
        bool tappable;
        if (hardCore)
            tappable =
                linebacker || role == kRoleWS ||
                (lineman && call->formation != kDefThreeFour && call->formation != kDefPrevent);
        else
            tappable = role == kRoleMLB || role == kRoleLILB;
        if (tappable) addDefensiveTap(call, man, role, picture);
        addDefenderLetters(man, role, hardCore);
    });
    keepLettersReadable();
    // At their drawn sizes, a man on another's spot is set behind him, his
    // tap button with him.
    std::vector<kv::Sprite*> placed;
    for (kv::Sprite* man : defenseMen) {
        if (!man || !man->isVisible()) continue;
        const float was = man->getPositionY();
        keepApart(man, placed);
        placed.push_back(man);
        kv::Node* tap = defenseTapLayer ? defenseTapLayer->getChildByName(man->getName()) : nullptr;
        if (tap) tap->setPositionY(tap->getPositionY() + man->getPositionY() - was);
    }
}

namespace {

// The defender of record slot i against a kick, his marks cleared and drawn
// as a square until his job says otherwise; null when he is not drawn.
kv::Sprite* squaredKickDefender(Diagram* d, int i) {
    kv::Sprite* man = d->defenseMen[i - 11];
    if (!man) return nullptr;
    man->removeAllChildren();
    man->setSpriteFrame("small_red_square.png");
    return man;
}

void placeKickDefender(Diagram* d, kv::Sprite* man, float lat, float D) {
    const float s = deviceScale();
    const float u = d->yardUnit;
    const float W = d->fieldWidth, H = d->fieldHeight;
    const float a = 7 * s * lat + W / 2;
    man->setPosition(W - 7 - a, H / 2 - (D + u - d->yShift) + (H - 23 * u) / 2);
    man->setVisible(true);
}

}  // namespace

void Diagram::displayPuntDefense(const defcall_s* call) {
    const float s = deviceScale();
    const float u = yardUnit;
    for (int i = 11; i < 22; ++i) {
        kv::Sprite* man = squaredKickDefender(this, i);
        if (!man) continue;
        if (i == 11 || i == 12) {
            man->setVisible(false);
            continue;
        }
        const int role = game.roles[i];
        if (role < 0 || role >= 96) continue;
        float lat = float(lateral_on_field(role));
        if (i == 21) lat = lateral_on_field(kRoleSE) - 0.5f;
        if (i == 13) lat = lateral_on_field(kRoleSE2) + 0.5f;
        float D = s * x_pos_on_field[role];
        if (i == 16 || i == 18) {
            if (call->focus == kRushHeavy) {
                man->setSpriteFrame("blitz.png");
            } else {
                man->setSpriteFrame("small_red_triangle_up.png");
                D += call->focus == kRushWatchForFake ? 3 * u : u;
            }
        } else if (i == 13 || i == 21) {
            if (call->focus == kRushHeavy) {
                D -= u;
                man->setSpriteFrame("blitz_fs.png");
            } else {
                man->setSpriteFrame("small_red_circle.png");
                if (call->focus == kRushWatchForFake) D += 2 * u;
            }
        }
        placeKickDefender(this, man, lat, D);
    }
}

void Diagram::displayFieldgoalDefense(const defcall_s* call) {
    const float s = deviceScale();
    const float u = yardUnit;
    for (int i = 11; i < 22; ++i) {
        kv::Sprite* man = squaredKickDefender(this, i);
        if (!man) continue;
        const int role = game.roles[i];
        if (role < 0 || role >= 96) continue;
        float lat = float(lateral_on_field(role));
        float D = s * x_pos_on_field[role];
        if (i >= 19) {
            D += u;
            if (call->focus == kRushHeavy) {
                D -= u;
                man->setSpriteFrame(i == 21 ? "blitz.png" : "blitz_fs.png");
            } else {
                man->setSpriteFrame(i == 21 ? "small_red_triangle_up.png" : "small_red_circle.png");
                if (call->focus == kRushWatchForFake) D += 2 * u;
            }
        }
        if (i == 19) lat += 12 / (7 * s);
        placeKickDefender(this, man, lat, D);
    }
}
