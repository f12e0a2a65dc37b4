// The explanation box the info buttons open: one numbered topic (0-26), a
// play, formation, route, shift, coverage or casual strategy (the choice's
// index in `item`), the assistant coach's advice, or one of the fixed
// explanations of clock management, levels, the career and kicks.
#pragma once

#include <string>

#include "ui/touch_layer.h"

class DetailsDialog : public DialogLayer {
  public:
    /// A built dialog; null config gives the default size (the visible area
    /// less 32 wide and 40 high). The caller adds it (z 25 or 26, named
    /// "detailsDialog"), sets `topic` and `item` and calls `refreshScreen`.
    static DetailsDialog* create(const DialogConfig_s* config);
    /// Opens the explanation of `topic` on `parent` (z `z`, named
    /// "detailsDialog"), sized by `config` as `create` is.
    static void openOn(kv::Node* parent, int topic, const DialogConfig_s* config = nullptr,
                       int z = 25);

    virtual bool init(const DialogConfig_s* config);
    using DialogLayer::init;
    virtual void addBodyText(const std::string& text);
    void addContent() override;
    /// Rebuilds the title and body for `topic` and `item`.
    void refreshScreen() override;

    int32_t topic = 0;  ///< 0-26; any other number leaves the dialog empty
    int32_t item = 5;   ///< the described choice

    /// The title and body of a topic, as the dialog shows them.
    static std::string topicTitle(int topic, int item);
    static std::string topicBody(int topic, int item);

  protected:
    DetailsDialog() = default;
};
