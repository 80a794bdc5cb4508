#include "dock/office.h"
#include "platform/scene.h"

namespace ballast {

void Office::onButOffice() {
  if (GameObject* b = buttonPort.get()) b->setActive(true);
}

void Office::offButOffice() {
  if (GameObject* b = buttonPort.get()) b->setActive(false);
}

void Office::searchOther() {
  std::vector<GameObject*> found;
  for (const char* tag : {"Empty", "Torpeda", "Enemy", "Finish", "bomb"}) {
    scene().findAllWithTag(tag, found);
    for (GameObject* o : found) scene().destroy(*o);
  }
}

}  // namespace ballast
