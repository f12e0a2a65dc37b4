// A headless engine for each test, with a few pictures, a sheet, a bitmap
// font and a particle definition of its own in a scratch shipped-data folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "support/test_support.h"

namespace kvtest {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    /// Restarts the engine headless at a frame size, with a design size
    /// (0: the frame size) stretched over it.
    void start(int width, int height, float design_w = 0, float design_h = 0);
    /// A new scene run at once (one frame is stepped so it is on the stage).
    kv::Scene* runScene();
    /// A control button of that size at a position of the running scene.
    kv::ControlButton* addButton(kv::Node* parent, kv::Vec2 at, kv::Size size, int* taps);

    TempDir share;
    TempDir data;
    kv::Probe probe;
};

/// Writes the test assets into a shipped-data folder: images_ui/box.png
/// (64 x 32, left half red, right half blue), images_ui/sheet.plist with the
/// frames "red.png" and "blue.png", bmfonts/test.fnt (every printable ASCII
/// glyph a 6 x 10 white block, advance 8, line height 12) and
/// particles/sparks.plist.
void writeTestAssets(const std::string& root);

}  // namespace kvtest
