/*
 * Takes the game from the sea into the dock and back. Each direction has two halves: a button
 * handler starts the black fade and schedules the real change, then onOffice or exitOffice swaps
 * the scene after the delay. dockMode tells createSub where to put the boat and lets update run
 * the strip and the dock sound. The flags rise, down and playSound carry the sound's fade from
 * these handlers to soundDock.
 */
#include "boat/button_manager.h"
#include "dock/dock_texts.h"
#include "dock/office.h"
#include "game/controllers.h"
#include "game/widget_text.h"
#include "maps/cam_move.h"
#include "maps/scenario.h"
#include "maps/tactik_map.h"
#include "platform/audio_source.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/black_image.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// Screen width over this is the roster strip's scrolling speed, in canvas units per second.
constexpr int kScrollDivisor = 10;
}  // namespace

void Office::start() {
  Scene& s = scene();
  if (GameObject* canvas = s.find("Canvas")) canvaseSource_ = canvas->get<AudioSource>();
  if (GameObject* strip = scrollPanel.get()) scrollSource_ = strip->get<AudioSource>();
  for (GameObject* o : {panelConfGun.get(), panelGuns.get(), imDescription.get(), scrollPanel.get(), butLeft.get(),
                        butRight.get(), panelInfo.get(), panelInfoGun.get(), panelOficer.get(), panelPort.get(),
                        infoOficer.get()})
    if (o) o->setActive(false);
  // On a screen 1920 wide the strip moves 192 units per second.
  speedScroll = static_cast<float>(s.screen().width / kScrollDivisor);
}

void Office::update(float dt) {
  if (!dockMode) return;
  scrollStrip(dt);
  soundDock();
}

void Office::onButOffice() { setShown(buttonPort, true); }

void Office::offButOffice() { setShown(buttonPort, false); }

void Office::buttonOffice() {
  blackImageOn();
  scene().scheduler().invoke(*this, "onOffice", kScreenChangeDelay);
  clickSound();
}

// The order matters: the sea is cleared first, then the class is settled, then the dock is set up,
// and only then is the boat built.
void Office::onOffice() {
  Scene& s = scene();
  ButtonManager* bm = controller<ButtonManager>(s);
  if (TactikMap::tacticMode)
    if (TactikMap* tm = controller<TactikMap>(s)) tm->buttonTacticOff();
  if (bm) {
    if (const char* t = kEnteringDock.in(Menu::lng)) ButtonManager::textEvent = t;
    bm->eventAdd();
    bm->deptUp();
    bm->stopMove();
    bm->zeroPoint();
  }
  setScroll();
  // Has to run before onDock builds the harbour, since it destroys everything tagged "Finish", the
  // tag exitOffice uses to find the model it removes.
  searchOther();
  if (bm) bm->aroundButton();
  if (CamMove* rig = componentAt<CamMove>(s, kMainCamera)) rig->offDeepWater();
  // The reference is kept so that exitOffice can switch the terrain back on without another
  // look-up.
  terr = s.findWithTag("Terrain");
  if (GameObject* t = terr.get()) t->setActive(false);
  // May change Menu::numBoat, which both onDock and createSub go on to use.
  assignByTonnage();
  // Sets dockMode, without which createSub would place the boat at sea instead of at the quay.
  onDock();
  createSub();
  if (bm) bm->OffButtonMove();
  offButOffice();
  if (AudioSource* a = scrollSource_) a->clip = dockSound;
  rise = true;
  down = false;
  // Asks soundDock to start the loop from silence on its next run.
  playSound = true;
  picButton();
}

void Office::onDock() {
  // Computes leftTonn, which setDockLabels prints further down; skillCur likewise comes before the
  // labels because the skill line shows its result.
  remainingTonnage();
  offButOffice();
  createDock();
  dockMode = true;
  setSeaSurface(false);
  setDockPanels(true);
  skillCur();
  if (CamMove* rig = componentAt<CamMove>(scene(), kMainCamera)) rig->resetAngle();
  if (Menu::lng < 0 || Menu::lng > 4) return;
  setDockLabels();
  nameDock();
}

// Expects a language in 0..4, which onDock checks before calling.
void Office::setDockLabels() {
  setWidgetText(armament, kArmamentLabel.in(Menu::lng));
  setWidgetText(officers, kCrewLabel.in(Menu::lng));
  const Ref<GameObject>* buttons[] = {&btTxSudak, &btTxMinoga, &btTxKasatka, &btTxKarp, &btTxAg};
  for (size_t i = 0; i < kBoatNames.size(); ++i) setWidgetText(*buttons[i], kBoatNames[i].in(Menu::lng));
  setWidgetText(textLeft, std::string(kTonnagePrefix.in(Menu::lng)) + std::to_string(leftTonn) +
                              kTonnageSuffix.in(Menu::lng));
  setSkillLine();
}

void Office::setSkillLine() {
  if (const char* prefix = kSkillPrefix.in(Menu::lng))
    setWidgetText(txtSkill, std::string(prefix) + std::to_string(currentSkill));
}

void Office::createDock() {
  GameObject* model = (Menu::blackSeaMap ? dockPref : dockIce).get();
  if (!model) return;
  scene().instantiate(*model, gameObject().transform().position(), Quat(1, 0, 0, 0));
}

void Office::nameDock() {
  if (Menu::port < 0 || Menu::port >= static_cast<int>(kPortNames.size())) return;
  setWidgetText(portName, kPortNames[static_cast<size_t>(Menu::port)].in(Menu::lng));
}

void Office::closeOffice() {
  Scene& s = scene();
  // With no task running the button starts one and the player stays in the dock; only with a task
  // under way does it lead out to sea. picButton picks the button's picture by the same flag.
  if (!Scenario::statTask) {
    if (Scenario* sc = controller<Scenario>(s)) sc->startTask();
    return;
  }
  blackImageOn();
  s.scheduler().invoke(*this, "exitOffice", kScreenChangeDelay);
  clickSound();
  // Clearing rise stops a fade-in that is still going, so soundDock does not raise and lower the
  // volume in the same frame. The fade-out runs while dockMode is still set, before exitOffice
  // clears it.
  playSound = rise = false;
  down = true;
  if (ButtonManager* bm = controller<ButtonManager>(s)) {
    bm->zeroPoint();
    if (const char* t = kLeftPort.in(Menu::lng)) ButtonManager::textEvent = t;
    bm->eventAdd();
  }
}

void Office::exitOffice() {
  Scene& s = scene();
  if (Scenario* sc = controller<Scenario>(s)) sc->resetTask();
  offPanelOfice();
  if (GameObject* t = terr.get()) t->setActive(true);
  if (GameObject* model = s.findWithTag("Finish")) s.destroy(*model);
  // Cleared before createSub, so that the new boat gets its sea position and heading and the
  // terrain is moved to the port.
  dockMode = false;
  setSeaSurface(true);
  createSub();
  if (ButtonManager* bm = controller<ButtonManager>(s)) bm->OnButtonMove();
  // Saved last because createSub sets the xPosPort and zPosPort that are written.
  saveGame();
}

void Office::saveGame() {
  PrefStore& prefs = scene().prefs();
  prefs.setInt("numSea", Menu::blackSeaMap ? 1 : 0);
  prefs.setInt("BoatTask", Menu::numBoat);
  prefs.setFloat("xPointTask", Scenario::pointTask.x);
  prefs.setFloat("yPointTask", Scenario::pointTask.y);
  prefs.setFloat("xPointTer", xPosPort);
  prefs.setFloat("zPointTer", zPosPort);
  prefs.setInt("taskStep", Scenario::numMaxFin);
  prefs.setInt("taskStepCur", Scenario::numFin);
}

void Office::soundDock() {
  AudioSource* a = scrollSource_;
  if (!a) return;
  const float dt = scene().time().deltaTime;
  if (rise) {
    // Runs once for each entry; later frames only raise the volume.
    if (playSound) {
      a->volume = 0;
      a->loop = true;
      a->play();
      playSound = false;
    }
    // Volume changes by one unit per second, so a maxVolume of 0.5 is reached in about half a
    // second. The clamps here and in the fade-out remove the last step's overshoot.
    if (a->volume < maxVolume) a->volume += dt;
    if (a->volume >= maxVolume) {
      a->volume = maxVolume;
      rise = false;
    }
  }
  if (down) {
    if (a->volume > 0) a->volume -= dt;
    if (a->volume <= 0) {
      a->volume = 0;
      down = false;
      a->stop();
    }
  }
}

void Office::setSeaSurface(bool shown) {
  // The harbour has its own water far below the open sea's surface, which would hang over it like a ceiling.
  if (CamMove* rig = componentAt<CamMove>(scene(), kMainCamera)) setShown(rig->water, shown);
}

void Office::setDockPanels(bool shown) {
  for (GameObject* o : {scrollPanel.get(), butLeft.get(), butRight.get(), panelInfo.get(), panelInfoGun.get(),
                        panelOficer.get(), panelPort.get()})
    if (o) o->setActive(shown);
}

void Office::offPanelOfice() {
  setDockPanels(false);
  onButOffice();
}

void Office::blackImageOn() { BlackImage::startFade(blackImage.get()); }

void Office::clickSound() {
  if (AudioSource* a = canvaseSource_) a->playOneShot(click);
}

void Office::picButton() {
  if (GameObject* b = buttonTask.get())
    if (auto* img = b->get<Image>()) img->sprite = Scenario::statTask ? warSprite : taskSprite;
}

void Office::searchOther() {
  std::vector<GameObject*> found;
  for (const char* tag : {"Empty", "Torpeda", "Enemy", "Finish", "bomb"}) {
    scene().findAllWithTag(tag, found);
    for (GameObject* o : found) scene().destroy(*o);
  }
}

}  // namespace ballast
