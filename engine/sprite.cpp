/*
 * Loads sprite sheets into a cache of named frames and draws rectangles of textures as nodes. A
 * sheet's text is parsed into frame lines, load finds the texture and stores one SpriteFrame per
 * valid line, and a sprite then takes over the frame's texture and pixel rectangle. Rectangles
 * stay in texture pixels throughout; setTextureRect derives the node's size from them, and draw
 * turns them into texture coordinates. The maps frames_, bySheet_ and owner_ describe the same
 * frames and have to change together.
 */
#include "engine/sprite.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/renderer.h"
#include "engine/text_records.h"

namespace kv {

// -- frames ------------------------------------------------------------------------

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& pixels) {
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    f->rect_ = pixels;
    return keepCreated(f);
}

Size SpriteFrame::getOriginalSize() const {
    float s = Director::getInstance()->getContentScaleFactor();
    // A factor that is zero or negative counts as 1, so the division stays valid. At factor 2, a
    // frame of 64 by 32 pixels measures 32 by 16 units.
    if (s <= 0) s = 1;
    return Size(rect_.size.width / s, rect_.size.height / s);
}

static SpriteFrameCache* g_frames = nullptr;

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_frames) g_frames = new SpriteFrameCache();
    return g_frames;
}

// The next getInstance starts an empty cache; pointers to the old one must not be used after this.
void SpriteFrameCache::destroyInstance() {
    delete g_frames;
    g_frames = nullptr;
}

bool SpriteFrameCache::parseSheet(const std::string& text, std::string& texture,
                                  std::vector<FrameLine>& frames) {
    texture.clear();
    frames.clear();
    return readTextRecords(
        text, "kvsheet", 1, [&](const std::string& word, std::istringstream& ls) {
            if (word == "texture") {
                ls >> texture;
            } else if (word == "frame") {
                // The last four fields are the rectangle; the name is everything
                // before them, so a name may hold blanks ("check on 16.png").
                std::vector<std::string> fields;
                for (std::string w; ls >> w;) fields.push_back(w);
                // The shortest valid line has a one-word name and four numbers. Bad lines are
                // dropped one by one and do not make the sheet fail.
                if (fields.size() < 5) return;  // a damaged line
                FrameLine f;
                size_t n = fields.size() - 4;
                // For "check on 16.png 0 32 16 16" there are seven fields, so n is 3 and the first
                // three are joined again. A run of blanks inside a name becomes a single one.
                for (size_t i = 0; i < n; ++i) f.name += (i ? " " : "") + fields[i];
                std::istringstream nums(fields[n] + " " + fields[n + 1] + " " + fields[n + 2] +
                                        " " + fields[n + 3]);
                // Nothing may be left over after the fourth number: a height of "16.5" would read
                // as 16 and leave ".5", so the line is rejected.
                if (!(nums >> f.x >> f.y >> f.w >> f.h) || !(nums >> std::ws).eof())
                    return;  // a damaged line
                if (f.w <= 0 || f.h <= 0 || f.x < 0 || f.y < 0) return;
                frames.push_back(f);
            }
        });
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    return load(sheet, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet,
                                               const std::string& texture_file) {
    return load(sheet, &texture_file);
}

// A null texture_file means the picture named in the sheet is used. The sheet is stored under the
// name as passed, not its full path, so removal and the loaded check need the same spelling.
bool SpriteFrameCache::load(const std::string& sheet, const std::string* texture_file) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(sheet);
    if (full.empty()) {
        std::fprintf(stderr, "kelvorant: missing sprite sheet \"%s\"\n", sheet.c_str());
        return false;
    }
    std::string texture_name;
    std::vector<FrameLine> lines;
    if (!parseSheet(fu->getStringFromFile(full), texture_name, lines)) {
        std::fprintf(stderr, "kelvorant: damaged sprite sheet \"%s\"\n", full.c_str());
        return false;
    }
    Texture2D* tex = nullptr;
    if (texture_file) {
        tex = Director::getInstance()->getTextureCache()->addImage(*texture_file);
    } else {
        // The sheet's picture sits beside it.
        std::string dir = full.substr(0, full.rfind('/') + 1);
        // When the path has no slash, rfind gives npos and adding 1 wraps to 0, so dir is empty
        // and the name is used alone.
        tex = Director::getInstance()->getTextureCache()->addImage(dir + texture_name);
    }
    if (!tex) return false;
    // Old frames go only after the text and the texture have loaded, so a failed reload leaves the
    // earlier frames usable.
    removeSpriteFramesFromFile(sheet);
    // This creates the sheet's record even if every frame is skipped below, so the sheet then
    // counts as loaded. Inserting into a std::map leaves the reference valid.
    std::vector<std::string>& names = bySheet_[sheet];
    for (const FrameLine& f : lines) {
        // A frame outside its picture is damaged: skip it rather than read
        // beyond the pixels.
        if (!rectInside(f.x, f.y, f.w, f.h, tex->getPixelsWide(), tex->getPixelsHigh())) continue;
        // A name another sheet had moves to this one, so that removing the
        // other sheet later leaves it.
        auto had = owner_.find(f.name);
        if (had != owner_.end() && had->second != sheet) std::erase(bySheet_[had->second], f.name);
        frames_[f.name] =
            SpriteFrame::create(tex, Rect(float(f.x), float(f.y), float(f.w), float(f.h)));
        owner_[f.name] = sheet;
        // A name that occurs twice in one sheet is listed twice while the later rectangle wins;
        // the second erase on removal finds nothing and does no harm.
        names.push_back(f.name);
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet) {
    auto it = bySheet_.find(sheet);
    if (it == bySheet_.end()) return;
    // The list holds only names this sheet still owns, because load takes a name off the old list
    // when another sheet claims it. That is why no owner check is needed.
    for (const std::string& n : it->second) {
        frames_.erase(n);
        owner_.erase(n);
    }
    bySheet_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    bySheet_.clear();
    owner_.clear();
}

// The cache keeps its reference, so a caller that holds the frame beyond a removal or reload must
// retain it. Sprites keep the texture and a copy of the rectangle and do not depend on the frame.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheet) const {
    return bySheet_.count(sheet) != 0;
}

// -- sprite ---------------------------------------------------------------------------

Sprite::Sprite() {
    anchor_ = Vec2(0.5f, 0.5f);
}

Sprite* Sprite::create() {
    return finishCreate(new Sprite());
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& pixels) {
    texture_ = texture;
    setTextureRect(pixels);
    return true;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(
        texture, Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& pixels) {
    if (!texture) return nullptr;
    auto* s = new Sprite();
    s->initWithTexture(texture, pixels);
    return keepCreated(s);
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
    Sprite* s = createWithTexture(t);
    if (s) s->source_ = file;
    return s;
}

// Each name is reported once per run, so code that asks for a missing frame every frame does not
// flood stderr.
static void report_missing_frame(const std::string& name) {
    static std::set<std::string> told;
    if (told.insert(name).second)
        std::fprintf(stderr, "kelvorant: missing sprite frame \"%s\"\n", name.c_str());
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        report_missing_frame(name);
        return nullptr;
    }
    Sprite* s = createWithSpriteFrame(f);
    if (s) s->source_ = name;
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createWithTexture(frame->getTexture(), frame->getRect());
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
    // A file that cannot be loaded leaves the present picture, size and source name in place.
    if (!t) return false;
    setTexture(t);
    source_ = file;
    return true;
}

// Null removes the picture but keeps the rectangle and the size; draw then skips the sprite.
void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    if (texture)
        setTextureRect(
            Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        report_missing_frame(name);
        return false;
    }
    setSpriteFrame(f);
    source_ = name;
    return true;
}

// Builds a new frame on each call, so the result is never the cached object and cannot be compared
// with it by pointer.
SpriteFrame* Sprite::getSpriteFrame() const {
    return texture_ ? SpriteFrame::create(texture_.get(), rect_) : nullptr;
}

void Sprite::setTextureRect(const Rect& pixels) {
    rect_ = pixels;
    float s = Director::getInstance()->getContentScaleFactor();
    if (s <= 0) s = 1;
    setContentSize(Size(pixels.size.width / s, pixels.size.height / s));
}

void Sprite::draw(Renderer& r, const AffineTransform& world, const DrawState& st) {
    if (!texture_ || st.opacity == 0 || size_.width <= 0 || size_.height <= 0) return;
    float tw = float(texture_->getPixelsWide()), th = float(texture_->getPixelsHigh());
    // Pixels become fractions of the whole texture: x 64 and width 32 in a texture 256 wide give
    // 0.25 and 0.375.
    float u0 = rect_.origin.x / tw, u1 = (rect_.origin.x + rect_.size.width) / tw;
    float v0 = rect_.origin.y / th, v1 = (rect_.origin.y + rect_.size.height) / th;
    // Flipping swaps only the texture coordinates, so the sprite's corners, and with them its
    // place and bounds, stay the same.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    // The corners run round the node from its origin and use size_, not the rectangle, so a
    // content size set separately stretches the picture.
    Vec2 c[4] = {world.apply({0, 0}), world.apply({size_.width, 0}),
                 world.apply({size_.width, size_.height}), world.apply({0, size_.height})};
    r.drawQuad(texture_.get(), c, u0, v0, u1, v1, Color4B(st.color, st.opacity));
}

}  // namespace kv
