#include "app/console.h"

#include <algorithm>
#include <string_view>

#include "app/game_session.h"
#include "platform/keys.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
// The key that opens and closes the console.
constexpr int kConsoleKey = '`';
// Lines of output the console keeps, and how many it shows at once.
constexpr size_t kKeptLines = 500;
constexpr int kShownLines = 12;
// Lines one wheel notch scrolls.
constexpr int kWheelLines = 3;
constexpr float kPanelHeight = 520, kFontSize = 30;
constexpr Color kPanelColour{0.05f, 0.06f, 0.05f, 0.85f};
constexpr Color kTextColour{0.85f, 0.95f, 0.8f, 1};

// Removes the last UTF-8 character of a line.
void backspace(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;  // stop once a character's first byte is gone
  }
}
}  // namespace

Console::Console(GameSession& session) : session_(session), interpreter_(session) {
  session_.setInputFilter([this](Scene& scene) { takeInput(scene); });
  session_.setBetweenFrames([this] { runPending(); });
}

void Console::takeInput(Scene& scene) {
  InputState& in = scene.input();
  const bool toggle = std::find(in.keysDown.begin(), in.keysDown.end(), kConsoleKey) != in.keysDown.end();
  const bool wasOpen = open_;
  // Typed text keeps its order within a frame: what follows the opening ` belongs to the console,
  // and a closing ` ends its input.
  std::string_view text = in.textTyped;
  if (!wasOpen) {
    const size_t tick = text.find('`');
    open_ = toggle;
    text = open_ && tick != std::string_view::npos ? text.substr(tick + 1) : std::string_view{};
  }
  if (open_) {
    bool closing = false;
    for (char c : text) {
      if (c == '`') {
        closing = true;
        break;
      }
      line_ += c;
    }
    for (int key : in.keysDown) {
      if (key == keys::kBackspace) backspace(line_);
      if (key == keys::kEnter && !line_.empty()) {
        pending_.push_back(line_);
        line_.clear();
      }
      if (key == keys::kEscape) closing = true;
      if (key == keys::kPageUp) scroll(kShownLines - 1);
      if (key == keys::kPageDown) scroll(-(kShownLines - 1));
    }
    if (in.wheel != 0) scroll(static_cast<int>(in.wheel) * kWheelLines);
    if (closing || (wasOpen && toggle)) open_ = false;
  }
  if (open_ || wasOpen || toggle) {
    // What is typed into the console does not steer the boat.
    in.keysDown.clear();
    in.keysHeld.clear();
    in.wheel = 0;
  }
  in.textTyped.clear();
  show(scene);
}

void Console::scroll(int lines) {
  // a scrolled view gives its last row to the note of what lies below
  const int most = std::max(0, static_cast<int>(output_.size()) - (kShownLines - 1));
  scrolled_ = std::clamp(scrolled_ + lines, 0, most);
}

void Console::print(const std::string& text) {
  scrolled_ = 0;  // new output brings the view back to the newest line
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    output_.push_back(text.substr(start, end - start));
    if (output_.size() > kKeptLines) output_.pop_front();
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void Console::runPending() {
  if (pending_.empty()) return;
  std::vector<std::string> lines;
  lines.swap(pending_);
  for (const std::string& l : lines) {
    print("> " + l);
    const CommandResult r = interpreter_.execute(l);
    if (r.status == CommandResult::Status::failed) print("FAIL: " + r.output);
    else if (r.status == CommandResult::Status::error) print("ERROR: " + r.output);
    else if (!r.output.empty()) print(r.output);
    else if (CommandInterpreter::isExpectation(l)) print("ok");
  }
  if (!lines.empty() && session_.started()) show(session_.scene());
}

void Console::show(Scene& scene) {
  GameObject* canvas = scene.ui().canvas();
  if (!canvas) return;
  if (!panel_) {  // a restart rebuilt the scene and its canvas
    WidgetFactory ui(scene, *canvas);
    GameObject& panel = ui.image(*canvas, "console", Vec2(0, 1), Vec2(0.0f), Vec2(0, kPanelHeight), "", kPanelColour);
    auto* w = panel.get<Widget>();
    w->anchorMin = Vec2(0, 1);
    w->anchorMax = Vec2(1, 1);
    w->pivot = Vec2(0, 1);
    GameObject& out = ui.text(panel, "output", Vec2(0, 1), Vec2(30, -20), Vec2(1800, kPanelHeight - 90), "", kFontSize,
                              kTextColour);
    out.get<Widget>()->pivot = Vec2(0, 1);
    out.get<Text>()->align = Text::Align::Left;
    GameObject& input = ui.text(panel, "input", Vec2(0, 0), Vec2(30, 20), Vec2(1800, 50), "", kFontSize, kTextColour);
    input.get<Text>()->align = Text::Align::Left;
    panel_ = &panel;
    outputText_ = &out;
    inputText_ = &input;
  }
  panel_->setActive(open_);
  panel_->transform().setAsLastSibling();
  // the newest lines fill the panel; a scrolled view says how much lies below it
  const int total = static_cast<int>(output_.size());
  const int end = total - scrolled_;
  const int begin = std::max(0, end - (scrolled_ > 0 ? kShownLines - 1 : kShownLines));
  std::string text;
  for (int i = begin; i < end; ++i) text += output_[static_cast<size_t>(i)] + "\n";
  if (scrolled_ > 0) text += "-- " + std::to_string(scrolled_) + " more below (PageDown) --\n";
  outputText_->get<Text>()->text = text;
  inputText_->get<Text>()->text = "> " + line_ + "_";
}

}  // namespace ballast
