#include "maps/scenario.h"

#include "platform/audio_source.h"
#include "platform/ui/widgets.h"

namespace ballast {

void Scenario::start() {
  if (GameObject* b = buttonTask.get()) buttonTaskImage = b->get<Image>();
  paintTaskButton(kTaskButtonOpen);
  if (GameObject* p = panelTask.get()) {
    p->setActive(false);
    pech = p->get<AudioSource>();
  }
  if (GameObject* t = taskText.get())
    if (auto* label = t->get<Text>()) label->text.clear();
  if (GameObject* b = butClose.get()) b->setActive(false);
  if (GameObject* m = taskAreaImage.get()) taskRect = m->get<Widget>();
}

void Scenario::paintTaskButton(Color32 c) {
  if (Image* img = buttonTaskImage.get()) img->color = Color::from32(c);
}

void Scenario::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, Scenario, SCENARIO_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Scenario, SCENARIO_TASK_FIELDS);
  BALLAST_REGISTER_FIELDS(r, Scenario, SCENARIO_ENCOUNTER_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, Scenario,
                              startTask, taskTextCreate, selectTaskArea, setTask, startText, onButtonClose, closeTask,
                              taskInPanel, continueTaskText, endTaskText, resetTask, colorButTask, appBoatText,
                              createConvoi, sheep, createAir);
}

}  // namespace ballast
