#include "platform/sdl_gl/web/web_main_loop.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

extern "C" {
// The page's own handlers (web_page.js).
void ballast_page_first_frame();
void ballast_page_game_ended();
}

namespace ballast::web {

namespace {
// The page has one game: its frame, its command hook and the frames shown so far.
std::function<bool()> gFrame;
std::function<std::string(const std::string&)> gCommand;
std::string gLastOutput;
double gFramesShown = 0;

void step() {
  if (!gFrame()) {
    emscripten_cancel_main_loop();
    ballast_page_game_ended();
    return;
  }
  // the page keeps its loading notice up until there is a picture to replace it
  if (++gFramesShown == 1) ballast_page_first_frame();
}
}  // namespace

void runMainLoop(std::function<bool()> frame) {
  gFrame = std::move(frame);
  // 0: at the browser's own frame rate; true: main's stack is kept and it does not return
  emscripten_set_main_loop(step, 0, true);
  std::abort();  // not reached
}

void setCommandHook(std::function<std::string(const std::string&)> hook) { gCommand = std::move(hook); }

}  // namespace ballast::web

// The page's console hook: runs one console line against the running game and returns what it prints.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ballast_command(const char* line) {
  using namespace ballast::web;
  gLastOutput = gCommand ? gCommand(line ? line : "") : std::string("ERROR: the game has not started");
  return gLastOutput.c_str();
}

// Frames shown since the page started, for the page's frame counter.
extern "C" EMSCRIPTEN_KEEPALIVE double ballast_frames() { return ballast::web::gFramesShown; }
