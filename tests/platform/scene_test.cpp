/*
 * Pins down how a scene runs its objects: the order of lifecycle hooks, copying of templates,
 * look-ups by path and tag, destruction, and parenting. Most tests build a small tree, call frame
 * a known number of times and compare a log or a look-up with the expected result. Recorder
 * components supply the log, sharing one vector through a pointer, while Linker holds references
 * that a copy has to redirect. Changes such as destroy take effect in two stages, at once for
 * look-ups and at the end of the frame for memory, so the place of each frame call matters.
 */
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "expect_math.h"

namespace ballast {
namespace {

using testing::expectNear;
using testing::expectSameRotation;
using Log = std::vector<std::string>;

// A frame of this length at normal time scale runs one fixed step, which is why the expected logs
// have one "fixed" entry for each running component per frame.
constexpr float kStep = kFixedStep;

// Writes every lifecycle hook it receives into a shared log.
class Recorder : public ComponentOf<Recorder> {
 public:
  // Copies made by instantiate keep this pointer, so they write into the same log as their
  // template would.
  explicit Recorder(Log* log = nullptr) : log(log) {}
  std::string_view className() const override { return "Recorder"; }
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void update(float) override {
    note("update");
    if (spawnOnUpdate) {
      // Cleared before the object is created, so the spawning happens in one update only.
      spawnOnUpdate = false;
      scene().create("spawned").add<Recorder>(log);
    }
  }
  void fixedUpdate(float) override { note("fixed"); }
  void onDestroy() override { note("destroy"); }

  Log* log = nullptr;
  bool spawnOnUpdate = false;

 private:
  void note(const char* hook) const {
    // The name is read during onDestroy as well, so the object must still be intact when that hook
    // runs.
    if (log) log->push_back(gameObject().name() + ":" + hook);
  }
};

// Holds references of each kind and a value, as a controller wired by the scene does.
class Linker : public ComponentOf<Linker> {
 public:
  std::string_view className() const override { return "Linker"; }
  // Each reference field has to be listed here; one left out would still point into the template
  // after a copy. Plain values such as torpedoes need no entry.
  void remapReferences(const ObjectMap& m) override {
    m.remapField(lens);
    m.remapField(periscope);
    m.remapField(secondRecorder);
    m.remapField(outside);
  }
  // Keeps what the reference held on waking, so that a test can tell whether remapping came before
  // awake.
  void awake() override { lensAtAwake = lens.get(); }

  Ref<GameObject> lens;
  Ref<Transform> periscope;
  Ref<Recorder> secondRecorder;
  Ref<GameObject> outside;
  int torpedoes = 0;
  GameObject* lensAtAwake = nullptr;
};

std::vector<std::string> namesOf(const std::vector<Transform*>& ts) {
  std::vector<std::string> out;
  for (const Transform* t : ts) out.push_back(t->gameObject().name());
  return out;
}

TEST(Scene, LifecycleRunsAwakeStartStepFrameDestroyInOrder) {
  Scene scene;
  Log log;
  GameObject& boat = scene.create("boat");
  boat.add<Recorder>(&log).spawnOnUpdate = true;

  scene.frame(kStep);
  scene.frame(kStep);
  scene.destroy(boat);
  scene.frame(kStep);
  scene.frame(kStep);

  // The first frame ends with spawned:awake, because the new object appears in the middle of
  // boat's update. In the second, spawned:start comes before both fixed steps, so the new object
  // joins in fully from there. The fixed steps of all objects precede the updates.
  const Log expected = {"boat:awake", "boat:start", "boat:fixed", "boat:update",
                        // made during an update: awake at once, started before its first frame
                        "spawned:awake", "spawned:start", "boat:fixed", "spawned:fixed", "boat:update",
                        "spawned:update",
                        // destroyed between frames: no more hooks, onDestroy at the end of the frame
                        "spawned:fixed", "spawned:update", "boat:destroy", "spawned:fixed", "spawned:update"};
  EXPECT_EQ(log, expected);
}

TEST(Scene, AwakeWaitsForTheLoadAndForActivation) {
  Scene scene;
  Log loadLog;
  scene.beginLoad();
  // Loads nest by count: two begins need two ends before anything wakes.
  scene.beginLoad();
  scene.create("a").add<Recorder>(&loadLog);
  scene.endLoad();
  EXPECT_TRUE(loadLog.empty()) << "an inner load does not end the outer one";
  scene.endLoad();
  EXPECT_EQ(loadLog, Log{"a:awake"});

  Log log;
  GameObject& hidden = scene.create("hidden");
  hidden.setActive(false);
  GameObject& inside = scene.create("inside", &hidden);
  // The object itself is active; its inactive parent alone holds back even awake.
  inside.add<Recorder>(&log);
  scene.frame(kStep);
  EXPECT_TRUE(log.empty()) << "nothing runs below an inactive object";
  hidden.setActive(true);
  scene.frame(kStep);
  EXPECT_EQ(log, (Log{"inside:awake", "inside:start", "inside:fixed", "inside:update"}));

  log.clear();
  // Deactivating stops the hooks without destroying: no entry is logged, not even for onDestroy.
  hidden.setActive(false);
  scene.frame(kStep);
  EXPECT_TRUE(log.empty());
}

TEST(Scene, WaitingComponentsStartAfterActivationReparentingOrBeingEnabled) {
  Scene scene;
  Log log;
  scene.frame(kStep);  // nothing waits: the frame skips the look for components to start
  GameObject& hidden = scene.create("hidden");
  hidden.setActive(false);
  GameObject& shown = scene.create("shown");
  GameObject& moved = scene.create("moved", &hidden);
  moved.add<Recorder>(&log);
  GameObject& later = scene.create("later");
  // The component has already woken inside add when the flag is cleared. Disabling therefore holds
  // back start and the per-frame hooks, but not awake.
  later.add<Recorder>(&log).enabled = false;
  for (int i = 0; i < 3; ++i) scene.frame(kStep);  // frames with no change in between
  EXPECT_EQ(log, Log{"later:awake"});

  log.clear();
  moved.setParent(&shown);  // out from under the hidden object
  scene.frame(kStep);
  EXPECT_EQ(log, (Log{"moved:awake", "moved:start", "moved:fixed", "moved:update"}));

  log.clear();
  // During these quiet frames a disabled component still counts as waiting. If the scene stopped
  // looking for components to start, the plain write below would go unnoticed.
  for (int i = 0; i < 3; ++i) scene.frame(kStep);
  later.get<Recorder>()->enabled = true;  // a plain write, no call the scene sees
  scene.frame(kStep);
  // The front entry comes from the three quiet frames: the moved object goes on with its steps and
  // is not started a second time.
  EXPECT_EQ(log.front(), "moved:fixed");
  EXPECT_NE(std::find(log.begin(), log.end(), "later:start"), log.end());
}

// The members are built in the order they are declared, each object needing the scene or parent
// above it; the constructor body wires them up once all exist.
class SceneClone : public ::testing::Test {
 protected:
  // A template "Boat" (tag Player) > "Periscope" > "Lens", with a Linker on the boat wired into it.
  SceneClone() {
    boat.setTag("Player");
    periscope.transform().setLocalPosition({0, 2, 1});
    linker.torpedoes = 4;
    linker.lens = &lens;
    linker.periscope = &periscope.transform();
    periscope.add<Recorder>(&log);
    // Two recorders sit on the same object so that a reference to the second can show whether
    // copying tells them apart by position and not just by type.
    linker.secondRecorder = &periscope.add<Recorder>(&log);
    linker.outside = &harbour;
  }

  Scene scene;
  Log log;
  GameObject& harbour = scene.create("harbour");
  GameObject& boat = scene.createTemplate("Boat");
  GameObject& periscope = boat.addChild("Periscope");
  GameObject& lens = periscope.addChild("Lens");
  Linker& linker = boat.add<Linker>();
};

TEST_F(SceneClone, CopyIsNamedCloneAndCarriesTheSubtreeAndValues) {
  const Quat heading = quatFromEuler({0, 90, 0});
  GameObject& copy = scene.instantiate(boat, {100, 470, -50}, heading);

  EXPECT_EQ(copy.name(), "Boat(Clone)");
  EXPECT_EQ(copy.tag(), "Player");
  expectNear(copy.transform().position(), {100, 470, -50}, 1e-4f);
  expectSameRotation(copy.transform().rotation(), heading, 1e-6f);
  GameObject* lensCopy = scene.find("Boat(Clone)/Periscope/Lens");
  ASSERT_NE(lensCopy, nullptr);
  // The periscope's local (0,2,1) turned 90 degrees about y becomes (1,2,0), and adding the boat's
  // position gives (101,472,-50).
  expectNear(lensCopy->transform().parent()->position(), {101, 472, -50}, 1e-4f);
  EXPECT_EQ(scene.find("Boat"), nullptr) << "templates stay outside the scene";
  EXPECT_EQ(scene.findTemplate("Boat"), &boat);
  ASSERT_NE(copy.get<Linker>(), nullptr);
  EXPECT_EQ(copy.get<Linker>()->torpedoes, 4);
  // Each copied component woke once, when the copy was made; the template's never did.
  EXPECT_EQ(log, (Log{"Periscope:awake", "Periscope:awake"}));

  // Comes after the log check because this further copy wakes two more recorders. The suffix is
  // added to whatever name the source has.
  EXPECT_EQ(scene.instantiate(copy, {}, Quat(1, 0, 0, 0)).name(), "Boat(Clone)(Clone)");
}

TEST_F(SceneClone, ReferencesInsideTheCopyPointIntoTheCopy) {
  GameObject& copy = scene.instantiate(boat, {}, Quat(1, 0, 0, 0));
  GameObject* lensCopy = scene.find("Boat(Clone)/Periscope/Lens");
  GameObject* periscopeCopy = scene.find("Boat(Clone)/Periscope");
  const Linker& l = *copy.get<Linker>();

  EXPECT_EQ(l.lens.get(), lensCopy);
  EXPECT_EQ(l.lensAtAwake, lensCopy) << "references are remapped before the copy wakes";
  EXPECT_EQ(l.periscope.get(), &periscopeCopy->transform());
  // An ASSERT, because the next line indexes the second component.
  ASSERT_EQ(periscopeCopy->components().size(), 2u);
  EXPECT_EQ(l.secondRecorder.get(), periscopeCopy->components()[1].get()) << "the same one of two alike";
  // This field goes through remapping like the others; its target was not copied, so it stays as
  // it was.
  EXPECT_EQ(l.outside.get(), &harbour) << "a reference outside the template is kept";
  EXPECT_EQ(linker.lens.get(), &lens) << "the template keeps its own";
}

TEST_F(SceneClone, ChildCopyKeepsTheLocalPlacement) {
  GameObject& dock = scene.create("dock");
  dock.transform().setPosition({10, 0, 0});
  // The source is a part of a template, not its top: any subtree can be copied. Its local (0,2,1)
  // is kept under the dock at x = 10, giving (10,2,1).
  GameObject& copy = scene.instantiateChild(periscope, dock);
  EXPECT_EQ(copy.name(), "Periscope(Clone)");
  EXPECT_EQ(copy.transform().parent(), &dock.transform());
  expectNear(copy.transform().position(), {10, 2, 1}, 1e-5f);
  EXPECT_NE(scene.find("dock/Periscope(Clone)/Lens"), nullptr);
}

TEST(Scene, FindByPathSkipsInactiveAndTriesEverySameNamedBranch) {
  Scene scene;
  GameObject& player = scene.create("player");
  GameObject& tower = scene.create("Periscope", &player);
  GameObject& point = scene.create("PointPeriscope", &tower);
  scene.create("Gun", &player);
  EXPECT_EQ(scene.find("player/Periscope/PointPeriscope"), &point);
  EXPECT_EQ(scene.find("player"), &player);
  EXPECT_EQ(scene.find("player/Periscope/Missing"), nullptr);
  EXPECT_EQ(scene.find("Periscope"), &tower) << "a bare name is found at any depth";
  EXPECT_EQ(scene.find("Periscope/PointPeriscope"), nullptr) << "paths start at the top";
  EXPECT_EQ(scene.find(""), nullptr);
  EXPECT_EQ(player.transform().find("Periscope/PointPeriscope"), &point.transform());

  // Two "ship" objects: only the second has a "Sheep1" below it.
  scene.create("ship");
  GameObject& sheep = scene.create("Sheep1", &scene.create("ship"));
  // The search has to go back after the first "ship" proves to have no such child.
  EXPECT_EQ(scene.find("ship/Sheep1"), &sheep);

  tower.setActive(false);
  EXPECT_EQ(scene.find("player/Periscope/PointPeriscope"), nullptr);
  EXPECT_EQ(scene.find("player/Periscope"), nullptr);
  EXPECT_EQ(player.transform().find("Periscope/PointPeriscope"), &point.transform())
      << "a transform finds inactive children";
}

// One object is hidden by its own flag and another by its parent's, and both must be skipped. Of
// the rest, b1 lies below b and so comes ahead of c.
TEST(Scene, FindByTagInSceneOrderSkippingHiddenObjects) {
  Scene scene;
  GameObject& a = scene.create("a");
  GameObject& b = scene.create("b");
  GameObject& b1 = scene.create("b1", &b);
  GameObject& c = scene.create("c");
  GameObject& hiddenParent = scene.create("hidden");
  GameObject& underHidden = scene.create("under", &hiddenParent);
  for (GameObject* o : {&a, &b1, &c, &underHidden}) o->setTag("Enemy");
  hiddenParent.setActive(false);
  a.setActive(false);

  EXPECT_EQ(scene.findWithTag("Enemy"), &b1);
  std::vector<GameObject*> all;
  scene.findAllWithTag("Enemy", all);
  EXPECT_EQ(all, (std::vector<GameObject*>{&b1, &c}));
  EXPECT_EQ(scene.findWithTag("Finish"), nullptr);
  // The vector still holds two objects from the previous search.
  scene.findAllWithTag("Finish", all);
  EXPECT_TRUE(all.empty()) << "the list is cleared first";
}

TEST(Scene, DestroyedObjectsLeaveLookUpsAtOnceAndAreFreedAtFrameEnd) {
  Scene scene;
  Log log;
  GameObject& ship = scene.create("ship");
  ship.setTag("Enemy");
  GameObject& gun = scene.create("gun", &ship);
  gun.add<Recorder>(&log);
  Ref<GameObject> shipRef = &ship;
  Ref<Transform> gunTransform = &gun.transform();
  Ref<Recorder> gunRecorder = gun.get<Recorder>();

  scene.destroy(ship);
  scene.destroy(ship);  // twice is harmless
  EXPECT_TRUE(gun.isDestroyed()) << "children go with their parent";
  EXPECT_EQ(scene.find("ship"), nullptr);
  EXPECT_EQ(scene.find("ship/gun"), nullptr);
  EXPECT_EQ(scene.findWithTag("Enemy"), nullptr);
  // A transform's own find does return inactive children, but not destroyed ones.
  EXPECT_EQ(scene.root().transform().find("ship"), nullptr);
  EXPECT_EQ(shipRef.get(), &ship) << "still in memory until the frame ends";

  scene.frame(kStep);
  EXPECT_EQ(shipRef.get(), nullptr);
  EXPECT_FALSE(shipRef);
  EXPECT_EQ(gunTransform.get(), nullptr);
  EXPECT_EQ(gunRecorder.get(), nullptr);
  // The object was destroyed twice, by way of its parent, and still hears onDestroy once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "gun:destroy"), 1);
  EXPECT_TRUE(scene.root().transform().children().empty());

  // A new object in the freed slot does not revive the old reference.
  scene.create("next");
  EXPECT_EQ(shipRef.get(), nullptr);
}

TEST(Scene, ObjectMovedUnderADestroyedOneGoesWithIt) {
  // A camera put on a boat's eyepiece in the frame the boat is removed is freed with the boat: it must leave the
  // update lists too, or the next frame updates freed memory.
  Log log;
  Scene scene;
  GameObject& boat = scene.create("boat");
  GameObject& eyepiece = scene.create("eyepiece", &boat);
  GameObject& camera = scene.create("camera");
  camera.add<Recorder>(&log);
  Ref<Recorder> recorder = camera.get<Recorder>();
  // This frame starts the recorder, so it is already being updated when the boat goes.
  scene.frame(kStep);
  scene.destroy(boat);
  // The camera is never passed to destroy, and it joins the boat only after the boat was marked;
  // its fate has to follow from its parent at the end of the frame.
  camera.setParent(&eyepiece, true);
  scene.frame(kStep);
  EXPECT_EQ(recorder.get(), nullptr);
  log.clear();
  scene.frame(kStep);
  EXPECT_TRUE(log.empty());
}

TEST(Scene, DestroyAfterDelayCountsGameSeconds) {
  Scene scene;
  GameObject& shell = scene.create("shell");
  Ref<GameObject> ref = &shell;
  scene.destroy(shell, 1.0f);
  // A step is 0.02 s, so 45 frames make 0.9 s. The 100 paused frames add nothing, and 4 more reach
  // 0.98 s, with the shell still there.
  for (int i = 0; i < 45; ++i) scene.frame(kStep);  // 0.9 s
  EXPECT_EQ(scene.find("shell"), &shell);
  scene.time().timeScale = 0;
  for (int i = 0; i < 100; ++i) scene.frame(kStep);
  EXPECT_EQ(scene.find("shell"), &shell) << "paused game time holds the delay";
  scene.time().timeScale = 1;
  for (int i = 0; i < 4; ++i) scene.frame(kStep);
  EXPECT_NE(ref.get(), nullptr);
  // The fiftieth frame lands on 1.0 s, where summed rounding may fall just short; the fifty-first
  // is past it for certain.
  scene.frame(kStep);
  scene.frame(kStep);  // past 1.0 s, with rounding
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(Scene, ReparentingKeepsOrResetsTheWorldPlacement) {
  Scene scene;
  GameObject& boat = scene.create("boat");
  boat.transform().setPosition({10, 0, 0});
  boat.transform().setEulerAngles({0, 90, 0});
  boat.transform().setLocalScale(Vec3(2));
  GameObject& flag = scene.create("flag");
  flag.transform().setPosition({1, 2, 3});
  flag.transform().setEulerAngles({0, 30, 0});

  flag.setParent(&boat);
  EXPECT_EQ(flag.path(), "boat/flag");
  expectNear(flag.transform().position(), {1, 2, 3}, 1e-4f);
  EXPECT_NEAR(flag.transform().eulerAngles().y, 30, 1e-3f);
  // The flag lies (-9,2,3) from the boat. Undoing the 90 degree turn gives (-3,2,-9), and halving
  // for the scale gives (-1.5,1,-4.5). The angle is 30 - 90 = -60, reported as 300.
  expectNear(flag.transform().localPosition(), {-1.5f, 1, -4.5f}, 1e-4f);  // in the boat's turned, doubled frame
  EXPECT_NEAR(flag.transform().localEulerAngles().y, 300, 1e-3f);

  flag.setParent(nullptr);
  EXPECT_EQ(flag.path(), "flag");
  expectNear(flag.transform().position(), {1, 2, 3}, 1e-4f);

  flag.transform().setLocalPosition({0, 0, 1});
  flag.setParent(&boat, false);
  expectNear(flag.transform().localPosition(), {0, 0, 1}, 1e-6f);
  expectNear(flag.transform().position(), {12, 0, 0}, 1e-4f);  // one local unit forward is two units east
  // Without keeping the world placement, the flag's own 30 degrees become local and add to the
  // boat's 90.
  EXPECT_NEAR(flag.transform().eulerAngles().y, 120, 1e-3f);
}

TEST(Scene, SiblingOrderCanBeChanged) {
  Scene scene;
  GameObject& panel = scene.create("panel");
  for (const char* n : {"a", "b", "c", "d"}) scene.create(n, &panel);
  // A reference to the live list, so each later check sees the current order without fetching it
  // again.
  const auto& kids = panel.transform().children();
  EXPECT_EQ(namesOf(kids), (std::vector<std::string>{"a", "b", "c", "d"}));

  GameObject& c = *scene.find("panel/c");
  EXPECT_EQ(c.transform().siblingIndex(), 2);
  c.transform().setSiblingIndex(0);
  EXPECT_EQ(namesOf(kids), (std::vector<std::string>{"c", "a", "b", "d"}));
  scene.find("panel/a")->transform().setAsLastSibling();
  EXPECT_EQ(namesOf(kids), (std::vector<std::string>{"c", "b", "d", "a"}));
  // An index beyond the end is clamped, so 99 puts the object last, at index 3.
  c.transform().setSiblingIndex(99);
  EXPECT_EQ(namesOf(kids), (std::vector<std::string>{"b", "d", "a", "c"}));
  EXPECT_EQ(c.transform().siblingIndex(), 3);

  // A moved-in object comes last; a destroyed one leaves the order.
  scene.create("e").setParent(&panel);
  scene.destroy(*scene.find("panel/d"));
  // The frame is needed because a destroyed child stays in its parent's list until the frame ends.
  scene.frame(kStep);
  EXPECT_EQ(namesOf(kids), (std::vector<std::string>{"b", "a", "c", "e"}));
}

}  // namespace
}  // namespace ballast
