// Particle systems from our own definition files ("kvparticles 1" with one
// key and value a line): snow, rain and sparks. Every value can be changed by
// the program after loading. Their jitter comes from a generator of their own,
// seeded in the order systems are made, so a scripted run is always the same.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace kv {

/// The values of a definition file.
struct ParticleDefinition {
    std::string texture;
    int max_particles = 100;
    float emission_rate = 10;  // per second
    float duration = -1;       // seconds; -1 for ever
    float life = 1, life_var = 0;
    float speed = 0, speed_var = 0;
    float angle = 90, angle_var = 0;  // degrees, 0 along +x, 90 up
    float gravity_x = 0, gravity_y = 0;
    float start_size = 4, start_size_var = 0, end_size = -1;  // end -1: same as start
    Color4F start_color{1, 1, 1, 1}, end_color{1, 1, 1, 1};
    float pos_var_x = 0, pos_var_y = 0;  // half-extents of the emission box
    bool has_pos = false;                // the file places the emitter:
    float pos_x = 0, pos_y = 0;          // the system's position in its parent
    /// Reads a definition; false when the text is not one.
    static bool parse(const std::string& text, ParticleDefinition& out);
};

class ParticleSystem : public Node {
  public:
    /// From a definition file (found through the search paths); null when it
    /// cannot be read.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithDefinition(const ParticleDefinition& def);
    static void clearDefinitionCache();

    const ParticleDefinition& definition() const { return def_; }
    void setGravity(const Vec2& g) { def_.gravity_x = g.x, def_.gravity_y = g.y; }
    Vec2 getGravity() const { return {def_.gravity_x, def_.gravity_y}; }
    float getSpeed() const { return def_.speed; }
    float getAngle() const { return def_.angle; }
    float getStartSize() const { return def_.start_size; }
    float getEndSize() const { return def_.end_size; }
    Vec2 getPosVar() const { return {def_.pos_var_x, def_.pos_var_y}; }
    void setSpeed(float s) { def_.speed = s; }
    void setSpeedVar(float s) { def_.speed_var = s; }
    void setAngle(float a) { def_.angle = a; }
    void setAngleVar(float a) { def_.angle_var = a; }
    void setLife(float l) { def_.life = l; }
    void setLifeVar(float l) { def_.life_var = l; }
    void setStartSize(float s) { def_.start_size = s; }
    void setStartSizeVar(float s) { def_.start_size_var = s; }
    void setEndSize(float s) { def_.end_size = s; }
    void setEmissionRate(float r) { def_.emission_rate = r; }
    float getEmissionRate() const { return def_.emission_rate; }
    /// How many particles may live at once.
    void setTotalParticles(int n);
    int getTotalParticles() const { return def_.max_particles; }
    void setDuration(float d) { def_.duration = d; }
    void setPosVar(const Vec2& v) { def_.pos_var_x = v.x, def_.pos_var_y = v.y; }
    void setStartColor(const Color4F& c) { def_.start_color = c; }
    void setEndColor(const Color4F& c) { def_.end_color = c; }
    /// Removes the node from its parent once it has stopped and emptied.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }

    void update(float dt) override;
    void draw(Renderer& r, const AffineTransform& world, const DrawState& state) override;
    bool drawsWithinBounds() const override { return false; }

  protected:
    ParticleSystem();
    bool initWith(const ParticleDefinition& def);
    float random11();  // -1 .. 1
    void emit();
    struct Particle {
        Vec2 pos, vel;
        float life = 0, size = 0, size_step = 0;
        Color4F color, color_step;
    };
    ParticleDefinition def_;
    std::vector<Particle> particles_;
    RefPtr<Texture2D> texture_;
    Rect texRect_;
    uint32_t rng_ = 1;
    double elapsed_ = 0, emitCounter_ = 0;
    bool active_ = true, autoRemove_ = false;
};

}  // namespace kv
