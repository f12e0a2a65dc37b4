// The end of a coached game (FINAL_SUMMARY_STATE): both scores, the place
// and the weather, who won and how, and one sentence that sums the game up.
// From here the statistics, the drives and the achievements open; leaving
// goes back to the season's screen, or offers to keep an exhibition game.
#pragma once

#include <string>

#include "ui/kvo_base_layer.h"

class GameSummaryScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<GameSummaryScene>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void tapSaveOption(kv::Ref* sender, Event event);
    virtual void addContent();
    virtual void addSynopsis(kv::Node* node, float x, float y);
    virtual void addLegacyContent(kv::Node* node, float x, float y);

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapAchievementsButton(kv::Ref* sender, Event event) override;
    void tapGoButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    void setIncludeOptions() override;

    /// "Lakers wins 42-7!" or "Game ends in a tie!".
    static std::string resultTitle();
    /// "- Place, weather".
    static std::string placeLine();
    /// Who won, and whether from behind.
    static std::string resultLine();
    /// The one-sentence characterisation of the game.
    static std::string legacySentence();

    kv::Node* summaryDialog = nullptr;
};
