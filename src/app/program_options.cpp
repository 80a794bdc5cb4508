/*
 * Turns the argument list into a ProgramOptions, or into a one-line reason why it cannot.
 * parseOptions starts from the defaults, walks the arguments once and hands number texts to the
 * small readers, stopping at the first bad one. Rules about combinations wait until the walk is
 * over, so the order of the options does not matter. A repeated option overwrites its earlier
 * value.
 */
#include "app/program_options.h"

#include <charconv>
#include <cstdio>

#include "platform/field_text.h"

namespace ballast {

namespace {
// The defaults quoted here are plain text, so a changed default in ProgramOptions needs the same
// change here.
constexpr std::string_view kHelp =
    "usage: ballast [options]\n"
    "  --headless           run without a window (needs --script)\n"
    "  --script FILE        run a scenario script; the exit code is 0 only if every expect held\n"
    "  --store FILE         the saved game to use (scripts: a fresh one in a temporary folder)\n"
    "  --seed N             seed the gameplay random numbers (scripts: 1 unless given)\n"
    "  --frame-step S       real seconds per headless frame (default 1/60)\n"
    "  --size WxH           screen size in pixels (default 1280x720)\n"
    "  --fullscreen         fill the screen\n"
    "  --screenshot FILE    write a PNG after --after SECONDS of game time, then exit\n"
    "  --after SECONDS      when --screenshot is taken (default 0)\n"
    "  --fps N              frames per second at most (default: the display's refresh, else 60; 0: no cap)\n"
    "  --fps-log FILE       write each frame's time and work in milliseconds to FILE (F3 shows them)\n"
    "  --help               show this\n";

bool readSize(std::string_view s, int& w, int& h) {
  const size_t x = s.find('x');
  if (x == std::string_view::npos) return false;
  auto wi = parseInt(s.substr(0, x));
  auto hi = parseInt(s.substr(x + 1));
  // Both halves must pass before either is stored, so a refused size leaves w and h as they were.
  if (!wi || !hi || *wi <= 0 || *hi <= 0) return false;
  w = *wi;
  h = *hi;
  return true;
}

bool readSeed(std::string_view s, std::optional<uint64_t>& seed) {
  uint64_t n = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), n);
  // from_chars stops at the first character that is no digit, so "12ab" reads as 12 but ends short
  // of the text and is refused. "-1" fails because n is unsigned, and a number too large for 64
  // bits sets ec.
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || s.empty()) return false;
  seed = n;
  return true;
}

// A bound as a person writes it (0.0001, not 1e-04).
std::string decimal(double v) {
  // %g turns to an exponent only below 0.0001 or from a million up, so the limits 0.0001, 1 and
  // 86400 all print plainly.
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

bool readSeconds(std::string_view s, double& out, double least, double most) {
  auto v = parseFloat(s);
  if (!v || *v < least || *v > most) return false;
  out = *v;
  return true;
}

// The first broken rule wins, and the result is read off error, which must be empty on entry.
// afterGiven is passed separately because an `after` of 0 is both the default and a value the user
// may give.
bool check(const ProgramOptions& o, bool afterGiven, std::string& error) {
  if (o.headless && o.script.empty()) error = "--headless needs --script FILE";
  else if (!o.screenshot.empty() && o.headless) error = "--screenshot needs the windowed game";
  else if (!o.screenshot.empty() && !o.script.empty()) error = "a script takes its pictures with its screenshot command";
  else if (afterGiven && o.screenshot.empty()) error = "--after goes with --screenshot FILE";
  else if (!o.fpsLog.empty() && o.headless) error = "--fps-log needs the windowed game";
  return error.empty();
}
}  // namespace

bool parseOptions(int argc, const char* const* argv, ProgramOptions& out, std::string& error) {
  out = ProgramOptions{};
  bool afterGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop does not
    // read it as an option: `--script --headless` names a script called "--headless".
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    double number = 0;
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--fullscreen") {
      out.fullscreen = true;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--script" || arg == "--store" || arg == "--screenshot" || arg == "--fps-log") {
      if (!value(v)) return false;
      (arg == "--script" ? out.script : arg == "--store" ? out.store : arg == "--fps-log" ? out.fpsLog : out.screenshot) = v;
    } else if (arg == "--fps") {
      if (!value(v)) return false;
      auto n = parseInt(v);
      if (n && *n >= 0) out.fps = *n;
      else error = "--fps takes a whole number of frames per second, 0 for no cap, not " + std::string(v);
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      if (!readSeed(v, out.seed)) error = "--seed takes a whole number of 0 or more, not " + std::string(v);
    } else if (arg == "--frame-step") {
      if (!value(v)) return false;
      if (readSeconds(v, number, kShortestFrameStep, kLongestFrameStep)) out.frameStep = static_cast<float>(number);
      else error = "--frame-step takes seconds from " + decimal(kShortestFrameStep) + " to " +
                   decimal(kLongestFrameStep) + ", not " + std::string(v);
    } else if (arg == "--size") {
      if (!value(v)) return false;
      if (!readSize(v, out.width, out.height)) error = "--size takes WIDTHxHEIGHT in pixels, not " + std::string(v);
    } else if (arg == "--after") {
      if (!value(v)) return false;
      afterGiven = true;
      if (readSeconds(v, number, 0, kLongestRun)) out.after = number;
      else error = "--after takes seconds from 0 to " + decimal(kLongestRun) + ", not " + std::string(v);
    } else {
      error = "unknown option " + std::string(arg);
    }
    // The branches above only set error and leave the stop to this test, so a text left in error
    // by the caller would end the walk at the first argument.
    if (!error.empty()) return false;
  }
  // Help skips the combination rules, so `--headless --help` works without a script; an unknown
  // option beside it still fails.
  return out.help || check(out, afterGiven, error);
}

std::string_view helpText() { return kHelp; }

}  // namespace ballast
