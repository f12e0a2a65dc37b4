// Injury news (INJURYSTATE) on the picture of a hurt player: a new injury
// with its kind and how long he is out, a follow-up on an injured man, or
// his return to the line-up. "Ok" goes back to the game.
#pragma once

#include <string>

#include "ui/kvo_base_layer.h"

class InjuryScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<InjuryScene>(); }
    bool init() override;
    void addBackgroundImage() override;
    void setIncludeOptions() override;

    void displayInjury();
    void describeInjury();
    void announceInjuryOccurred();
    void announceInjuryUpdate();
    void announceInjuryReturn();
    void announceInjuryType(float y);
    void announceInjuryExtent(float y);
    void addButtons();
    void clickClose(kv::Ref* sender, Event event);
    void addScoreboardLayer() {}

    /// How long the injured man is out, by his absence code and injury type.
    static std::string extentText(int absence, int type);

    float textTop = 0;

  private:
    kv::Color3B colour_;
    void addLine(const std::string& text, const kv::Color3B& colour, float y);
    /// The absence code of the injured man's list entry; -1 when the record
    /// names no valid entry.
    int absenceCode() const;
};
