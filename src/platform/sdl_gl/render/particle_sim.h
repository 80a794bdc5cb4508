#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl_gl/render/billboard_vertex.h"
#include "platform/sdl_gl/render/frame_view.h"
#include "platform/sdl_gl/render/scene_gather.h"

namespace ballast::render {

// The renderer's own random numbers, so particles never draw from the game's sources.
class CosmeticRng {
 public:
  // A number in [0, 1).
  float next();
  // A number in [lo, hi).
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }

 private:
  uint32_t state_ = 0x9e3779b9u;
};

// Simulates the particles of every effect in world space; purely cosmetic.
class ParticleSimulator {
 public:
  // Advances the effects by dt game seconds, emitting while they emit; forgets effects no longer drawn.
  void update(const std::vector<ParticleDraw>& effects, float dt);
  // Appends a camera-facing quad per live particle.
  void buildQuads(const FrameView& view, std::vector<BillboardVertex>& out) const;
  // Live particles of an effect (0 for one not seen).
  int liveCount(const ParticleSystem* system) const;
  // Drops every particle (the scene was replaced).
  void clear() { emitters_.clear(); }

 private:
  struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0, life = 1, size = 1, phase = 0;
  };
  struct Emitter {
    std::vector<Particle> particles;
    float pending = 0;
    uint64_t seen = 0;
    glm::vec3 lastPosition{0.0f};  // where the emitter was last frame, for the wake's speed
    bool placed = false;
  };
  void emit(Emitter& e, const ParticleSystem& ps, const glm::mat4& model);
  static void step(Particle& p, const ParticleSystem& ps, float dt);

  std::unordered_map<const ParticleSystem*, Emitter> emitters_;
  CosmeticRng rng_;
  uint64_t tick_ = 0;
};

}  // namespace ballast::render
