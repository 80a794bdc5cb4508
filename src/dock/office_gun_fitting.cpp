#include <array>
#include <string>

#include "boat/button_manager.h"
#include "dock/office.h"
#include "game/controllers.h"
#include "platform/colliders.h"
#include "platform/scene.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The deck gun stands this share of the hull's length ahead of amidships, the machine gun this share abaft.
constexpr float kGunAhead = 0.22f, kMashAbaft = 0.18f;
// Both stand on the casing, this far above the hull's top.
constexpr float kOnCasing = 0.03f;

// The weapon code of the class in use, or null for a class number out of range.
const std::string* weaponCode() {
  const std::array<std::string*, 5> codes{&Menu::weapon1, &Menu::weapon2, &Menu::weapon3, &Menu::weapon4,
                                          &Menu::weapon5};
  return Menu::numBoat >= 1 && Menu::numBoat <= 5 ? codes[static_cast<size_t>(Menu::numBoat - 1)] : nullptr;
}

// One digit of a weapon code, 0 where the code is too short or not a digit there.
int digitAt(const std::string& code, size_t i) {
  return i < code.size() && code[i] >= '0' && code[i] <= '9' ? code[i] - '0' : 0;
}

void fit(Scene& s, const GameObject& templ, GameObject& boat, Vec3 at, const char* name) {
  GameObject& gun = s.instantiate(templ, boat.transform().position(), Quat(1, 0, 0, 0));
  gun.setParent(&boat, true);
  gun.transform().setLocalPosition(at);
  gun.transform().setLocalRotation(Quat(1, 0, 0, 0));
  gun.setTag("Gun");
  gun.setName(name);
}
}  // namespace

void Office::buttonSetGun() {
  Scene& s = scene();
  if (const std::string* code = weaponCode()) {
    numGun = digitAt(*code, 1);
    numPul = digitAt(*code, 2);
  }
  GameObject* boat = submarine.get();
  const BoxCollider* hull = boat ? boat->get<BoxCollider>() : nullptr;
  if (boat && hull) {
    const float deck = hull->size.y * 0.5f + kOnCasing;
    const std::array<const Ref<GameObject>*, 4> guns{&hoch_37, &hoch_47, &hoch_57, &cane_75};
    if (numGun >= 1 && numGun <= 4)
      if (const GameObject* t = guns[static_cast<size_t>(numGun - 1)]->get())
        fit(s, *t, *boat, Vec3(0, deck, hull->size.z * kGunAhead), "playerGun");
    if (numPul == 1)
      if (const GameObject* t = maxim.get()) fit(s, *t, *boat, Vec3(0, deck, -hull->size.z * kMashAbaft), "playerPul");
  }
  if (ButtonManager* bm = controller<ButtonManager>(s)) bm->offButtonGun();
}

}  // namespace ballast
