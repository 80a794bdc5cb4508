#pragma once

#include <string>

#include "platform/color.h"
#include "platform/component.h"

namespace ballast {

// The look of a particle effect, which the renderer draws as billboards.
enum class ParticleKind { Wake, Smoke, Fire, Splash, Explosion, Bubbles, Snow, Motes };

// A particle effect as plain data: what it emits and whether any particle is still alive.
class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  std::string_view className() const override { return "ParticleSystem"; }
  void awake() override;
  ParticleKind kind = ParticleKind::Smoke;
  bool looping = true;
  bool playOnAwake = true;
  int maxParticles = 100;
  float emissionRate = 20;  // particles per second
  float lifetime = 2;       // seconds a particle lives
  float duration = 1;       // seconds a non-looping effect emits
  float startSpeed = 1;
  float startSize = 0.5f;
  Color color{1, 1, 1, 1};

  void play();
  void stop();
  // Whether it emits now (looping, or within its duration).
  bool isEmitting() const;
  // Whether any particle is alive: emitting, or stopped less than a lifetime ago.
  bool isAlive() const;
  // Game time of the last play(), for the renderer's own particles.
  double startedAt() const { return startedAt_; }

 private:
  double now() const;
  bool playing_ = false;
  double startedAt_ = 0;
  double stoppedAt_ = -1e9;
};

}  // namespace ballast
