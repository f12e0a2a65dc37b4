/*
 * Reads particle definitions from text, keeps them by file name, and simulates and draws the
 * particles they describe. After a successful parse, create builds further systems from the stored
 * definition; each system works on its own copy and schedules its own update. An update first
 * emits what the rate allows, then ages and moves the particles, packing the survivors to the
 * front. Drawing turns each particle into a quad of two triangles placed around the node's anchor.
 * A system that no longer emits can remove itself once its last particle has died.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/renderer.h"
#include "engine/text_records.h"

namespace kv {

static unsigned g_systems_made = 0;

static std::map<std::string, ParticleDefinition>& definitions() {
    // Built on first use, so it does not depend on the order in which statics of different files
    // are set up.
    static std::map<std::string, ParticleDefinition> defs;
    return defs;
}

void ParticleSystem::clearDefinitionCache() {
    definitions().clear();
    // Seeds come from this count, so after a clear the same sequence of systems gets the same
    // random numbers again.
    g_systems_made = 0;
}

static bool read_float(std::istringstream& in, float& v) {
    std::string w;
    if (!(in >> w)) return false;
    // The whole word must be a finite number: "1.5x", "+5", "nan" and "inf" are all refused. The
    // current locale has no effect on the decimal point.
    auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(v);
}

bool ParticleDefinition::parse(const std::string& text, ParticleDefinition& out) {
    // Filled on the side, so a failed read leaves out untouched.
    ParticleDefinition d;
    bool ok = readTextRecords(
        text, "kvparticles", 1, [&](const std::string& key, std::istringstream& ls) {
            float v = 0;
            auto color = [&](Color4F& c) {
                float r, g, b, a;
                // All four parts must be readable, or the colour keeps its default.
                if (read_float(ls, r) && read_float(ls, g) && read_float(ls, b) &&
                    read_float(ls, a))
                    c = {r, g, b, a};
            };
            // Texture and colour keys must be tested before the read_float branch: they read their
            // own words, while that branch takes the one number shared by the keys after it. An
            // unknown key is ignored.
            if (key == "texture") {
                ls >> d.texture;
            } else if (key == "start_color") {
                color(d.start_color);
            } else if (key == "end_color") {
                color(d.end_color);
            } else if (!read_float(ls, v)) {
                return;  // a damaged line keeps the default
            } else if (key == "max_particles") {
                // Clamped while still a float: a huge value never reaches the int conversion.
                d.max_particles = static_cast<int>(std::clamp(v, 0.0f, 10000.0f));
            } else if (key == "emission_rate") {
                d.emission_rate = std::max(0.0f, v);
            } else if (key == "duration") {
                // A negative value is kept and means emission without end.
                d.duration = v;
            } else if (key == "life") {
                d.life = std::max(0.0f, v);
            } else if (key == "life_var") {
                d.life_var = v;
            } else if (key == "speed") {
                d.speed = v;
            } else if (key == "speed_var") {
                d.speed_var = v;
            } else if (key == "angle") {
                d.angle = v;
            } else if (key == "angle_var") {
                d.angle_var = v;
            } else if (key == "gravity_x") {
                d.gravity_x = v;
            } else if (key == "gravity_y") {
                d.gravity_y = v;
            } else if (key == "start_size") {
                d.start_size = v;
            } else if (key == "start_size_var") {
                d.start_size_var = v;
            } else if (key == "end_size") {
                d.end_size = v;
            } else if (key == "pos_var_x") {
                d.pos_var_x = v;
            } else if (key == "pos_var_y") {
                d.pos_var_y = v;
            } else if (key == "pos_x") {
                d.pos_x = v;
                // Either coordinate alone is enough to place the system; the other keeps its
                // default.
                d.has_pos = true;
            } else if (key == "pos_y") {
                d.pos_y = v;
                d.has_pos = true;
            }
        });
    if (!ok) return false;
    out = d;
    return true;
}

ParticleSystem::ParticleSystem() {
    anchor_ = Vec2(0.5f, 0.5f);
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto& defs = definitions();
    auto it = defs.find(file);
    if (it == defs.end()) {
        ParticleDefinition d;
        std::string full = FileUtils::getInstance()->fullPathForFilename(file);
        // Nothing is read when the file was not found. Failures are not stored, so a later call
        // tries again.
        if (full.empty() ||
            !ParticleDefinition::parse(FileUtils::getInstance()->getStringFromFile(full), d)) {
            std::fprintf(stderr, "kelvorant: %s particle definition \"%s\"\n",
                         full.empty() ? "missing" : "damaged", file.c_str());
            return nullptr;
        }
        it = defs.emplace(file, d).first;
    }
    return createWithDefinition(it->second);
}

ParticleSystem* ParticleSystem::createWithDefinition(const ParticleDefinition& def) {
    auto* p = new ParticleSystem();
    return keepCreated(p, p->initWith(def));
}

bool ParticleSystem::initWith(const ParticleDefinition& def) {
    // A copy, so setTotalParticles on one system does not alter the stored definition.
    def_ = def;
    // A seed of its own per system, in the order systems are made.
    rng_ = 0x9E3779B9u * (++g_systems_made) ^ 0x2545F491u;
    // xorshift can never leave zero, so a zero seed would yield the same number for ever.
    if (rng_ == 0) rng_ = 1;
    if (!def.texture.empty()) {
        // The name is tried as a sprite frame first, then as an image used whole. If both fail,
        // texture_ stays unset and the system still runs.
        if (SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(def.texture)) {
            texture_ = f->getTexture();
            texRect_ = f->getRect();
        } else if (Texture2D* t =
                       Director::getInstance()->getTextureCache()->addImage(def.texture)) {
            texture_ = t;
            texRect_ = Rect(0, 0, float(t->getPixelsWide()), float(t->getPixelsHigh()));
        }
    }
    particles_.reserve(static_cast<size_t>(std::max(0, def.max_particles)));
    // A definition that places its emitter (weather falling from above the
    // screen) puts the system there; the caller may still move it.
    if (def.has_pos) setPosition(Vec2(def.pos_x, def.pos_y));
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTotalParticles(int n) {
    def_.max_particles = std::max(0, n);
    // Emission appends and update keeps the order, so the cut falls on the newest particles.
    if (particles_.size() > static_cast<size_t>(def_.max_particles))
        particles_.resize(def_.max_particles);
}

float ParticleSystem::random11() {
    // xorshift32
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Maps the full 32-bit range to -1..1: 4294967295 gives 1, and 2147483648 gives about 0.
    return static_cast<float>(rng_ / 4294967295.0 * 2.0 - 1.0);
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // Living particles vanish at once here, whereas stopSystem lets them live out their time.
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = 0;
    emitCounter_ = 0;
}

void ParticleSystem::emit() {
    // The random draws share one sequence, so adding, dropping or moving one changes what a given
    // seed produces from there on.
    Particle p;
    p.pos = Vec2(def_.pos_var_x * random11(), def_.pos_var_y * random11());
    p.life = std::max(0.0f, def_.life + def_.life_var * random11());
    // Degrees counterclockwise from the x axis, unlike a node's clockwise rotation: 90 sends the
    // particle straight up.
    float a = (def_.angle + def_.angle_var * random11()) * std::numbers::pi_v<float> / 180.0f;
    float speed = def_.speed + def_.speed_var * random11();
    p.vel = Vec2(std::cos(a) * speed, std::sin(a) * speed);
    float start = std::max(0.0f, def_.start_size + def_.start_size_var * random11());
    // A negative end size means the particle keeps its start size.
    float end = def_.end_size < 0 ? start : def_.end_size;
    p.size = start;
    p.color = def_.start_color;
    // Guards the division; a particle without life is dropped later in the same update. Otherwise
    // the steps are per second: size 20 to 4 over a life of 2 gives -8.
    if (p.life > 0) {
        p.size_step = (end - start) / p.life;
        p.color_step = {(def_.end_color.r - def_.start_color.r) / p.life,
                        (def_.end_color.g - def_.start_color.g) / p.life,
                        (def_.end_color.b - def_.start_color.b) / p.life,
                        (def_.end_color.a - def_.start_color.a) / p.life};
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && def_.emission_rate > 0) {
        // The fraction carries over between frames: a rate of 30 at 1/60 s adds 0.5 each time, so
        // one particle appears every second frame.
        emitCounter_ += def_.emission_rate * dt;
        while (emitCounter_ >= 1 && particles_.size() < static_cast<size_t>(def_.max_particles)) {
            emit();
            emitCounter_ -= 1;
        }
        if (emitCounter_ > 1) emitCounter_ = 1;  // no burst once there is room again
        elapsed_ += dt;
        // The small slack keeps rounding in the summed time from costing an extra frame. Only
        // emission stops; the living particles go on.
        if (def_.duration >= 0 && elapsed_ + 1e-9 >= def_.duration) stopSystem();
    }
    // Packs in place: out never passes i, so no particle is overwritten before it has been read.
    size_t out = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) continue;
        // Velocity changes first, so the move below already uses this frame's gravity.
        p.vel = p.vel + Vec2(def_.gravity_x, def_.gravity_y) * dt;
        p.pos = p.pos + p.vel * dt;
        p.size = std::max(0.0f, p.size + p.size_step * dt);
        p.color = {p.color.r + p.color_step.r * dt, p.color.g + p.color_step.g * dt,
                   p.color.b + p.color_step.b * dt, p.color.a + p.color_step.a * dt};
        particles_[out++] = p;
    }
    particles_.resize(out);
    // Must stay last, because removal may destroy this system.
    if (!active_ && particles_.empty() && autoRemove_ && parent_) removeFromParent();
}

void ParticleSystem::draw(Renderer& r, const AffineTransform& world, const DrawState& st) {
    if (particles_.empty() || st.opacity == 0) return;
    std::vector<Vertex> verts;
    std::vector<int> idx;
    verts.reserve(particles_.size() * 4);
    idx.reserve(particles_.size() * 6);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture_) {
        float tw = float(texture_->getPixelsWide()), th = float(texture_->getPixelsHigh());
        // Pixels become fractions of the texture: a 16 x 16 frame at (32, 64) in a 128 x 128
        // texture gives u 0.25 to 0.375 and v 0.5 to 0.625. v0 goes to the upper corners below, v1
        // to the lower ones.
        u0 = texRect_.getMinX() / tw;
        u1 = texRect_.getMaxX() / tw;
        v0 = texRect_.origin.y / th;
        v1 = (texRect_.origin.y + texRect_.size.height) / th;
    }
    // Particles are placed around the node's anchor point.
    Vec2 centre = getAnchorPointInPoints();
    for (const Particle& p : particles_) {
        Color4F c = p.color;
        c.r *= st.color.r / 255.0f;
        c.g *= st.color.g / 255.0f;
        c.b *= st.color.b / 255.0f;
        c.a *= st.opacity / 255.0f;
        Color4B b = c.toColor4B();
        float h = p.size / 2;
        Vec2 at = centre + p.pos;
        // Index of this particle's first corner. The third particle starts at 8 and uses 8, 9, 10
        // and 8, 10, 11.
        int base = static_cast<int>(verts.size());
        verts.push_back({world.apply({at.x - h, at.y - h}), b, {u0, v1}});
        verts.push_back({world.apply({at.x + h, at.y - h}), b, {u1, v1}});
        verts.push_back({world.apply({at.x + h, at.y + h}), b, {u1, v0}});
        verts.push_back({world.apply({at.x - h, at.y + h}), b, {u0, v0}});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    r.drawTriangles(texture_.get(), verts, idx);
}

}  // namespace kv
