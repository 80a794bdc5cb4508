/*
 * Brings the boat screen into its starting state and switches its panels on and off. The start
 * takes positions and sizes from the widgets, sets the panels, then resets the battery, water
 * level, message and gun. Most helm controls are switched as one group.
 */
#include "boat/button_manager.h"
#include "platform/audio_source.h"
#include "game/widget_text.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
// Colour of the periscope's view cone on the compass.
constexpr Color32 kObzorColour{0, 255, 0, 70};
// The course ring's radius is this much inside the compass panel's half height.
constexpr float kRingInset = 25;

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
      // A panel 250 units high gives a ring radius of 125 - 25 = 100.
      radiusImage = heightMove * 0.5f - kRingInset;
    }
  }
  if (GameObject* m = moveOb.get())
    if (auto* w = m->get<Widget>()) w->anchoredPosition = Vec2(anchorMove);
  mousePos = anchorMove;
  setShown(exitButton, true);
  if (GameObject* o = obzor.get())
    if (auto* img = o->get<Image>()) img->color = Color::from32(kObzorColour);
  setShown(liveObj, false);
  setShown(panelGun, false);
  setShown(panelTouchGun, false);
  setShown(dragImageAround, true);
  if (GameObject* p = speedPanel.get()) {
    if (auto* w = p->get<Widget>()) targetPos = w->anchoredPosition.x;
    p->setActive(false);
  }
  // Shows the whole helm group again, including the speed panel and liveObj hidden above, so
  // whatever has to stay hidden is switched off after this call.
  OnButtonMove();
  takeBarSizes();
  startViews();
  ElectricLvl = 100;
  showBattery();
  highWater = waterHigh;
  message.clear();
  // The first slowCycle waits one full delay.
  timeStart = scene().time().time + delay;
  // Play begins with explosive shells selected and premFire clear, so the gun has to reload first.
  explosiveShell();
  // The boat's map marker is drawn at this height, just above the water, however deep the boat is.
  hightPoint = highWater + 0.05f;
  aliveBoat = true;
  setShown(buttonGlobalMap, true);
  setShown(buttonDestr, false);
  setShown(panelDestr, false);
  cleanerText();
}

void ButtonManager::setHelmPanels(bool shown) {
  for (const Ref<GameObject>* o : {&exitButton, &buttonMove, &speedPanel, &liveObj, &kompasPan, &moveOb, &buttonDestr,
                                  &deptPanel})
    setShown(*o, shown);
}

void ButtonManager::OnButtonMove() { setHelmPanels(true); }
void ButtonManager::OffButtonMove() { setHelmPanels(false); }
void ButtonManager::onLive() { setShown(liveObj, true); }
void ButtonManager::offImage() { setShown(dragImageAround, false); }
void ButtonManager::onImage() { setShown(dragImageAround, true); }
void ButtonManager::offButtonMap() { setShown(buttonGlobalMap, false); }

}  // namespace ballast
