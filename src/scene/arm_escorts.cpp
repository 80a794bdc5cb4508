#include <array>

#include "enemy/escort_hull.h"
#include "enemy/warship_hull.h"
#include "platform/colliders.h"
#include "platform/scene.h"
#include "scene/scene_parts.h"

namespace ballast {

namespace {
// How a warship's mounts are fitted to our hulls: the class's places set down on the main deck, or a layout of
// our own where the class's places lie off the hull.
enum class MountFit { none, onDeck, ownLayout };
// The escort templates, whether each drops its charges from two rails, and how its mounts are fitted.
struct EscortTemplate {
  const char* name;
  bool twoRails;
  MountFit mounts;
};
constexpr std::array<EscortTemplate, 4> kEscorts{{{"tral1Pref", false, MountFit::none},
                                                  {"tral2Pref", false, MountFit::none},
                                                  {"esminets2Pref", true, MountFit::ownLayout},
                                                  {"breslauPref", true, MountFit::onDeck}}};
// The rails end this far behind the hull, so a charge falls clear of it, and this far out to each side (of the beam).
constexpr float kRailsAft = 0.35f, kRailsOut = 0.2f;
// The hull box reaches this far above the main deck.
constexpr float kBoxAboveDeck = 0.3f;
// The destroyer's mounts on our hull (of its length and beam from the middle): one on the forecastle, two
// side by side on the quarterdeck.
constexpr float kBowGunAt = 0.38f, kBowGunRaise = 0.15f, kAftGunsAt = -0.42f, kAftGunsOut = 0.17f;

GameObject& railEnd(Scene& scene, GameObject& ship, const char* name, Vec3 at) {
  GameObject& o = scene.create(name, &ship);
  o.transform().setLocalPosition(at);
  return o;
}
}  // namespace

void armEscortTemplates(Scene& scene, SceneParts&) {
  GameObject* charge = scene.findTemplate("depthChargePref");
  GameObject* mount = scene.findTemplate("gunEnemyPref");
  for (const EscortTemplate& t : kEscorts) {
    GameObject* ship = scene.findTemplate(t.name);
    EscortHull* escort = ship ? ship->get<EscortHull>() : nullptr;
    const BoxCollider* hull = ship ? ship->get<BoxCollider>() : nullptr;
    if (!escort || !hull) continue;
    const float deck = hull->center.y + hull->size.y * 0.5f - kBoxAboveDeck;
    const float stern = -hull->size.z * 0.5f - kRailsAft;
    const float side = t.twoRails ? hull->size.x * kRailsOut : 0;
    escort->prefBomb = charge;
    escort->point1 = &railEnd(scene, *ship, "point1", Vec3(-side, deck, stern));
    if (t.twoRails) escort->point2 = &railEnd(scene, *ship, "point2", Vec3(side, deck, stern));
    auto* warship = dynamic_cast<WarshipHull*>(escort);
    if (!warship) continue;
    warship->prefGun = mount;
    if (t.mounts == MountFit::ownLayout) {
      const float length = hull->size.z, beam = hull->size.x;
      warship->gun1 = Vec3(0, deck + kBowGunRaise, length * kBowGunAt);
      warship->gun2 = Vec3(-beam * kAftGunsOut, deck, length * kAftGunsAt);
      warship->gun3 = Vec3(beam * kAftGunsOut, deck, length * kAftGunsAt);
    } else if (t.mounts == MountFit::onDeck) {
      for (Vec3* place : {&warship->gun1, &warship->gun2, &warship->gun3, &warship->gun4, &warship->gun5,
                          &warship->gun6, &warship->gun7, &warship->gun8})
        place->y = deck;
    }
  }
}

}  // namespace ballast
