// A foul on the play (PENSTATE): what was called and on whom, how it is
// enforced, the situation that follows and, for an optional penalty, the
// choice of the side that did not foul (the computer decides on the spot
// for a computer side). Leaving hands the choice to the enforcement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/kvo_base_layer.h"

class PenaltyScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<PenaltyScene>(); }
    bool init() override;
    void onExit() override;
    void addTabLayer(float opacity) override { KvoBaseLayer::addTabLayer(opacity); }
    void setIncludeOptions() override;

    void prelogic() {}
    void addContent();
    void addOptionPanels(int count, float top_y);
    void displayOption(kv::Node* panel, int option);
    /// Writes an outcome into a panel; returns the y below its last line.
    float describeSituation(kv::Node* panel, int option, bool headed);
    void clickPenaltyOption(kv::Ref* sender, Event event);
    void done(int choice);

    /// The lines `describeSituation` writes for an outcome (1 accepted, 0 declined).
    static std::vector<std::string> situationLines(int option, bool headed);
    /// The lines of a two-option panel.
    static std::vector<std::string> optionLines(int option);
    /// True when the side that did not foul chooses.
    static bool penaltyIsOptional();

    kv::Node* penaltyDialog = nullptr;
    kv::Node* mainPanel = nullptr;
    kv::Node* rightPanel = nullptr;

  private:
    kv::Node* panelContent_ = nullptr;
    float labelY_ = 0;
    float lastLabelHeight_ = 0;
    void addLine(const std::string& text, const kv::Color3B& colour, float gap_heights);
};
