#include <array>

#include "maps/scenario.h"
#include "platform/scene.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
// The encounter templates by the names that their copies are recognised by.
struct EncounterTemplate {
  Ref<GameObject> Scenario::*field;
  const char* name;
};
constexpr std::array<EncounterTemplate, 10> kShips{{
    {&Scenario::prefConvoi, "ConvoiPref"},
    {&Scenario::medicSheep, "lay1Pref"},
    {&Scenario::lainerSheep, "lay2Pref"},
    {&Scenario::suh1Sheep, "suh1Pref"},
    {&Scenario::suh2Sheep, "suh2Pref"},
    {&Scenario::coalSheep, "ugolshikPref"},
    {&Scenario::tral1Sheep, "tral1Pref"},
    {&Scenario::tral2Sheep, "tral2Pref"},
    {&Scenario::kreisSheep, "breslauPref"},
    {&Scenario::esmin2, "esminets2Pref"},
}};
}  // namespace

void wireEncounterTemplates(const Scene& scene, SceneParts& parts) {
  // a template not built leaves its field empty, and the encounter that needs it is skipped when it comes
  for (const EncounterTemplate& t : kShips)
    if (GameObject* o = scene.findTemplate(t.name)) parts.scenario->*t.field = o;
}

}  // namespace ballast
