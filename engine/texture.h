// Pictures in memory and the cache that shares them. A picture file is read
// by its content, not its extension (a ".jpg" may hold PNG data).
#pragma once

#include <map>
#include <string>

#include "engine/ref.h"
#include "engine/types.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Rect;

namespace kv {

class Texture2D : public Ref {
  public:
    /// Takes over `surface` (converted to RGBA); null when it is null.
    static Texture2D* createWithSurface(SDL_Surface* surface, const std::string& key = {});
    /// Reads a picture file by its full path; null when it cannot be read.
    static Texture2D* createWithFile(const std::string& full_path);
    ~Texture2D() override;
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    /// Size in design units (pixels over the content scale factor).
    Size getContentSize() const;
    const std::string& getKey() const { return key_; }
    /// The picture as the current renderer draws it (made on first use).
    SDL_Texture* sdlTexture(SDL_Renderer* renderer);
    SDL_Surface* surface() const { return surface_; }
    /// Every pixel is fully opaque: drawn at full opacity it needs no blending.
    bool isOpaque() const { return opaque_; }
    /// The pixels `src` stretched to `w` x `h` (nearest pixel), flipped as
    /// asked and tinted by `tint`, as the current renderer draws them; kept in
    /// a cache bounded in bytes and shared by all pictures. Null when too
    /// large to keep.
    SDL_Texture* scaledCopy(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h, bool flip_x,
                            bool flip_y, Color4B tint);
    /// The part `part` (pixels of the whole) of the same stretched pixels,
    /// made afresh for the caller to destroy; null on failure.
    SDL_Texture* scaledPiece(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h, bool flip_x,
                             bool flip_y, Color4B tint, const SDL_Rect& part);
    /// Whether every pixel of `src` is the same; that colour in `out`.
    bool isUniform(const SDL_Rect& src, Color4B& out);

  private:
    Texture2D() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    unsigned generation_ = 0;
    int width_ = 0, height_ = 0;
    bool opaque_ = false;
    std::string key_;
    struct CopyKey {
        int x, y, w, h, dw, dh, flip;
        uint32_t tint;
        auto operator<=>(const CopyKey&) const = default;
    };
    struct Copy;
    std::map<CopyKey, Copy*> copies_;
    // By source rectangle (dw, dh and flip 0): uniform, and in what colour.
    std::map<CopyKey, std::pair<bool, Color4B>> uniform_;
    friend struct CopyCache;
};

class TextureCache {
  public:
    TextureCache();
    ~TextureCache();
    /// The picture of that file name (found through the search paths) or full
    /// path; null with one message when it cannot be found or read.
    Texture2D* addImage(const std::string& name);
    Texture2D* getTextureForKey(const std::string& name) const;
    /// Drops every picture that nothing but the cache holds any longer.
    void removeUnusedTextures();
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

  private:
    std::map<std::string, Texture2D*> textures_;  // by full path
};

/// Bumped whenever a renderer is made, so pictures know theirs is gone.
unsigned currentRendererGeneration();
void bumpRendererGeneration();

}  // namespace kv
