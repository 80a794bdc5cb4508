/*
 * Draws the dock's button faces, flag, gun pictures and crew portraits, and registers each drawing
 * function under a picture name. The guns share one painter fed by a table row, the portraits
 * another fed by two arrays matched by index. Small templates turn such an index into a function
 * that takes only a texture, the form in which the pictures are registered. Coordinates are pixels
 * with y growing upward, and later shapes cover earlier ones, so the order of the calls is part of
 * each picture.
 */
#include <array>
#include <cmath>
#include <vector>

#include "platform/picture_store.h"
#include "scene/pictures.h"

namespace ballast {

namespace {
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kGreen{40, 150, 70, 255};
constexpr Color32 kGreenRim{20, 90, 40, 255};
constexpr Color32 kSteel{45, 50, 55, 255};
constexpr Color32 kBrass{190, 150, 70, 255};
constexpr Color32 kNavyBlue{20, 60, 150, 255};
constexpr Color32 kSkin{225, 185, 150, 255};
constexpr Color32 kTunic{25, 30, 50, 255};
constexpr Color32 kGold{230, 190, 80, 255};
constexpr float kPi = 3.14159265f;

// A green round button face.
void greenFace(Painter& p) {
  const Vec2 c(p.width() * 0.5f, p.height() * 0.5f);
  // The larger disc has to go down first: at a width of 256 its radius is about 123 against the
  // face's 110, which leaves a rim of some 13 pixels.
  p.disc(c, p.width() * 0.48f, kGreenRim);
  p.disc(c, p.width() * 0.43f, kGreen);
}

// The task button before a task: a radio mast sending.
void taskPicture(Texture2D& t) {
  Painter p(t, 256, 256);
  greenFace(p);
  p.line(Vec2(128, 60), Vec2(128, 190), 10, kWhite);
  p.line(Vec2(128, 190), Vec2(92, 60), 7, kWhite);
  p.line(Vec2(128, 190), Vec2(164, 60), 7, kWhite);
  for (int i = 1; i <= 3; ++i) {
    const float r = 22.0f * i;
    for (int side = -1; side <= 1; side += 2)
      for (int k = 0; k < 8; ++k) {
        // Each arc spans 1.2 radians in eight chords of 0.15, centred on angle 0 on the right and
        // on pi on the left, around the mast's top.
        const float a0 = (side > 0 ? -0.6f : kPi - 0.6f) + 1.2f * k / 8, a1 = a0 + 1.2f / 8;
        p.line(Vec2(128 + r * std::cos(a0), 190 + r * std::sin(a0)), Vec2(128 + r * std::cos(a1), 190 + r * std::sin(a1)),
               5, kWhite);
      }
  }
}

// The task button with a task: two crossed gun barrels, to sea.
void departPicture(Texture2D& t) {
  Painter p(t, 256, 256);
  greenFace(p);
  p.line(Vec2(70, 70), Vec2(186, 186), 18, kWhite);
  p.line(Vec2(186, 70), Vec2(70, 186), 18, kWhite);
  p.disc(Vec2(70, 70), 16, kWhite);
  p.disc(Vec2(186, 70), 16, kWhite);
}

// The navy's ensign: white with a blue diagonal cross.
void navyFlag(Texture2D& t) {
  Painter p(t, 300, 200, kWhite);
  p.line(Vec2(0, 0), Vec2(300, 200), 40, kNavyBlue);
  p.line(Vec2(0, 200), Vec2(300, 0), 40, kNavyBlue);
}

// A weapon from the side on its mount: barrel length and bore grow with the calibre; the machine gun has a jacket.
struct GunLook {
  // In pixels; mount is half the width of the mount's foot, and barrel is scaled down a little
  // when the muzzle is placed.
  float barrel, bore, mount;
  bool shield, jacket;
};
// A row's position is the index given to gunPicture, so reordering the rows would swap looks
// between picture names.
constexpr std::array<GunLook, 5> kGunLooks{{{150, 8, 40, false, true},
                                            {150, 12, 55, false, false},
                                            {190, 14, 60, false, false},
                                            {210, 17, 70, true, false},
                                            {240, 20, 80, true, false}}};

void paintGun(Texture2D& t, const GunLook& g) {
  Painter p(t, 320, 320);
  p.disc(Vec2(160, 160), 150, Color32{230, 225, 210, 255});
  const Vec2 trunnion(85, 150);
  p.polygon({Vec2(trunnion.x - g.mount, 60), Vec2(trunnion.x + g.mount, 60), Vec2(trunnion.x + g.mount * 0.4f, trunnion.y),
             Vec2(trunnion.x - g.mount * 0.4f, trunnion.y)},
            kSteel);
  p.rect(Vec2(trunnion.x - g.mount * 1.2f, 50), Vec2(trunnion.x + g.mount * 1.2f, 62), kSteel);
  // The barrel rises slightly to the right. The longest, 240, ends at (289, 186), about 132 from
  // the centre of the backing disc and so inside its radius of 150.
  const Vec2 muzzle = trunnion + Vec2(g.barrel * 0.85f, g.barrel * 0.15f);
  p.line(trunnion - Vec2(30, 6), trunnion, g.bore * 2.2f, kSteel);
  p.line(trunnion, muzzle, g.bore, kSteel);
  if (g.jacket) p.line(trunnion, trunnion + (muzzle - trunnion) * 0.7f, g.bore * 3.2f, kSteel);
  if (g.shield) p.polygon({Vec2(trunnion.x + 20, 90), Vec2(trunnion.x + 30, 210), Vec2(trunnion.x + 38, 210), Vec2(trunnion.x + 30, 90)}, kSteel);
  // Comes last so that the brass pivot stays visible over the breech, barrel and jacket that meet
  // here.
  p.disc(trunnion, g.bore * 1.4f, kBrass);
}

template <size_t I>
void gunPicture(Texture2D& t) {
  paintGun(t, kGunLooks[I]);
}

// A crew post's portrait: a sailor in a cap with shoulder boards, and the emblem of the post on the cap.
enum class Emblem { Anchor, Lightning, Torpedo, Wheel, Gear };
// Runs parallel to the grounds in postPicture: one index picks both the emblem and the background,
// so the two lists must keep the same order.
constexpr std::array<Emblem, 5> kEmblems{Emblem::Anchor, Emblem::Lightning, Emblem::Torpedo, Emblem::Wheel, Emblem::Gear};

// The emblem is centred on c and reaches about s from it; every offset and stroke width scales
// with s, so it keeps its proportions at any size.
void paintEmblem(Painter& p, Emblem e, Vec2 c, float s) {
  switch (e) {
    case Emblem::Anchor:
      p.line(c + Vec2(0, s), c - Vec2(0, s), s * 0.25f, kGold);
      p.line(c - Vec2(s * 0.8f, s * 0.4f), c - Vec2(0, s), s * 0.25f, kGold);
      p.line(c + Vec2(s * 0.8f, -s * 0.4f), c - Vec2(0, s), s * 0.25f, kGold);
      p.line(c + Vec2(-s * 0.5f, s * 0.6f), c + Vec2(s * 0.5f, s * 0.6f), s * 0.22f, kGold);
      break;
    case Emblem::Lightning:
      p.polygon({c + Vec2(0.2f * s, s), c + Vec2(-0.5f * s, -0.1f * s), c + Vec2(0, -0.1f * s), c + Vec2(-0.2f * s, -s),
                 c + Vec2(0.5f * s, 0.15f * s), c + Vec2(0, 0.15f * s)},
                kGold);
      break;
    case Emblem::Torpedo:
      p.line(c - Vec2(s, 0), c + Vec2(s * 0.8f, 0), s * 0.45f, kGold);
      // Subtracting a negative offset moves up, so this is the upright tail bar, from 0.4 s below
      // the centre line to 0.4 s above it.
      p.line(c - Vec2(s, s * 0.4f), c - Vec2(s, -s * 0.4f), s * 0.15f, kGold);
      break;
    case Emblem::Wheel:
      p.ring(c, s * 0.6f, s * 0.8f, kGold);
      for (int k = 0; k < 8; ++k) {
        const float a = kPi * k / 4;
        // Spokes run to s while the rim ends at 0.8 s, so their ends stick out as handles.
        p.line(c, c + Vec2(std::cos(a), std::sin(a)) * s, s * 0.15f, kGold);
      }
      break;
    case Emblem::Gear:
      p.ring(c, s * 0.3f, s * 0.75f, kGold);
      for (int k = 0; k < 8; ++k) {
        const float a = kPi * k / 4;
        // Teeth start at 0.7 s, inside the ring's outer edge of 0.75 s, so no gap shows between
        // tooth and ring.
        p.line(c + Vec2(std::cos(a), std::sin(a)) * s * 0.7f, c + Vec2(std::cos(a), std::sin(a)) * s, s * 0.25f, kGold);
      }
      break;
  }
}

void paintPost(Texture2D& t, Emblem e, Color32 ground) {
  Painter p(t, 256, 256, ground);
  p.polygon({Vec2(30, 0), Vec2(40, 70), Vec2(90, 100), Vec2(166, 100), Vec2(216, 70), Vec2(226, 0)}, kTunic);
  p.rect(Vec2(44, 76), Vec2(96, 90), kGold);
  p.rect(Vec2(160, 76), Vec2(212, 90), kGold);
  p.rect(Vec2(112, 90), Vec2(144, 118), kSkin);
  p.disc(Vec2(128, 145), 42, kSkin);
  p.rect(Vec2(78, 178), Vec2(178, 200), kTunic);
  p.disc(Vec2(128, 205), 30, kTunic);
  p.rect(Vec2(72, 172), Vec2(184, 180), Color32{10, 10, 15, 255});
  // With a half size of 12 around y 193 the emblem spans 181 to 205, just clear of the cap band,
  // whose top is at 180.
  paintEmblem(p, e, Vec2(128, 193), 12);
}

template <size_t I>
void postPicture(Texture2D& t) {
  constexpr std::array<Color32, 5> grounds{Color32{120, 150, 170, 255}, Color32{150, 150, 110, 255},
                                           Color32{150, 115, 105, 255}, Color32{110, 145, 125, 255},
                                           Color32{140, 125, 150, 255}};
  paintPost(t, kEmblems[I], grounds[I]);
}
}  // namespace

void addDockPictures() {
  PictureStore::instance().define("dock_task", taskPicture);
  PictureStore::instance().define("dock_depart", departPicture);
  PictureStore::instance().define("flag_navy", navyFlag);
  PictureStore::instance().define("gun_maxim", gunPicture<0>);
  PictureStore::instance().define("gun_37", gunPicture<1>);
  PictureStore::instance().define("gun_47", gunPicture<2>);
  PictureStore::instance().define("gun_57", gunPicture<3>);
  PictureStore::instance().define("gun_75", gunPicture<4>);
  PictureStore::instance().define("crew_boatswain", postPicture<0>);
  PictureStore::instance().define("crew_electrician", postPicture<1>);
  PictureStore::instance().define("crew_torpedo", postPicture<2>);
  PictureStore::instance().define("crew_helmsman", postPicture<3>);
  PictureStore::instance().define("crew_engineer", postPicture<4>);
}

}  // namespace ballast
