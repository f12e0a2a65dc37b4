// Sprites: a window on a picture (a whole file or a named frame of a sheet),
// tinted and faded like any node, optionally flipped.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace kv {

/// A rectangle of a picture, in pixels from its top-left corner.
class SpriteFrame : public Ref {
  public:
    static SpriteFrame* create(Texture2D* texture, const Rect& pixels);
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    /// Size in design units.
    Size getOriginalSize() const;

  private:
    SpriteFrame() = default;
    RefPtr<Texture2D> texture_;
    Rect rect_;
};

/// Named frames of the loaded sheets. The sheet's file name (".plist") is the
/// key its frames are loaded and removed by.
class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();
    /// Loads a sheet with the picture named inside it; false when the sheet or
    /// its picture cannot be read.
    bool addSpriteFramesWithFile(const std::string& sheet);
    /// Loads a sheet's frames onto another picture of the same layout.
    bool addSpriteFramesWithFile(const std::string& sheet, const std::string& texture_file);
    void removeSpriteFramesFromFile(const std::string& sheet);
    void removeSpriteFrames();
    /// The frame, or null.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isSpriteFramesWithFileLoaded(const std::string& sheet) const;
    size_t getFrameCount() const { return frames_.size(); }

    /// One frame line of a sheet.
    struct FrameLine {
        std::string name;
        int x = 0, y = 0, w = 0, h = 0;
    };
    /// Reads a sheet's text: the picture it names and its frames; false when
    /// the text is not a sheet.
    static bool parseSheet(const std::string& text, std::string& texture,
                           std::vector<FrameLine>& frames);

  private:
    SpriteFrameCache() = default;
    bool load(const std::string& sheet, const std::string* texture_file);
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> bySheet_;
    std::map<std::string, std::string> owner_;  // frame name -> the sheet it came from
};

class Sprite : public Node {
  public:
    static Sprite* create();
    /// A whole picture file; null when it cannot be read.
    static Sprite* create(const std::string& file);
    /// A named frame; null when no loaded sheet has it.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& pixels);

    /// Swaps the picture for a file (size follows); false when it cannot be read.
    bool setTexture(const std::string& file);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const;
    /// The window on the picture, in pixels; the content size follows.
    void setTextureRect(const Rect& pixels);
    const Rect& getTextureRect() const { return rect_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    /// The frame or file it was made from (for dumps).
    const std::string& getSourceName() const { return source_; }

    void draw(Renderer& r, const AffineTransform& world, const DrawState& state) override;

  protected:
    Sprite();
    bool initWithTexture(Texture2D* texture, const Rect& pixels);
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    std::string source_;
};

}  // namespace kv
