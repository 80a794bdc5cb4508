#include "platform/sdl_gl/render/ui_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/sdl_gl/render/color_bytes.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast::render {

namespace {
// How a pressed control darkens, and how a disabled one fades (the usual button look).
constexpr float kPressedShade = 0.78f;
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr Color kTrackColor{0.15f, 0.15f, 0.15f, 0.8f};
constexpr Color kFillColor{0.85f, 0.88f, 0.9f, 0.95f};
constexpr Color kHandleColor{1, 1, 1, 1};
constexpr Color kBoxBorder{0.1f, 0.1f, 0.1f, 1};
constexpr Color kBoxFace{0.95f, 0.95f, 0.95f, 1};
constexpr Color kCheckColor{0.1f, 0.45f, 0.15f, 1};
constexpr Color kDropdownFace{0.92f, 0.92f, 0.92f, 1};
constexpr Color kDropdownText{0.1f, 0.1f, 0.1f, 1};
// The frame-time overlay: its plate, graph bars (fast, slow) and guide line, and its size in pixels.
constexpr Color kOverlayPlate{0, 0, 0, 0.6f};
constexpr Color kOverlayFast{0.3f, 0.9f, 0.4f, 0.9f};
constexpr Color kOverlaySlow{1, 0.35f, 0.25f, 0.9f};
constexpr Color kOverlayGuide{1, 1, 1, 0.5f};
constexpr Color kOverlayText{1, 1, 1, 1};
constexpr int kOverlayTextPixels = 16;
constexpr float kOverlayGraphHeight = 60, kOverlayBarWidth = 3, kOverlayMargin = 8;
// How far a caption keeps from its control's left and right rims, as a share of its height.
constexpr float kCaptionInset = 0.45f;
// How far a text's plate reaches past its letters, as a share of a line's height (twice that at the sides).
constexpr float kPlatePadding = 0.2f;
// An outline's width as a share of the letters' size.
constexpr float kOutlineShare = 0.07f;
// Opaque quads smaller than this many pixels are not worth testing others against.
constexpr float kOccluderArea = 32 * 32;
// How many texels of the picture drawn on one pixel the filtering reaches past, from the smaller copies blended.
constexpr float kFilterReach = 4;
constexpr const char* kCheckMark = "\u2714";
constexpr const char* kDropArrow = "\u25BC";

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool isControl(const GameObject& o) {
  return o.get<Button>() || o.get<Toggle>() || o.get<Slider>() || o.get<Dropdown>();
}

// Controls darken while held and fade while they take no input.
Color stateTint(const GameObject& o, const GameObject* pressed) {
  if (!isControl(o)) return {};
  if (!isInteractable(o)) return kDisabledTint;
  if (&o == pressed) return {kPressedShade, kPressedShade, kPressedShade, 1};
  return {};
}

// Button captions are set in bold: the text of a button or of a button's child.
bool onButton(const GameObject& o) {
  if (o.get<Button>()) return true;
  const Transform* p = o.transform().parent();
  return p && p->gameObject().get<Button>();
}

// A caption of a button or toggle: the text of the control or of its child.
bool onControl(const GameObject& o) {
  if (isControl(o)) return true;
  const Transform* p = o.transform().parent();
  return p && isControl(p->gameObject());
}

int alignOf(Text::Align a) { return a == Text::Align::Left ? -1 : a == Text::Align::Right ? 1 : 0; }

UiTransform compose(const UiTransform& parent, const Quat& q, Vec2 pivot) {
  const Vec3 ax3 = q * Vec3(1, 0, 0), ay3 = q * Vec3(0, 1, 0);
  const Vec2 ax(ax3.x, ax3.y), ay(ay3.x, ay3.y);
  UiTransform t;
  t.axisX = parent.axisX * ax.x + parent.axisY * ax.y;
  t.axisY = parent.axisX * ay.x + parent.axisY * ay.y;
  t.offset = parent.apply(pivot - ax * pivot.x - ay * pivot.y);
  return t;
}
}  // namespace

ScreenBox quadBox(const UiVertex* corners) {
  ScreenBox b{corners[0].position, corners[0].position};
  for (int k = 1; k < 6; ++k) {
    b.lo = glm::min(b.lo, corners[k].position);
    b.hi = glm::max(b.hi, corners[k].position);
  }
  return b;
}

void UiGeometry::build(Scene& scene, GlyphAtlas& atlas, SpriteSource& sprites) {
  scene_ = &scene;
  atlas_ = &atlas;
  sprites_ = &sprites;
  GameObject* canvas = scene.ui().canvas();
  // a glyph atlas that runs full mid-frame wipes glyphs already placed: lay out once more
  for (int attempt = 0; attempt < 2; ++attempt) {
    clear();
    if (!canvas || !canvas->activeInHierarchy()) return;
    scale_ = scene.ui().scale();
    const uint64_t generation = atlas.generation();
    visit(*canvas, UiTransform{});
    if (atlas.generation() == generation) break;
  }
  dropCovered();
}

void UiGeometry::clear() {
  vertices_.clear();
  batches_.clear();
  opaqueBoxes_.clear();
  opaqueQuads_.clear();
}

void UiGeometry::dropCovered() {
  if (opaqueBoxes_.empty()) return;
  kept_.clear();
  keptBatches_.clear();
  bool dropped = false;
  for (const UiBatch& b : batches_)
    for (int v = b.firstVertex; v < b.firstVertex + b.vertexCount; v += 6) {
      const UiVertex* corners = &vertices_[static_cast<size_t>(v)];
      const ScreenBox box = quadBox(corners);
      const size_t q = static_cast<size_t>(v) / 6;
      // the boxes are in drawing order: only those after this quad paint over it
      const auto later = std::upper_bound(opaqueQuads_.begin(), opaqueQuads_.end(), q);
      bool covered = false;
      for (auto k = later; k != opaqueQuads_.end() && !covered; ++k)
        covered = opaqueBoxes_[static_cast<size_t>(k - opaqueQuads_.begin())].holds(box);
      if (covered) {
        dropped = true;
        continue;
      }
      if (keptBatches_.empty() || keptBatches_.back().texture != b.texture)
        keptBatches_.push_back({b.texture, static_cast<int>(kept_.size()), 0});
      kept_.insert(kept_.end(), corners, corners + 6);
      keptBatches_.back().vertexCount += 6;
    }
  if (!dropped) return;
  vertices_.swap(kept_);
  batches_.swap(keptBatches_);
}

void UiGeometry::buildOverlay(const FrameOverlay& overlay, int screenHeight, GlyphAtlas& atlas) {
  atlas_ = &atlas;
  clear();
  const UiTransform none;
  const float width = overlay.ringSize * kOverlayBarWidth;
  const float textHeight = kOverlayTextPixels * 1.6f;
  const float top = static_cast<float>(screenHeight) - kOverlayMargin;
  const Vec2 min(kOverlayMargin, top - textHeight - kOverlayGraphHeight - kOverlayMargin);
  rect(none, min - Vec2(kOverlayMargin * 0.5f), Vec2(min.x + width, top) + Vec2(kOverlayMargin * 0.5f), kOverlayPlate);
  // the graph is scaled so the budget sits at its middle
  const float perMs = kOverlayGraphHeight * 0.5f / std::max(1.0f, overlay.budgetMs);
  for (int i = 0; i < overlay.kept; ++i) {
    const int slot = (overlay.newest - i + overlay.ringSize) % overlay.ringSize;
    const float ms = overlay.frameMs[slot];
    const float x = min.x + width - static_cast<float>(i + 1) * kOverlayBarWidth;
    const float h = std::min(kOverlayGraphHeight, ms * perMs);
    rect(none, {x, min.y}, {x + kOverlayBarWidth - 1, min.y + h},
         ms > overlay.budgetMs * 1.05f ? kOverlaySlow : kOverlayFast);
  }
  const float guide = min.y + kOverlayGraphHeight * 0.5f;
  rect(none, {min.x, guide}, {min.x + width, guide + 1}, kOverlayGuide);
  text(none, overlay.text, Rect{{min.x, top - textHeight}, {width, textHeight}}, kOverlayTextPixels, -1,
       kOverlayText, FontFace::Regular);
}

void UiGeometry::visit(GameObject& o, const UiTransform& parent) {
  if (!o.activeSelf() || o.isDestroyed()) return;
  const CanvasRect cr = scene_->ui().rectOf(o);
  const Rect r{cr.min * scale_, cr.size * scale_};
  UiTransform t = parent;
  if (const Widget* w = o.get<Widget>()) {
    const Quat q = o.transform().localRotation();
    if (q != Quat(1, 0, 0, 0)) t = compose(parent, q, r.min + r.size * w->pivot);
  }
  drawWidget(o, r, t);
  for (Transform* c : o.transform().children()) visit(c->gameObject(), t);
}

void UiGeometry::drawWidget(GameObject& o, const Rect& r, const UiTransform& t) {
  const Color tint = stateTint(o, scene_->ui().pressed());
  if (const Image* img = o.get<Image>(); img && img->visible) {
    const Color c = times(img->color, tint);
    const float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
    const Vec2 max(r.min.x + r.size.x * fill, r.min.y + r.size.y);
    const int key = img->sprite.empty() ? -1 : sprites_->spriteKey(img->sprite);
    if (c.a > 0 && fill > 0) {
      if (key >= 0)
        quad(t, r.min, max, Vec2(0.0f), Vec2(fill, 1), c, key, 0);
      else
        rect(t, r.min, max, c);
    }
  }
  if (o.get<Slider>()) slider(o, r, t);
  if (o.get<Toggle>()) toggle(o, r, t);
  if (o.get<Dropdown>()) {
    dropdown(o, r, t);
    return;  // the list shows its chosen option itself
  }
  if (const Text* tx = o.get<Text>(); tx && !tx->text.empty()) {
    Rect box = r;
    if (o.get<Toggle>()) {  // the label sits right of the tick box
      const float side = std::min(r.size.x, r.size.y);
      box.min.x += side * 1.2f;
      box.size.x = std::max(0.0f, box.size.x - side * 1.2f);
    }
    if (onControl(o)) {  // a caption keeps clear of its control's rim
      const float inset = std::min(box.size.y * kCaptionInset, box.size.x * 0.25f);
      box.min.x += inset;
      box.size.x -= 2 * inset;
    }
    const int px = std::max(1, static_cast<int>(std::lround(tx->fontSize * scale_)));
    text(t, tx->text, box, px, alignOf(tx->align), times(tx->color, tint),
         onButton(o) ? FontFace::Bold : FontFace::Regular, tx->alignTop, times(tx->outline, tint),
         times(tx->plate, tint));
  }
}

void UiGeometry::slider(GameObject& o, const Rect& r, const UiTransform& t) {
  const Slider& s = *o.get<Slider>();
  const float span = s.maxValue - s.minValue;
  const float f = span != 0 ? std::clamp((s.value - s.minValue) / span, 0.0f, 1.0f) : 0.0f;
  const Color tint = stateTint(o, scene_->ui().pressed());
  const float midY = r.min.y + r.size.y * 0.5f;
  const float trackHalf = r.size.y * 0.2f;
  const float x = r.min.x + r.size.x * f;
  if (!o.get<Image>()) {
    rect(t, {r.min.x, midY - trackHalf}, {r.min.x + r.size.x, midY + trackHalf}, times(kTrackColor, tint));
    rect(t, {r.min.x, midY - trackHalf}, {x, midY + trackHalf}, times(kFillColor, tint));
  }
  const float half = r.size.y * 0.5f;
  rect(t, {x - half * 0.6f, r.min.y}, {x + half * 0.6f, r.min.y + r.size.y}, times(kBoxBorder, tint));
  rect(t, {x - half * 0.45f, r.min.y + half * 0.15f}, {x + half * 0.45f, r.min.y + r.size.y - half * 0.15f},
       times(kHandleColor, tint));
}

void UiGeometry::toggle(GameObject& o, const Rect& r, const UiTransform& t) {
  const Toggle& tg = *o.get<Toggle>();
  const Color tint = stateTint(o, scene_->ui().pressed());
  const float side = std::min(r.size.x, r.size.y);
  const Vec2 min(r.min.x, r.min.y + (r.size.y - side) * 0.5f);
  const float border = std::max(1.0f, side * 0.08f);
  rect(t, min, min + Vec2(side), times(kBoxBorder, tint));
  rect(t, min + Vec2(border), min + Vec2(side - border), times(kBoxFace, tint));
  if (tg.isOn) {
    const int px = std::max(1, static_cast<int>(side * 0.8f));
    text(t, kCheckMark, Rect{min, Vec2(side)}, px, 0, times(kCheckColor, tint), FontFace::Bold);
  }
}

void UiGeometry::dropdown(GameObject& o, const Rect& r, const UiTransform& t) {
  const Dropdown& d = *o.get<Dropdown>();
  const Color tint = stateTint(o, scene_->ui().pressed());
  if (!o.get<Image>()) rect(t, r.min, r.min + r.size, times(kDropdownFace, tint));
  const float pad = r.size.y * 0.3f;
  const int px = std::max(1, static_cast<int>(r.size.y * 0.5f));
  const Rect inner{{r.min.x + pad, r.min.y}, {std::max(0.0f, r.size.x - pad * 2), r.size.y}};
  if (d.value >= 0 && d.value < static_cast<int>(d.options.size()))
    text(t, d.options[static_cast<size_t>(d.value)], inner, px, -1, times(kDropdownText, tint), FontFace::Regular);
  text(t, kDropArrow, inner, std::max(1, px * 3 / 4), 1, times(kDropdownText, tint), FontFace::Regular);
}

void UiGeometry::text(const UiTransform& t, std::string_view s, const Rect& r, int pixelSize, int align,
                      const Color& c, FontFace face, bool top, const Color& outline, const Color& plate) {
  // sizes past the rasterised limit are the largest glyphs magnified
  const int limit = std::min(pixelSize, kMaxGlyphPixels);
  const float magnify = static_cast<float>(pixelSize) / static_cast<float>(limit);
  const int raster = fitText(s, face, limit, r.size / magnify, *atlas_, layout_);
  if (plate.a > 0) {  // the plate hugs the text block, a little larger all round
    float widest = 0;
    for (const TextLine& line : layout_.lines) widest = std::max(widest, line.width * magnify);
    const float h = layout_.height() * magnify, pad = layout_.metrics.lineHeight * magnify * kPlatePadding;
    const float left = align < 0 ? r.min.x : align > 0 ? r.min.x + r.size.x - widest : r.min.x + (r.size.x - widest) * 0.5f;
    const float bottom = top ? r.min.y + r.size.y - h : r.min.y + (r.size.y - h) * 0.5f;
    rect(t, {left - pad * 2, bottom - pad}, {left + widest + pad * 2, bottom + h + pad}, plate);
  }
  if (outline.a > 0) {  // the rim goes under every letter before any letter is drawn
    const float w = std::max(1.0f, std::round(static_cast<float>(raster) * magnify * kOutlineShare));
    for (const Vec2 d : {Vec2(-1, -1), Vec2(0, -1), Vec2(1, -1), Vec2(-1, 0), Vec2(1, 0), Vec2(-1, 1), Vec2(0, 1),
                         Vec2(1, 1)})
      letters(t, s, r, raster, magnify, align, outline, face, top, d * w);
  }
  letters(t, s, r, raster, magnify, align, c, face, top, Vec2(0.0f));
}

void UiGeometry::letters(const UiTransform& t, std::string_view s, const Rect& r, int raster, float magnify,
                         int align, const Color& c, FontFace face, bool top, Vec2 offset) {
  const FontMetrics& m = layout_.metrics;
  const float first = top ? r.min.y + r.size.y : r.min.y + r.size.y * 0.5f + layout_.height() * magnify * 0.5f;
  float baseline = std::round(first - m.ascender * magnify) + offset.y;
  for (const TextLine& line : layout_.lines) {
    const float w = line.width * magnify;
    float pen = align < 0 ? r.min.x : align > 0 ? r.min.x + r.size.x - w : r.min.x + (r.size.x - w) * 0.5f;
    pen = std::round(pen) + offset.x;
    for (size_t i = line.begin; i < line.end;) {
      const char32_t cp = nextCodepoint(s, i);
      const Glyph& g = atlas_->glyph(face, raster, cp);
      if (g.width > 0) {
        const Vec2 min(pen + g.left * magnify, baseline + (g.top - g.height) * magnify);
        const Vec2 max = min + Vec2(g.width, g.height) * magnify;
        quad(t, min, max, {g.u0, g.v0}, {g.u1, g.v1}, c, kGlyphTexture, 1);
      }
      pen += g.advance * magnify;
    }
    baseline -= std::round(m.lineHeight * magnify);
  }
}

void UiGeometry::quad(const UiTransform& t, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& c, int texture,
                      float alphaOnly) {
  if (batches_.empty() || batches_.back().texture != texture)
    batches_.push_back({texture, static_cast<int>(vertices_.size()), 0});
  UiVertex v;
  v.rgba[0] = unitToByte(c.r);
  v.rgba[1] = unitToByte(c.g);
  v.rgba[2] = unitToByte(c.b);
  v.rgba[3] = unitToByte(c.a);
  v.alphaOnly = alphaOnly;
  const std::array<Vec2, 6> corners = quadCorners(min, max), uvs = quadCorners(uvMin, uvMax);
  for (int i = 0; i < 6; ++i) {
    v.position = t.apply(corners[i]);
    v.uv = uvs[i];
    vertices_.push_back(v);
  }
  batches_.back().vertexCount += 6;
  // a plain rectangle, or the opaque part of a picture, at full strength and upright hides all it covers
  const bool upright = t.axisX.y == 0 && t.axisY.x == 0;
  if (v.rgba[3] < 255 || !upright) return;
  Vec2 lo = min, hi = max;
  if (texture == kGlyphTexture ? uvMin != uvMax : !sprites_ || !opaquePart(t, texture, uvMin, uvMax, lo, hi)) return;
  const Vec2 a = t.apply(lo), b = t.apply(hi);
  const ScreenBox box{glm::min(a, b), glm::max(a, b)};
  const Vec2 size = box.hi - box.lo;
  if (size.x * size.y >= kOccluderArea) {
    opaqueBoxes_.push_back(box);
    opaqueQuads_.push_back(vertices_.size() / 6 - 1);
  }
}

bool UiGeometry::opaquePart(const UiTransform& t, int texture, Vec2 uvMin, Vec2 uvMax, Vec2& lo, Vec2& hi) const {
  const OpaqueCore core = sprites_->opaqueCore(texture);
  if (core.empty()) return false;
  const Vec2 screenSize = (hi - lo) * Vec2(glm::length(t.axisX), glm::length(t.axisY));
  for (int i = 0; i < 2; ++i) {
    const float span = uvMax[i] - uvMin[i];
    if (span == 0 || screenSize[i] <= 0) return false;
    // filtering, and the smaller copies a picture shrunk on screen is drawn from, let the see-through pixels
    // outside the core bleed this far into it; at the picture's own edges nothing lies beyond
    const float texelsPerPixel = std::abs(span) * core.texels[i] / screenSize[i];
    const float bleed = (kFilterReach * std::max(texelsPerPixel, 1.0f) + 1.0f) / core.texels[i];
    const float from = core.lo[i] > 0 ? core.lo[i] + bleed : 0.0f;
    const float to = core.hi[i] < 1 ? core.hi[i] - bleed : 1.0f;
    const float u0 = std::max(std::min(uvMin[i], uvMax[i]), from), u1 = std::min(std::max(uvMin[i], uvMax[i]), to);
    if (u0 >= u1) return false;
    const float p0 = lo[i] + (u0 - uvMin[i]) / span * (hi[i] - lo[i]);
    const float p1 = lo[i] + (u1 - uvMin[i]) / span * (hi[i] - lo[i]);
    lo[i] = std::min(p0, p1);
    hi[i] = std::max(p0, p1);
  }
  return true;
}

}  // namespace ballast::render
