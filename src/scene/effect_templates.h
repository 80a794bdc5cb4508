#pragma once

#include "platform/color.h"
#include "platform/particle_system.h"

namespace ballast {

class GameObject;
class Scene;

// A short-lived effect template: particles of one kind, emitted once.
GameObject& effectTemplate(Scene& scene, const char* name, ParticleKind kind, int count, float size, Color colour);

// A one-shot effect as a child of an effect, so one template can show several kinds at once.
GameObject& effectPart(Scene& scene, GameObject& parent, const char* name, ParticleKind kind, int count, float size,
                       Color colour);

}  // namespace ballast
