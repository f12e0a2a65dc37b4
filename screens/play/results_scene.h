// The play's result (RESULTSSTATE) while play animation is off: the two
// result lines, the situation that follows (or the note of a penalty to
// decide) and, for runs and passes, both sides' calls. The content builders
// also serve the playback screen's overlay and the calling screens' view of
// the previous play.
#pragma once

#include <string>

#include "ui/kvo_base_layer.h"

struct play_display_s;

class ResultsScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<ResultsScene>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void displayIntermediateTip() {}
    virtual void tapCloseButton(kv::Ref* sender, Event event);

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapReplayButton(kv::Ref* sender, Event event) override;
    void setIncludeOptions() override;

    /// The full layout on a node that covers the visible area.
    static void addResultsContent(kv::Node* node);
    /// The compact layout, its first line's top-left at (2 s, top_y).
    static void addSmallResultsContent(kv::Node* node, float top_y, float scale,
                                       const kv::Color3B& colour);
    /// What the offence did on the shown play ("Short Pass to the Split End" ...).
    static std::string playDescription(const play_display_s& shown, bool compact);
    /// "Run, Four-Three (Left Shift)" ...: the defensive call line.
    static std::string defensiveCallText(const play_display_s& shown);
    /// "Normal", "Flow" or the keyed man's long position name.
    static std::string keyText(const play_display_s& shown);
};
