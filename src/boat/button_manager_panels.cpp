#include "boat/button_manager.h"
#include "platform/audio_source.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
// Colour of the periscope's view cone on the compass.
constexpr Color32 kObzorColour{0, 255, 0, 70};
// The course ring's radius is this much inside the compass panel's half height.
constexpr float kRingInset = 25;

void show(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}
}  // namespace

void ButtonManager::start() {
  startTorpedoes();
  if (GameObject* b = buttonDestr.get()) book = b->get<AudioSource>();
  if (GameObject* p = speedPanel.get()) speedPanelSource = p->get<AudioSource>();
  // Course ring: its centre and radius in canvas units, the marker at the centre.
  if (GameObject* k = kompasPan.get()) {
    if (auto* w = k->get<Widget>()) {
      anchorMove = Vec3(w->anchoredPosition, 0);
      heightMove = w->sizeDelta.y;
      widthMove = w->sizeDelta.x;
      radiusImage = heightMove * 0.5f - kRingInset;
    }
  }
  if (GameObject* m = moveOb.get())
    if (auto* w = m->get<Widget>()) w->anchoredPosition = Vec2(anchorMove);
  mousePos = anchorMove;
  show(exitButton, true);
  if (GameObject* o = obzor.get())
    if (auto* img = o->get<Image>()) img->color = Color::from32(kObzorColour);
  show(liveObj, false);
  show(panelGun, false);
  show(panelTouchGun, false);
  show(dragImageAround, true);
  if (GameObject* p = speedPanel.get()) {
    if (auto* w = p->get<Widget>()) targetPos = w->anchoredPosition.x;
    p->setActive(false);
  }
  OnButtonMove();
  takeBarSizes();
  startViews();
  ElectricLvl = 100;
  showBattery();
  highWater = waterHigh;
  message.clear();
  timeStart = scene().time().time + delay;
  explosiveShell();
  hightPoint = highWater + 0.05f;
  aliveBoat = true;
  show(buttonGlobalMap, true);
  show(buttonDestr, false);
  show(panelDestr, false);
  cleanerText();
}

void ButtonManager::setHelmPanels(bool shown) {
  for (const Ref<GameObject>* o : {&exitButton, &buttonMove, &speedPanel, &liveObj, &kompasPan, &moveOb, &buttonDestr,
                                  &deptPanel})
    show(*o, shown);
}

void ButtonManager::OnButtonMove() { setHelmPanels(true); }
void ButtonManager::OffButtonMove() { setHelmPanels(false); }
void ButtonManager::onLive() { show(liveObj, true); }
void ButtonManager::offImage() { show(dragImageAround, false); }
void ButtonManager::onImage() { show(dragImageAround, true); }
void ButtonManager::offButtonMap() { show(buttonGlobalMap, false); }

}  // namespace ballast
