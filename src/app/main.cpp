#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "app/console.h"
#include "app/game_session.h"
#include "app/program_options.h"
#include "app/scratch_dir.h"
#include "app/script_runner.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"

#if defined(BALLAST_WINDOWED) && __has_include("platform/sdl_gl/windowed_backend.h")
#include "platform/sdl_gl/windowed_backend.h"
#define BALLAST_HAS_WINDOW 1
#endif
#ifdef __EMSCRIPTEN__
#include "app/page_hook.h"
#include "platform/sdl_gl/web/web_main_loop.h"
#endif

namespace {

using namespace ballast;

// Exit code when the program cannot run as asked (bad options, no display, no window).
constexpr int kCannotRun = 2;
// Exit code of a screenshot that could not be written.
constexpr int kFailed = 1;

int cannotRun(const std::string& reason) {
  std::fprintf(stderr, "ballast: %s\n", reason.c_str());
  return kCannotRun;
}

#ifdef BALLAST_HAS_WINDOW
bool displayFound() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string_view d = driver ? driver : "";
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || d == "offscreen" || d == "dummy";
#endif
}
#endif

std::unique_ptr<Backend> makeBackend(const ProgramOptions& o, std::string& error) {
  if (o.headless) return std::make_unique<HeadlessBackend>(o.frameStep);
#ifdef BALLAST_HAS_WINDOW
  if (!displayFound()) {
    error = "no display found; run with --headless --script FILE, or set SDL_VIDEODRIVER=offscreen";
    return nullptr;
  }
  WindowOptions w;
  w.width = o.width;
  w.height = o.height;
  w.fullscreen = o.fullscreen;
  w.fpsCap = o.fps;
  w.fpsLog = o.fpsLog;
  return makeWindowedBackend(w);
#else
  error = "this build has no windowed game; run with --headless --script FILE";
  return nullptr;
#endif
}

// Plays on until game time reaches the moment, then writes the picture of the last frame (at least one).
int screenshotAfter(GameSession& session, const ProgramOptions& o) {
  do {
    if (!session.frame(session.backend().frameTime())) return kFailed;
  } while (session.scene().time().time < o.after);
  std::string error;
  if (session.backend().screenshot(session.scene(), o.screenshot, error)) return 0;
  std::fprintf(stderr, "ballast: %s\n", error.c_str());
  return kFailed;
}

bool playFrame(GameSession& session) {
  return session.frame(session.backend().frameTime()) && !session.scene().screen().quitRequested;
}

#ifdef __EMSCRIPTEN__
// The browser calls the frames; the page's console hook runs console lines against the game.
void play(GameSession& session) {
  PageHook hook(session);
  web::setCommandHook([&hook](const std::string& line) { return hook.run(line); });
  web::runMainLoop([&session] { return playFrame(session); });
}
#else
void play(GameSession& session) {
  while (playFrame(session)) {
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  ProgramOptions o;
  std::string error;
  if (!parseOptions(argc, argv, o, error)) return cannotRun(error + " (--help lists the options)");
  if (o.help) {
    std::cout << helpText();
    return 0;
  }
  std::ifstream script;
  if (!o.script.empty()) {
    script.open(o.script);
    if (!script) return cannotRun("cannot read the script " + o.script);
  }
  std::unique_ptr<Backend> backend = makeBackend(o, error);
  if (!backend || !backend->init(error)) return cannotRun(error);

  // Scripts start from a fresh saved game unless told which, and draw the same numbers every run.
  const bool scripted = !o.script.empty();
  std::optional<ScratchDir> scratch;
  if (scripted && o.store.empty()) scratch.emplace();
  SessionOptions s;
  s.storePath = !o.store.empty() ? o.store : scratch ? scratch->path() + "/career.db" : PrefStore::defaultPath();
  s.seed = o.seed ? *o.seed : scripted ? 1 : std::random_device{}();
  s.width = o.width;
  s.height = o.height;
  GameSession session(*backend, s);
  if (session.store().heldElsewhere()) return cannotRun(session.store().notice());
  // The windowed game has its console (key `), also while a script plays it.
  std::optional<Console> console;
  if (!o.headless) console.emplace(session);

  if (scripted) return runScript(script, session, std::cout);
  if (!session.start(error)) return cannotRun(error);
  if (!o.screenshot.empty()) return screenshotAfter(session, o);
  play(session);
  return 0;
}
