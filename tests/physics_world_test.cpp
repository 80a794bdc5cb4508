/*
 * Drives PhysicsWorld in fixed steps and compares bodies, contacts and ray hits with values worked
 * out by hand. Small helpers build shape and body descriptions, addBody turns them into ids, and
 * the tests then set velocities, forces or transforms, call step() and read back the state. The
 * contact list describes the latest step, so tests look contacts up again after stepping. Expected
 * motion follows the order in which a step works: velocity is changed first, and the body is then
 * moved by the new velocity.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace ballast::physics {
namespace {

// Length of one step in seconds, so 50 steps make one second.
constexpr float kH = 0.02f;

ShapeDesc boxShape(glm::vec3 half, glm::vec3 center = glm::vec3(0)) {
  ShapeDesc s;
  s.halfExtents = half;
  s.center = center;
  return s;
}

ShapeDesc sphereShape(float radius, glm::vec3 center = glm::vec3(0)) {
  ShapeDesc s;
  s.kind = ShapeKind::Sphere;
  s.radius = radius;
  s.center = center;
  return s;
}

ShapeDesc capsuleShape(float radius, float height) {
  ShapeDesc s;
  s.kind = ShapeKind::Capsule;
  s.radius = radius;
  s.height = height;
  return s;
}

// The tests pass mass 0 for bodies that forces must not move, such as the ground and the walls.
// `user` is the caller's own tag, handed back in contacts and ray hits.
BodyDesc bodyOf(std::vector<ShapeDesc> shapes, float mass, glm::vec3 pos, uint64_t user = 0) {
  BodyDesc d;
  d.shapes = std::move(shapes);
  d.mass = mass;
  d.position = pos;
  d.user = user;
  return d;
}

// A 20 x 20 static slab whose top is at y = 0.
BodyId addGround(PhysicsWorld& w, uint64_t user = 0) {
  return w.addBody(bodyOf({boxShape({10, 0.5f, 10})}, 0, {0, -0.5f, 0}, user));
}

void run(PhysicsWorld& w, int steps) {
  for (int i = 0; i < steps; ++i) w.step(kH);
}

// Matches the pair in either order, since a test can't count on which body is `a`. The pointer
// leads into the world's contact list, so fetch it again after a step.
const Contact* findContact(const PhysicsWorld& w, BodyId x, BodyId y) {
  for (const Contact& c : w.contacts())
    if ((c.a == x && c.b == y) || (c.a == y && c.b == x)) return &c;
  return nullptr;
}

void expectNear(glm::vec3 actual, glm::vec3 expected, float tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(PhysicsWorld, GravitySwitchPerBodyAndWorld) {
  PhysicsWorld w;
  BodyDesc d = bodyOf({sphereShape(0.5f)}, 1, {0, 100, 0});
  BodyId falls = w.addBody(d);
  d.gravity = false;
  d.position.x = 10;
  BodyId floats = w.addBody(d);
  run(w, 50);
  // 50 steps of 0.02 s make one second of fall. The drop is 9.81 * 0.0004 * (50 * 51 / 2), about
  // 5.0, which leaves y near 95.0.
  EXPECT_NEAR(w.velocity(falls).y, -9.81f, 1e-3f);
  EXPECT_LT(w.position(falls).y, 95.5f);
  expectNear(w.position(floats), {10, 100, 0}, 1e-6f);

  // Switching at run time, and a new world gravity reaches only bodies with gravity on.
  w.setGravityEnabled(falls, false);
  w.setGravityEnabled(floats, true);
  w.setGravity({0, -1, 0});
  run(w, 50);
  // With gravity off the body keeps the speed it had, and the other one gains 1 in a second under
  // the new gravity.
  EXPECT_NEAR(w.velocity(falls).y, -9.81f, 1e-3f);
  EXPECT_NEAR(w.velocity(floats).y, -1.0f, 1e-4f);
}

TEST(PhysicsWorld, DragDampsVelocityBeforeItMovesTheBody) {
  struct Case { float drag, angularDrag; int steps; };
  // The last case has drag * step = 1.2. A factor of 1 - 1.2 would turn the velocity round; 1 / (1
  // + 1.2) = 0.45 keeps its direction.
  for (Case c : {Case{0, 0, 10}, Case{0.5f, 2, 50}, Case{3, 0.05f, 100}, Case{60, 60, 20}}) {
    PhysicsWorld w;
    BodyDesc d = bodyOf({boxShape(glm::vec3(0.5f))}, 2, {0, 0, 0});
    d.gravity = false;
    d.drag = c.drag;
    d.angularDrag = c.angularDrag;
    BodyId id = w.addBody(d);
    glm::vec3 v0(3, 0, -4), w0(0, 1.5f, 0);
    w.setVelocity(id, v0);
    w.setAngularVelocity(id, w0);
    run(w, c.steps);
    // Damping per step. For drag 0.5 it is 1 / 1.01, and after 50 steps about 0.61 of the speed is
    // left.
    float k = 1 / (1 + c.drag * kH), ka = 1 / (1 + c.angularDrag * kH);
    float travelled = 0;  // sum of the damped speeds each step moved by
    // The sum starts at the first power, not at 1, because the velocity is damped before it moves
    // the body.
    for (int i = 1; i <= c.steps; ++i) travelled += std::pow(k, float(i)) * kH;
    SCOPED_TRACE(c.drag);
    expectNear(w.velocity(id), v0 * std::pow(k, float(c.steps)), 1e-4f);
    expectNear(w.angularVelocity(id), w0 * std::pow(ka, float(c.steps)), 1e-4f);
    expectNear(w.position(id), v0 * travelled, 1e-3f);
  }
}

TEST(PhysicsWorld, ConstantForceAcceleratesByForceOverMassAndIsClearedEachStep) {
  PhysicsWorld w;
  BodyDesc d = bodyOf({boxShape(glm::vec3(0.5f))}, 3, {0, 0, 0});
  d.gravity = false;
  BodyId id = w.addBody(d);
  const int n = 50;
  for (int i = 0; i < n; ++i) {
    w.addForce(id, {0, 0, 15});  // two halves accumulate to 30
    w.addForce(id, {0, 0, 15});
    w.step(kH);
  }
  float a = 30.0f / 3.0f;
  EXPECT_NEAR(w.velocity(id).z, a * n * kH, 1e-3f);
  // Velocity grows before the move, so step i moves by a * h * h * i. The sum is 10 * 0.0004 *
  // 1275 = 5.1, where the continuous formula would give 5.0.
  EXPECT_NEAR(w.position(id).z, a * kH * kH * n * (n + 1) / 2, 1e-3f);
  run(w, 10);
  // Ten steps without a new force leave the speed as it was; a force carried over would have
  // raised it.
  EXPECT_NEAR(w.velocity(id).z, a * n * kH, 1e-3f);
}

// Angular acceleration about y under a unit torque is 1/Iyy, with Iyy from the colliders.
TEST(PhysicsWorld, TorqueAboutYTurnsTheBodyByTheShapesInertia) {
  // Inertia is taken about the centre of mass. A box gives (x * x + z * z) / 3 from its half
  // extents, a sphere 0.4 * r * r. Parts away from the common centre add their squared distance: 1
  // for the two spheres, 2 for the diagonal pair. The offset box adds nothing, because its centre
  // of mass moves along with it.
  struct Case { const char* name; std::vector<ShapeDesc> shapes; float iyyPerMass; };
  std::vector<Case> cases = {
      {"box", {boxShape({1, 0.5f, 2})}, (1 + 4) / 3.0f},
      {"sphere", {sphereShape(0.5f)}, 0.4f * 0.25f},
      {"two spheres", {sphereShape(0.5f, {-1, 0, 0}), sphereShape(0.5f, {1, 0, 0})}, 0.4f * 0.25f + 1},
      {"offset box", {boxShape({1, 0.5f, 2}, {3, 0, 0})}, (1 + 4) / 3.0f},
      // Principal axes turned 45 degrees about y from the body's.
      {"diagonal pair", {sphereShape(0.5f, {1, 0, 1}), sphereShape(0.5f, {-1, 0, -1})}, 0.4f * 0.25f + 2},
      // The cylinder holds 3/4 of the mass, each cap 1/8.
      {"capsule", {capsuleShape(0.5f, 3)}, 0.75f * 0.125f + 2 * 0.125f * 0.4f * 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    BodyDesc d = bodyOf(c.shapes, 2, {0, 0, 0});
    d.gravity = false;
    d.angularDrag = 0;
    BodyId id = w.addBody(d);
    const int n = 25;
    for (int i = 0; i < n; ++i) {
      w.addTorque(id, {0, 1, 0});
      w.step(kH);
    }
    // The mass is 2, so the box case has alpha = 1 / (2 * 1.667) = 0.3 and reaches 0.15 after 25
    // steps of 0.02 s.
    float alpha = 1 / (2 * c.iyyPerMass);
    expectNear(w.angularVelocity(id), {0, alpha * n * kH, 0}, 1e-3f * alpha);
    // Turning about +y carries the body's forward (+z) towards +x.
    EXPECT_GT((w.rotation(id) * glm::vec3(0, 0, 1)).x, 0.0f);

    // The inertia follows the mass.
    w.setAngularVelocity(id, glm::vec3(0));
    // Doubling the mass doubles the inertia, so one step under the same torque gives half the
    // former gain. The spin is zeroed first so that this gain can be read directly.
    w.setMass(id, 4);
    w.addTorque(id, {0, 1, 0});
    w.step(kH);
    EXPECT_NEAR(w.angularVelocity(id).y, alpha / 2 * kH, 1e-3f * alpha);
  }
}

// The body turns about its centre of mass, so its own frame circles around it.
TEST(PhysicsWorld, CompoundTurnsAboutItsCentreOfMass) {
  PhysicsWorld w;
  // Equal spheres at x = 0 and x = 2 put the centre of mass at (1, 0, 0), one unit from the body's
  // origin.
  BodyDesc d = bodyOf({sphereShape(1), sphereShape(1, {2, 0, 0})}, 1, {0, 0, 0});
  d.gravity = false;
  d.angularDrag = 0;
  BodyId id = w.addBody(d);
  w.setAngularVelocity(id, {0, 1, 0});
  // 157 steps at 1 radian per second make 3.14 radians, which carries the origin from x = 0 round
  // to about x = 2.
  run(w, 157);  // half a turn
  glm::vec3 p = w.position(id);
  EXPECT_NEAR(glm::length(p - glm::vec3(1, 0, 0)), 1.0f, 1e-3f);
  EXPECT_GT(p.x, 1.9f);
  // Teleporting places the body frame, not the centre.
  w.setTransform(id, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  expectNear(w.position(id), {5, 0, 0}, 1e-5f);
}

// A cliff along x: height 3 for columns below 10, 6 from column 10 on; rows run along z.
struct Cliff {
  // 21 samples at a spacing of 1 span 20 units, from -10 to 10 on both axes, so column 10 lies at
  // x = 0.
  static constexpr int kSize = 21;
  std::vector<float> samples;
  Cliff() : samples(size_t(kSize * kSize)) {
    for (int row = 0; row < kSize; ++row)
      for (int col = 0; col < kSize; ++col) samples[size_t(row * kSize + col)] = col < 10 ? 3.0f : 6.0f;
  }
  BodyDesc desc(float minHeight, float maxHeight) const {
    ShapeDesc s;
    s.kind = ShapeKind::Heightfield;
    s.rows = s.cols = kSize;
    // A bare pointer into this object's vector. The tests declare the Cliff before the world, so
    // the samples outlive it.
    s.samples = samples.data();
    s.cellSize = 1;
    s.minHeight = minHeight;
    s.maxHeight = maxHeight;
    return bodyOf({s}, 0, {-10, 0, -10});  // sample (0,0) at world (-10, 0, -10)
  }
};

TEST(PhysicsWorld, BodiesComeToRestOnAHeightfieldAtItsHeight) {
  struct Range { float lo, hi; };
  // The height range is varied while the samples stay the same, and the resting heights must not
  // change. {0, 0} is an empty range and {-50, 8} is not centred on the samples.
  for (Range r : {Range{0, 10}, Range{0, 0}, Range{-50, 8}}) {
    SCOPED_TRACE(r.lo);
    Cliff cliff;
    PhysicsWorld w;
    w.addBody(cliff.desc(r.lo, r.hi));
    // Column 5, row 15 is on the low side; column 15, row 5 on the high one.
    BodyId ball = w.addBody(bodyOf({sphereShape(0.5f)}, 1, {-5, 8, 5}));
    BodyId box = w.addBody(bodyOf({boxShape(glm::vec3(0.5f))}, 1, {5, 6.5f, -5}));
    // Three seconds. The ball has 4.5 units to fall, which takes just under one, and then has time
    // to settle; the box starts at its resting height.
    run(w, 150);
    EXPECT_NEAR(w.position(ball).y, 3.5f, 0.03f);
    EXPECT_NEAR(w.position(box).y, 6.5f, 0.03f);
    EXPECT_LT(glm::length(w.velocity(ball)), 0.05f);
    EXPECT_LT(glm::length(w.velocity(box)), 0.05f);
  }
}

TEST(PhysicsWorld, ContactsReportBothOwnersOnceWithEnterThenStay) {
  PhysicsWorld w;
  BodyId ground = addGround(w, 7);
  // Two boxes side by side in one body touch the ground with two manifolds.
  BodyId pair = w.addBody(bodyOf({boxShape(glm::vec3(0.5f), {-1, 0, 0}), boxShape(glm::vec3(0.5f), {1, 0, 0})},
                                 1, {0, 0.6f, 0}, 42));
  int stepsToTouch = 0;
  // Stops at the first step that reports the pair, because `began` holds for that step alone. The
  // boxes start 0.1 above the ground and need only a few steps.
  while (!findContact(w, ground, pair) && stepsToTouch < 100) {
    w.step(kH);
    ++stepsToTouch;
  }
  const Contact* c = findContact(w, ground, pair);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->began);
  EXPECT_FALSE(c->trigger);
  EXPECT_EQ(c->a == ground ? c->userA : c->userB, 7u);
  EXPECT_EQ(c->a == ground ? c->userB : c->userA, 42u);
  EXPECT_NEAR(c->point.y, 0.0f, 0.05f);
  // Two touching shapes still make one entry, since contacts are reported per pair of bodies.
  EXPECT_EQ(w.contacts().size(), 1u);

  run(w, 3);
  ASSERT_EQ(w.contacts().size(), 1u);
  EXPECT_FALSE(w.contacts()[0].began);

  // Lifted clear the pair ends; set down again it begins anew.
  w.setTransform(pair, {0, 5, 0}, glm::quat(1, 0, 0, 0));
  w.step(kH);
  EXPECT_EQ(findContact(w, ground, pair), nullptr);
  // The undersides are now 0.01 below the ground's top, so the very next step must report a
  // contact. The velocity is cleared because the step in the air has added some fall.
  w.setTransform(pair, {0, 0.49f, 0}, glm::quat(1, 0, 0, 0));
  w.setVelocity(pair, glm::vec3(0));
  w.step(kH);
  ASSERT_NE(findContact(w, ground, pair), nullptr);
  EXPECT_TRUE(findContact(w, ground, pair)->began);
}

TEST(PhysicsWorld, DisabledBodiesNeitherCollideNorReport) {
  PhysicsWorld w;
  BodyId ground = addGround(w);
  BodyId ball = w.addBody(bodyOf({sphereShape(0.5f)}, 1, {0, 0.45f, 0}));
  w.setEnabled(ground, false);
  run(w, 25);
  EXPECT_TRUE(w.contacts().empty());
  // Half a second of free fall takes the ball from 0.45 to about -0.8, through the disabled slab.
  EXPECT_LT(w.position(ball).y, -0.5f);
  w.setEnabled(ground, true);
  w.setTransform(ball, {0, 0.45f, 0}, glm::quat(1, 0, 0, 0));
  w.setVelocity(ball, glm::vec3(0));
  run(w, 25);
  EXPECT_NE(findContact(w, ground, ball), nullptr);
  // The ball was put back 0.05 deep in the slab, so it has to be pushed out to its radius of 0.5.
  EXPECT_NEAR(w.position(ball).y, 0.5f, 0.03f);
}

TEST(PhysicsWorld, TriggerReportsOverlapsWithoutPushing) {
  PhysicsWorld w;
  BodyId ground = addGround(w);
  // The zone spans y from -1 to 3 and so overlaps the ground, whose top is at 0. It spans z from
  // -2 to 2, and the ball flies through it.
  BodyDesc zone = bodyOf({boxShape({2, 2, 2})}, 0, {0, 1, 0}, 5);
  zone.trigger = true;
  BodyId trigger = w.addBody(zone);
  BodyDesc shot = bodyOf({sphereShape(0.2f)}, 1, {0, 1, -4}, 9);
  shot.gravity = false;
  BodyId ball = w.addBody(shot);
  w.setVelocity(ball, {0, 0, 10});

  bool entered = false, stayed = false;
  // At 10 units per second the ball covers 0.2 a step, so it overlaps the zone for about 22 of the
  // 80 steps and gives both a first contact and later ones.
  for (int i = 0; i < 80; ++i) {
    w.step(kH);
    const Contact* g = findContact(w, ground, trigger);
    ASSERT_NE(g, nullptr) << "a trigger overlaps a static body every step";
    EXPECT_TRUE(g->trigger);
    if (const Contact* c = findContact(w, trigger, ball)) {
      EXPECT_TRUE(c->trigger);
      EXPECT_EQ(c->a == trigger ? c->userB : c->userA, 9u);
      (c->began ? entered : stayed) = true;
    }
  }
  EXPECT_TRUE(entered);
  EXPECT_TRUE(stayed);
  expectNear(w.velocity(ball), {0, 0, 10}, 1e-5f);
  EXPECT_GT(w.position(ball).z, 4.0f);
}

TEST(PhysicsWorld, KinematicBodyMovedByTransformPushesDynamicOnes) {
  PhysicsWorld w;
  BodyDesc pusher = bodyOf({boxShape(glm::vec3(0.5f))}, 0, {0, 0, 0});
  pusher.kinematic = true;
  BodyId k = w.addBody(pusher);
  BodyDesc ball = bodyOf({sphereShape(0.5f)}, 1, {1.5f, 0, 0});
  ball.gravity = false;
  BodyId b = w.addBody(ball);
  for (int i = 1; i <= 40; ++i) {
    // Moves 0.1 per step. The world has to derive the velocity from that, 0.1 / 0.02 = 5, and use
    // it for pushing; a mere jump without velocity would not speed the ball up properly.
    w.setTransform(k, {5.0f * kH * float(i), 0, 0}, glm::quat(1, 0, 0, 0));
    w.step(kH);
  }
  EXPECT_NEAR(w.velocity(k).x, 5.0f, 1e-3f);
  EXPECT_GT(w.velocity(b).x, 4.0f);
  // The pusher ends at x = 4. Touching bodies have their centres 1 apart, so the margin of 0.9
  // allows a slight overlap.
  EXPECT_GT(w.position(b).x, w.position(k).x + 0.9f);
}

TEST(PhysicsWorld, RayCastFindsTheNearestColliderOutsideItsOrigin) {
  PhysicsWorld w;
  BodyId around = w.addBody(bodyOf({boxShape(glm::vec3(1))}, 0, {0, 0, 0}, 1));
  BodyDesc moving = bodyOf({boxShape(glm::vec3(0.5f))}, 1, {0, 0, 5}, 2);
  moving.gravity = false;
  BodyId near = w.addBody(moving);
  BodyId far = w.addBody(bodyOf({boxShape(glm::vec3(0.5f))}, 0, {0, 0, 10}, 3));
  BodyId compound = w.addBody(bodyOf({sphereShape(1, {0, 0, -1}), sphereShape(1, {0, 0, 3})}, 0, {10, 0, 0}, 4));
  w.setVelocity(near, {1, 2, 3});

  // The origin lies inside `around`, which is skipped. The direction has length 2, yet the
  // distance comes back as 4.5 world units, so the world has to normalise it.
  RayHit hit = w.rayCast({0, 0, 0}, {0, 0, 2}, 100);
  ASSERT_TRUE(hit.hit);
  EXPECT_EQ(hit.body, near);
  EXPECT_EQ(hit.user, 2u);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  expectNear(hit.point, {0, 0, 4.5f}, 1e-3f);
  expectNear(hit.normal, {0, 0, -1}, 1e-3f);
  expectNear(hit.velocity, {1, 2, 3}, 1e-6f);

  // The range of 4 ends before the face at 4.5.
  EXPECT_FALSE(w.rayCast({0, 0, 0}, {0, 0, 1}, 4).hit);
  // Starting beyond `near`, the ray must not look backwards; from z = -5 the next line does hit
  // `around`, because that origin is outside it.
  EXPECT_EQ(w.rayCast({0, 0, 7}, {0, 0, 1}, 100).body, far);
  EXPECT_EQ(w.rayCast({0, 0, -5}, {0, 0, 1}, 100).body, around);
  // A zero direction can't be normalised and has to count as a miss.
  EXPECT_FALSE(w.rayCast({0, 0, 0}, {0, 0, 0}, 100).hit);

  // Inside one sphere of a compound, the ray still finds the other.
  RayHit other = w.rayCast({10, 0, -1}, {0, 0, 1}, 100);
  EXPECT_EQ(other.body, compound);
  // The other sphere is centred at z = 3 with radius 1, so its near side is at 2, three units from
  // the origin at -1.
  EXPECT_NEAR(other.distance, 3.0f, 1e-3f);
}

TEST(PhysicsWorld, RayCastHitsAHeightfieldFromAboveOnly) {
  Cliff cliff;
  PhysicsWorld w;
  BodyId field = w.addBody(cliff.desc(0, 10));
  RayHit down = w.rayCast({-5, 20, 5}, {0, -1, 0}, 50);
  ASSERT_TRUE(down.hit);
  EXPECT_EQ(down.body, field);
  EXPECT_NEAR(down.point.y, 3.0f, 1e-3f);
  expectNear(down.normal, {0, 1, 0}, 1e-3f);
  EXPECT_NEAR(w.rayCast({5, 20, 5}, {0, -1, 0}, 50).point.y, 6.0f, 1e-3f);
  // Starts below the surface at height 3 and goes up through it without a hit.
  EXPECT_FALSE(w.rayCast({-5, 1, 5}, {0, 1, 0}, 50).hit);
}

TEST(PhysicsWorld, SweptProjectileDoesNotPassThroughAThinWall) {
  PhysicsWorld w;
  BodyId wall = w.addBody(bodyOf({boxShape({5, 5, 0.25f})}, 0, {0, 0, 10}));
  BodyDesc shot = bodyOf({sphereShape(0.05f)}, 0.1f, {0, 0, 0});
  shot.gravity = false;
  // At 300 units per second the ball covers 6 per step: from 0 to 6 to 12, clean over a wall 0.5
  // thick. Continuous detection has to stop it on the way.
  shot.continuous = true;
  BodyId bullet = w.addBody(shot);
  w.setVelocity(bullet, {0, 0, 300});
  bool struck = false;
  for (int i = 0; i < 20; ++i) {
    w.step(kH);
    struck = struck || findContact(w, wall, bullet);
    // The wall's front face is at 9.75, so 9.8 leaves a little room for overlap. Checking each
    // step catches a ball that passes through and returns.
    ASSERT_LT(w.position(bullet).z, 9.8f) << "step " << i;
  }
  EXPECT_TRUE(struck);
}

TEST(PhysicsWorld, CapsuleAndSphereRadiusChangesTakeEffect) {
  PhysicsWorld w;
  BodyId capsule = w.addBody(bodyOf({capsuleShape(0.5f, 3)}, 0, {0, 0, 0}));
  EXPECT_NEAR(w.rayCast({5, 0, 0}, {-1, 0, 0}, 10).distance, 4.5f, 1e-3f);
  w.setCapsuleRadius(capsule, 0, 1);
  EXPECT_NEAR(w.rayCast({5, 0, 0}, {-1, 0, 0}, 10).distance, 4.0f, 1e-3f);
  // The total height is kept: the caps now reach 1.5 up.
  EXPECT_NEAR(w.rayCast({0, 5, 0}, {0, -1, 0}, 10).distance, 3.5f, 1e-3f);

  BodyId ground = addGround(w);
  BodyId ball = w.addBody(bodyOf({sphereShape(0.5f)}, 1, {5, 0.5f, 0}));
  run(w, 10);
  // The same call takes a sphere. Growing from 0.5 to 1 leaves the ball half a unit deep in the
  // ground, and the world has to lift it to y = 1.
  w.setCapsuleRadius(ball, 0, 1);
  run(w, 100);
  EXPECT_NEAR(w.position(ball).y, 1.0f, 0.03f);
  EXPECT_NE(findContact(w, ground, ball), nullptr);
  EXPECT_FALSE(findContact(w, ground, ball)->began);
}

TEST(PhysicsWorld, RemovingBodiesWhileHandlingContactsIsSafe) {
  PhysicsWorld w;
  BodyId ground = addGround(w);
  std::vector<BodyId> balls;
  for (int i = 0; i < 4; ++i) balls.push_back(w.addBody(bodyOf({sphereShape(0.5f)}, 1, {float(i) * 2, 0.45f, 0})));
  w.step(kH);
  ASSERT_EQ(w.contacts().size(), 4u);
  EXPECT_EQ(w.bodyCount(), 5);

  BodyId added = -1;
  // Bodies are removed and added while the list is being read, so these calls must leave the list
  // alone until the next step.
  for (const Contact& c : w.contacts()) {
    w.removeBody(c.a == ground ? c.b : c.a);
    w.removeBody(c.a == ground ? c.b : c.a);  // twice is harmless
    // A removed body reads as zero. This also expects the ball to be `b`, because the ground sits
    // at (0, -0.5, 0).
    EXPECT_EQ(w.position(c.b), glm::vec3(0));
    added = w.addBody(bodyOf({sphereShape(0.5f)}, 1, {0, 5, 5}));
    for (BodyId gone : balls) EXPECT_NE(added, gone) << "ids in the contact list are not reused yet";
  }
  // Each pass took one ball away and added one. The doubled removal must not count twice.
  EXPECT_EQ(w.bodyCount(), 5);
  w.step(kH);
  for (const Contact& c : w.contacts())
    for (BodyId gone : balls) EXPECT_TRUE(c.a != gone && c.b != gone);
  // Ids that were not handed out are ignored, and so is a write to a removed body, which still
  // reads as zero afterwards.
  w.removeBody(-1);
  w.removeBody(1000);
  w.setVelocity(balls[0], {1, 1, 1});
  EXPECT_EQ(w.velocity(balls[0]), glm::vec3(0));
}

}  // namespace
}  // namespace ballast::physics
