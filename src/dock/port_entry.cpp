/*
 * Holds Office's static state, shows and hides the port button, and clears tagged objects out of
 * the scene.
 */
#include "dock/office.h"
#include "platform/scene.h"

namespace ballast {

bool Office::dockMode;
bool Office::premSnow;
int Office::numGun, Office::numPul;

void Office::remapReferences(const ObjectMap& m) {
  // Pointers to the members, so that remapField works on the fields themselves and not on copies.
  for (Ref<GameObject>* r : {&sudakPref, &minogaPref, &kasatkaPref, &karasPref, &agPref, &submarine, &sun, &buttonPort})
    m.remapField(*r);
}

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
    // Runs after the search for this tag has returned, so destroying cannot disturb it.
    for (GameObject* o : found) scene().destroy(*o);
  }
}

// Entering the port opens the dock screens, which come with the dock.
void Office::buttonOffice() {}

}  // namespace ballast
