/*
 * Answers a line of text from the hosting page with a line of text. Lines that open with the
 * `where` prefix are measured here against the scene; the others go to the command interpreter,
 * whose failures and errors come back marked FAIL or ERROR.
 */
#include "app/page_hook.h"

#include "app/game_session.h"
#include "app/script_names.h"
#include "platform/field_text.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
constexpr std::string_view kWhere = "where ";
}  // namespace

PageHook::PageHook(GameSession& session) : session_(session), interpreter_(session) {}

std::string PageHook::run(std::string_view line) {
  if (line.starts_with(kWhere)) return where(line.substr(kWhere.size()));
  const CommandResult r = interpreter_.execute(line);
  if (r.status == CommandResult::Status::failed) return "FAIL: " + r.output;
  if (r.status == CommandResult::Status::error) return "ERROR: " + r.output;
  return r.output.empty() ? std::string("ok") : r.output;
}

std::string PageHook::where(std::string_view path) {
  if (!session_.started()) return "ERROR: the game has not started";
  Scene& scene = session_.scene();
  std::string error;
  const GameObject* o = resolveObject(scene, path, error);
  if (!o) return "ERROR: " + error;
  if (!o->get<Widget>() || !o->activeInHierarchy()) return "ERROR: " + o->path() + " is no shown widget";
  const CanvasRect rect = scene.ui().rectOf(*o);
  // Centre and size go through the same mapping to screen pixels, then are divided by the screen
  // size to give fractions. On a 1280x720 screen a centre at pixel (320, 180) answers 0.25 and 1 -
  // 0.25 = 0.75.
  const Vec2 centre = scene.ui().toScreen(rect.center()), size = scene.ui().toScreen(rect.size);
  const float w = static_cast<float>(scene.screen().width), h = static_cast<float>(scene.screen().height);
  // the game counts screen pixels up from the bottom, the page down from the top
  return formatFloat(centre.x / w) + " " + formatFloat(1 - centre.y / h) + " " + formatFloat(size.x / w) + " " +
         formatFloat(size.y / h);
}

}  // namespace ballast
