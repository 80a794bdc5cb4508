#include "boat/button_manager.h"
#include "platform/scene.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The battery needle: degrees per percent of charge and its angle when empty.
constexpr float kBatteryNeedleRate = -1.26f, kBatteryNeedleEmpty = 66;
constexpr float kFull = 100;
}  // namespace

void ButtonManager::chargeBattery() {
  if (upPlayer) {
    ElectricLvl += speedCharge * Menu::effectKondElecric / 100;
    if (ElectricLvl > kFull) ElectricLvl = kFull;
  } else {
    ElectricLvl -= kAkom * speedExp * (150 - Menu::effectKondElecric) / 100;
    if (ElectricLvl < 0) {
      ElectricLvl = 0;
      akomZero();
    }
  }
  showBattery();
}

void ButtonManager::showBattery() {
  if (GameObject* n = strelkaAkom.get())
    n->transform().setLocalEulerAngles(Vec3(0, 0, ElectricLvl * kBatteryNeedleRate + kBatteryNeedleEmpty));
}

}  // namespace ballast
