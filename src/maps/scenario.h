#pragma once

#include <string>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class Image;
class Registry;
class Widget;

// The task's fields.
#define SCENARIO_FIELDS(X)                                     \
  /* A task is in progress. */                                 \
  X(shared, bool, statTask)                                    \
  /* Task steps counted and needed. */                         \
  X(shared, int, numFin)                                       \
  X(shared, int, numMaxFin)                                    \
  /* Centre of the task area, map units. */                    \
  X(shared, Vec3, pointTask)                                   \
  /* Speed of the convoy created last, world units a second. */ \
  X(shared, float, speedConvoi)

// The task letter, its panel and the task areas.
#define SCENARIO_TASK_FIELDS(X)                                      \
  X(own, Ref<GameObject>, scrObj)                                    \
  /* The letter panel, its text, its typing sound and close button. */ \
  X(own, Ref<GameObject>, panelTask)                                 \
  X(own, Ref<GameObject>, taskText)                                  \
  X(own, Ref<AudioSource>, pech)                                     \
  X(own, Ref<GameObject>, butClose)                                  \
  /* The task area's mark on the global map. */                      \
  X(own, Ref<GameObject>, taskAreaImage)                             \
  X(own, Ref<Widget>, taskRect)                                      \
  /* The task button at sea. */                                      \
  X(own, Ref<GameObject>, buttonTask)                                \
  X(own, Ref<Image>, buttonTaskImage)                                \
  /* What the next letter types, and the names it is made of. */     \
  X(own, std::string, text)                                          \
  X(own, std::string, nameBoat)                                      \
  X(own, std::string, nameTask)                                      \
  /* Task areas of the Black Sea, map units. */                      \
  X(own, Vec3, burgas, 445, 1249, 0)                                 \
  X(own, Vec3, sinop, 2946, 876, 0)                                  \
  X(own, Vec3, constanta, 778, 1914, 0)                              \
  X(own, Vec3, bosfor, 694, 632, 0)                                  \
  X(own, Vec3, zmei, 1129, 2274, 0)                                  \
  X(own, Vec3, Karkinitsky, 1726, 2699, 0)                           \
  X(own, Vec3, cham, 3770, 569, 0)                                   \
  /* Task areas of the Barents Sea, map units. */                    \
  X(own, Vec3, frIo, 3818, 2901, 0)                                  \
  X(own, Vec3, spitch, 2901, 2683, 0)                                \
  X(own, Vec3, nordEarth, 4467, 3101, 0)                             \
  X(own, Vec3, ianMay, 1010, 1989, 0)                                \
  X(own, Vec3, medveg, 1865, 1989, 0)                                \
  X(own, Vec3, norvSea, 905, 1304, 0)                                \
  X(own, Vec3, karskoe, 4362, 2509, 0)

// The templates of encounters and what the last one made.
#define SCENARIO_ENCOUNTER_FIELDS(X)                               \
  /* The convoy formation with its markers Sheep1..Sheep6. */      \
  X(own, Ref<GameObject>, prefConvoi)                              \
  /* Ships. */                                                     \
  X(own, Ref<GameObject>, medicSheep)                              \
  X(own, Ref<GameObject>, lainerSheep)                             \
  X(own, Ref<GameObject>, suh1Sheep)                               \
  X(own, Ref<GameObject>, suh2Sheep)                               \
  X(own, Ref<GameObject>, coalSheep)                               \
  X(own, Ref<GameObject>, tral1Sheep)                              \
  X(own, Ref<GameObject>, tral2Sheep)                              \
  X(own, Ref<GameObject>, kreisSheep)                              \
  X(own, Ref<GameObject>, esmin2)                                  \
  /* Aircraft. */                                                  \
  X(own, Ref<GameObject>, airGotha)                                \
  X(own, Ref<GameObject>, airRaf)                                  \
  /* Composition of the last convoy, 1..11. */                     \
  X(own, int, convoiNum, 1)                                        \
  /* Template of the last single ship. */                          \
  X(own, Ref<GameObject>, curSheep)                                \
  /* Markers of the last formation. */                             \
  X(own, Ref<GameObject>, point1)                                  \
  X(own, Ref<GameObject>, point2)                                  \
  X(own, Ref<GameObject>, point3)                                  \
  X(own, Ref<GameObject>, point4)                                  \
  X(own, Ref<GameObject>, point5)                                  \
  X(own, Ref<GameObject>, point6)                                  \
  /* Bearing of the last aircraft, radians, and its distance from the origin. */ \
  X(own, float, angleCreate, 0)                                    \
  X(own, float, distAir, 110)

// The task button's colours: white while the task runs, red once it is done.
inline constexpr Color32 kTaskButtonOpen{255, 255, 255, 255};
inline constexpr Color32 kTaskButtonDone{255, 0, 0, 255};

// Patrol tasks, their letters, and the creation of encounters.
class Scenario : public ComponentOf<Scenario> {
 public:
  std::string_view className() const override { return "Scenario"; }
  void start() override;

  BALLAST_DECLARE_FIELDS(SCENARIO_FIELDS)
  BALLAST_DECLARE_FIELDS(SCENARIO_TASK_FIELDS)
  BALLAST_DECLARE_FIELDS(SCENARIO_ENCOUNTER_FIELDS)

  // Issues a task and types its letter, or reminds the captain to return to port.
  void startTask();
  // Draws the task area and composes the task letter into text.
  void taskTextCreate();
  // Draws the task area of the current sea and moves its mark.
  void selectTaskArea();
  // Moves the task area's mark to pointTask.
  void setTask();
  // Shows the panel and types text into it.
  void startText();
  // Shows the close button once a letter is typed out.
  void onButtonClose();
  // Hides the letter panel.
  void closeTask();
  // Types the reminder that fits the task state.
  void taskInPanel();
  // Put a reminder into text.
  void continueTaskText();
  void endTaskText();
  // Starts a sortie: clears its tallies and draws the task's length.
  void resetTask();
  // Marks the task button red: the task is done.
  void colorButTask();
  // Types the letter of appointment and stores the promotion level.
  void appBoatText();
  // Creates a convoy or a single ship at the bearing the global map found.
  void createConvoi();
  // Chooses the template of a single ship into curSheep.
  void sheep();
  // Creates one enemy aircraft at a random bearing.
  void createAir();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  // Copies a template at a world place with a heading; a missing template is skipped with one log line.
  GameObject* spawn(const Ref<GameObject>& tpl, const char* field, Vec3 position, float heading);
  void placeShip(const Ref<GameObject>& tpl, const char* field, const Ref<GameObject>& marker, float heading);
  void paintTaskButton(Color32 c);
  // The template field that curSheep was taken from, for the log.
  const char* curSheepField_ = "curSheep";
};

}  // namespace ballast
