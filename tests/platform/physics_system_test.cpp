#include "platform/physics_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "expect_math.h"
#include "platform/colliders.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace ballast {
namespace {

using testing::expectNear;

// One touch as a component heard it.
struct Touch {
  std::string name, tag;
  bool enter;
  bool trigger;
};

// Notes every contact and trigger report its object receives.
class TouchProbe : public ComponentOf<TouchProbe> {
 public:
  std::string_view className() const override { return "TouchProbe"; }
  void onContact(const ContactInfo& c) override { heard.push_back({std::string(c.otherName), std::string(c.otherTag), c.enter, false}); }
  void onTrigger(const ContactInfo& c) override { heard.push_back({std::string(c.otherName), std::string(c.otherTag), c.enter, true}); }
  // How many reports came from that object, as contacts or as triggers.
  int count(std::string_view name, bool trigger) const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                          [&](const Touch& t) { return t.name == name && t.trigger == trigger; }));
  }
  std::vector<Touch> heard;
};

// Pushes its body every physics step with a force in the body's own frame.
class Thruster : public ComponentOf<Thruster> {
 public:
  std::string_view className() const override { return "Thruster"; }
  void fixedUpdate(float) override { gameObject().get<Rigidbody>()->addRelativeForce(force); }
  Vec3 force{0.0f};
};

class PhysicsSystemTest : public ::testing::Test {
 protected:
  // A 20 x 1 x 20 static slab tagged Terrain whose top is at y = 0.
  PhysicsSystemTest() {
    ground.setTag("Terrain");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.add<BoxCollider>().size = {20, 1, 20};
  }
  // A unit crate with a rigid body at a point.
  GameObject& crate(Vec3 at, std::string name = "Crate") {
    GameObject& o = scene.create(std::move(name));
    o.setTag("Gun");
    o.transform().setPosition(at);
    o.add<Rigidbody>();
    o.add<BoxCollider>();
    return o;
  }
  // A 4-unit trigger volume "Zone" centred 3 units above the ground.
  GameObject& triggerZone() {
    GameObject& zone = scene.create("Zone");
    zone.transform().setPosition({0, 3, 0});
    auto& volume = zone.add<BoxCollider>();
    volume.size = Vec3(4);
    volume.isTrigger = true;
    return zone;
  }
  void run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFixedStep + 0.5f); i < n; ++i) scene.frame(kFixedStep);
  }

  Scene scene;
  GameObject& ground = scene.create("Ground");
};

TEST_F(PhysicsSystemTest, BodyFallsUnderGravityAndRestsOnAStaticCollider) {
  GameObject& box = crate({0, 5, 0});
  run(0.5f);
  const float fallen = 5 - box.transform().position().y;
  EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.1f);  // s = g t^2 / 2
  run(3);
  expectNear(box.transform().position(), {0, 0.5f, 0}, 0.05f);
  EXPECT_LT(glm::length(box.get<Rigidbody>()->velocity()), 0.05f);

  // Moving the ground's object moves its body: the crate falls after it.
  ground.transform().setPosition({0, -5.5f, 0});
  run(3);
  EXPECT_NEAR(box.transform().position().y, -4.5f, 0.05f);
}

TEST_F(PhysicsSystemTest, GravityCanBeSwitchedPerBody) {
  GameObject& box = crate({0, 5, 0});
  box.get<Rigidbody>()->setUseGravity(false);
  run(1);
  expectNear(box.transform().position(), {0, 5, 0}, 1e-4f);
  box.get<Rigidbody>()->setUseGravity(true);
  run(0.5f);
  EXPECT_LT(box.transform().position().y, 4);
}

TEST_F(PhysicsSystemTest, RelativeForceActsInTheBodysOwnFrame) {
  GameObject& box = crate({0, 5, 0});
  box.transform().setEulerAngles({0, 90, 0});  // heading east
  Rigidbody& rb = *box.get<Rigidbody>();
  rb.setUseGravity(false);
  rb.setMass(2);
  box.add<Thruster>().force = {0, 0, 10};
  run(1);
  expectNear(rb.velocity(), {5, 0, 0}, 0.05f);  // a = F / m along the body's forward
  EXPECT_GT(box.transform().position().x, 2);
}

TEST_F(PhysicsSystemTest, ContactsReachBothObjectsWithTheOthersNameAndTag) {
  GameObject& box = crate({0, 1, 0});
  TouchProbe& boxEars = box.add<TouchProbe>();
  TouchProbe& groundEars = ground.add<TouchProbe>();
  run(1);
  ASSERT_FALSE(boxEars.heard.empty());
  EXPECT_EQ(boxEars.heard.front().name, "Ground");
  EXPECT_EQ(boxEars.heard.front().tag, "Terrain");
  EXPECT_TRUE(boxEars.heard.front().enter);
  EXPECT_FALSE(boxEars.heard.back().enter) << "a resting body keeps reporting the touch as staying";
  EXPECT_EQ(boxEars.count("Ground", true), 0);
  ASSERT_FALSE(groundEars.heard.empty());
  EXPECT_EQ(groundEars.heard.front().name, "Crate");
  EXPECT_EQ(groundEars.heard.front().tag, "Gun");
}

// Destroys its own object at its first contact, as a shell or torpedo does when it strikes.
class Burster : public ComponentOf<Burster> {
 public:
  std::string_view className() const override { return "Burster"; }
  void onContact(const ContactInfo&) override { scene().destroy(gameObject()); }
};

TEST_F(PhysicsSystemTest, ContactReachesTheOtherSideWhenTheFirstDestroyedItself) {
  // Whichever side the world lists first, one of the two pairs has the bursting body heard first.
  GameObject& shell = crate({0, 1, 0}, "Shell");
  shell.add<Burster>();
  TouchProbe& groundEars = ground.add<TouchProbe>();
  GameObject& slab = scene.create("Slab");
  slab.transform().setPosition({40, -0.5f, 0});
  slab.add<BoxCollider>().size = {20, 1, 20};
  slab.add<Burster>();
  GameObject& box = crate({40, 1, 0});
  TouchProbe& boxEars = box.add<TouchProbe>();
  run(1);
  EXPECT_EQ(groundEars.count("Shell", false), 1) << "the ground hears the shell that burst on it";
  EXPECT_EQ(boxEars.count("Slab", false), 1) << "the crate hears the slab that went at the touch";
}

TEST_F(PhysicsSystemTest, TriggerReportsWithoutStoppingTheBody) {
  TouchProbe& zoneEars = triggerZone().add<TouchProbe>();
  GameObject& box = crate({0, 8, 0});
  TouchProbe& boxEars = box.add<TouchProbe>();
  run(3);
  EXPECT_GT(zoneEars.count("Crate", true), 0);
  EXPECT_EQ(zoneEars.count("Crate", false), 0);
  EXPECT_GT(boxEars.count("Zone", true), 0);
  EXPECT_GT(boxEars.count("Ground", false), 0);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f) << "the crate fell through the volume";
}

TEST_F(PhysicsSystemTest, BodyWithItsCollidersOffMovesButTouchesNothing) {
  TouchProbe& zoneEars = triggerZone().add<TouchProbe>();
  GameObject& box = crate({0, 8, 0}, "Shell");
  box.get<BoxCollider>()->setEnabled(false);
  TouchProbe& boxEars = box.add<TouchProbe>();
  run(1.5f);
  EXPECT_LT(box.transform().position().y, -1) << "it fell through the volume and the ground";
  EXPECT_TRUE(boxEars.heard.empty());
  EXPECT_EQ(zoneEars.count("Shell", true), 0);
  EXPECT_EQ(scene.physics().raycast(box.transform().position() + Vec3(0, 2, 0), {0, -1, 0}, 4).object, nullptr);
  // switched on again it is solid: it meets the ground it fell past, once moved back above it
  box.get<BoxCollider>()->setEnabled(true);
  box.transform().setPosition({0, 2, 0});
  run(1.5f);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
  EXPECT_GT(boxEars.count("Ground", false), 0);
}

TEST_F(PhysicsSystemTest, BodyGoesWithItsObject) {
  GameObject& box = crate({0, 5, 0});
  run(0.1f);
  const int bodies = scene.physics().world().bodyCount();
  EXPECT_GE(scene.physics().bodyOf(box), 0);
  scene.destroy(box);
  run(0.1f);
  EXPECT_EQ(scene.physics().world().bodyCount(), bodies - 1);
  EXPECT_EQ(scene.physics().raycast({0, 10, 0}, {0, -1, 0}, 100).object, &ground);
}

TEST_F(PhysicsSystemTest, RaycastReturnsTheNearestObjectWithinReach) {
  GameObject& box = crate({0, 5, 0});
  box.get<Rigidbody>()->setUseGravity(false);
  run(0.1f);
  RaycastHit hit = scene.physics().raycast({0, 10, 0}, {0, -1, 0}, 100);
  EXPECT_EQ(hit.object, &box);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  expectNear(hit.point, {0, 5.5f, 0}, 1e-3f);

  hit = scene.physics().raycast({0, 5, 0}, {0, -1, 0}, 100);  // starts inside the crate
  EXPECT_EQ(hit.object, &ground);
  EXPECT_NEAR(hit.distance, 5, 1e-3f);
  EXPECT_EQ(scene.physics().raycast({0, 5, 0}, {0, -1, 0}, 4).object, nullptr) << "out of reach";
  EXPECT_EQ(scene.physics().raycast({50, 10, 0}, {0, -1, 0}, 100).object, nullptr);
}

TEST_F(PhysicsSystemTest, RaycastPassesThroughTriggerVolumes) {
  triggerZone();
  run(0.1f);
  const RaycastHit hit = scene.physics().raycast({0, 10, 0}, {0, -1, 0}, 100);
  EXPECT_EQ(hit.object, &ground) << "the volume above the ground is not an obstacle";
  EXPECT_NEAR(hit.distance, 10, 1e-3f);
}

TEST_F(PhysicsSystemTest, CollidersTakeTheScaleOfTheirObjectsAndParents) {
  // The object's own scale: a unit box scaled to a 2 x 2 x 2 rock.
  GameObject& rock = scene.create("Rock");
  rock.transform().setPosition({-5, 1, 0});
  rock.transform().setLocalScale(Vec3(2));
  rock.add<BoxCollider>();
  // A parent's scale: a unit box one unit above a pier scaled 3 times, so 3 x 3 x 3 three units up.
  GameObject& pier = scene.create("Pier");
  pier.transform().setPosition({5, 0, 0});
  pier.transform().setLocalScale(Vec3(3));
  GameObject& bollard = scene.create("Bollard", &pier);
  bollard.transform().setLocalPosition({0, 1, 0});
  bollard.add<BoxCollider>();
  // A scaled body with its collider on an offset child: the keel is 2 x 2 x 2, centred 2 below the hull.
  GameObject& hull = scene.create("Hull");
  hull.transform().setPosition({0, 6, 5});
  hull.transform().setLocalScale(Vec3(2));
  hull.add<Rigidbody>().setUseGravity(false);
  GameObject& keel = scene.create("Keel", &hull);
  keel.transform().setLocalPosition({0, -1, 0});
  keel.add<BoxCollider>();
  run(0.1f);

  PhysicsSystem& physics = scene.physics();
  RaycastHit hit = physics.raycast({-5, 10, 0}, {0, -1, 0}, 100);
  EXPECT_EQ(hit.object, &rock);
  EXPECT_NEAR(hit.distance, 8, 1e-3f);
  hit = physics.raycast({5, 10, 0}, {0, -1, 0}, 100);
  EXPECT_EQ(hit.object, &bollard);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  hit = physics.raycast({0, 0.5f, 5}, {0, 1, 0}, 100);
  EXPECT_EQ(hit.object, &hull);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST_F(PhysicsSystemTest, CopyOfALiveBodyGetsItsOwnBody) {
  GameObject& box = crate({0, 5, 0});
  box.get<Rigidbody>()->setUseGravity(false);
  run(0.1f);
  GameObject& copy = scene.instantiate(box, {3, 5, 0}, Quat(1, 0, 0, 0));
  copy.get<Rigidbody>()->setVelocity({0, 0, 10});  // fired the moment it is made
  run(0.5f);
  expectNear(box.transform().position(), {0, 5, 0}, 1e-3f);
  expectNear(copy.transform().position(), {3, 5, 5}, 0.25f);
}

}  // namespace
}  // namespace ballast
