#include <array>
#include <string>

#include "dock/office.h"
#include "game/controllers.h"
#include "game/utf8.h"
#include "maps/scenario.h"
#include "maps/task_texts.h"
#include "platform/audio_source.h"
#include "platform/prefs_store.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {

namespace {
// The letter types one character this often, game seconds.
constexpr float kTypingStep = 0.1f;
// The close button shows this long after the last character.
constexpr float kCloseDelay = 3;
// The mark is placed from the centre of the map picture, which lies here in map units.
const Vec2 kMapCentre{2600, 1868.5f};
// Sortie length drawn on leaving port: task steps from 17 to 44.
constexpr int kMinTaskSteps = 17, kMaxTaskSteps = 44;

// Where one draw of the task area leads: the field holding its centre and its name.
struct TaskArea {
  Vec3 Scenario::*centre;
  const Text5* name;
};
constexpr std::array<TaskArea, 7> kBlackSea{{
    {&Scenario::burgas, &kBlackSeaAreas[0]},
    {&Scenario::sinop, &kBlackSeaAreas[1]},
    {&Scenario::constanta, &kBlackSeaAreas[2]},
    {&Scenario::bosfor, &kBlackSeaAreas[3]},
    {&Scenario::zmei, &kBlackSeaAreas[4]},
    {&Scenario::Karkinitsky, &kBlackSeaAreas[5]},
    {&Scenario::cham, &kBlackSeaAreas[6]},
}};
constexpr std::array<TaskArea, 7> kBarentsSea{{
    {&Scenario::frIo, &kBarentsSeaAreas[0]},
    {&Scenario::spitch, &kBarentsSeaAreas[1]},
    {&Scenario::nordEarth, &kBarentsSeaAreas[2]},
    {&Scenario::ianMay, &kBarentsSeaAreas[3]},
    {&Scenario::medveg, &kBarentsSeaAreas[4]},
    {&Scenario::norvSea, &kBarentsSeaAreas[5]},
    {&Scenario::karskoe, &kBarentsSeaAreas[6]},
}};

// The current boat's name for letters; unchanged for a class number outside 1..5.
void takeBoatName(std::string& nameBoat) {
  if (Menu::numBoat < 1 || Menu::numBoat > 5) return;
  nameBoat = kBoatNames[Menu::numBoat - 1].in(Menu::lng == 1 ? 1 : 0);
}

// Puts a text of the current language into out; unchanged outside 0..4.
void takeText(std::string& out, const Text5& t) {
  if (const char* s = t.in(Menu::lng)) out = s;
}
}  // namespace

void Scenario::startTask() {
  if (statTask) {
    endTaskText();
    startText();
    return;
  }
  taskTextCreate();
  startText();
  statTask = true;
}

void Scenario::taskTextCreate() {
  selectTaskArea();
  takeBoatName(nameBoat);
  const int lng = Menu::lng;
  if (!kTaskOpening.in(lng)) return;
  text = std::string(kTaskOpening.in(lng)) + nameBoat + kTaskMiddle.in(lng) + nameTask + kTaskClosing.in(lng);
}

void Scenario::selectTaskArea() {
  const int k = scene().random().range(0, 7);
  const TaskArea& area = (Menu::blackSeaMap ? kBlackSea : kBarentsSea)[static_cast<size_t>(k)];
  takeText(nameTask, *area.name);
  pointTask = this->*area.centre;
  setTask();
}

void Scenario::setTask() {
  if (Widget* rect = taskRect.get()) rect->anchoredPosition = Vec2(pointTask.x, pointTask.y) - kMapCentre;
}

void Scenario::startText() {
  if (GameObject* p = panelTask.get()) p->setActive(true);
  if (AudioSource* s = pech.get()) s->play();
  // The letter is typed from its text at this moment; a later letter starts a sequence of its own.
  scene().scheduler().startSequence(*this, [this, full = text, i = size_t{0}]() mutable -> float {
    if (i > utf8Length(full)) {
      if (AudioSource* s = pech.get()) s->stop();
      scene().scheduler().invoke(*this, "onButtonClose", kCloseDelay);
      return -1;
    }
    if (GameObject* t = taskText.get())
      if (auto* label = t->get<Text>()) label->text.assign(full, 0, utf8PrefixBytes(full, i));
    ++i;
    return kTypingStep;
  });
}

void Scenario::onButtonClose() {
  if (GameObject* b = butClose.get()) b->setActive(true);
  if (Office* office = controller<Office>(scene())) office->picButton();
}

void Scenario::closeTask() {
  if (Office* office = controller<Office>(scene())) office->clickSound();
  if (GameObject* p = panelTask.get()) p->setActive(false);
  if (GameObject* b = butClose.get()) b->setActive(false);
}

void Scenario::taskInPanel() {
  if (statTask)
    continueTaskText();
  else
    endTaskText();
  startText();
}

void Scenario::continueTaskText() { takeText(text, kContinueTask); }

void Scenario::endTaskText() { takeText(text, kEndTask); }

void Scenario::resetTask() {
  Menu::tonnDemage = 0;
  Menu::airDemage = 0;
  Menu::laiDemage = 0;
  Menu::suhDemage = 0;
  Menu::warDemage = 0;
  numMaxFin = scene().random().range(kMinTaskSteps, kMaxTaskSteps + 1);
  numFin = 0;
  paintTaskButton(kTaskButtonOpen);
}

void Scenario::colorButTask() { paintTaskButton(kTaskButtonDone); }

void Scenario::appBoatText() {
  takeBoatName(nameBoat);
  const int lng = Menu::lng;
  if (kAppointOpening.in(lng)) text = std::string(kAppointOpening.in(lng)) + nameBoat + kAppointClosing.in(lng);
  scene().prefs().setInt("appPointS", Menu::appPoint);
  startText();
}

}  // namespace ballast
