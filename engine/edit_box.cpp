/*
 * Takes typed text for one focused box, filters it, and draws it from a cached texture with a
 * caret. A tap that begins and ends inside the box gives it the director's focus, and isEditing
 * just asks the director who holds that focus. Typed and set text both pass through append, which
 * applies the length limit and reports a change. Changes to text or font only mark the texture
 * dirty; the next draw renders it again. Fonts are opened on first use and shared by all boxes
 * until closeEditBoxFonts.
 */
#include "engine/edit_box.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace kv {

// Open TrueType fonts by file and size; closed when the engine shuts down.
static std::map<std::pair<std::string, int>, TTF_Font*>& open_fonts() {
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    return fonts;
}

// Fonts have to be closed before the library quits. The emptied map lets a later font_for start
// the library and open fonts afresh; if no font was ever asked for, there is nothing to quit.
void closeEditBoxFonts() {
    for (auto& [k, f] : open_fonts()) TTF_CloseFont(f);
    open_fonts().clear();
    if (TTF_WasInit()) TTF_Quit();
}

// Returns a font still owned by the cache, so callers must not close it. Null means a size below
// 1, a library that did not start, or a file that could not be found or opened; failures are not
// cached, so a later call tries again.
static TTF_Font* font_for(const std::string& file, int size) {
    if (size <= 0) return nullptr;
    auto key = std::make_pair(file, size);
    auto it = open_fonts().find(key);
    if (it != open_fonts().end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    TTF_Font* f = full.empty() ? nullptr : TTF_OpenFont(full.c_str(), size);
    if (!f) {
        static std::set<std::string> told;
        // The insert succeeds only the first time, so a missing file is reported once whatever
        // sizes are asked for.
        if (told.insert(file).second)
            std::fprintf(stderr, "kelvorant: missing font \"%s\"\n", file.c_str());
        return nullptr;
    }
    open_fonts()[key] = f;
    return f;
}

EditBox::EditBox() {
    anchor_ = Vec2(0.5f, 0.5f);
}

EditBox::~EditBox() {
    // The listener's callbacks hold a bare pointer to this box, so it must leave the dispatcher
    // before the box is gone. A box that outlives the director has no dispatcher to leave.
    if (Director::hasInstance()) {
        if (listener_)
            Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    }
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* b = new EditBox();
    return keepCreated(b, b->initWith(size, background));
}

bool EditBox::initWith(const Size& size, Scale9Sprite* background) {
    // Stored before setContentSize runs below, because that call sizes and centres the background.
    background_ = background;
    if (background) {
        background->setAnchorPoint({0.5f, 0.5f});
        addChild(background, -1);
    }
    setContentSize(size);
    // Sixty percent of the height, at least 8: a box 40 high starts with size 24, one 10 high with
    // 8 rather than 6.
    fontSize_ = std::max(8, static_cast<int>(size.height * 0.6f));
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // Returning true claims the touch, which is what lets onTouchEnded be called later; with
    // swallowing on, listeners after this one are not asked.
    listener_->onTouchBegan = [this](Touch* t, Event*) {
        if (!enabled_) return false;
        for (const Node* n = this; n; n = n->getParent())
            if (!n->isVisible()) return false;
        Vec2 p = convertToNodeSpace(t->getLocation());
        return Rect(0, 0, size_.width, size_.height).containsPoint(p);
    };
    // Editing starts on release, so a finger that slides off the box before lifting does not open
    // it.
    listener_->onTouchEnded = [this](Touch* t, Event*) {
        Vec2 p = convertToNodeSpace(t->getLocation());
        if (Rect(0, 0, size_.width, size_.height).containsPoint(p)) openKeyboard();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener_.get(), this);
    return true;
}

void EditBox::setContentSize(const Size& s) {
    Node::setContentSize(s);
    if (background_) {
        background_->setContentSize(s);
        background_->setPosition(s.width / 2, s.height / 2);
    }
}

void EditBox::setText(const std::string& text) {
    text_.clear();
    // Set text keeps to one line and the maximum length, without telling the
    // delegate; the input mode limits only what is typed, so a numeric box
    // can show a formatted value such as a clock's "15:00".
    EditBoxDelegate* d = delegate_;
    // With no delegate in place, notifyChanged inside append stays silent. A delegate may
    // therefore call setText from editBoxTextChanged without being called again in a loop.
    delegate_ = nullptr;
    append(text, false);
    delegate_ = d;
    // Needed when the new text is empty: append then returns before notifyChanged, and the old
    // texture would stay on screen.
    textDirty_ = true;
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    textDirty_ = true;
}

void EditBox::setFont(const std::string& file, int size) {
    fontFile_ = file;
    fontSize_ = size;
    textDirty_ = true;
}

// No texture refresh is needed for colours: the text is rendered white and coloured in draw.
void EditBox::setFontColor(const Color3B& c) {
    fontColor_ = c;
}
void EditBox::setPlaceholderFontColor(const Color3B& c) {
    placeholderColor_ = c;
}

void EditBox::setMaxLength(int n) {
    maxLength_ = n;
    if (maxLength_ > 0) {
        std::vector<uint32_t> cps = decodeUtf8(text_);
        if (static_cast<int>(cps.size()) > maxLength_) setText(text_);
    }
}

bool EditBox::isEditing() const {
    return Director::getInstance()->getFocusedEditBox() == this;
}

// Focus moves before the delegate is told. Calling this on the box already being edited does
// nothing, so the delegate hears one beginning per edit.
void EditBox::openKeyboard() {
    if (!enabled_ || isEditing()) return;
    Director::getInstance()->setFocusedEditBox(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

// Only the box that holds the focus gives it up, so closing another box leaves the current edit
// alone.
void EditBox::closeKeyboard() {
    if (isEditing()) Director::getInstance()->setFocusedEditBox(nullptr);
}

void EditBox::editingEnded(bool) {
    textDirty_ = true;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

// Encodes one code point in one to four bytes: U+00E9 becomes 0xC3 0xA9, since 0xE9 >> 6 is 3 and
// its low six bits are 0x29.
static void append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void EditBox::insertText(const std::string& text) {
    append(text, true);
}

void EditBox::append(const std::string& text, bool typed) {
    std::vector<uint32_t> have = decodeUtf8(text_);
    // The limit counts code points, not bytes, so an accented letter stored in two bytes counts
    // once.
    size_t count = text_.empty() ? 0 : have.size();
    std::string added;
    bool has_point = text_.find('.') != std::string::npos;
    for (uint32_t cp : decodeUtf8(text)) {
        // Rejected characters use up no room: with a limit of 4 in numeric mode, typing "a345"
        // after "12" skips the letter, adds 3 and 4, then stops at "1234".
        if (maxLength_ > 0 && static_cast<int>(count) >= maxLength_) break;
        if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) continue;  // no control characters in one line
        bool digit = cp >= '0' && cp <= '9';
        switch (typed ? mode_ : InputMode::ANY) {
            case InputMode::NUMERIC:
                if (!digit) continue;
                break;
            case InputMode::DECIMAL:
                // The point already in the text counts too: typing ".5" after "3.1" drops the
                // second point and gives "3.15".
                if (cp == '.' && !has_point) {
                    has_point = true;
                    break;
                }
                if (!digit) continue;
                break;
            case InputMode::PHONE_NUMBER:
                if (!digit && cp != '+' && cp != '-' && cp != ' ' && cp != '(' && cp != ')')
                    continue;
                break;
            default:
                break;
        }
        append_utf8(added, cp);
        ++count;
    }
    // Input that was filtered out entirely is no change, so the delegate is not called.
    if (added.empty()) return;
    text_ += added;
    notifyChanged();
}

void EditBox::notifyChanged() {
    textDirty_ = true;
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::handleKey(KeyCode key) {
    switch (key) {
        case KeyCode::Return: {
            // The delegate may drop the box from a callback; this reference keeps it alive until
            // the key has been handled.
            RefPtr<Node> keep(this);
            closeKeyboard();
            if (delegate_) delegate_->editBoxReturn(this);
            break;
        }
        case KeyCode::Escape:
            closeKeyboard();
            break;
        case KeyCode::Backspace: {
            if (text_.empty()) break;
            // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so the whole
            // character goes: for 0xC3 0xA9 both bytes are erased.
            size_t i = text_.size() - 1;
            while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
            text_.erase(i);
            notifyChanged();
            break;
        }
        default:
            break;
    }
}

void EditBox::renderText() {
    // Cleared before anything can fail, so a missing font is not looked up every frame, only after
    // the next change to the text or font.
    textDirty_ = false;
    textTexture_.reset();
    const std::string& shown = text_.empty() ? placeholder_ : text_;
    if (shown.empty()) return;
    TTF_Font* f = font_for(fontFile_, fontSize_);
    if (!f) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, shown.c_str(), SDL_Color{255, 255, 255, 255});
    textTexture_ = Texture2D::createWithSurface(s, "edit box text");
}

void EditBox::draw(Renderer& r, const AffineTransform& world, const DrawState& st) {
    if (textDirty_) renderText();
    const float pad = std::max(2.0f, size_.height * 0.1f);
    float text_w = 0;
    // Text wider than the box is cut at its edge. The matching popClip ends the method, so nothing
    // in between may return early.
    r.pushClip(world.applyToRect(Rect(0, 0, size_.width, size_.height)));
    if (Texture2D* t = textTexture_.get()) {
        Size ts = t->getContentSize();
        text_w = ts.width;
        float y0 = (size_.height - ts.height) / 2;
        Vec2 c[4] = {world.apply({pad, y0}), world.apply({pad + ts.width, y0}),
                     world.apply({pad + ts.width, y0 + ts.height}),
                     world.apply({pad, y0 + ts.height})};
        Color3B col = text_.empty() ? placeholderColor_ : fontColor_;
        col = Color3B(static_cast<uint8_t>(unsigned(col.r) * st.color.r / 255),
                      static_cast<uint8_t>(unsigned(col.g) * st.color.g / 255),
                      static_cast<uint8_t>(unsigned(col.b) * st.color.b / 255));
        r.drawQuad(t, c, 0, 0, 1, 1, Color4B(col, st.opacity));
        // The placeholder takes no room for the caret, which then stands at the left padding where
        // typing will begin.
        if (text_.empty()) text_w = 0;
    }
    // A caret after the text while editing, blinking twice a second.
    if (isEditing() &&
        static_cast<long>(std::floor(Director::getInstance()->getTotalTime() * 2)) % 2 == 0) {
        // The caret is shown in even half seconds: at 1.2 s floor(2.4) is 2 and it shows, at 1.7 s
        // floor(3.4) is 3 and it is hidden.
        float h = fontSize_ * 1.1f;
        float x = pad + text_w + 1, y0 = (size_.height - h) / 2;
        Vec2 c[4] = {world.apply({x, y0}), world.apply({x + 2, y0}), world.apply({x + 2, y0 + h}),
                     world.apply({x, y0 + h})};
        r.drawSolidQuad(c, Color4B(fontColor_, st.opacity));
    }
    r.popClip();
}

}  // namespace kv
