#include "platform/sdl_gl/render/particle_sim.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/particle_system.h"

namespace ballast::render {

namespace {
constexpr float kGravity = 9.8f;
// A wake emits fully from this speed of its emitter on, world units a second.
constexpr float kWakeFullSpeed = 0.6f;
// Faster than this the boat was placed anew rather than driven, and leaves no wake.
constexpr float kWakeTeleport = 20.0f;
// Snow falls in a box this wide (half-width) and high around its emitter.
constexpr float kSnowHalfWidth = 12.0f;
constexpr float kSnowHeight = 8.0f;
// Motes hang in the water within this half-width around their emitter, and fade in and out over this share of
// their life.
constexpr float kMoteHalfWidth = 3.0f;
constexpr float kMoteFade = 0.25f;
// Snow and motes hang all around the eye, the more so through a periscope's narrow field: one close enough to
// cover more than this share of the screen's height would be a blur, and fades out until gone at the second.
constexpr float kAmbientFullUpTo = 0.025f, kAmbientGoneAt = 0.05f;
// How much a particle's size has grown by the end of its life, per kind.
float growth(ParticleKind k) {
  switch (k) {
    case ParticleKind::Wake: return 3.0f;
    case ParticleKind::Smoke: return 4.0f;
    case ParticleKind::Fire: return 0.3f;
    case ParticleKind::Splash: return 1.6f;
    case ParticleKind::Explosion: return 2.5f;
    case ParticleKind::Bubbles:
    case ParticleKind::Snow:
    case ParticleKind::Motes: return 1.0f;
  }
  return 1.0f;
}
// How much of a particle of this half size at this place still shows, by the share of the screen it covers.
float ambientShare(const FrameView& view, Vec3 position, float half) {
  const bool perspective = view.projection[2][3] != 0;
  const float depth = glm::dot(position - view.eye, view.forward);
  if (perspective && depth <= 0) return 0;
  const float share = half * view.projection[1][1] / (perspective ? depth : 1.0f);
  return 1.0f - std::clamp((share - kAmbientFullUpTo) / (kAmbientGoneAt - kAmbientFullUpTo), 0.0f, 1.0f);
}
}  // namespace

float CosmeticRng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSimulator::emit(Emitter& e, const ParticleSystem& ps, const glm::mat4& model) {
  const Vec3 origin(model[3]);
  const Vec3 up = glm::normalize(Vec3(model[1]) + Vec3(0, 1e-6f, 0));
  const float speed = ps.startSpeed;
  Particle p;
  p.life = ps.lifetime * rng_.range(0.8f, 1.2f);
  p.size = ps.startSize * rng_.range(0.8f, 1.2f);
  p.phase = rng_.range(0.0f, 6.2831853f);
  p.position = origin;
  const Vec3 jitter(rng_.range(-1, 1), rng_.range(-1, 1), rng_.range(-1, 1));
  switch (ps.kind) {
    case ParticleKind::Wake:
      p.position += Vec3(jitter.x, 0, jitter.z) * (ps.startSize * 0.3f);
      p.velocity = up * (speed * 0.1f) + Vec3(jitter.x, 0, jitter.z) * (speed * 0.5f);
      break;
    case ParticleKind::Smoke:
      p.velocity = up * speed + jitter * (speed * 0.3f);
      break;
    case ParticleKind::Fire:
      p.velocity = up * (speed * rng_.range(0.8f, 1.2f)) + jitter * (speed * 0.2f);
      break;
    case ParticleKind::Splash:
      p.velocity = up * (speed * rng_.range(0.6f, 1.0f)) + jitter * (speed * 0.45f);
      break;
    case ParticleKind::Explosion:
      p.velocity = glm::normalize(jitter + Vec3(0, 0.3f, 0) + Vec3(1e-4f)) * (speed * rng_.range(0.3f, 1.0f));
      break;
    case ParticleKind::Bubbles:
      p.position += jitter * (ps.startSize * 2.0f);
      p.velocity = up * (speed * rng_.range(0.7f, 1.3f));
      break;
    case ParticleKind::Snow:
      p.position += Vec3(jitter.x * kSnowHalfWidth, rng_.range(0, kSnowHeight), jitter.z * kSnowHalfWidth);
      p.velocity = Vec3(jitter.x * 0.3f, -speed, jitter.z * 0.3f);
      break;
    case ParticleKind::Motes:
      p.position += Vec3(jitter.x, rng_.range(-1, 1) * 0.6f, jitter.z) * kMoteHalfWidth;
      p.velocity = Vec3(jitter.z, jitter.y * 0.3f, jitter.x) * speed;
      break;
  }
  e.particles.push_back(p);
}

void ParticleSimulator::step(Particle& p, const ParticleSystem& ps, float dt) {
  switch (ps.kind) {
    case ParticleKind::Wake:
      p.velocity *= 1.0f / (1.0f + 1.5f * dt);
      break;
    case ParticleKind::Smoke:
      p.velocity *= 1.0f / (1.0f + 0.4f * dt);
      p.velocity.x += 0.3f * dt;  // a light breeze bends the plumes
      break;
    case ParticleKind::Fire:
      p.velocity *= 1.0f / (1.0f + 1.0f * dt);
      break;
    case ParticleKind::Splash:
      p.velocity.y -= kGravity * dt;
      break;
    case ParticleKind::Explosion:
      p.velocity *= 1.0f / (1.0f + 3.0f * dt);
      break;
    case ParticleKind::Bubbles:
      p.velocity.x = 0.25f * std::sin(p.phase + p.age * 6.0f);
      break;
    case ParticleKind::Snow:
      p.velocity.x = 0.4f * std::sin(p.phase + p.age * 1.5f);
      break;
    case ParticleKind::Motes:  // stirred by a slow swell, sinking a little
      p.velocity.y = ps.startSpeed * (0.3f * std::sin(p.phase + p.age * 0.8f) - 0.1f);
      break;
  }
  p.position += p.velocity * dt;
  p.age += dt;
}

void ParticleSimulator::update(const std::vector<ParticleDraw>& effects, float dt) {
  ++tick_;
  for (const ParticleDraw& d : effects) {
    const ParticleSystem& ps = *d.system;
    Emitter& e = emitters_[&ps];
    e.seen = tick_;
    const size_t cap = static_cast<size_t>(std::max(0, ps.maxParticles));
    if (e.particles.capacity() < cap) e.particles.reserve(cap);
    if (dt <= 0) continue;
    for (size_t i = 0; i < e.particles.size();) {
      Particle& p = e.particles[i];
      step(p, ps, dt);
      if (p.age >= p.life) {
        p = e.particles.back();
        e.particles.pop_back();
      } else {
        ++i;
      }
    }
    if (!ps.isEmitting()) {
      e.pending = 0;
      continue;
    }
    float rate = std::max(0.0f, ps.emissionRate);
    const glm::vec3 at(d.model[3]);
    if (ps.kind == ParticleKind::Wake) {
      // a wake is churned up by way through the water: none at rest, all of it from top speed on
      const float speed = e.placed ? glm::length(at - e.lastPosition) / dt : 0.0f;
      rate *= speed > kWakeTeleport ? 0.0f : std::min(1.0f, speed / kWakeFullSpeed);
    }
    e.lastPosition = at;
    e.placed = true;
    e.pending += rate * dt;
    while (e.pending >= 1 && e.particles.size() < cap) {
      emit(e, ps, d.model);
      e.pending -= 1;
    }
    e.pending = std::min(e.pending, 1.0f);
  }
  std::erase_if(emitters_, [this](const auto& kv) { return kv.second.seen != tick_; });
}

void ParticleSimulator::buildQuads(const FrameView& view, std::vector<BillboardVertex>& out) const {
  for (const auto& [system, e] : emitters_) {
    const ParticleSystem& ps = *system;
    const float grow = growth(ps.kind) - 1.0f;
    for (const Particle& p : e.particles) {
      const float t = p.age / p.life;
      const float half = 0.5f * p.size * (1.0f + grow * t);
      const bool ambient = ps.kind == ParticleKind::Snow || ps.kind == ParticleKind::Motes;
      const float shows = ambient ? ambientShare(view, p.position, half) : 1.0f;
      if (shows <= 0) continue;
      Color c = ps.color;
      float additive = 0;
      BillboardShape shape = BillboardShape::SoftBlob;
      switch (ps.kind) {
        case ParticleKind::Wake:
          c.a *= 0.7f * (1.0f - t);
          break;
        case ParticleKind::Smoke:
          c.a *= std::min(1.0f, t * 8.0f) * std::pow(1.0f - t, 1.5f);
          break;
        case ParticleKind::Fire:
          c = {c.r, c.g * (1.0f - 0.6f * t), c.b * (1.0f - t), c.a * (1.0f - t)};
          additive = 1;
          break;
        case ParticleKind::Splash:
          c.a *= 1.0f - t;
          break;
        case ParticleKind::Explosion: {
          // a flash that turns into dark smoke
          const float smoke = std::min(1.0f, t * 2.5f);
          c = {c.r + (0.25f - c.r) * smoke, c.g + (0.24f - c.g) * smoke, c.b + (0.23f - c.b) * smoke, c.a * (1.0f - t)};
          additive = 1.0f - smoke;
          break;
        }
        case ParticleKind::Bubbles:
          c.a *= 0.8f;
          shape = BillboardShape::Ring;
          break;
        case ParticleKind::Snow:
          c.a *= std::min(1.0f, (1.0f - t) * 4.0f);
          shape = BillboardShape::Dot;
          break;
        case ParticleKind::Motes:
          c.a *= std::min({1.0f, t / kMoteFade, (1.0f - t) / kMoteFade});
          shape = BillboardShape::Dot;
          break;
      }
      c.a *= shows;
      const Vec3 r = view.right * half, u = view.up * half;
      const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
      appendQuad(corners, c, shape, additive, out);
    }
  }
}

int ParticleSimulator::liveCount(const ParticleSystem* system) const {
  auto it = emitters_.find(system);
  return it == emitters_.end() ? 0 : static_cast<int>(it->second.particles.size());
}

}  // namespace ballast::render

