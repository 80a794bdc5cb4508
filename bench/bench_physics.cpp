/*
 * Times one physics step of the same fleet of boxes over a height-field bed, driven three ways:
 * through the physics world, through scene objects, and in plain Bullet. Each benchmark takes its
 * start positions, headings and torques from a Fleet, which is built by formula and so comes out
 * identical each time. It pushes the ships every step, sums their x positions and hands the sum
 * and a contact count to report. The reporter that main passes in collects the times and prints
 * the ratios after the last run, so the baseline may be registered last.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace {

namespace phys = ballast::physics;

// Seconds per step, so the 3000 steps of a run cover 60 s of simulated time.
constexpr float kStep = 0.02f;
// Every variant runs the same number of steps, so each meets the same collisions along the way.
constexpr int kSteps = 3000;
// Must stay the start of the baseline benchmark's function name: the reporter matches it as a
// prefix, since the library appends the iteration count to the name.
constexpr const char* kBaseline = "fleetPlainBullet";

// A fleet of ships on a sea bed: 300 boxes with thrust along their heading and a turning torque,
// gravity off as the game keeps ships at the surface itself. Some steer into each other, and the
// sea bed rises to a shoal they scrape over.
struct Fleet {
  static constexpr int kColumns = 20, kRows = 15;
  static constexpr int kShips = kColumns * kRows;
  static constexpr float kSpacing = 14, kMass = 1500, kDrag = 0.5f, kAngularDrag = 2;
  static constexpr float kThrust = 3000;  // terminal speed thrust / (mass * drag) = 4 units/s
  static constexpr int kBedSize = 129;
  static constexpr float kBedCell = 4;
  // Half extents: a ship is 2 wide, 1 high and 5 long, with its bow along +z.
  const glm::vec3 hull{1, 0.5f, 2.5f};

  std::vector<glm::vec3> positions;
  std::vector<float> headings;  // radians about y
  std::vector<float> turning;   // torque about y
  std::vector<float> bed;       // kBedSize x kBedSize heights, row = z

  Fleet() {
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        // Ships start at x 40 to 306 and z 40 to 236, inside the bed, which spans 128 cells of 4,
        // or 512 units, from the origin.
        positions.emplace_back(40 + c * kSpacing, 2, 40 + r * kSpacing);
        // Headings are multiples of 30 degrees: row 1, column 2 gives 13 % 12 = 1, so 0.5236
        // radians.
        headings.push_back(float((r * 7 + c * 3) % 12) * 0.5236f);
        // The sign alternates like a chessboard, so direct neighbours turn opposite ways.
        turning.push_back(((r + c) % 2 ? 1.0f : -1.0f) * 2000.0f);
      }
    }
    bed.resize(size_t(kBedSize * kBedSize));
    for (int r = 0; r < kBedSize; ++r) {
      for (int c = 0; c < kBedSize; ++c) {
        float ripple = 1.5f * std::sin(float(c) * 0.3f) * std::cos(float(r) * 0.2f);
        // The shoal covers x 164 to 236 and z 124 to 196. There the bed lies at 0.5 plus the
        // ripple, at most 2, while a keel at its starting height is at 2 - 0.5 = 1.5, so only the
        // crests touch. Elsewhere the bed stays below -2.5.
        float shoal = c > 40 && c < 60 && r > 30 && r < 50 ? 4.5f : 0.0f;
        bed[size_t(r * kBedSize + c)] = -4 + ripple + shoal;
      }
    }
  }
  glm::quat rotation(int i) const { return glm::angleAxis(headings[size_t(i)], glm::vec3(0, 1, 0)); }
};

// Feeds the positions read each step into a sum, so reading them cannot be optimised away.
void report(benchmark::State& state, float positionSum, long contacts) {
  benchmark::DoNotOptimize(positionSum);
  // Takes a total over the whole run; the division holds because each benchmark is registered with
  // exactly kSteps iterations.
  state.counters["contacts/step"] = double(contacts) / kSteps;
}

void fleetPhysicsWorld(benchmark::State& state) {
  const Fleet fleet;
  phys::PhysicsWorld world;
  phys::ShapeDesc bed;
  bed.kind = phys::ShapeKind::Heightfield;
  bed.rows = bed.cols = Fleet::kBedSize;
  // A raw pointer into the fleet's heights; the fleet is declared before the world and so outlives
  // it.
  bed.samples = fleet.bed.data();
  bed.cellSize = Fleet::kBedCell;
  phys::BodyDesc ground;
  ground.shapes = {bed};
  world.addBody(ground);
  std::vector<phys::BodyId> ships;
  for (int i = 0; i < Fleet::kShips; ++i) {
    phys::BodyDesc d;
    phys::ShapeDesc box;
    box.halfExtents = fleet.hull;
    d.shapes = {box};
    d.mass = Fleet::kMass;
    d.drag = Fleet::kDrag;
    d.angularDrag = Fleet::kAngularDrag;
    d.gravity = false;
    d.position = fleet.positions[size_t(i)];
    d.rotation = fleet.rotation(i);
    ships.push_back(world.addBody(d));
  }
  float positionSum = 0;
  long contacts = 0;
  for (auto _ : state) {
    for (int i = 0; i < Fleet::kShips; ++i) {
      phys::BodyId id = ships[size_t(i)];
      // The thrust is turned by the ship's current rotation, so it follows the bow as the torque
      // swings the ship round.
      world.addForce(id, world.rotation(id) * glm::vec3(0, 0, Fleet::kThrust));
      world.addTorque(id, {0, fleet.turning[size_t(i)], 0});
    }
    world.step(kStep);
    for (phys::BodyId id : ships) positionSum += world.position(id).x;
    contacts += long(world.contacts().size());
  }
  report(state, positionSum, contacts);
}
BENCHMARK(fleetPhysicsWorld)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// Drives one ship of the fleet from its own physics step, as the game's components do.
class Thruster : public ballast::ComponentOf<Thruster> {
 public:
  std::string_view className() const override { return "Thruster"; }
  void fixedUpdate(float) override {
    // The body is used without a check, so it has to be set before the first fixed step;
    // fleetScene does so as it adds the component.
    body->addRelativeForce({0, 0, Fleet::kThrust});
    body->addTorque({0, turn, 0});
  }
  ballast::Rigidbody* body = nullptr;
  float turn = 0;
};

// The same fleet as scene objects with rigid bodies, colliders and a driving component, stepped by the scene.
void fleetScene(benchmark::State& state) {
  const Fleet fleet;
  ballast::Scene scene;
  ballast::GameObject& ground = scene.create("bed");
  auto grid = std::make_shared<ballast::HeightGrid>();
  grid->rows = grid->cols = Fleet::kBedSize;
  grid->cellSize = Fleet::kBedCell;
  grid->heights = fleet.bed;
  grid->minHeight = *std::min_element(fleet.bed.begin(), fleet.bed.end());
  grid->maxHeight = *std::max_element(fleet.bed.begin(), fleet.bed.end());
  ground.add<ballast::TerrainCollider>().grid = grid;
  std::vector<ballast::GameObject*> ships;
  for (int i = 0; i < Fleet::kShips; ++i) {
    ballast::GameObject& o = scene.create("ship");
    o.transform().setPosition(fleet.positions[size_t(i)]);
    o.transform().setRotation(fleet.rotation(i));
    auto& rb = o.add<ballast::Rigidbody>();
    rb.setMass(Fleet::kMass);
    rb.setDrag(Fleet::kDrag);
    rb.setAngularDrag(Fleet::kAngularDrag);
    rb.setUseGravity(false);
    // The collider takes the full size, hence twice the half extents.
    o.add<ballast::BoxCollider>().size = fleet.hull * 2.0f;
    auto& t = o.add<Thruster>();
    t.body = &rb;
    t.turn = fleet.turning[size_t(i)];
    ships.push_back(&o);
  }
  scene.frame(0);  // starts the components before the timed steps
  float positionSum = 0;
  for (auto _ : state) {
    scene.frame(kStep);
    for (ballast::GameObject* o : ships) positionSum += o->transform().position().x;
  }
  // The contacts are read once, after the last step, and multiplied by kSteps to cancel the
  // division in report. If 12 remain at the end the counter shows 12, whereas the other two
  // variants show a mean over all steps.
  report(state, positionSum, long(scene.physics().world().contacts().size()) * kSteps);
}
BENCHMARK(fleetScene)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// The floor: the same bodies and settings straight in Bullet, damping done by hand after the step.
void fleetPlainBullet(benchmark::State& state) {
  const Fleet fleet;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  // Bounding boxes are then refreshed for active bodies only, which leaves out the static ground.
  world.setForceUpdateAllAabbs(false);

  float lo = fleet.bed[0], hi = fleet.bed[0];
  for (float h : fleet.bed) lo = std::min(lo, h), hi = std::max(hi, h);
  // Bullet keeps the pointer to the heights instead of copying them, so the fleet must live as
  // long as the shape.
  btHeightfieldTerrainShape bedShape(Fleet::kBedSize, Fleet::kBedSize, fleet.bed.data(), lo, hi, 1, false);
  bedShape.setLocalScaling({Fleet::kBedCell, 1, Fleet::kBedCell});
  bedShape.buildAccelerator();
  float half = (Fleet::kBedSize - 1) * Fleet::kBedCell / 2;
  btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &bedShape));
  // Bullet centres a height field on its extents and on the middle of its height range. Shifting
  // it by half = 128 * 4 / 2 = 256 and by (lo + hi) / 2 puts sample 0 at the origin and restores
  // the true heights. This comes before the body is added, because its bounding box is worked out
  // then.
  ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {half, (lo + hi) / 2, half}));
  world.addRigidBody(&ground);

  btBoxShape hull({fleet.hull.x, fleet.hull.y, fleet.hull.z});
  btVector3 inertia;
  hull.calculateLocalInertia(Fleet::kMass, inertia);
  std::vector<std::unique_ptr<btRigidBody>> ships;
  for (int i = 0; i < Fleet::kShips; ++i) {
    btRigidBody::btRigidBodyConstructionInfo info(Fleet::kMass, nullptr, &hull, inertia);
    glm::vec3 p = fleet.positions[size_t(i)];
    glm::quat q = fleet.rotation(i);
    // Bullet's quaternion takes w last, unlike glm's constructor, so the parts are passed by name.
    info.m_startWorldTransform = btTransform(btQuaternion(q.x, q.y, q.z, q.w), {p.x, p.y, p.z});
    auto body = std::make_unique<btRigidBody>(info);
    // The flag has to be set before the body is added, as adding would otherwise give it the
    // world's default gravity.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    world.addRigidBody(body.get());
    body->setGravity({0, 0, 0});
    // Keeps Bullet from putting slow ships to sleep, which would make later steps cheaper.
    body->setActivationState(DISABLE_DEACTIVATION);
    ships.push_back(std::move(body));
  }
  // Factors of about 0.990 and 0.962 per step. Thrust adds 3000 / 1500 * 0.02 = 0.04 to the speed
  // each step, and (4 + 0.04) / 1.01 = 4, the terminal speed given in Fleet.
  const float linear = 1 / (1 + Fleet::kDrag * kStep), angular = 1 / (1 + Fleet::kAngularDrag * kStep);
  float positionSum = 0;
  long contacts = 0;
  for (auto _ : state) {
    for (int i = 0; i < Fleet::kShips; ++i) {
      btRigidBody& b = *ships[size_t(i)];
      b.applyCentralForce(b.getWorldTransform().getBasis() * btVector3(0, 0, Fleet::kThrust));
      b.applyTorque({0, fleet.turning[size_t(i)], 0});
    }
    // With zero substeps Bullet advances by exactly the time given, in one step, without
    // accumulating or interpolating.
    world.stepSimulation(kStep, 0, kStep);
    for (auto& b : ships) {
      b->setLinearVelocity(b->getLinearVelocity() * linear);
      b->setAngularVelocity(b->getAngularVelocity() * angular);
      positionSum += float(b->getWorldTransform().getOrigin().x());
    }
    // Counts pairs that touch, not contact points: a pair whose bounding boxes merely overlap can
    // have a manifold with no points.
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
      contacts += dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0;
  }
  report(state, positionSum, contacts);
  // The bodies are declared after the world and so are destroyed before it; its destructor would
  // otherwise walk over freed bodies.
  for (auto& b : ships) world.removeRigidBody(b.get());
  world.removeRigidBody(&ground);
}
BENCHMARK(fleetPlainBullet)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// Prints each variant's time per step as a multiple of plain Bullet's once all have run.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  // Prints the usual table, then keeps plain runs only, so that aggregates of repeated runs and
  // failed runs do not enter the ratios.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        times_.push_back({r.benchmark_name(), r.GetAdjustedRealTime()});
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    double base = 0;
    // With repetitions the last baseline run counts. If the baseline was filtered out or failed,
    // base stays 0 and no ratios are printed. A baseline of 200 and a variant of 500 give 2.50x.
    for (const auto& [name, t] : times_)
      if (name.rfind(kBaseline, 0) == 0) base = t;
    if (base <= 0) return;
    std::ostream& out = GetOutputStream();
    out << "time per step relative to " << kBaseline << ":\n";
    for (const auto& [name, t] : times_)
      if (name.rfind(kBaseline, 0) != 0) out << "  " << name << "  " << std::fixed << std::setprecision(2) << t / base << "x\n";
  }

 private:
  std::vector<std::pair<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
