// A headless engine at one device class with the shipped pictures, fonts
// and sheets, a fresh writable directory, and the game's records reset; the
// test's nodes go into a running scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/test_support.h"

namespace kvtest {

/// The screen sizes of the five device classes.
struct DeviceSize {
    const char* name;
    int width, height;
    float scale;  ///< the device scale factor
};
extern const DeviceSize kDeviceSizes[5];

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override { start(1024, 768); }
    void TearDown() override;
    /// Restarts the engine headless at this size (the design size too).
    void start(int width, int height);
    /// A new empty scene, running (one frame stepped).
    kv::Scene* runScene();
    /// A touch that begins at `from`, moves up or down by `dy` and ends at `from` + (0, dy).
    void dragBy(kv::Vec2 from, float dy);
    /// Writes the bytes into the writable directory.
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> readFile(const std::string& name);

    TempDir data;
    kv::Probe probe;
    kv::Scene* scene = nullptr;
};

/// A target that records the numbers of the dialog buttons tapped.
class TapRecorder : public kv::Node {
  public:
    static TapRecorder* create();
    void tapped(kv::Ref* sender, kv::Control::EventType event);
    std::vector<std::string> names;
};

}  // namespace kvtest
