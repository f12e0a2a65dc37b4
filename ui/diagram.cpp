#include "ui/diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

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
    const float s = deviceScale();
    const float u = yardUnit;
    fieldSprite = kv::Sprite::create("football_field.png");
    if (!fieldSprite) return;
    const float pictureHeight = fieldSprite->getContentSize().height;
    float W = fieldSprite->getContentSize().width;
    float H = 23 * u;
    if (requestedWidth > 0 && requestedHeight > 0) {
        float k = std::min(requestedHeight / H, requestedWidth / W);
        W = requestedWidth / k;
        H = requestedHeight / k;
    }
    const bool defence = defensiveView();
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
    (void)pictureHeight;
    float x0 = (isIphone5() && defence) ? -4 * s : 0;
    fieldWidth = W;
    fieldHeight = H;
    fieldSprite->setTextureRect(kv::Rect(x0, y0, W, H));
    fieldSprite->setContentSize(kv::Size(W, H));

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

    runLine = DrawLines::create();
    motionLine = DrawLines::create();
    if (!runLine || !motionLine) return;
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
        if (!routeLines[i]) return;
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
    scalePlayers(1.1f);
    displayOffensiveFormation(curr_offcall->formation);
    if (defence) {
        if (motionMarker) motionMarker->setVisible(false);
        displayDefensiveFormation(curr_defcall);
    }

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
        case 10: {
            static const int kSlotOfMotion[4] = {-1, 3, 2, 1};
            const int motion = std::clamp<int>(call->motion, 0, 3);
            if (call->carrier != 4 && call->carrier != 5 &&
                call->carrier == kSlotOfMotion[motion]) {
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
            break;
        }
        default:
            break;
    }
    int8_t ddx[5], ddy[5];
    for (int k = 0; k < 5; ++k) {
        ddx[k] = clamp8(dx[k]);
        ddy[k] = clamp8(dy[k]);
    }
    drawLines(runLine, itrunc(a * s), itrunc(itrunc(2 * e * s - H / 2 - 3) - yShift), ddx, ddy,
              runPoints);
    const int motion = game.offcall.motion;
    if (motion > 0 && motion < 4) {
        const int m = kMotionRole[motion];
        drawMotion(m, itrunc(T(m) * s), itrunc(itrunc(2 * s * diagram_y[m] - H / 2 - 4) - yShift));
        motionLine->setVisible(true);
    } else {
        motionLine->setVisible(false);
    }
}

void Diagram::drawPatterns() {
    const offcall_s* call = curr_offcall;
    const float s = deviceScale();
    const float W = fieldWidth, H = fieldHeight;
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
            drawMotion(m, itrunc(x * s), itrunc(itrunc(2 * s * diagram_y[m] - H / 2 - 4) - yShift));
            motionLine->setVisible(true);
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
        int8_t ddx[5], ddy[5];
        for (int k = 0; k < 5; ++k) {
            ddx[k] = clamp8(dx[k]);
            ddy[k] = clamp8(dy[k]);
        }
        drawLines(routeLines[i], x0, y0, ddx, ddy, routePoints[i]);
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

void Diagram::displayOffensiveFormation(int formation) {
    offcall_s* call = curr_offcall;
    const float s = deviceScale();
    const float u = yardUnit;
    const float W = fieldWidth, H = fieldHeight;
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
    for (symbol_s& sym : symbol) sym.shown = 0;
    const bool scrimmage = isRunOrPass(call);
    for (int i = 0; i < 11; ++i) {
        const int role = scrimmage ? game.roles[i] : i;
        if (role >= 0 && role < kScrimmageRoles) symbol[role].shown = 1;
    }
    const int f = call->formation;
    const int kind = call->kind;
    const int play = call->play;
    const int target = call->carrier;
    const int targetRole = (target >= 0 && target <= 21) ? game.roles[target] : -1;
    int keyed = -1;
    if (defence && scrimmage && curr_defcall->keys == kKeysMan &&
        !(curr_defcall->focus != kFocusRun && curr_defcall->coverage != kCoverMan) &&
        curr_defcall->keyed_man >= 0 && curr_defcall->keyed_man <= 21)
        keyed = game.roles[curr_defcall->keyed_man];

    if (tapLayer) tapLayer->removeAllChildren();
    if (tapLabels) tapLabels->removeAllChildren();
    int n = 0;
    for (int j = 0; j < 14 && n < 11; ++j) {
        const int role = kOffenceOrder[j];
        if (!symbol[role].shown) continue;
        kv::Sprite* man = offenseMen[n];
        if (!man) {
            ++n;
            continue;
        }
        int x = diagram_x_offset(f, role);
        int d = scrimmage ? diagram_y[role] : symbol[role].row;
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
        const int F = itrunc(d * 2.1);
        int X = itrunc(x * s + W / 2);
        int Y = itrunc(itrunc(F * s + u / 2) - yShift);
        if (defence) {
            X = itrunc(W - 8 - X);
            Y = itrunc(H - Y);
        }
        Y = std::clamp(Y, itrunc(2 * u), itrunc(H - 2 * u));
        man->setPosition(float(X), float(Y));
        man->setName(std::to_string(role));
        man->setVisible(true);

        const bool kick = kind == kKindPunt || kind == kKindFieldGoal;
        bool fakeTarget = false;
        if (offence && play == 22) {
            if (kind == kKindPunt)
                fakeTarget =
                    (role == 3 && (target == 3 || target == 5)) || (role == 4 && target == 4);
            else if (kind == kKindFieldGoal)
                fakeTarget = (role == 4 || role == 5) && (target == 4 || target == 5);
        }
        std::string picture = "small_blue_circle.png";
        if (target >= 0 && target <= 21) {
            if ((offence && role == targetRole && !kick) || fakeTarget ||
                (defence && role == keyed))
                picture = "small_red_circle.png";
            else if (role == kRoleCTR)
                picture = "small_blue_square.png";
        }
        man->setSpriteFrame(picture);

        bool tappable = false;
        if (offence && playersTappable && isOffensiveBC(role)) {
            if (scrimmage)
                tappable = hardCore || role == kRoleQB;
            else if (kind == kKindPunt)
                tappable = j == 1 || (hardCore && play == 22 && (role == 3 || role == 4));
            else if (kind == kKindFieldGoal)
                tappable = j == 1 || (hardCore && play == 22 && (j == 4 || j == 5));
        }
        if (tappable && tapLayer) {
            addTapButton(tapLayer, man, role, picture, 1.0f, man->getPosition());
            const char* text = (kind == kKindFieldGoal && j >= 2) ? "TE" : position_str[role];
            kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
            if (l) {
                // Well inside his circle, clear of its white rim.
                const float d = man->getContentSize().width * menScale;
                fitLetters(l, 0.45f, 0.62f * d, 0.62f * d);
                l->setAnchorPoint({0.5f, 0.5f});
                l->setPosition(man->getPosition());
                if (tapLabels) tapLabels->addChild(l, 3, std::to_string(role));
            }
        }
        ++n;
    }
    for (; n < 11; ++n)
        if (offenseMen[n]) offenseMen[n]->setVisible(false);
    call->formation = kept;
    if (!hardCore && defence) set_offense();

    if (runLine) runLine->setVisible(false);
    if (motionLine) motionLine->setVisible(false);
    if (offence && runLine && motionLine) {
        if (kind == kKindRun)
            drawRun();
        else if (kind == kKindPass || play == 22)
            drawPatterns();
    }
    keepLettersReadable();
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
    for (symbol_s& sym : symbol) sym.shown = 0;
    for (int i = 11; i < 22; ++i) {
        const int role = game.roles[i];
        if (role >= 0 && role < kScrimmageRoles) symbol[role].shown = 1;
    }
    if (defenseTapLayer) defenseTapLayer->removeAllChildren();
    int n = 0;
    for (int j = 0; j < 16 && n < 11; ++j) {
        const int role = kDefenceOrder[j];
        if (!symbol[role].shown) continue;
        kv::Sprite* man = defenseMen[n++];
        if (!man) continue;
        man->removeAllChildren();
        int x = itrunc(7 * lateral_on_field(role) - 4.48);
        if (call->shift == kShiftTight)
            x += (role == kRoleDLE || role == kRoleDLT)   ? 3
                 : (role == kRoleDRT || role == kRoleDRE) ? -3
                                                          : 0;
        if (call->shift == kShiftWide)
            x += (role == kRoleDLE || role == kRoleDLT)   ? -3
                 : (role == kRoleDRT || role == kRoleDRE) ? 3
                                                          : 0;
        float Xp = float(-8 - x);
        float Yp = float(2 * diagram_y[role]);
        std::string picture = spriteFrameNameForType(symbol[role].kind);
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
        man->setSpriteFrame(picture);
        const float X = float(itrunc(Xp * s + W / 2));
        const float Y = float(itrunc(itrunc(Yp * s + yShift) + (H / u - 25) * u));
        man->setPosition(X, Y);
        man->setName(std::to_string(role));
        man->setVisible(true);
        int flag = -1;
        if (role == kRoleLOLB) flag = 0;
        if (role == kRoleMLB || role == kRoleLILB) flag = 1;
        if (role == kRoleRILB) flag = 2;
        if (role == kRoleROLB) flag = 3;
        if (role == kRoleWS) flag = 4;
        if (flag >= 0 && call->blitz[flag]) {
            kv::DrawNode* bar = kv::DrawNode::create();
            bar->drawSolidRect({0, 0}, {2 * s, 10 * s},
                               kv::Color4F(180 / 255.0f, 20 / 255.0f, 20 / 255.0f, 1));
            bar->setContentSize(kv::Size(2 * s, 10 * s));
            bar->setAnchorPoint({0.5f, 0});
            bar->setPosition(0.45f * man->getContentSize().width,
                             man->getContentSize().height + 0.4f * u);
            man->addChild(bar, 2, "blitz");
        }
        if (!playersTappable || !defenseTapLayer) continue;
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
        if (tappable) {
            kv::Vec2 at = man->getPosition() + kv::Vec2(0, linebacker ? s : 0);
            if (lineman) {
                const float factor = stunt ? 0.75f * 0.45f : 0.75f;
                if (stunt) {
                    static const float kSx[4] = {-1, 1, -1, 1};
                    static const float kSy[4] = {-1, 1, 1, -1};
                    const int k = role - kRoleDLE;
                    const float size = man->getContentSize().width * man->getScale() * factor;
                    at = at + kv::Vec2(kSx[k] * 0.45f * size, kSy[k] * 0.45f * size);
                }
                addTapButton(defenseTapLayer, man, role, "small_red_square.png", factor, at);
            } else {
                addTapButton(defenseTapLayer, man, role, picture, 1.0f, at);
            }
        }
        const char* text = nullptr;
        // Casual calling labels only the linebacker it lets the user tap.
        if (linebacker && (hardCore || role == kRoleMLB || role == kRoleLILB))
            text = "LB";
        else if (hardCore && role == kRoleWS)
            text = "FS";
        else if (hardCore && role == kRoleSS)
            text = "SS";
        else if (hardCore && (role == kRoleLCB || role == kRoleRCB))
            text = "CB";
        else if (hardCore && (role == kRoleDB || role == kRoleDB2))
            text = "DB";
        else if (hardCore && lineman)
            text = "";
        if (text && (hardCore || linebacker)) {
            kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
            if (l) {
                // Inside his symbol: well inside a circle, clear of its rim,
                // or in the low, wide part of a linebacker's triangle.
                const kv::Size ms = man->getContentSize();
                if (linebacker)
                    fitLetters(l, 0.7f, 0.5f * ms.width, 0.36f * ms.height);
                else
                    fitLetters(l, 0.7f, 0.62f * ms.width, 0.62f * ms.height);
                l->setAnchorPoint({0.5f, 0.5f});
                l->setPosition(ms.width / 2, linebacker ? 0.32f * ms.height : ms.height / 2);
                man->addChild(l, 3, "label");
            }
        }
    }
    for (; n < 11; ++n)
        if (defenseMen[n]) defenseMen[n]->setVisible(false);
    keepLettersReadable();
}

namespace {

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
        kv::Sprite* man = defenseMen[i - 11];
        if (!man) continue;
        man->removeAllChildren();
        man->setSpriteFrame("small_red_square.png");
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
        kv::Sprite* man = defenseMen[i - 11];
        if (!man) continue;
        man->removeAllChildren();
        man->setSpriteFrame("small_red_square.png");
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
