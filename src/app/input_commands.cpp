/*
 * Plays a user's input from script words: keys, pointer actions and pretended contacts. Pointer
 * commands that name a widget go through widgetCentre, which turns the path into screen pixels,
 * while touch converts canvas units itself. key and drag play frames as part of the command; the
 * others act at once and leave the next frame to a later command. A press therefore holds the
 * pointer down until something releases it. contact uses no pointer and calls the components'
 * handlers directly.
 */
#include "app/command_interpreter.h"

#include <cctype>
#include <optional>

#include "app/command_words.h"
#include "app/game_session.h"
#include "app/script_names.h"
#include "app/script_pointer.h"
#include "platform/field_text.h"
#include "platform/keys.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
// A drag moves the pointer this many times, a frame apart.
constexpr int kDragSteps = 10;
// The hidden holder of the bodies that `contact` pretends touched something.
constexpr std::string_view kContactHolder = "ScriptContacts";

// The key code of a key's script name: a letter or digit as itself, the others by name.
std::optional<int> keyCode(std::string_view name) {
  if (name.size() == 1) {
    // tolower needs a non-negative value, hence the unsigned char; A and a give the same code.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c;
  }
  static constexpr std::pair<std::string_view, int> kNamed[] = {
      {"up", keys::kUp},         {"down", keys::kDown},         {"left", keys::kLeft},     {"right", keys::kRight},
      {"space", keys::kSpace},   {"enter", keys::kEnter},       {"escape", keys::kEscape}, {"tab", keys::kTab},
      {"backquote", '`'},        {"pageup", keys::kPageUp},     {"pagedown", keys::kPageDown}};
  for (const auto& [n, code] : kNamed)
    if (n == name) return code;
  if (name.size() >= 2 && (name[0] == 'f' || name[0] == 'F')) {
    const std::optional<int> n = parseInt(name.substr(1));
    // Counts on the function key codes being consecutive: f5 gives kF1 + 4. A lone f was already
    // returned as a letter.
    if (n && *n >= 1 && *n <= 12) return keys::kF1 + *n - 1;
  }
  return std::nullopt;
}

// The holder is found again or made on first use, but each call adds a new body under it, even for
// a tag and name used before.
GameObject& contactBody(Scene& scene, std::string_view tag, std::string_view name) {
  Transform* holder = scene.root().transform().find(kContactHolder);
  GameObject& h = holder ? holder->gameObject() : scene.create(std::string(kContactHolder));
  // Hidden, so look-ups by path and tag never find these bodies.
  h.setActive(false);
  GameObject& body = scene.create(std::string(name), &h);
  body.setTag(std::string(tag));
  return body;
}
}  // namespace

// Fails on an unknown path, then on an object without a Widget, then on a hidden one. screen is
// written only on success.
bool CommandInterpreter::widgetCentre(std::string_view path, Vec2& screen, std::string& error) {
  Scene& scene = session_.scene();
  GameObject* o = resolveObject(scene, path, error);
  if (!o) return false;
  if (!o->get<Widget>()) {
    error = o->path() + " is not a widget";
    return false;
  }
  if (!o->activeInHierarchy()) {
    error = o->path() + " is hidden";
    return false;
  }
  screen = scene.ui().toScreen(scene.ui().rectOf(*o).center());
  return true;
}

CommandResult CommandInterpreter::pointerOnWidget(std::string_view path, bool down, bool up) {
  Vec2 at;
  std::string error;
  if (!widgetCentre(path, at, error)) return CommandResult::error(error);
  // Down comes before up, so a tap is a full press at one point with no frame between.
  if (down) scriptPointerDown(session_.scene(), at);
  if (up) scriptPointerUp(session_.scene(), at);
  return CommandResult::ok();
}

CommandResult CommandInterpreter::key(Args a) {
  const std::optional<int> code = keyCode(a[0]);
  if (!code)
    return CommandResult::error("key takes a letter, a digit, up, down, left, right, space, enter, escape, tab, "
                                "backquote, pageup, pagedown or f1..f12, not " + std::string(a[0]));
  // The key is only queued here; the frame below delivers it and then clears the queue.
  // GameSession::frame adds it after the input filter has run, so an open console does not swallow
  // it.
  session_.pressKey(*code);
  if (!oneFrame()) return CommandResult::error("the game was closed");
  return CommandResult::ok();
}

CommandResult CommandInterpreter::tap(Args a) { return pointerOnWidget(a[0], true, true); }

CommandResult CommandInterpreter::press(Args a) { return pointerOnWidget(a[0], true, false); }

CommandResult CommandInterpreter::release(Args a) { return pointerOnWidget(a[0], false, true); }

CommandResult CommandInterpreter::drag(Args a) {
  float by[2];
  std::string_view bad;
  if (!readNumbers(a.subspan(1), by, bad))
    return CommandResult::error("drag takes canvas units DX DY, not " + std::string(bad));
  Vec2 from;
  std::string error;
  if (!widgetCentre(a[0], from, error)) return CommandResult::error(error);
  Scene* scene = &session_.scene();
  // The distance is given in canvas units, so the path is worked out there and converted to pixels
  // at each step.
  const Vec2 start = scene->ui().toCanvas(from);
  scriptPointerDown(*scene, from);
  Vec2 at = from;
  for (int i = 1; i <= kDragSteps; ++i) {
    // A frame runs before each move, so the scene sees the pointer down at the start before it
    // travels.
    if (!oneFrame()) return CommandResult::error("the game was closed");
    // With DX 200 the first step is 20 units from the start and the tenth the full 200.
    at = scene->ui().toScreen(start + Vec2(by[0], by[1]) * (static_cast<float>(i) / kDragSteps));
    scriptPointerMove(*scene, at);
  }
  // One more frame lets the scene see the pointer at its end point before it is released.
  if (!oneFrame()) return CommandResult::error("the game was closed");
  scriptPointerUp(*scene, at);
  return CommandResult::ok();
}

CommandResult CommandInterpreter::touch(Args a) {
  float xy[2];
  std::string_view bad;
  if (!readNumbers(a, xy, bad)) return CommandResult::error("touch takes canvas units X Y, not " + std::string(bad));
  Scene& scene = session_.scene();
  const Vec2 at = scene.ui().toScreen(Vec2(xy[0], xy[1]));
  scriptPointerDown(scene, at);
  scriptPointerUp(scene, at);
  return CommandResult::ok();
}

CommandResult CommandInterpreter::contact(Args a) {
  Scene& scene = session_.scene();
  std::string error;
  GameObject* o = resolveObject(scene, a[0], error);
  if (!o) return CommandResult::error(error);
  // Without a third word the tag serves as the body's name too.
  GameObject& body = contactBody(scene, a[1], a.size() > 2 ? a[2] : a[1]);
  body.transform().setPosition(o->transform().position());
  const ContactInfo info{&body, body.name(), body.tag(), o->transform().position(), true};
  // A handler may add components, so the list is walked by index.
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    // enabled is read at each component's turn, so one that an earlier handler switched off is
    // skipped.
    if (c->enabled) c->onContact(info);
  }
  return CommandResult::ok();
}

}  // namespace ballast
