#include "engine/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <set>

#include "engine/director.h"
#include "engine/file_utils.h"

namespace kv {

static unsigned g_generation = 1;
unsigned currentRendererGeneration() {
    return g_generation;
}
void bumpRendererGeneration() {
    ++g_generation;
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, const std::string& key) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    auto* t = new Texture2D();
    t->surface_ = rgba;
    t->width_ = rgba->w;
    t->height_ = rgba->h;
    t->key_ = key;
    t->opaque_ = true;
    for (int y = 0; y < rgba->h && t->opaque_; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[4 * x + 3] != 255) {
                t->opaque_ = false;
                break;
            }
    }
    return keepCreated(t);
}

Texture2D* Texture2D::createWithFile(const std::string& full_path) {
    SDL_RWops* rw = SDL_RWFromFile(full_path.c_str(), "rb");
    if (!rw) return nullptr;
    // No type hint: SDL_image recognises the picture by its first bytes.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    return createWithSurface(s, full_path);
}

Texture2D::~Texture2D() {
    if (texture_ && generation_ == g_generation) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size Texture2D::getContentSize() const {
    float f = Director::hasInstance() ? Director::getInstance()->getContentScaleFactor() : 1.0f;
    if (f <= 0) f = 1;
    return Size(width_ / f, height_ / f);
}

SDL_Texture* Texture2D::sdlTexture(SDL_Renderer* renderer) {
    if (texture_ && generation_ == g_generation) return texture_;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    generation_ = g_generation;
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return texture_;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() {
    removeAllTextures();
}

static void report_missing_once(const std::string& name, const char* what) {
    static std::set<std::string> told;
    if (told.insert(name).second)
        std::fprintf(stderr, "kelvorant: %s \"%s\"\n", what, name.c_str());
}

Texture2D* TextureCache::addImage(const std::string& name) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty()) {
        report_missing_once(name, "missing picture");
        return nullptr;
    }
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second;
    Texture2D* t = Texture2D::createWithFile(full);
    if (!t) {
        report_missing_once(full, "unreadable picture");
        return nullptr;
    }
    t->retain();
    textures_[full] = t;
    return t;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    it = textures_.find(full);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second == texture) {
            texture->release();
            textures_.erase(it);
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    removeTexture(getTextureForKey(name));
}

void TextureCache::removeAllTextures() {
    for (auto& [k, t] : textures_) t->release();
    textures_.clear();
}

}  // namespace kv
