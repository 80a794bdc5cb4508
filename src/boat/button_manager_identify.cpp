#include <string>

#include "boat/button_manager.h"
#include "boat/view_texts.h"
#include "game/controllers.h"
#include "game/widget_text.h"
#include "platform/camera.h"
#include "platform/physics_system.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// A cable is 30 world units; a knot is 0.07 world units a second.
constexpr float kUnitsPerCable = 30, kUnitsPerSecondPerKnot = 0.07f;
// Whole cables and knots are counted down, but a reading a rounding error short of a whole one counts it
// (0.7 units a second are 10 knots, not 9.99999).
constexpr float kRoundingSlack = 1e-3f;

int whole(float value) { return static_cast<int>(value + kRoundingSlack); }

// Russian for Russian players, English for everyone else.
const char* pick(const Text5& t) { return Menu::lng == 1 ? t.ru : t.en; }

const ShipIdentity* identityOf(std::string_view name) {
  for (const ShipIdentity& s : kShipIdentities)
    if (s.name == name) return &s;
  return nullptr;
}
}  // namespace

void ButtonManager::clearIdentification() {
  for (const Ref<GameObject>* t : {&nameSheep, &distSheep, &speedSh, &cource}) setWidgetText(*t, "");
}

void ButtonManager::raySheep() {
  Scene& s = scene();
  GameObject* camObject = s.find(kMainCamera);
  Camera* cam = camObject ? camObject->get<Camera>() : nullptr;
  if (!cam) return;
  const Vec2 screen(static_cast<float>(s.screen().width), static_cast<float>(s.screen().height));
  const Ray ray = cam->screenPointToRay(s.input().pointer, screen);
  const RaycastHit hit = s.physics().raycast(ray.origin, ray.direction, distPer);
  if (!hit.object) return;
  clearIdentification();
  const int d = whole(hit.distance / kUnitsPerCable);
  if (hit.object->get<Rigidbody>()) sp = whole(glm::length(hit.velocity) / kUnitsPerSecondPerKnot);
  const int c = static_cast<int>(hit.object->transform().eulerAngles().y);
  const ShipIdentity* ship = identityOf(hit.object->name());
  if (!ship) return;
  setWidgetText(nameSheep, pick(ship->type));
  setWidgetText(distSheep, std::string(pick(ship->distance)) + std::to_string(d) + pick(ship->distanceUnit));
  setWidgetText(speedSh, std::string(pick(ship->speed)) + std::to_string(sp) + pick(ship->speedUnit));
  setWidgetText(cource, std::string(pick(ship->course)) + std::to_string(c));
}

}  // namespace ballast
