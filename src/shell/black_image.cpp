#include "shell/black_image.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
// Alpha at which the overlay counts as dark and as clear.
constexpr float kDark = 0.95f, kClear = 0.05f;
// The dark lasts a little beyond the screen change it covers.
constexpr double kChangeMargin = 0.5;
}  // namespace

void BlackImage::update(float dt) {
  // the overlay's own picture, taken the first time it shows
  if (!image_) image_ = gameObject().get<Image>();
  if (!image_) return;
  Color& c = image_->color;
  const float t = std::clamp(fadeSpeed * dt, 0.0f, 1.0f);
  c.r = c.g = c.b = 0;
  // Touches wait while the screen darkens and holds; once it clears they reach the new screen.
  if (!rect_) rect_ = gameObject().get<Widget>();
  if (rect_) rect_->raycastTarget = !black;
  if (!black) {
    c.a += (1 - c.a) * t;
    if (c.a >= kDark && !premIn) {
      c.a = 1;
      const double now = scene().time().time;
      const double hold = std::max<double>(timeBlack, requestedAt_ + kScreenChangeDelay + kChangeMargin - now);
      scene().scheduler().invoke(*this, "prem", static_cast<float>(hold));
      premIn = true;
    }
    return;
  }
  c.a -= c.a * t;
  if (c.a <= kClear) {
    c.a = 0;
    black = false;
    premIn = false;
    if (GameObject* o = thisGameObj.get()) o->setActive(false);
  }
}

void BlackImage::prem() { black = true; }

void BlackImage::startFade(GameObject* overlay) {
  black = false;
  if (!overlay) return;
  overlay->setActive(true);
  // A fade asked for while the last one clears or holds starts its own hold, so the screen never stays dark.
  if (auto* b = overlay->get<BlackImage>()) {
    b->premIn = false;
    b->requestedAt_ = overlay->scene()->time().time;
    overlay->scene()->scheduler().cancel(*b, "prem");
  }
}

void BlackImage::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, BlackImage, BLACK_IMAGE_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, BlackImage, prem);
}

}  // namespace ballast
