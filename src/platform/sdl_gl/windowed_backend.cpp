/*
 * Runs the game in an SDL2 window drawn with OpenGL, from opening the display to showing each
 * frame. init starts video, then the window, then the renderer, and the other calls use these
 * unchecked, so it has to succeed first. In a running game pollEvents carries SDL's events into
 * the scene's input, frameTime measures the step since its last call, and present draws, swaps and
 * keeps the sound going. The pacer's timings feed the overlay, and pixelsPerPoint_ ties mouse
 * positions to the pixels being drawn.
 */
#include "platform/sdl_gl/windowed_backend.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include <SDL.h>

#include "platform/keys.h"
#include "platform/quiet_stderr.h"
#include "platform/scene.h"
#include "platform/sdl_gl/audio/audio_mixer.h"
#include "platform/sdl_gl/frame_pacer.h"
#include "platform/sdl_gl/gl_window.h"
#include "platform/sdl_gl/input/input_translator.h"
#include "platform/sdl_gl/input/key_codes.h"
#include "platform/sdl_gl/render/renderer.h"
#include "platform/sdl_gl/render/screenshot.h"

namespace ballast {

namespace {
// The longest frame the game is told about, so a stall never becomes a leap.
constexpr double kMaxFrameSeconds = 0.1;
// The key that shows and hides the frame-time overlay (F3).
constexpr int kOverlayKey = keys::kF1 + 2;
// How long a minimised window rests between frames (ms).
constexpr Uint32 kMinimisedRestMs = 16;
// Video drivers that show nothing: used only when SDL_VIDEODRIVER names them, never as a fallback.
constexpr std::string_view kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

// The drivers SDL would try by itself, less the invisible ones, as its comma-separated list.
std::string visibleDrivers() {
  // With x11, wayland and dummy built in this gives "x11,wayland"; with invisible drivers alone it
  // gives an empty string, which startVideo reports as an error.
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (std::find(std::begin(kInvisibleDrivers), std::end(kInvisibleDrivers), name) != std::end(kInvisibleDrivers))
      continue;
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

// The display the player meant, as the environment names it.
std::string displayNamed() {
  std::string named;
  for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    if (!named.empty()) named += ' ';
    named += std::string(variable) + "=" + value;
  }
  return named.empty() ? "(none named)" : named;
}

// Starts SDL's video on a display that shows the window; false with the display named in error.
bool startVideo(std::string& error) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked == nullptr || *asked == '\0') {
    // An empty list would let SDL fall back on every driver, the invisible ones too.
    const std::string drivers = visibleDrivers();
    if (drivers.empty()) {
      error = "this build of SDL has no video driver that shows a window";
      return false;
    }
    // SDL chooses its driver while the video subsystem starts, so the hint has to be in place
    // before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  bool started = false;
  {
    const QuietStderr quiet;
    started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  if (!started) error = "cannot open the display " + displayNamed() + " (" + SDL_GetError() + ")";
  return started;
}

class WindowedBackend : public Backend {
 public:
  explicit WindowedBackend(const WindowOptions& o) : options_(o) {}
  // Teardown goes against the order of init. Where init stopped half way, resetting an empty
  // pointer does nothing, and videoStarted_ tells whether there is a subsystem to quit.
  ~WindowedBackend() override {
    audio_.close();
    renderer_.reset();  // GL objects go while their context lives
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool init(std::string& error) override {
    if (!startVideo(error)) return false;
    videoStarted_ = true;
    window_ = std::make_unique<GlWindow>();
    if (!window_->open(options_, error)) return false;
    renderer_ = std::make_unique<render::Renderer>();
    if (!renderer_->init(window_->gles, window_->alphaBits > 0, error)) return false;
    // Only kFpsOfDisplay is replaced, which needs the open window; any other cap, 0 for uncapped
    // included, goes to the pacer as given.
    pacer_.setCap(options_.fpsCap == kFpsOfDisplay ? displayRefresh() : options_.fpsCap);
    if (!options_.fpsLog.empty() && !pacer_.logTo(options_.fpsLog, error)) return false;
    // The clock starts last, so the first frameTime does not count the time spent opening the
    // window.
    lastTick_ = SDL_GetPerformanceCounter();
    return true;
  }

  bool pollEvents(Scene& scene) override {
    syncSize(scene);
    input_.beginFrame(scene.input());
    bool quit = false;
    // handle stands left of the || so that it runs for every event; the other way round, events
    // after a quit would leave the queue unhandled.
    SDL_Event e;
    while (SDL_PollEvent(&e)) quit = handle(scene, e) || quit;
    return !quit && !scene.screen().quitRequested;
  }

  float frameTime() override {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // The full time is consumed even when less is returned: after a stall of 2 s the game is told
    // 0.1 s, and the other 1.9 s are dropped, not made up later.
    lastTick_ = now;
    return static_cast<float>(std::min(dt, kMaxFrameSeconds));
  }

  void present(Scene& scene) override {
    const auto& down = scene.input().keysDown;
    if (std::find(down.begin(), down.end(), kOverlayKey) != down.end()) showOverlay_ = !showOverlay_;
    // A minimised window draws and swaps nothing and leaves the pacer alone; the sleep keeps the
    // loop from spinning, at no more than about 62 rounds a second.
    if (minimised_) {
      SDL_Delay(kMinimisedRestMs);
    } else {
      drawFrame(scene, scene.time().deltaTime, showOverlay_);
      window_->swap();
      pacer_.frameShown();
    }
    // the sound is synthesised once the first picture is up, so the window never waits black for it
    if (++framesPresented_ == 2) {
      // The test for exactly 2 allows a single try: if it fails, the notice is printed and the
      // game plays on without another.
      std::string notice;
      if (!audio_.open(notice)) std::fprintf(stderr, "%s\n", notice.c_str());
    }
    audio_.update(scene);
  }

  bool screenshot(Scene& scene, const std::string& path, std::string& error) override {
    // drawing the unchanged scene again, particles held still, gives the last frame back
    const auto [w, h] = drawFrame(scene, 0, showOverlay_);
    return render::writeFramebufferPng(w, h, path, error);
  }

  void sceneReplaced(Scene&) override { renderer_->forgetScene(); }

 private:
  std::pair<int, int> drawFrame(Scene& scene, float effectSeconds, bool withOverlay) {
    int w = 1, h = 1;
    window_->drawableSize(w, h);
    w = std::max(1, w);
    h = std::max(1, h);
    if (withOverlay) fillOverlay();
    renderer_->draw(scene, w, h, effectSeconds, withOverlay ? &overlay_ : nullptr);
    return {w, h};
  }

  // The display's refresh rate, or 60 frames per second where it tells none.
  int displayRefresh() const {
    SDL_DisplayMode mode{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_->window));
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return kDefaultFps;
  }

  void fillOverlay() {
    const float mean = pacer_.meanFrameMs();
    char line[160];
    std::snprintf(line, sizeof line, "frame %.1f ms (%.0f fps)  work %.1f ms  cap %s", mean,
                  mean > 0 ? 1000.0f / mean : 0.0f, pacer_.lastWorkMs(),
                  pacer_.cap() > 0 ? std::to_string(pacer_.cap()).c_str() : "off");
    overlay_.text = line;
    // The history is lent by pointer, not copied; ringSize, kept and newest go with it so the
    // reader can find its way round the ring.
    overlay_.frameMs = pacer_.frameHistory().data();
    overlay_.ringSize = FramePacer::kHistory;
    overlay_.kept = pacer_.kept();
    overlay_.newest = pacer_.newest();
    // A cap of 144 gives a budget of about 6.9 ms; uncapped play is measured against kDefaultFps,
    // about 16.7 ms.
    overlay_.budgetMs = 1000.0f / static_cast<float>(pacer_.cap() > 0 ? pacer_.cap() : kDefaultFps);
  }

  void syncSize(Scene& scene) {
    int w = 1, h = 1;
    window_->drawableSize(w, h);
    input::InputTranslator::resize(scene.screen(), w, h);
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_->window, &ww, &wh);
    // SDL counts the window in points and the drawable in pixels: a 1280 x 720 window with a 2560
    // x 1440 drawable gives 2 on both axes.
    pixelsPerPoint_ = Vec2(static_cast<float>(w) / static_cast<float>(std::max(1, ww)),
                           static_cast<float>(h) / static_cast<float>(std::max(1, wh)));
  }

  Vec2 pixels(int x, int y) const { return Vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerPoint_; }

  // Takes one event into the scene; true when it asks the game to quit.
  bool handle(Scene& scene, const SDL_Event& e) {
    using input::FingerChange;
    switch (e.type) {
      case SDL_QUIT:
        return true;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) minimised_ = false;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncSize(scene);
        // Keys still held when the focus goes are let go here, since their release may happen over
        // another window.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseKeys(scene.input());
        return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also makes mouse events out of touches; the last argument marks those, since the
        // same touch can arrive as a finger event too.
        if (e.button.button == SDL_BUTTON_LEFT)
          input_.mouse(scene, e.type == SDL_MOUSEBUTTONDOWN ? FingerChange::Down : FingerChange::Up,
                       pixels(e.button.x, e.button.y), e.button.which == SDL_TOUCH_MOUSEID);
        return false;
      case SDL_MOUSEMOTION:
        if (e.motion.state & SDL_BUTTON_LMASK)
          input_.mouse(scene, FingerChange::Move, pixels(e.motion.x, e.motion.y), e.motion.which == SDL_TOUCH_MOUSEID);
        else
          input_.hover(scene, pixels(e.motion.x, e.motion.y));
        return false;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const FingerChange c = e.type == SDL_FINGERDOWN ? FingerChange::Down
                               : e.type == SDL_FINGERUP ? FingerChange::Up
                                                        : FingerChange::Move;
        // Finger positions are fractions of the window, 0..1, so they do not go through pixels().
        input_.finger(scene, c, static_cast<int>(e.tfinger.fingerId), Vec2(e.tfinger.x, e.tfinger.y));
        return false;
      }
      case SDL_KEYDOWN:
        if (e.key.repeat) return false;
        // Both fullscreen shortcuts are kept from the game's input; their release still reaches
        // keyUp, without a press before it.
        if (e.key.keysym.sym == SDLK_F11 ||
            (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
          window_->toggleFullscreen();
          return false;
        }
        input_.keyDown(scene.input(), input::keyFromSdl(e.key.keysym.sym));
        return false;
      case SDL_KEYUP:
        input_.keyUp(scene.input(), input::keyFromSdl(e.key.keysym.sym));
        return false;
      case SDL_MOUSEWHEEL:
        // Flipped scrolling is turned back so the sign follows the wheel itself; adding up keeps
        // several turns within one frame.
        scene.input().wheel += static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        return false;
      case SDL_TEXTINPUT:
        scene.input().textTyped += e.text.text;
        return false;
      default:
        return false;
    }
  }

  WindowOptions options_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<render::Renderer> renderer_;
  input::InputTranslator input_;
  AudioMixer audio_;
  FramePacer pacer_;
  render::FrameOverlay overlay_;
  bool showOverlay_ = false;
  Uint64 lastTick_ = 0;
  Vec2 pixelsPerPoint_{1.0f};
  bool videoStarted_ = false;
  bool minimised_ = false;
  // Counts calls of present, those made while minimised too.
  long long framesPresented_ = 0;
};
}  // namespace

std::unique_ptr<Backend> makeWindowedBackend(const WindowOptions& options) {
  return std::make_unique<WindowedBackend>(options);
}

}  // namespace ballast
