#include "platform/sdl_gl/audio/clip_bank.h"

#include "platform/sdl_gl/audio/clip_generators.h"

namespace ballast {

namespace {

// The clips by the names the scene gives its sound sources.
struct ClipRecipe {
  std::string_view name;
  bool loop;
  synth::Samples (*make)();
};

constexpr ClipRecipe kRecipes[] = {
    {"engine", true, clips::engine},         {"shipEngine", true, clips::shipEngine},
    {"aircraft", true, clips::aircraft},     {"gun", false, clips::gun},
    {"mashGun", true, clips::mashGun},       {"explosion", false, clips::explosion},
    {"hit", false, clips::hit},              {"torpedo", false, clips::torpedo},
    {"diveUp", true, clips::diveUp},         {"diveDown", true, clips::diveDown},
    {"splash", false, clips::splash},        {"harbour", true, clips::harbour},
    {"click", false, clips::click},          {"telegraph", false, clips::telegraph},
    {"alarm", true, clips::alarm},           {"paper", false, clips::paper},
    {"typing", true, clips::typing},         {"ratchet", false, clips::ratchet},
};

// A clip that does not loop ends on silence, or its last sample would click.
constexpr float kEndFade = 0.02f;

}  // namespace

void ClipBank::build() {
  clips_.clear();
  clips_.reserve(std::size(kRecipes));
  for (const ClipRecipe& r : kRecipes) {
    Clip c{r.name, r.make(), r.loop};
    if (!c.loop) synth::fadeOut(c.samples, kEndFade);
    clips_.push_back(std::move(c));
  }
}

const Clip* ClipBank::find(std::string_view name) const {
  for (const Clip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace ballast
