#include "shell/black_image.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
constexpr float kDark = 0.95f, kClear = 0.05f;
}

void BlackImage::update(float dt) {
  auto* img = gameObject().get<Image>();
  if (!img) return;
  // A fade asked for while the last one was clearing darkens afresh and is held and cleared again.
  if (wasClearing_ && !black) premIn = false;
  wasClearing_ = black;
  const float k = std::min(1.0f, fadeSpeed * dt);
  Color& c = img->color;
  c.r = c.g = c.b = 0;
  if (!black) {
    c.a += (1 - c.a) * k;
    if (c.a >= kDark && !premIn) {
      c.a = 1;
      scene().scheduler().invoke(*this, "prem", timeBlack);
      premIn = true;
    }
    return;
  }
  c.a -= c.a * k;
  if (c.a <= kClear) {
    c.a = 0;
    black = false;
    premIn = false;
    wasClearing_ = false;
    gameObject().setActive(false);
  }
}

void BlackImage::prem() { black = true; }

void BlackImage::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, BlackImage, BLACK_IMAGE_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, BlackImage, prem);
}

}  // namespace ballast
