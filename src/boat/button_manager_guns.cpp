/*
 * Selects, reloads and fires the deck gun, and opens the views for it and the machine gun. Each
 * physics step gunStep lengthens the selected shell's bar until it is full, which sets premFire;
 * the fire button needs that flag and clears it with both bars. Choosing a shell also clears it,
 * so the flag has to be earned again from the bar. The same step then either fires or cools the
 * machine gun, depending on premPul.
 */
#include <array>

#include "boat/button_manager.h"
#include "dock/office.h"
#include "game/controllers.h"
#include "game/widget_text.h"
#include "maps/cam_move.h"
#include "platform/random_source.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// Shells by the fitted gun (Office.numGun 1..4): the name targets read the calibre from, and the speed it adds.
struct ShellKind {
  const char* name;
  int speedBullet;
};
constexpr std::array<ShellKind, 4> kShellKinds{{{"37", 0}, {"47", 15}, {"57", 30}, {"75", 45}}};
// The selected shell's button and bar are bright, the other's faded.
constexpr float kSelected = 1, kFaded = 0.3f;
// Reload bars are this thick, and empty at zero length.
constexpr float kBarHeight = 5;
// The muzzle flash and its smoke last this long, seconds.
constexpr float kFlashLife = 3;
// The flash is turned this much about the vertical from the barrel.
constexpr float kFlashYaw = 90;

// Only the alpha of the button changes, so its own tint stays, while the bar is repainted green at
// that alpha.
void paint(const Ref<Image>& button, const Ref<Image>& bar, float alpha) {
  if (Image* b = button.get()) b->color.a = alpha;
  if (Image* g = bar.get()) g->color = Color{0, 1, 0, alpha};
}

void emptyBar(const Ref<Widget>& bar) {
  if (Widget* w = bar.get()) w->sizeDelta = Vec2(0, kBarHeight);
}
}  // namespace

void ButtonManager::parentGun() {
  if (!upPlayer || Office::numGun == 0) return;
  leaveViews(false);
  setShown(buttonBinGun, true);
  // With controlDept set, fixedUpdate calls periscopeButton as soon as the boat is no longer up.
  controlDept = true;
  setShown(panelTouchGun, true);
  setShown(panelGun, true);
  if (CamMove* rig = componentAt<CamMove>(scene(), kMainCamera)) {
    rig->setGun();
    rig->camX_gun();
    rig->onOffDeptObj();
    rig->returnGun();
    if (statBinGun) {
      rig->setNear();
    } else {
      rig->setFar();
    }
  }
  setShown(panelBinGun, statBinGun);
}

void ButtonManager::mashGunButton() {
  if (!upPlayer || Office::numPul == 0) return;
  leaveViews(false);
  setShown(pricel, true);
  setShown(mashPanel, true);
  controlDept = true;
  setShown(panelTouchGun, true);
  if (CamMove* rig = componentAt<CamMove>(scene(), kMainCamera)) {
    rig->setGun();
    rig->camMashGun();
    rig->onOffDeptObj();
  }
}

void ButtonManager::offButtonGun() {
  setShown(buttonGun, Office::numGun != 0);
  setShown(buttonMashGun, Office::numPul != 0);
}

// Pressed while already selected, this loses no reload: the explosive bar keeps its length, and if
// it is full the next reloadGun sets premFire again.
void ButtonManager::explosiveShell() {
  paint(shellBron, greenBron, kFaded);
  paint(shellExpl, greenExpl, kSelected);
  fugasMode = true;
  emptyBar(greenBronTr);
  premFire = false;
}

void ButtonManager::piercingShell() {
  paint(shellBron, greenBron, kSelected);
  paint(shellExpl, greenExpl, kFaded);
  fugasMode = false;
  emptyBar(greenExplTr);
  premFire = false;
}

void ButtonManager::reloadGun(float h) {
  Widget* bar = (fugasMode ? greenExplTr : greenBronTr).get();
  if (bar) {
    // At an efficiency of 100 the bar grows by speedShell units a second, at 50 by half that.
    // moveTowards stops at its target, so the bar ends at maxLong.
    const float step = speedShell * h * Menu::effectMinnoMashKond / 100;
    bar->sizeDelta = Vec2(moveTowards(Vec3(bar->sizeDelta, 0), Vec3(maxLong, kBarHeight, 0), step));
  }
  for (const Ref<Widget>* b : {&greenBronTr, &greenExplTr})
    if (const Widget* w = b->get(); w && w->sizeDelta.x >= maxLong) premFire = true;
}

void ButtonManager::BUttonFireGun() {
  if (!premFire) return;
  GameObject* muzzle = gunPoint.get();
  const GameObject* round = shell.get();
  // Returning here leaves premFire set, so a press without a muzzle or a round does not use up the
  // reload.
  if (!muzzle || !round) return;
  Scene& s = scene();
  const Transform& m = muzzle->transform();
  const Vec3 at = m.position(), aim = m.eulerAngles();
  if (const GameObject* flash = fireGun.get())
    s.destroy(s.instantiate(*flash, at, quatFromEuler(Vec3(aim.x, aim.y - kFlashYaw, aim.z))), kFlashLife);
  RandomSource& rnd = s.random();
  // Each axis gets its own error in degrees: a dispersion of 2 turns the shot by -2 to 2 about
  // each.
  dispersionX = rnd.range(-dispersion, dispersion);
  dispersionY = rnd.range(-dispersion, dispersion);
  dispersionZ = rnd.range(-dispersion, dispersion);
  GameObject& shot = s.instantiate(*round, at, quatFromEuler(aim + Vec3(dispersionX, dispersionY, dispersionZ)));
  shot.setTag(fugasMode ? "shellE" : "shellB");
  if (Office::numGun >= 1 && Office::numGun <= 4) {
    // Gun 3 reads entry 2, so its shot is named "57" and speedBullet becomes 30. With a number
    // outside 1..4 the shot is not renamed and speedBullet keeps its last value.
    const ShellKind& k = kShellKinds[static_cast<size_t>(Office::numGun - 1)];
    shot.setName(k.name);
    speedBullet = k.speedBullet;
  }
  emptyBar(greenExplTr);
  emptyBar(greenBronTr);
  premFire = false;
}

void ButtonManager::gunStep(float h) {
  if (!premFire) reloadGun(h);
  if (premPul) {
    pulemet();
  } else {
    coolMashGun(h);
  }
}

}  // namespace ballast
