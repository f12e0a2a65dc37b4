// Bitmap-font labels: text drawn with the glyphs of a ".fnt" font, wrapped
// at a width, aligned, broken at line breaks, optionally shadowed; the content
// size is the measured size of the text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace kv {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

/// A loaded bitmap font, shared by every label that uses it.
class BitmapFont {
  public:
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;
        int xoffset = 0, yoffset = 0, xadvance = 0;
    };
    /// The font of that file (cached); null when it cannot be read.
    static std::shared_ptr<BitmapFont> load(const std::string& file);
    static void clearCache();
    /// Reads a font's text; false when it is not a font.
    static bool parse(const std::string& text, std::string& texture, int& line_height, int& base,
                      std::map<uint32_t, Glyph>& glyphs);
    const Glyph* glyph(uint32_t code) const;
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    Texture2D* texture() const { return texture_.get(); }

  private:
    RefPtr<Texture2D> texture_;
    int lineHeight_ = 0, base_ = 0;
    std::map<uint32_t, Glyph> glyphs_;
};

class Label : public Node {
  public:
    /// A label in a bitmap font; `max_width` 0 means no wrapping. Null when the
    /// font cannot be read.
    static Label* createWithBMFont(const std::string& font_file, const std::string& text,
                                   TextHAlignment align = TextHAlignment::LEFT, int max_width = 0);
    std::string displayedText() const override { return text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    bool setBMFontFilePath(const std::string& font_file);
    const std::string& getBMFontFilePath() const { return fontFile_; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getTextAlignment() const { return hAlign_; }
    /// Wraps lines longer than this (design units); 0 for none. The label is
    /// as wide as its widest line.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxWidth_; }
    /// Fixed box: lines wrap at the width and are aligned within it, and
    /// placed vertically in the height (0: as tall as the text).
    void setDimensions(float width, float height);
    void setWidth(float width) { setDimensions(width, boxHeight_); }
    /// A copy of the text behind it, offset in design units.
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255),
                      const Size& offset = Size(2, -2), int blur = 0);
    void disableEffect();
    bool hasShadow() const { return shadow_; }
    /// The text colour (same as the node colour; the alpha becomes the opacity).
    void setTextColor(const Color4B& c);
    /// Number of lines after wrapping.
    int getStringNumLines() const;
    /// The rectangle the drawn glyphs cover in the label's own space (its
    /// shadow left out); empty for a blank text.
    Rect inkRect() const;
    /// The same for each line that has glyphs, top line first.
    std::vector<Rect> inkLineRects() const;
    /// The whole text a shortened label stands for: set by whoever cut the
    /// text to fit, cleared by the next `setString`; empty for a whole text.
    const std::string& shortenedFrom() const { return shortenedFrom_; }
    void setShortenedFrom(const std::string& whole) { shortenedFrom_ = whole; }
    const std::shared_ptr<BitmapFont>& font() const { return font_; }

    void draw(Renderer& r, const AffineTransform& world, const DrawState& state) override;

    /// A glyph as laid out: top-left in node space (y up), on line `line`.
    struct Placed {
        const BitmapFont::Glyph* g;
        float x, y;
        int line;
    };

  protected:
    Label();
    void layout();
    std::shared_ptr<BitmapFont> font_;
    std::string fontFile_;
    std::string text_;
    std::string shortenedFrom_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    float maxWidth_ = 0;
    float boxHeight_ = 0;
    bool fixedWidth_ = false;
    bool shadow_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    std::vector<Placed> placed_;
    int lines_ = 0;
};

/// Splits UTF-8 into code points (a damaged byte reads as U+FFFD).
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace kv
