/*
 * Works out an effect's state from timestamps alone, without simulating particles: play and stop
 * record the scene time, and the queries compare it with duration and lifetime.
 */
#include "platform/particle_system.h"

#include "platform/scene.h"

namespace ballast {

double ParticleSystem::now() const {
  const Scene* s = gameObject().scene();
  return s ? s->time().time : 0.0;
}

void ParticleSystem::awake() {
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  playing_ = true;
  startedAt_ = now();
}

void ParticleSystem::stop() {
  if (!playing_) return;
  playing_ = false;
  stoppedAt_ = now();
}

bool ParticleSystem::isEmitting() const {
  return playing_ && maxParticles > 0 && (looping || now() - startedAt_ < duration);
}

bool ParticleSystem::isAlive() const {
  if (isEmitting()) return true;
  // An effect that ran out by itself ended at start plus duration: started at 10 with duration 1
  // and lifetime 2, it is alive until 13.
  const double endedAt = playing_ ? startedAt_ + duration : stoppedAt_;
  return maxParticles > 0 && now() - endedAt < lifetime;
}

}  // namespace ballast
