/*
 * Turns a string and a bitmap font into textured quads. BitmapFont::load parses a font file and
 * shares the result through a cache keyed by full path. A label holds its font by shared_ptr,
 * which it must, since placed_ points straight at glyphs inside that font. Setters that change the
 * shape of the text run layout(), which decodes, wraps and measures it, fills placed_ and sets the
 * content size. draw() and the ink rectangles only read the result, so colour and shadow changes
 * need no new layout.
 */
#include "engine/label.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/renderer.h"
#include "engine/text_records.h"

namespace kv {

// The top bits of the first byte choose the length, and the bytes after it must exist and start
// with the bits 10. Otherwise one byte is consumed and decoding resumes at the next, so damage
// does not swallow good text. For example E2 82 AC gives 2<<12 | 2<<6 | 0x2C = 0x20AC.
std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = s[i];
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < n && (s[i + 1] & 0xC0) == 0x80) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            len = 2;
        } else if ((c >> 4) == 14 && i + 2 < n && (s[i + 1] & 0xC0) == 0x80 &&
                   (s[i + 2] & 0xC0) == 0x80) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            len = 3;
        } else if ((c >> 3) == 30 && i + 3 < n && (s[i + 1] & 0xC0) == 0x80 &&
                   (s[i + 2] & 0xC0) == 0x80 && (s[i + 3] & 0xC0) == 0x80) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
                 (s[i + 3] & 0x3Fu);
            len = 4;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// -- fonts --------------------------------------------------------------------------

static std::map<std::string, std::shared_ptr<BitmapFont>>& font_cache() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> cache;
    return cache;
}

// Labels keep their fonts alive through their own shared_ptr; a later load of the same file builds
// a new font.
void BitmapFont::clearCache() {
    font_cache().clear();
}

bool BitmapFont::parse(const std::string& text, std::string& texture, int& line_height, int& base,
                       std::map<uint32_t, Glyph>& glyphs) {
    // Zeroed first so that a text without a metrics record fails the final check on the line
    // height. The other outputs may already be partly filled when false is returned.
    line_height = base = 0;
    bool font =
        readTextRecords(text, "kvfont", 1, [&](const std::string& word, std::istringstream& ls) {
            if (word == "texture") {
                ls >> texture;
            } else if (word == "metrics") {
                ls >> line_height >> base;
            } else if (word == "char") {
                uint32_t code = 0;
                Glyph g;
                // A char record with missing or unreadable numbers is skipped and the rest of the
                // font still loads.
                if (!(ls >> code >> g.x >> g.y >> g.w >> g.h >> g.xoffset >> g.yoffset >>
                      g.xadvance))
                    return;
                // Only the place and size in the picture must not be negative; offsets and advance
                // may be. A repeated code replaces the earlier glyph.
                if (g.x < 0 || g.y < 0 || g.w < 0 || g.h < 0) return;
                glyphs[code] = g;
            }
        });
    return font && line_height > 0;
}

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& file) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(file);
    auto& cache = font_cache();
    if (!full.empty()) {
        auto it = cache.find(full);
        if (it != cache.end()) return it->second;
    }
    // Remembers what was reported, so each bad font is printed once. Failures are not cached, so a
    // later call tries the file again.
    static std::set<std::string> told;
    if (full.empty()) {
        if (told.insert(file).second)
            std::fprintf(stderr, "kelvorant: missing font \"%s\"\n", file.c_str());
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>();
    std::string texture;
    if (!parse(fu->getStringFromFile(full), texture, font->lineHeight_, font->base_,
               font->glyphs_)) {
        if (told.insert(full).second)
            std::fprintf(stderr, "kelvorant: damaged font \"%s\"\n", full.c_str());
        return nullptr;
    }
    // Keeps the folder with its slash, "/a/b.fnt" giving "/a/", because the picture is looked up
    // beside the font. Without a slash, npos + 1 wraps to 0 and the folder is empty.
    std::string dir = full.substr(0, full.rfind('/') + 1);
    font->texture_ = Director::getInstance()->getTextureCache()->addImage(dir + texture);
    if (!font->texture_) return nullptr;
    // Glyphs outside the picture are damaged: drop them.
    for (auto it = font->glyphs_.begin(); it != font->glyphs_.end();) {
        const Glyph& g = it->second;
        if (!rectInside(g.x, g.y, g.w, g.h, font->texture_->getPixelsWide(),
                        font->texture_->getPixelsHigh()))
            it = font->glyphs_.erase(it);
        else
            ++it;
    }
    // Stored only after the texture has loaded and the glyphs are checked, so a cache hit needs no
    // further tests.
    cache[full] = font;
    return font;
}

// An unknown code falls back to '?'; null means the font has neither, and callers must test for
// it.
const BitmapFont::Glyph* BitmapFont::glyph(uint32_t code) const {
    auto it = glyphs_.find(code);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find('?');
    return it == glyphs_.end() ? nullptr : &it->second;
}

// -- label --------------------------------------------------------------------------------

Label::Label() {
    anchor_ = Vec2(0.5f, 0.5f);
}

Label* Label::createWithBMFont(const std::string& font_file, const std::string& text,
                               TextHAlignment align, int max_width) {
    auto font = BitmapFont::load(font_file);
    if (!font) return nullptr;
    auto* l = new Label();
    l->font_ = font;
    l->fontFile_ = font_file;
    l->text_ = text;
    l->hAlign_ = align;
    l->maxWidth_ = static_cast<float>(std::max(0, max_width));
    l->layout();
    return keepCreated(l);
}

// Equal text returns early, so shortenedFrom_ survives and no layout runs.
void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    shortenedFrom_.clear();
    layout();
}

// The new font is loaded before anything changes, so a failure leaves the label as it was.
// layout() must follow the swap at once, because placed_ still points into the old font, which may
// just have been freed.
bool Label::setBMFontFilePath(const std::string& font_file) {
    auto font = BitmapFont::load(font_file);
    if (!font) return false;
    font_ = font;
    fontFile_ = font_file;
    layout();
    return true;
}

void Label::setAlignment(TextHAlignment h) {
    hAlign_ = h;
    layout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    layout();
}

void Label::setMaxLineWidth(float width) {
    maxWidth_ = std::max(0.0f, width);
    layout();
}

// A width of 0 turns off both wrapping and the fixed box; the label is then as wide as its widest
// line.
void Label::setDimensions(float width, float height) {
    maxWidth_ = std::max(0.0f, width);
    fixedWidth_ = maxWidth_ > 0;
    boxHeight_ = std::max(0.0f, height);
    layout();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::disableEffect() {
    shadow_ = false;
}

void Label::setTextColor(const Color4B& c) {
    setColor(Color3B(c.r, c.g, c.b));
    setOpacity(c.a);
}

int Label::getStringNumLines() const {
    return lines_;
}

// A negative line takes in every glyph. The first match sets the box instead of being merged with
// the zero start values, which would stretch it to the origin. As y points up, a glyph at x 3, y
// 20, sized 5 by 8, covers x 3 to 8 and y 12 to 20.
static Rect glyph_box(const std::vector<Label::Placed>& placed, int line) {
    bool any = false;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (const Label::Placed& p : placed) {
        if (line >= 0 && p.line != line) continue;
        const float l = p.x, r = p.x + float(p.g->w), b = p.y - float(p.g->h), t = p.y;
        x0 = any ? std::min(x0, l) : l;
        x1 = any ? std::max(x1, r) : r;
        y0 = any ? std::min(y0, b) : b;
        y1 = any ? std::max(y1, t) : t;
        any = true;
    }
    return any ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

Rect Label::inkRect() const {
    return glyph_box(placed_, -1);
}

std::vector<Rect> Label::inkLineRects() const {
    std::vector<Rect> out;
    for (int i = 0; i < lines_; ++i) {
        const Rect r = glyph_box(placed_, i);
        // Lines without visible glyphs are left out, so an index in the result need not be the
        // line number.
        if (r.size.width > 0) out.push_back(r);
    }
    return out;
}

void Label::layout() {
    placed_.clear();
    lines_ = 0;
    if (!font_) return;
    const BitmapFont& f = *font_;
    const float lh = float(f.lineHeight());
    auto advance = [&](uint32_t c) -> float {
        const BitmapFont::Glyph* g = f.glyph(c);
        if (g) return float(g->xadvance);
        // Reached only when the font has neither this glyph nor '?': a blank then takes a quarter
        // of the line height, anything else no room.
        return c == ' ' ? lh / 4 : 0;
    };
    // Break the text into lines of code points.
    std::vector<std::vector<uint32_t>> lines;
    std::vector<uint32_t> cps = decodeUtf8(text_);
    std::vector<uint32_t> para;
    auto flush_paragraph = [&]() {
        // Without a wrap width the paragraph is one line, even when empty, so blank lines keep
        // their height.
        if (maxWidth_ <= 0) {
            lines.push_back(para);
            para.clear();
            return;
        }
        // Greedy wrapping: words are added while they fit. With width 50 and every advance 10, "ab
        // cd ef" puts "ab cd" at exactly 50 on the first line; " ef" would make 80, so "ef" starts
        // the second.
        std::vector<uint32_t> line;
        float width = 0;
        size_t i = 0;
        while (i < para.size()) {
            // The next word with the blanks before it.
            size_t j = i;
            float blanks = 0;
            while (j < para.size() && para[j] == ' ') blanks += advance(para[j++]);
            size_t k = j;
            float word = 0;
            while (k < para.size() && para[k] != ' ') word += advance(para[k++]);
            // The word is not consumed here. The next pass meets it again with an empty line and
            // no blanks, so this branch cannot repeat for it.
            if (!line.empty() && width + blanks + word > maxWidth_) {
                lines.push_back(line);
                line.clear();
                width = 0;
                i = j;  // blanks at a break are dropped
                continue;
            }
            if (line.empty() && word > maxWidth_) {
                // A word longer than the line: break it where it no longer fits.
                for (size_t m = j; m < k; ++m) {
                    float a = advance(para[m]);
                    // A line is closed only if it holds something, so a character wider than the
                    // limit still gets a line of its own. With width 50 and advances of 10, seven
                    // letters split into 5 and 2, and the next word may join those 2.
                    if (!line.empty() && width + a > maxWidth_) {
                        lines.push_back(line);
                        line.clear();
                        width = 0;
                    }
                    line.push_back(para[m]);
                    width += a;
                }
                i = k;
                continue;
            }
            for (size_t m = i; m < k; ++m) line.push_back(para[m]);
            width += blanks + word;
            i = k;
        }
        lines.push_back(line);
        para.clear();
    };
    for (uint32_t c : cps) {
        // Carriage returns are dropped, so "\r\n" counts as one break.
        if (c == '\n')
            flush_paragraph();
        else if (c != '\r')
            para.push_back(c);
    }
    // The last paragraph has no line break to flush it. Text ending in a break thus gets a final
    // empty line: "a\n" has two.
    flush_paragraph();
    // The flush above adds one empty line even for empty text; removing it gives zero lines and no
    // text height.
    if (text_.empty()) lines.clear();
    lines_ = static_cast<int>(lines.size());

    std::vector<float> widths;
    float widest = 0;
    for (auto& l : lines) {
        float w = 0;
        for (uint32_t c : l) w += advance(c);
        // Blanks at the end of a line take no room.
        for (auto it = l.rbegin(); it != l.rend() && *it == ' '; ++it) w -= advance(*it);
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    float box_w = fixedWidth_ ? maxWidth_ : widest;
    float text_h = lh * float(lines.size());
    float box_h = boxHeight_ > 0 ? boxHeight_ : text_h;
    float top = box_h;
    // top is the upper edge of the first line, measured from the bottom of the box. For a box of
    // 100 and text of 60 it is 100 at the top, 80 when centred (20 free on each side) and 60 at
    // the bottom.
    if (boxHeight_ > 0 && vAlign_ == TextVAlignment::CENTER) top = (box_h + text_h) / 2;
    if (boxHeight_ > 0 && vAlign_ == TextVAlignment::BOTTOM) top = text_h;
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = 0;
        if (hAlign_ == TextHAlignment::CENTER) x = (box_w - widths[i]) / 2;
        if (hAlign_ == TextHAlignment::RIGHT) x = box_w - widths[i];
        float line_top = top - lh * float(i);
        for (uint32_t c : lines[i]) {
            const BitmapFont::Glyph* g = f.glyph(c);
            // Glyphs without a picture area, as blanks often are, are not placed, but the pen
            // still moves on by their advance.
            if (g && g->w > 0 && g->h > 0)
                placed_.push_back({g, x + g->xoffset, line_top - g->yoffset, int(i)});
            x += advance(c);
        }
    }
    setContentSize(Size(box_w, box_h));
}

void Label::draw(Renderer& r, const AffineTransform& world, const DrawState& st) {
    if (!font_ || placed_.empty() || st.opacity == 0) return;
    Texture2D* tex = font_->texture();
    float tw = float(tex->getPixelsWide()), th = float(tex->getPixelsHigh());
    // Builds the quads of the whole text and sends them in one call, as the glyphs share one
    // texture. The offset is added before the world transform, so a shadow turns and scales with
    // its label.
    auto emit = [&](float ox, float oy, Color4B c) {
        std::vector<Vertex> verts;
        std::vector<int> idx;
        verts.reserve(placed_.size() * 4);
        idx.reserve(placed_.size() * 6);
        for (const Placed& p : placed_) {
            const BitmapFont::Glyph& g = *p.g;
            float x0 = p.x + ox, x1 = p.x + g.w + ox, y1 = p.y + oy, y0 = p.y - g.h + oy;
            // Picture pixels divided by the texture size. v grows downwards while y grows upwards,
            // so the lower corners take v1.
            float u0 = g.x / tw, u1 = (g.x + g.w) / tw, v0 = g.y / th, v1 = (g.y + g.h) / th;
            int base = static_cast<int>(verts.size());
            verts.push_back({world.apply({x0, y0}), c, {u0, v1}});
            verts.push_back({world.apply({x1, y0}), c, {u1, v1}});
            verts.push_back({world.apply({x1, y1}), c, {u1, v0}});
            verts.push_back({world.apply({x0, y1}), c, {u0, v0}});
            // Two triangles sharing a diagonal; base moves them to this glyph's four corners, so
            // the second glyph uses 4, 5, 6 and 4, 6, 7.
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
        }
        r.drawTriangles(tex, verts, idx);
    };
    if (shadow_) {
        // The shadow fades with the label: alpha 200 at opacity 127 gives 99, rounded down. It is
        // emitted before the text so that the text covers it.
        uint8_t a = static_cast<uint8_t>(unsigned(shadowColor_.a) * st.opacity / 255);
        emit(shadowOffset_.width, shadowOffset_.height,
             Color4B(shadowColor_.r, shadowColor_.g, shadowColor_.b, a));
    }
    emit(0, 0, Color4B(st.color, st.opacity));
}

}  // namespace kv
