#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "dock/office.h"
#include "game_scene.h"
#include "platform/mesh.h"
#include "shell/menu.h"

namespace ballast {
namespace {

constexpr std::array<const char*, 5> kBoats{"sudakPref", "minogaPref", "kasatkaPref", "karasPref", "agPref"};

size_t trianglesUnder(const GameObject& o) {
  size_t n = 0;
  if (const auto* r = o.get<MeshRenderer>(); r && r->mesh) n += r->mesh->indices.size() / 3;
  for (const Transform* c : o.transform().children()) n += trianglesUnder(c->gameObject());
  return n;
}

// The highest point of a mesh straight above or below (x, z), in the mesh's own frame.
std::optional<float> topAt(const Mesh& m, float x, float z) {
  std::optional<float> top;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
    if (std::abs(d) < 1e-9f) continue;
    const float wa = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
    const float wb = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
    const float wc = 1 - wa - wb;
    if (wa < 0 || wb < 0 || wc < 0) continue;
    const float y = wa * a.y + wb * b.y + wc * c.y;
    if (!top || y > *top) top = y;
  }
  return top;
}

// Boats are drawn many at once on a software renderer: each stays within a modest budget, and no corner of its
// skin carries a broken normal (it would draw black).
TEST(BoatModels, EachClassStaysWithinItsTriangleBudgetWithSoundNormals) {
  testing::GameScene game(1280, 720);
  for (const char* name : kBoats) {
    SCOPED_TRACE(name);
    const GameObject* boat = game.scene.findTemplate(name);
    ASSERT_TRUE(boat);
    const size_t triangles = trianglesUnder(*boat);
    EXPECT_GT(triangles, 500u);
    EXPECT_LT(triangles, 4000u);
    const Mesh& body = *boat->get<MeshRenderer>()->mesh;
    for (const Vec3& n : body.normals) ASSERT_NEAR(glm::length(n), 1, 1e-3f);
  }
}

// The dock fits the guns on the casing's deck: for every class, the deck gun and the machine gun stand on it,
// neither floating above it nor sunk into it where the deck rises to the bow or falls to the stern.
TEST(BoatModels, FittedGunsStandOnTheCasingOfEveryClass) {
  testing::GameScene game(1280, 720);
  Office& office = *game.scene.find("scrObj")->get<Office>();
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(kBoats[static_cast<size_t>(n - 1)]);
    Menu::numBoat = n;
    std::string* codes[] = {&Menu::weapon1, &Menu::weapon2, &Menu::weapon3, &Menu::weapon4, &Menu::weapon5};
    *codes[n - 1] = "1110";  // the 37 mm gun, which every class carries, and the machine gun
    GameObject& boat = game.scene.instantiate(*game.scene.findTemplate(kBoats[static_cast<size_t>(n - 1)]),
                                              Vec3(0, 470, 0), Quat(1, 0, 0, 0));
    office.submarine = &boat;
    office.buttonSetGun();
    const Mesh& body = *boat.get<MeshRenderer>()->mesh;
    for (const char* gun : {"playerGun", "playerPul"}) {
      const Transform* fitted = boat.transform().find(gun);
      ASSERT_TRUE(fitted) << gun;
      const Vec3 at = fitted->localPosition();
      const std::optional<float> deck = topAt(body, at.x, at.z);
      ASSERT_TRUE(deck) << gun << " stands off the boat";
      EXPECT_GE(at.y, *deck - 0.002f) << gun << " is sunk into the deck";
      EXPECT_LE(at.y, *deck + 0.015f) << gun << " floats above the deck";
    }
    game.scene.destroy(boat);
  }
}

}  // namespace
}  // namespace ballast
