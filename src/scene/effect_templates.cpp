/*
 * Sets up one-shot particle bursts, either as a template or as a child of an existing effect; both
 * routes end in the same helper, so they share one timing.
 */
#include "scene/effect_templates.h"

#include "platform/scene.h"

namespace ballast {

namespace {
void burstOnce(ParticleSystem& p, ParticleKind kind, int count, float size, Color colour) {
  p.kind = kind;
  p.looping = false;
  p.maxParticles = count;
  // Rate times duration gives back the count: 40 particles mean a rate of 160 over 0.25, which
  // fills maxParticles exactly.
  p.emissionRate = static_cast<float>(count) * 4;
  p.duration = 0.25f;
  p.lifetime = 1.5f;
  p.startSize = size;
  p.color = colour;
}
}  // namespace

GameObject& effectTemplate(Scene& scene, const char* name, ParticleKind kind, int count, float size, Color colour) {
  GameObject& o = scene.createTemplate(name);
  burstOnce(o.add<ParticleSystem>(), kind, count, size, colour);
  return o;
}

GameObject& effectPart(Scene& scene, GameObject& parent, const char* name, ParticleKind kind, int count, float size,
                       Color colour) {
  GameObject& o = scene.create(name, &parent);
  burstOnce(o.add<ParticleSystem>(), kind, count, size, colour);
  return o;
}

}  // namespace ballast
