// The configurable dialog: alerts, confirmations, option choices, tips and
// help texts. Each button of its row is named after its place in the row
// ("0", "1", ...), the acknowledging button "-1", so one handler can read
// which was tapped from the sender's name.
#pragma once

#include <string>
#include <vector>

#include "engine/scroll_view.h"
#include "ui/touch_layer.h"

class FlexDialog : public DialogLayer, public kv::ScrollViewDelegate {
  public:
    /// A dialog built whole from the configuration; the caller adds it (z 25).
    static FlexDialog* create(const DialogConfig_s& config);
    /// The same, but the frame panel is left for the caller to place.
    static FlexDialog* createPanelOnly(const DialogConfig_s& config);

    void addDialog() override;
    void addContent() override;
    /// Copies the configuration, then the dialog layer's own set-up.
    virtual bool init(const DialogConfig_s& config);
    using DialogLayer::init;
    virtual void createDialog();
    /// The button row; a repeated call replaces it.
    virtual void addOkButton(const std::string& ok_label, bool ok_first,
                             const std::vector<std::string>& options, kv::Ref* target,
                             kv::Control::Handler handler);

    /// The body label, or null.
    kv::Label* getBodyLabel() const { return bodyLabel_; }
    /// The arrow at the foot of a scrolling body, shown while more of its
    /// text lies below; null when the body does not scroll.
    kv::Node* getMoreBelowSign() const { return moreBelow_; }
    void scrollViewDidScroll(kv::ScrollView* view) override;

  protected:
    FlexDialog() = default;
    /// The body in a scroll view of that height between the bars (its
    /// bottom at `bottom` in the inner panel), its first lines in view.
    void addScrolledBody(float x, float bottom, float height);
    kv::Label* bodyLabel_ = nullptr;
    kv::Node* moreBelow_ = nullptr;
};

/// The number a button's name carries (a dialog's answer, a table's column or
/// category; the C library's conversion: 0 for a name without digits); -1 for
/// a sender that is no node.
int buttonNumber(kv::Ref* sender);
