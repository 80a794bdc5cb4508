/*
 * Runs the Scenario inside an EncounterScene and checks what it adds to the scene: convoys of
 * ships set out on a formation's markers, single ships drawn by weight, and aircraft. Since the
 * Scenario draws at random, the tests either repeat a draw until each case has come up, or count
 * many draws and compare the shares. Expected places are worked out here by separate trigonometry
 * and compared with the transforms of the copies under the scene root. Copies pile up between
 * draws, so the loops clear them before drawing again. The last tests take templates away and
 * check how they are wired.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "encounter_fixture.h"
#include "maps/map.h"
#include "scene/scene_parts.h"

namespace ballast {
namespace {

using testing::EncounterScene;

constexpr float kMapUnit = 19.230768f;

// One expected ship: the copy's name and the marker it stands on.
struct Expected {
  std::string name;
  // Markers may leave gaps: composition 4 uses 1, 2 and 4. The place in the list matters as well,
  // because ships are compared by index, so composition 8 has to name marker 5 before marker 4.
  int marker;
};

// The compositions as the convoy tables give them; 1, 9, 10 and 11 are a single ship at marker 1.
const std::map<int, std::vector<Expected>> kCompositions{
    {2, {{"suh2Pref(Clone)", 1}, {"suh1Pref(Clone)", 2}}},
    {3, {{"suh1Pref(Clone)", 1}, {"suh2Pref(Clone)", 2}, {"ugolshikPref(Clone)", 3}}},
    {4, {{"suh2Pref(Clone)", 1}, {"suh1Pref(Clone)", 2}, {"ugolshikPref(Clone)", 4}}},
    {5, {{"suh1Pref(Clone)", 1}, {"suh1Pref(Clone)", 2}, {"tral1Pref(Clone)", 3}, {"tral2Pref(Clone)", 4}}},
    {6,
     {{"ugolshikPref(Clone)", 1},
      {"suh2Pref(Clone)", 2},
      {"suh2Pref(Clone)", 3},
      {"ugolshikPref(Clone)", 4},
      {"tral1Pref(Clone)", 5}}},
    {7,
     {{"ugolshikPref(Clone)", 1},
      {"suh2Pref(Clone)", 2},
      {"suh1Pref(Clone)", 3},
      {"suh2Pref(Clone)", 4},
      {"tral2Pref(Clone)", 6}}},
    {8,
     {{"suh1Pref(Clone)", 1},
      {"suh2Pref(Clone)", 2},
      {"suh2Pref(Clone)", 3},
      {"tral2Pref(Clone)", 5},
      {"ugolshikPref(Clone)", 4},
      {"tral1Pref(Clone)", 6}}},
};

// Where a marker stands in the world for a formation at `at` turned clockwise by `heading` degrees.
Vec3 markerWorld(Vec3 at, float heading, int marker) {
  const Vec3 l = EncounterScene::markerAt(marker);
  const float h = heading * 3.14159265f / 180;
  // A turn about y that takes +z towards +x. With heading 90, a marker at local (0, 0, 1) gives x
  // = sin 90 = 1 and z = cos 90 = 0, so it lands one unit along +x from `at`. Height is untouched
  // by the turn.
  return at + Vec3(l.x * std::cos(h) + l.z * std::sin(h), l.y, -l.x * std::sin(h) + l.z * std::cos(h));
}

// The heading read back in 0..360 as the signed whole degree it was made from.
float signedHeading(float yaw) { return yaw >= 180 ? yaw - 360 : yaw; }

// The ships of one convoy: name, place and heading of each top-level copy but the formation.
struct Ship {
  std::string name;
  Vec3 at;
  Vec3 euler;
};
std::vector<Ship> shipsOf(EncounterScene& s) {
  std::vector<Ship> out;
  // Direct children of the root are enough: the markers hang below the formation and so don't get
  // counted as ships.
  for (const Transform* t : s.scene.root().transform().children()) {
    const GameObject& o = t->gameObject();
    // The name filter drops templates and helpers, which lack the suffix. The formation has the
    // suffix too and has to be excluded by its full name.
    if (o.isDestroyed() || o.name().find("(Clone)") == std::string::npos || o.name() == "ConvoiPref(Clone)")
      continue;
    out.push_back({o.name(), t->position(), t->eulerAngles()});
  }
  return out;
}

TEST(ScenarioEncounters, EveryCompositionStandsOnItsMarkersAtTheWaterWithTheFormationsHeading) {
  EncounterScene s;
  // 30 map units from the origin at 0.5 radians, about (506.3, 470, 276.6). The test sets neither
  // number on the scenario; they have to match the state EncounterScene starts with.
  const Vec3 at(30 * kMapUnit * std::cos(0.5f), 470, 30 * kMapUnit * std::sin(0.5f));
  std::set<int> seen;
  std::map<int, int> drawn;
  // Stops as soon as all 11 numbers have been seen; the cap of 300 keeps a number that is never
  // drawn from looping forever, and the final check on `seen` then reports it.
  for (int round = 0; round < 300 && seen.size() < 11; ++round) {
    s.scenario.createConvoi();
    // Valid after the call above, which draws the number anew.
    const int num = s.scenario.convoiNum;
    ASSERT_GE(num, 1);
    ASSERT_LE(num, 11);
    seen.insert(num);
    ++drawn[num];
    GameObject* formation = s.scene.find("ConvoiPref(Clone)");
    ASSERT_NE(formation, nullptr);
    // The drawn heading is not exposed, so it is recovered from the formation by rounding. The
    // tolerance check below proves that it was a whole degree, and the rounded value then serves
    // as the exact heading for the marker places.
    const float readBack = signedHeading(formation->transform().eulerAngles().y);
    const float heading = std::round(readBack);
    EXPECT_NEAR(readBack, heading, 1e-3);
    EXPECT_GE(heading, -180);
    EXPECT_LE(heading, 179);
    EXPECT_NEAR(formation->transform().position().x, at.x, 1e-3);
    EXPECT_NEAR(formation->transform().position().z, at.z, 1e-3);
    EXPECT_GE(Scenario::speedConvoi, 0.25f);
    EXPECT_LE(Scenario::speedConvoi, 0.65f);

    std::vector<Expected> expected;
    // Numbers without a table entry are the single ships. Their expected name comes from the
    // template the scenario itself just picked, so this test checks where they stand; how often
    // each kind is picked is tested separately.
    if (auto it = kCompositions.find(num); it != kCompositions.end())
      expected = it->second;
    else
      expected = {{s.scenario.curSheep->name() + "(Clone)", 1}};
    const std::vector<Ship> ships = shipsOf(s);
    // Has to stop the test on a mismatch, because the loop below indexes `expected` by the ships'
    // count.
    ASSERT_EQ(ships.size(), expected.size()) << "composition " << num;
    for (size_t i = 0; i < ships.size(); ++i) {
      SCOPED_TRACE("composition " + std::to_string(num) + ", ship " + std::to_string(i));
      EXPECT_EQ(ships[i].name, expected[i].name);
      const Vec3 m = markerWorld(at, heading, expected[i].marker);
      EXPECT_NEAR(ships[i].at.x, m.x, 1e-3);
      EXPECT_NEAR(ships[i].at.y, 470, 1e-4);
      EXPECT_NEAR(ships[i].at.z, m.z, 1e-3);
      EXPECT_NEAR(signedHeading(ships[i].euler.y), heading, 1e-3);
      EXPECT_NEAR(ships[i].euler.x, 0, 1e-3);
      EXPECT_NEAR(ships[i].euler.z, 0, 1e-3);
    }
    // the formation goes after 5 s; the ships stay
    s.run(5.1f);
    EXPECT_EQ(s.scene.find("ConvoiPref(Clone)"), nullptr);
    EXPECT_EQ(shipsOf(s).size(), expected.size());
    // Without this the next round would count these ships along with its own.
    s.clearCopies();
  }
  EXPECT_EQ(seen.size(), 11u);
}

TEST(ScenarioEncounters, AConvoyMadeWhileAnOlderFormationWaitsUsesItsOwnMarkers) {
  EncounterScene s;
  s.scenario.createConvoi();
  // Kept for comparing addresses, to show that the second call replaced the marker reference.
  const GameObject* first = s.scenario.point1.get();
  Map::angleConvoi = 2.5f;
  // No game time has run since the first call, so the first formation is still in the scene when
  // the second is made.
  s.scenario.createConvoi();
  ASSERT_NE(s.scenario.point1.get(), nullptr);
  EXPECT_NE(s.scenario.point1.get(), first);
  const Vec3 at(30 * kMapUnit * std::cos(2.5f), 470, 30 * kMapUnit * std::sin(2.5f));
  // Reached through the marker, not by name: two formations with the same name exist now, and a
  // search could return the older one.
  const Transform* formation = s.scenario.point1->transform().parent();
  EXPECT_NEAR(formation->position().x, at.x, 1e-3);
  EXPECT_NEAR(formation->position().z, at.z, 1e-3);
}

TEST(ScenarioEncounters, SingleShipsAreLinersAndCruisersAQuarterEachAndTheOthersAnEighth) {
  EncounterScene s;
  std::map<std::string, int> count;
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) {
    // Picks a template into curSheep, so the names counted here have no "(Clone)" suffix.
    s.scenario.sheep();
    ++count[s.scenario.curSheep->name()];
  }
  const std::map<std::string, double> share{{"lay2Pref", 0.25},      {"breslauPref", 0.25}, {"lay1Pref", 0.125},
                                            {"ugolshikPref", 0.125}, {"tral1Pref", 0.125},  {"esminets2Pref", 0.125}};
  // Must come before the loop below, whose count[name] inserts missing names with 0 and would hide
  // a kind that was not drawn. An unexpected seventh kind fails here as well.
  EXPECT_EQ(count.size(), share.size());
  // For a share of 0.25 over 8000 draws the standard deviation is about 0.005, so 0.02 leaves four
  // of them as room for chance.
  for (const auto& [name, p] : share) EXPECT_NEAR(count[name] / double(kDraws), p, 0.02) << name;
}

TEST(ScenarioEncounters, AircraftComeInThirtyAboveTheWaterAtTheirDistanceFromTheOrigin) {
  EncounterScene s;
  std::map<std::string, int> count;
  for (int i = 0; i < 400; ++i) {
    s.scenario.createAir();
    const float a = s.scenario.angleCreate;
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 6.28f);
    // Relies on the newest copy being the last child of the root; it is destroyed at the end of
    // each round.
    const Transform& t = s.scene.root().transform().children().back()->gameObject().transform();
    ++count[t.gameObject().name()];
    // The 110 is in world units, without the kMapUnit factor that convoys use. The height of 500
    // is the convoys' 470 plus 30.
    EXPECT_NEAR(t.position().x, 110 * std::cos(a), 1e-3);
    EXPECT_NEAR(t.position().y, 500, 1e-4);
    EXPECT_NEAR(t.position().z, 110 * std::sin(a), 1e-3);
    const float heading = signedHeading(t.eulerAngles().y);
    EXPECT_NEAR(heading, std::round(heading), 1e-3);
    s.scene.destroy(t.gameObject());
  }
  // a draw of 5..9 of 0..9 is the bomber: even odds
  EXPECT_NEAR(count["gothaPref(Clone)"] / 400.0, 0.5, 0.08);
  EXPECT_EQ(count["gothaPref(Clone)"] + count["rafPref(Clone)"], 400);
}

TEST(ScenarioEncounters, AMissingTemplateIsSkippedWithOneLogLine) {
  EncounterScene s;
  s.scenario.tral1Sheep = nullptr;
  // draw until the composition with one minesweeper of that kind and three other ships comes up
  for (int round = 0; round < 300; ++round) {
    ::testing::internal::CaptureStderr();
    s.scenario.createConvoi();
    // Fetched before the `continue` because GoogleTest allows one stderr capture at a time;
    // leaving it open would break the next round.
    const std::string log = ::testing::internal::GetCapturedStderr();
    if (s.scenario.convoiNum != 5) {
      s.clearCopies();
      continue;
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("tral1Sheep"), std::string::npos) << log;
    const std::vector<Ship> ships = shipsOf(s);
    ASSERT_EQ(ships.size(), 3u);
    // Composition 5 is suh1, suh1, tral1, tral2. With the third left out, tral2 moves up to index
    // 2.
    EXPECT_EQ(ships[2].name, "tral2Pref(Clone)");
    return;
  }
  FAIL() << "composition 5 never drawn";
}

TEST(ScenarioEncounters, WithoutTheFormationNothingIsMadeAndOneLineSaysSo) {
  EncounterScene s;
  s.scenario.prefConvoi = nullptr;
  s.scenario.airRaf = nullptr;
  ::testing::internal::CaptureStderr();
  s.scenario.createConvoi();
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("prefConvoi"), std::string::npos);
  EXPECT_TRUE(s.copies().empty());
  // an aircraft without its template: the other kind still comes
  ::testing::internal::CaptureStderr();
  // At even odds, the chance that 20 draws miss one of the two kinds is about one in a million for
  // each, so both the log line and a bomber can be expected.
  for (int i = 0; i < 20; ++i) s.scenario.createAir();
  log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("airRaf"), std::string::npos);
  for (const std::string& name : s.copies()) EXPECT_EQ(name, "gothaPref(Clone)");
  EXPECT_FALSE(s.copies().empty());
}

TEST(ScenarioEncounters, SceneAssemblyHandsOverTheTemplatesItFindsByNameAndLeavesTheRestAlone) {
  Scene scene;
  Scenario& scenario = scene.create("scrObj").add<Scenario>();
  GameObject& cargo = scene.createTemplate("suh1Pref");
  GameObject& formation = scene.createTemplate("ConvoiPref");
  GameObject elsewhere("lay1Pref");
  // This object lives outside the scene, so a search by name there can't find it. Wiring has to
  // keep the reference instead of overwriting it with null.
  scenario.medicSheep = &elsewhere;  // wired by the template's own builder
  SceneParts parts;
  parts.scenario = &scenario;
  wireEncounterTemplates(scene, parts);
  EXPECT_EQ(scenario.suh1Sheep.get(), &cargo);
  EXPECT_EQ(scenario.prefConvoi.get(), &formation);
  EXPECT_EQ(scenario.medicSheep.get(), &elsewhere);
  // Neither present in the scene nor set beforehand, so these stay null.
  EXPECT_EQ(scenario.suh2Sheep.get(), nullptr);
  EXPECT_EQ(scenario.esmin2.get(), nullptr);
}

}  // namespace
}  // namespace ballast
