/*
 * Checks the task side of the Scenario: the random choice of a target area for each of two seas,
 * and the letter that is typed out character by character on a panel. The area test draws many
 * times and compares the set of results with the full expected set. The letter tests build a
 * LetterPanel, set the scenario's text, call startText() and then advance game time in steps,
 * watching the shared text, the sound and the close button.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "encounter_fixture.h"
#include "platform/audio_source.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {
namespace {

using testing::EncounterScene;

TEST(ScenarioTask, TheAreaDrawReachesTheSevenAreasOfTheSeaInUseAndNoOther) {
  EncounterScene s;
  Menu::lng = 0;
  const std::vector<std::pair<bool, std::set<std::pair<float, float>>>> seas{
      {true, {{445, 1249}, {2946, 876}, {778, 1914}, {694, 632}, {1129, 2274}, {1726, 2699}, {3770, 569}}},
      {false, {{3818, 2901}, {2901, 2683}, {4467, 3101}, {1010, 1989}, {1865, 1989}, {905, 1304}, {4362, 2509}}},
  };
  for (const auto& [black, areas] : seas) {
    Menu::blackSeaMap = black;
    std::set<std::pair<float, float>> seen;
    std::set<std::string> names;
    for (int i = 0; i < 300; ++i) {
      s.scenario.selectTaskArea();
      seen.insert({Scenario::pointTask.x, Scenario::pointTask.y});
      names.insert(s.scenario.nameTask);
    }
    // Equality of the sets works both ways: an area that is not reached fails, and so does a
    // foreign one. Exact float comparison holds because whole numbers of this size have exact
    // float values.
    EXPECT_EQ(seen, areas) << (black ? "Black Sea" : "Barents Sea");
    EXPECT_EQ(names.size(), 7u);
  }
}

// The letter panel as the scene builds it: a sheet with its typing sound and text.
struct LetterPanel {
  explicit LetterPanel(EncounterScene& s) {
    GameObject& sheet = s.scene.create("panelTask");
    sound = &sheet.add<AudioSource>();
    GameObject& t = s.scene.create("taskText", &sheet);
    text = &t.add<Text>();
    GameObject& close = s.scene.create("butClose", &sheet);
    s.scenario.panelTask = &sheet;
    s.scenario.taskText = &t;
    s.scenario.butClose = &close;
    // Called last, when the panel, the text and the button are already assigned.
    s.scenario.start();
  }
  AudioSource* sound;
  Text* text;
};

TEST(ScenarioTask, ALetterOfNCharactersShowsNPlusOneStatesATenthApartThenTheSoundStopsAndTheButtonComes) {
  EncounterScene s;
  LetterPanel panel(s);
  const double t0 = s.scene.time().time;
  s.scenario.text = "Жук.";  // 4 characters in 7 bytes
  s.scenario.startText();
  EXPECT_TRUE(panel.sound->isPlaying());
  // note each change of the panel and of the sound with the game time it happened at
  std::vector<std::pair<double, std::string>> states{{0, panel.text->text}};
  double soundStopped = -1, buttonShown = -1;
  // Six seconds of frames, well past the button's expected 3.5 s.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    s.run(1.0f / 60);
    const double t = s.scene.time().time - t0;
    if (panel.text->text != states.back().second) states.push_back({t, panel.text->text});
    if (soundStopped < 0 && !panel.sound->isPlaying()) soundStopped = t;
    if (buttonShown < 0 && s.scenario.butClose->activeSelf()) buttonShown = t;
  }
  const std::vector<std::string> expected{"", "Ж", "Жу", "Жук", "Жук."};
  ASSERT_EQ(states.size(), expected.size());
  for (size_t i = 0; i < states.size(); ++i) {
    EXPECT_EQ(states[i].second, expected[i]);
    EXPECT_NEAR(states[i].first, 0.1 * static_cast<double>(i), 1.0 / 60 + 1e-6) << "state " << i;
  }
  // The last character comes at 0.4 s and the sound ends one tenth later; the button follows 3 s
  // after that. Each wait can end up to a frame late, hence one frame of tolerance here and two
  // for the button.
  EXPECT_NEAR(soundStopped, 0.5, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(buttonShown, 3.5, 2.0 / 60 + 1e-6);
}

TEST(ScenarioTask, ASecondLetterDoesNotStopTheFirstAndBothTypeUntilTheirEnds) {
  EncounterScene s;
  LetterPanel panel(s);
  s.scenario.text = "aaaaaaaaaa";
  s.scenario.startText();
  s.run(0.25f);
  s.scenario.text = "bb";
  s.scenario.startText();
  s.run(0.5f);
  // the short one ended; the long one goes on writing its own text
  EXPECT_EQ(panel.text->text.find('b'), std::string::npos);
  // The long letter started 0.75 s ago, so 7 of its 10 characters are out. The scenario's text has
  // been "bb" since 0.25 s, so the first letter must be typing from what it was given at its own
  // start.
  EXPECT_EQ(panel.text->text.size(), 7u);
  s.run(0.5f);
  EXPECT_EQ(panel.text->text, "aaaaaaaaaa");
}

}  // namespace
}  // namespace ballast
