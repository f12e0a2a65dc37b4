// Edit boxes: one line of text typed by the player, in a TrueType font over a
// nine-slice background. A tap starts editing; Return ends it (the delegate
// hears the return key); a tap elsewhere ends it too. A maximum length (in
// characters) and a numeric mode (digits only) limit what can be typed.
#pragma once

#include <string>

#include "engine/event_dispatcher.h"
#include "engine/scale9_sprite.h"

namespace kv {

class EditBox;
class Texture2D;

class EditBoxDelegate {
  public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public Node {
  public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    /// A box of that size; the background may be null.
    static EditBox* create(const Size& size, Scale9Sprite* background);
    std::string displayedText() const override { return text_; }

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    /// The TrueType font file (found through the search paths) and its size
    /// in design units.
    void setFont(const std::string& file, int size);
    void setFontName(const std::string& file) { setFont(file, fontSize_); }
    void setFontSize(int size) { setFont(fontFile_, size); }
    void setFontColor(const Color3B& c);
    void setPlaceholderFontColor(const Color3B& c);
    /// Characters at most; below 1 means no limit.
    void setMaxLength(int n);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode m) { mode_ = m; }
    InputMode getInputMode() const { return mode_; }
    void setReturnType(KeyboardReturnType t) { returnType_ = t; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* d) { delegate_ = d; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    /// Starts taking typed text (what a tap on the box does).
    void openKeyboard();
    /// Ends editing without the return key.
    void closeKeyboard();
    bool isEditing() const;
    /// Typed text: filtered by the mode, cut at the maximum length.
    void insertText(const std::string& text);
    /// A key while editing: Return, Backspace, Escape.
    void handleKey(KeyCode key);
    /// Told by the director when editing ends (`by_return` for the return key).
    void editingEnded(bool by_return);

    void setContentSize(const Size& s) override;
    void draw(Renderer& r, const AffineTransform& world, const DrawState& state) override;

  protected:
    EditBox();
    ~EditBox() override;
    bool initWith(const Size& size, Scale9Sprite* background);
    void renderText();
    void notifyChanged();
    /// Adds text within one line and the maximum length; typed text is also
    /// filtered by the input mode.
    void append(const std::string& text, bool typed);

    RefPtr<Scale9Sprite> background_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<Texture2D> textTexture_;
    EditBoxDelegate* delegate_ = nullptr;
    std::string text_, placeholder_, fontFile_ = "fonts/arial.ttf";
    int fontSize_ = 20;
    Color3B fontColor_ = Color3B::WHITE, placeholderColor_ = Color3B::GRAY;
    int maxLength_ = 0;
    InputMode mode_ = InputMode::SINGLE_LINE;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    bool enabled_ = true;
    bool textDirty_ = true;
    bool returning_ = false;
};

/// Closes the TrueType fonts of the edit boxes (at engine shutdown).
void closeEditBoxFonts();

}  // namespace kv
