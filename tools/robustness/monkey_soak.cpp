// Monkey soak: taps random controls on whatever screen shows, touches and drags at random, for hours of
// game time headless, and checks every stretch of play that the game holds together: the object count
// stays bounded, no transform holds a NaN, the boat's and the career's fields stay within their ranges.
// usage: monkey_soak [--game-hours H] [--wall-minutes M] [--seed N]; MONKEY_TRACE=1 prints every act.
// Prints its figures; exits 1 at the first broken invariant, naming it and the game time.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_interpreter.h"
#include "app/game_session.h"
#include "app/scratch_dir.h"
#include "platform/field_text.h"
#include "platform/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/widgets.h"

namespace {

using namespace ballast;

// Game seconds between two checks of the invariants.
constexpr double kCheckEvery = 10;
// More objects than this is a leak: a patrol with every ship, aircraft and shell in the air holds far fewer.
constexpr size_t kMostObjects = 20000;
// Canvas size in canvas units, where random touches land.
constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;

// A field as scripts name it, with the least and most value the rules allow it.
struct Range {
  const char* field;
  double least, most;
};
constexpr double kAny = 1e9;
constexpr Range kRanges[] = {
    {"Menu.numBoat", 1, 5},
    {"Menu.lng", 0, 4},
    {"Menu.effectBoatsman", 0, 100},
    {"Menu.effectKondElecric", 0, 100},
    {"Menu.effectMinnoMashKond", 0, 100},
    {"Menu.effectRulevoiKond", 0, 100},
    {"Menu.effectStMashSodergatel", 0, 100},
    {"ButtonManager.curDate", 0, kAny},
    {"ButtonManager.amountTorp", 0, kAny},
    {"ButtonManager.amountTorp2", 0, kAny},
    {"ButtonManager.currentDept", -kAny, kAny},
    {"ButtonManager.targetDept", -kAny, kAny},
    {"ButtonManager.speedSheep", -kAny, kAny},
    {"ButtonManager.curHealt", -kAny, kAny},
    {"ButtonManager.curHelm", -kAny, kAny},
    {"ButtonManager.curMotor", -kAny, kAny},
    {"ButtonManager.ElectricLvl", -kAny, kAny},
    {"ButtonManager.xPos", -kAny, kAny},
    {"ButtonManager.yPos", -kAny, kAny},
    {"ButtonManager.zPos", -kAny, kAny},
};

struct Options {
  double gameHours = 1;
  double wallMinutes = 10;
  unsigned seed = 1;
};

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

class Monkey {
 public:
  Monkey(GameSession& session, unsigned seed) : session_(session), commands_(session), random_(seed) {}

  // One random act on the screen as it is, then a little play; false when the game closed.
  bool act() {
    Scene& scene = session_.scene();
    controls_.clear();
    gather(scene.root());
    std::string line;
    const unsigned roll = random_() % 10;
    if (roll < 7 && !controls_.empty()) {
      line = "tap " + controls_[random_() % controls_.size()]->path();
    } else if (roll < 8 && !controls_.empty()) {
      line = "drag " + controls_[random_() % controls_.size()]->path() + " " + number(-400, 400) + " " + number(-400, 400);
    } else {
      line = "touch " + number(0, kCanvasWidth) + " " + number(0, kCanvasHeight);
    }
    ++acts_;
    const CommandResult r = commands_.execute(line);
    if (std::getenv("MONKEY_TRACE")) std::printf("%.1f x%.1f %s -> %s\n", session_.scene().time().time, session_.scene().time().timeScale, line.c_str(), r.output.c_str());
    return session_.run(std::uniform_real_distribution<double>(0.05, 3)(random_));
  }

  // The first broken invariant, or empty.
  std::string check() {
    objects_ = 0;
    std::string broken;
    walk(session_.scene().root(), broken);
    if (!broken.empty()) return broken;
    if (objects_ > kMostObjects) return std::to_string(objects_) + " objects in the scene";
    for (const Range& r : kRanges) {
      const CommandResult got = commands_.execute(std::string("get ") + r.field);
      const size_t eq = got.output.find(" = ");
      const std::optional<float> v = eq == std::string::npos ? std::nullopt : parseFloat(got.output.substr(eq + 3));
      if (got.status != CommandResult::Status::ok || !v || *v < r.least || *v > r.most)
        return std::string(r.field) + " out of range: " + got.output;
    }
    return {};
  }

  long acts() const { return acts_; }
  size_t objects() const { return objects_; }

 private:
  // Every shown control a finger could take: buttons, toggles, sliders, drop-downs and touch areas.
  void gather(GameObject& o) {
    for (const Transform* child : o.transform().children()) {
      GameObject& c = child->gameObject();
      if (!c.activeSelf() || c.isDestroyed()) continue;
      const auto* b = c.get<Button>();
      const auto* t = c.get<Toggle>();
      const auto* s = c.get<Slider>();
      const auto* d = c.get<Dropdown>();
      if ((b && b->interactable) || (t && t->interactable) || (s && s->interactable) || (d && d->interactable) ||
          c.get<PointerEvents>())
        controls_.push_back(&c);
      gather(c);
    }
  }

  void walk(const GameObject& o, std::string& broken) {
    for (const Transform* child : o.transform().children()) {
      const GameObject& c = child->gameObject();
      ++objects_;
      if (broken.empty() && (!finite(child->position()) || !finite(child->rotation())))
        broken = "a transform that is not a number: " + c.path();
      walk(c, broken);
    }
  }

  std::string number(float least, float most) {
    return formatFloat(std::uniform_real_distribution<float>(least, most)(random_));
  }

  GameSession& session_;
  CommandInterpreter commands_;
  std::mt19937 random_;
  std::vector<GameObject*> controls_;
  long acts_ = 0;
  size_t objects_ = 0;
};

bool readOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view arg = argv[i];
    const std::optional<float> v = parseFloat(argv[i + 1]);
    if (!v) return false;
    if (arg == "--game-hours") o.gameHours = *v;
    else if (arg == "--wall-minutes") o.wallMinutes = *v;
    else if (arg == "--seed") o.seed = static_cast<unsigned>(*v);
    else return false;
  }
  return argc % 2 == 1;
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!readOptions(argc, argv, o)) {
    std::fprintf(stderr, "usage: monkey_soak [--game-hours H] [--wall-minutes M] [--seed N]\n");
    return 2;
  }
  ScratchDir dir;
  HeadlessBackend backend;
  SessionOptions s;
  s.storePath = dir.path() + "/career.db";
  s.seed = o.seed;
  GameSession session(backend, s);
  std::string error;
  if (!session.start(error)) {
    std::fprintf(stderr, "monkey_soak: the game cannot start: %s\n", error.c_str());
    return 2;
  }
  Monkey monkey(session, o.seed);
  const auto start = std::chrono::steady_clock::now();
  const auto wallMinutes = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
  };
  double gameSeconds = 0, nextCheck = 0, objectsPeak = 0;
  int checks = 0;
  // Memory after the first game hour against the peak at the end: a leak shows as the difference.
  long firstHourKilobytes = 0;
  while (gameSeconds < o.gameHours * 3600 && wallMinutes() < o.wallMinutes) {
    const double before = session.scene().time().time;
    if (!monkey.act()) break;
    gameSeconds += session.scene().time().time - before;
    if (firstHourKilobytes == 0 && gameSeconds >= 3600) firstHourKilobytes = peakKilobytes();
    if (gameSeconds < nextCheck) continue;
    nextCheck = gameSeconds + kCheckEvery;
    ++checks;
    const std::string broken = monkey.check();
    objectsPeak = std::max(objectsPeak, static_cast<double>(monkey.objects()));
    if (!broken.empty()) {
      std::printf("monkey_soak: FAIL at %.0f game seconds after %ld acts: %s\n", gameSeconds, monkey.acts(),
                  broken.c_str());
      return 1;
    }
  }
  std::printf("monkey_soak: %.3f game hours, %lld frames, %lld physics steps, %ld acts, %d checks held, at most %.0f "
              "objects, peak memory %ld MB (%ld MB after the first game hour), %.1f wall minutes\n",
              gameSeconds / 3600, session.scene().time().frameCount, session.scene().time().stepCount, monkey.acts(),
              checks, objectsPeak, peakKilobytes() / 1024, firstHourKilobytes / 1024, wallMinutes());
  return 0;
}
