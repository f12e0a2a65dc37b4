/*
 * Loads pictures into RGBA surfaces and turns them into renderer textures on demand. The surface
 * is the lasting copy: textures are stamped with the renderer generation and made again from it
 * when that number has moved on. Stretched and tinted versions are built in software and kept in
 * one cache shared by all pictures, which evicts the least recently used to stay within a byte
 * budget. TextureCache maps full paths to pictures and holds one reference to each.
 */
#include "engine/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <list>
#include <set>
#include <vector>

#include "engine/director.h"
#include "engine/file_utils.h"

namespace kv {

// A texture stamped with another number belonged to an earlier renderer. SDL frees textures with
// their renderer, so such a pointer must be neither drawn nor destroyed.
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
    // The given surface is freed whether or not the conversion worked, so the caller must not use
    // it again.
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    auto* t = new Texture2D();
    t->surface_ = rgba;
    t->width_ = rgba->w;
    t->height_ = rgba->h;
    t->key_ = key;
    t->opaque_ = true;
    // RGBA32 stores bytes in the order R, G, B, A on any machine, so byte 4x + 3 is alpha. The
    // scan stops at the first pixel that is not 255.
    for (int y = 0; y < rgba->h && t->opaque_; ++y) {
        const uint8_t* row =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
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

// Stretched copies of all pictures, the least recently used dropped first
// once they take more than the budget.
struct Texture2D::Copy {
    SDL_Texture* texture = nullptr;
    unsigned generation = 0;
    size_t bytes = 0;
    // This copy's own node in the shared list, so it can be moved or erased without a search.
    std::list<std::pair<Texture2D*, CopyKey>>::iterator used;
};

// Each entry is recorded in three places that must change together: the owner's copies_, the list
// used, and the byte total.
struct CopyCache {
    static constexpr size_t kBudget = size_t(64) << 20;
    // A picture stretched over a whole frame of 2048 x 1536 is kept.
    static constexpr size_t kLargest = size_t(16) << 20;
    std::list<std::pair<Texture2D*, Texture2D::CopyKey>> used;  // most recent first
    size_t bytes = 0;

    static CopyCache& get() {
        static CopyCache c;
        return c;
    }
    // Removes one copy from all three records. The list node goes before the Copy that holds its
    // iterator, and the map entry last, as it was reached through `it`.
    void drop(Texture2D* owner, std::map<Texture2D::CopyKey, Texture2D::Copy*>::iterator it) {
        Texture2D::Copy* c = it->second;
        if (c->texture && c->generation == g_generation) SDL_DestroyTexture(c->texture);
        bytes -= c->bytes;
        used.erase(c->used);
        delete c;
        owner->copies_.erase(it);
    }
    void dropAll(Texture2D* owner) {
        while (!owner->copies_.empty()) drop(owner, owner->copies_.begin());
    }
    void makeRoom(size_t more) {
        // Evicts from the old end until the new copy fits: with 60 MiB held and 10 wanted, until
        // at most 54 remain. One copy is at most kLargest, below the budget, so room can always be
        // made.
        while (bytes + more > kBudget && !used.empty()) {
            // Owner and key are copied out, because drop erases the list node they came from.
            auto [owner, key] = used.back();
            drop(owner, owner->copies_.find(key));
        }
    }
};

// The part `part` (pixels of the result) of the pixels `src` stretched to
// `w` x `h`, flipped and tinted.
static SDL_Surface* stretched(SDL_Surface* from, const SDL_Rect& src, int w, int h, bool flip_x,
                              bool flip_y, Color4B tint, const SDL_Rect& part) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Each pixel takes the source pixel under its centre.
    std::vector<int> cols(static_cast<size_t>(part.w));
    for (int i = 0; i < part.w; ++i) {
        // Mirrored over the whole width w, not the part, so separately made parts still join up.
        const int x = flip_x ? w - 1 - (part.x + i) : part.x + i;
        // Pixel x has its centre at (2x + 1) / 2w of the width; integer division then picks the
        // source column. Stretching 2 columns to 4 reads 0, 0, 1, 1. Since x < w, the result stays
        // inside src. The columns are worked out once and serve every row.
        cols[static_cast<size_t>(i)] =
            src.x + static_cast<int>((int64_t(2 * x + 1) * src.w) / (2 * int64_t(w)));
    }
    const auto* in = static_cast<const uint8_t*>(from->pixels);
    auto* out = static_cast<uint8_t*>(s->pixels);
    for (int j = 0; j < part.h; ++j) {
        const int y = flip_y ? h - 1 - (part.y + j) : part.y + j;
        int sy = static_cast<int>((int64_t(2 * y + 1) * src.h) / (2 * int64_t(h)));
        const auto* row = reinterpret_cast<const uint32_t*>(
            in + static_cast<size_t>(src.y + sy) * static_cast<size_t>(from->pitch));
        auto* dst = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(j) *
                                                          static_cast<size_t>(s->pitch));
        for (int i = 0; i < part.w; ++i) dst[i] = row[cols[static_cast<size_t>(i)]];
    }
    // White at full alpha would leave every byte as it is, so the second pass is skipped.
    if (tint == Color4B(255, 255, 255, 255)) return s;
    const unsigned mod[4] = {tint.r, tint.g, tint.b, tint.a};
    for (int j = 0; j < part.h; ++j) {
        uint8_t* p = out + static_cast<size_t>(j) * static_cast<size_t>(s->pitch);
        // i & 3 picks the channel. A byte of 200 under a tint of 128 becomes 200 * 128 / 255 =
        // 100, rounded down; alpha is scaled the same way.
        for (int i = 0; i < 4 * part.w; ++i) p[i] = static_cast<uint8_t>(p[i] * mod[i & 3] / 255);
    }
    return s;
}

static bool within_picture(const SDL_Rect& src, int width, int height) {
    return src.w > 0 && src.h > 0 && src.x >= 0 && src.y >= 0 && src.x + src.w <= width &&
           src.y + src.h <= height;
}

SDL_Texture* Texture2D::scaledPiece(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h,
                                    bool flip_x, bool flip_y, Color4B tint, const SDL_Rect& part) {
    // The part must lie within the w x h result, or stretched would read source pixels outside
    // src.
    if (!surface_ || w <= 0 || h <= 0 || !within_picture(src, width_, height_) || part.w <= 0 ||
        part.h <= 0 || part.x < 0 || part.y < 0 || part.x + part.w > w || part.y + part.h > h)
        return nullptr;
    SDL_Surface* s = stretched(surface_, src, w, h, flip_x, flip_y, tint, part);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// The texture stays the cache's: callers must not destroy it, and a later call may evict it, so it
// should be asked for again at each use.
SDL_Texture* Texture2D::scaledCopy(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h,
                                   bool flip_x, bool flip_y, Color4B tint) {
    if (!surface_ || w <= 0 || h <= 0 || !within_picture(src, width_, height_)) return nullptr;
    size_t bytes = size_t(w) * size_t(h) * 4;
    if (bytes > CopyCache::kLargest) return nullptr;
    CopyCache& cache = CopyCache::get();
    // One byte a channel, so different tints never share a key: (255, 0, 0, 128) packs to
    // 0xFF000080.
    uint32_t tint_key =
        uint32_t(tint.r) << 24 | uint32_t(tint.g) << 16 | uint32_t(tint.b) << 8 | tint.a;
    CopyKey key{src.x, src.y, src.w, src.h, w, h, (flip_x ? 1 : 0) | (flip_y ? 2 : 0), tint_key};
    auto it = copies_.find(key);
    if (it != copies_.end()) {
        if (it->second->generation == g_generation) {
            // splice relinks the node at the front without invalidating the iterator stored in the
            // Copy.
            cache.used.splice(cache.used.begin(), cache.used, it->second->used);
            return it->second->texture;
        }
        // Left from an earlier renderer: drop forgets the dead texture without destroying it, and
        // a new one is made below.
        cache.drop(this, it);
    }
    // This may evict copies of this same picture, so `it` must not be used from here on.
    cache.makeRoom(bytes);
    SDL_Surface* s = stretched(surface_, src, w, h, flip_x, flip_y, tint, SDL_Rect{0, 0, w, h});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    // Nothing has been recorded yet, so a failure leaves the cache consistent and the next call
    // tries again.
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto* c = new Copy();
    c->texture = t;
    c->generation = g_generation;
    c->bytes = bytes;
    cache.used.emplace_front(this, key);
    c->used = cache.used.begin();
    cache.bytes += bytes;
    copies_[key] = c;
    return t;
}

// The answer is worked out once per rectangle and kept for the picture's life, so the pixels must
// not change afterwards. When false is returned for a valid rectangle, out holds the first pixel's
// colour; for an invalid one it is untouched.
bool Texture2D::isUniform(const SDL_Rect& src, Color4B& out) {
    if (!surface_ || !within_picture(src, width_, height_)) return false;
    CopyKey key{src.x, src.y, src.w, src.h, 0, 0, 0, 0};
    auto it = uniform_.find(key);
    if (it == uniform_.end()) {
        const auto* in = static_cast<const uint8_t*>(surface_->pixels);
        auto at = [&](int x, int y) {
            return reinterpret_cast<const uint32_t*>(
                in + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch))[x];
        };
        // Whole pixels are compared as 32-bit values, alpha included, so a difference in opacity
        // alone also counts.
        uint32_t first = at(src.x, src.y);
        bool same = true;
        for (int y = src.y; y < src.y + src.h && same; ++y)
            for (int x = src.x; x < src.x + src.w; ++x)
                if (at(x, y) != first) {
                    same = false;
                    break;
                }
        const auto* b = reinterpret_cast<const uint8_t*>(&first);  // bytes R, G, B, A
        it = uniform_.emplace(key, std::make_pair(same, Color4B(b[0], b[1], b[2], b[3]))).first;
    }
    out = it->second.second;
    return it->second.first;
}

Texture2D::~Texture2D() {
    // The shared list holds plain pointers to this picture, so its copies must leave before it
    // does.
    CopyCache::get().dropAll(this);
    if (texture_ && generation_ == g_generation) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size Texture2D::getContentSize() const {
    // Pixels are design units when there is no director or the factor is not positive. At factor
    // 2, 200 pixels measure 100.
    float f = Director::hasInstance() ? Director::getInstance()->getContentScaleFactor() : 1.0f;
    if (f <= 0) f = 1;
    return Size(width_ / f, height_ / f);
}

SDL_Texture* Texture2D::sdlTexture(SDL_Renderer* renderer) {
    if (texture_ && generation_ == g_generation) return texture_;
    // An old-generation pointer is simply overwritten, having gone with its renderer. A failed
    // creation leaves null, so the next call tries again.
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
    // insert reports whether the name is new, so a picture asked for every frame prints one line.
    if (told.insert(name).second)
        std::fprintf(stderr, "kelvorant: %s \"%s\"\n", what, name.c_str());
}

// Keyed by the resolved path, so different names leading to one file share a picture. Failures are
// not remembered: a later call looks for the file again.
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
    // The cache's own reference, given back by the remove methods.
    t->retain();
    textures_[full] = t;
    return t;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    // The name may already be a full path; trying it first saves the file search.
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    it = textures_.find(full);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference, so no one else holds the picture.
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
            // Gives up the cache's reference alone; other holders keep the picture, but a later
            // addImage loads the file anew.
            texture->release();
            textures_.erase(it);
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    // An unknown name gives null, which matches no entry, so nothing happens.
    removeTexture(getTextureForKey(name));
}

void TextureCache::removeAllTextures() {
    for (auto& [k, t] : textures_) t->release();
    textures_.clear();
}

}  // namespace kv
