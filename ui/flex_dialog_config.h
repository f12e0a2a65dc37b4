// The plain record a configurable dialog is built from. A caller takes the
// defaults, changes fields and hands it to `FlexDialog::create`; the dialog
// keeps a copy.
#pragma once

#include <string>
#include <vector>

#include "engine/control.h"
#include "engine/types.h"

struct DialogConfig_s {
    DialogConfig_s();
    ~DialogConfig_s();
    DialogConfig_s(const DialogConfig_s&) = default;
    DialogConfig_s& operator=(const DialogConfig_s&) = default;

    kv::Vec2 anchor{0.5f, 0.5f};  ///< anchor of the frame panel
    kv::Vec2 position;            ///< of the frame panel; the visible area's centre
    kv::Vec2 bodyAnchor{0, 1};    ///< anchor of the body label
    kv::Color3B bodyColor = kv::Color3B::BLACK;
    kv::Color3B titleColor = kv::Color3B::WHITE;
    kv::Color3B frameColor = kv::Color3B::WHITE;
    kv::Color3B innerColor{156, 202, 255};
    kv::Color3B titleBarColor{46, 100, 168};
    kv::Color3B buttonBarColor{46, 100, 168};
    std::string body;
    std::string title;                 ///< empty: no title (and no title bar in a `FlexDialog`)
    std::string titleFont;             ///< the large font
    std::string okLabel;               ///< the acknowledging button; empty: none
    std::vector<std::string> options;  ///< captions of the option buttons, in order
    float width;                       ///< 664/332/166
    float height;                      ///< 0.6 of the visible height
    float marginX;                     ///< 8/4/2: inner panel inset; bars' inset when first built
    float marginY;          ///< 8/4/2: inner panel inset; bars' inset once fitted to the body
    float titleBarHeight;   ///< 128/64/32
    float buttonBarHeight;  ///< 128/64/32
    float titleScale = 0.6f;
    std::string bodyFont;       ///< kept; the body of a `FlexDialog` is always in the small font
    float bodyScale = 1.0f;     ///< kept; not applied by `FlexDialog`
    kv::Ref* target = nullptr;  ///< receiver of the button handler
    kv::Control::Handler handler = nullptr;  ///< handler of every option and ok button
    bool fitToBody = false;                  ///< resize the frame to the body text
    bool okFirst = true;                     ///< the ok button before the options (else after them)
};

/// A question with option buttons and no ok button: the title over the body,
/// the options in order, each answered by `handler`; `width` points wide
/// (scaled) and 220 tall, fitted to the body, the body centred when asked.
DialogConfig_s confirmationConfig(const std::string& title, const std::string& body,
                                  std::vector<std::string> options, kv::Control::Handler handler,
                                  float width = 400, bool centred = false);
