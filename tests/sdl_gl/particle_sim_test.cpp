/*
 * Drives the particle simulator with effects built by hand and checks how many particles live,
 * where their quads lie and how opaque they are. The fixture's draw list plays the part of the
 * gathered scene: update takes it each frame, and buildQuads turns the live particles into four
 * vertices each for a given view. Tests change the newest list entry to move an effect, or clear
 * the list to take the effect away.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sdl_gl/render/particle_sim.h"

namespace ballast::render {
namespace {

class Particles : public ::testing::Test {
 protected:
  // The list entry points at the component and places it at the origin; draws.back() is then the
  // effect just made.
  ParticleSystem& effect(ParticleKind kind) {
    GameObject& o = scene.create("fx");
    auto& ps = o.add<ParticleSystem>();
    ps.kind = kind;
    draws.push_back({&ps, glm::mat4(1.0f)});
    return ps;
  }
  // Plays on for seconds of game time in 1/30 s frames.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) {
      scene.frame(1.0f / 30);
      sim.update(draws, 1.0f / 30);
    }
  }
  Scene scene;
  ParticleSimulator sim;
  std::vector<ParticleDraw> draws;
};

TEST_F(Particles, EmitAtTheirRateUpToTheirLimitAndNeverDrawFromTheGamesRandomSources) {
  ParticleSystem& smoke = effect(ParticleKind::Smoke);
  smoke.emissionRate = 30;
  smoke.lifetime = 10;
  smoke.maxParticles = 100;
  scene.random().seed(5);
  scene.cosmetic().seed(5);
  run(1);
  // Thirty a second for one second, and none dies since they live about ten seconds; by six
  // seconds 180 would have been made, so the limit of 100 shows.
  EXPECT_NEAR(sim.liveCount(&smoke), 30, 2);
  run(5);
  EXPECT_EQ(sim.liveCount(&smoke), 100);
  RandomSource untouched(5);
  // The seeded sources must still give the first number of a fresh source with seed 5; a single
  // draw by the simulator would shift the sequence.
  EXPECT_EQ(scene.random().range(0, 1000000), untouched.range(0, 1000000));
  untouched.seed(5);
  EXPECT_EQ(scene.cosmetic().range(0, 1000000), untouched.range(0, 1000000));
}

TEST_F(Particles, AnEffectThatDoesNotLoopDiesOutAfterItsDurationAndLifetime) {
  ParticleSystem& splash = effect(ParticleKind::Splash);
  splash.looping = false;
  splash.duration = 0.5f;
  splash.lifetime = 1;
  run(0.4f);
  EXPECT_GT(sim.liveCount(&splash), 0);
  // Two seconds have passed by then, while the last particle is made at 0.5 and gone by 1.7.
  run(1.6f);  // past the duration plus the longest life (1.2 × lifetime)
  EXPECT_EQ(sim.liveCount(&splash), 0);
  EXPECT_FALSE(splash.isAlive());
}

TEST_F(Particles, EffectsGoneFromTheSceneAreForgottenAndQuadsFaceTheEye) {
  ParticleSystem& snow = effect(ParticleKind::Snow);
  draws.back().model = glm::translate(glm::mat4(1.0f), Vec3(0, 0, 40));  // well ahead: no flake near the eye
  run(0.5f);
  std::vector<BillboardVertex> quads;
  sim.buildQuads(defaultFrameView(640, 480), quads);
  ASSERT_EQ(quads.size(), static_cast<size_t>(sim.liveCount(&snow)) * 4);
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads[0].position.z, quads[2].position.z);  // looking north: the quad lies across z
  draws.clear();
  sim.update(draws, 1.0f / 30);
  EXPECT_EQ(sim.liveCount(&snow), 0);
}

TEST_F(Particles, SnowNearTheEyeFadesBeforeItCoversMuchOfTheScreenThroughAWideOrANarrowField) {
  ParticleSystem& snow = effect(ParticleKind::Snow);
  snow.emissionRate = 400;
  snow.maxParticles = 2000;
  snow.startSize = 0.12f;
  run(1);
  GameObject& eye = scene.create("eye");
  auto& camera = eye.add<Camera>();
  // The same snow covers more of the screen through a narrower field: a flake 0.12 high fills 5.5%
  // of a vertical field of 60 degrees at about 1.9 units, but of one of 6 degrees at about 21.
  for (const float field : {60.0f, 40.0f, 6.0f}) {  // the all-around view, the periscope, the periscope at x4
    SCOPED_TRACE(field);
    camera.fieldOfView = field;
    const FrameView view = makeFrameView(camera, 640, 480);
    std::vector<BillboardVertex> quads;
    sim.buildQuads(view, quads);
    int shown = 0;
    for (size_t i = 0; i < quads.size(); i += 4) {
      const glm::vec4 lo = view.viewProjection * glm::vec4(quads[i].position, 1);
      const glm::vec4 hi = view.viewProjection * glm::vec4(quads[i + 2].position, 1);
      // Vertices i and i + 2 are opposite corners; the screen is 2 high in these coordinates,
      // hence the half.
      const float share = std::abs(hi.y / hi.w - lo.y / lo.w) * 0.5f;  // of the screen's height
      // Quads behind the eye or fully faded cannot cover the view.
      if (lo.w <= 0 || quads[i].rgba[3] == 0) continue;
      ++shown;
      EXPECT_LT(share, 0.055f) << "a flake drawn as a blur over the view";
    }
    if (field > 6) {
      EXPECT_GT(shown, 20) << "the farther snow still falls";
    }
  }
}

TEST_F(Particles, MotesHangAroundTheirEmitterAndFadeInAndOut) {
  ParticleSystem& motes = effect(ParticleKind::Motes);
  motes.lifetime = 6;
  motes.emissionRate = 20;
  motes.maxParticles = 200;
  motes.startSpeed = 0.05f;
  motes.startSize = 0.05f;
  const Vec3 at(0, 0, 10);  // ahead of the eye, all of them in view
  draws.back().model = glm::translate(glm::mat4(1.0f), at);
  run(0.2f);
  std::vector<BillboardVertex> born;
  sim.buildQuads(defaultFrameView(640, 480), born);
  ASSERT_FALSE(born.empty());
  // At most 0.2 s into a life of about 6 s.
  for (const BillboardVertex& v : born) EXPECT_LT(v.rgba[3], 64) << "a mote just made comes out of the water slowly";
  run(12);  // two lifetimes: old motes gone, new ones all about
  std::vector<BillboardVertex> quads;
  sim.buildQuads(defaultFrameView(640, 480), quads);
  // Four vertices a quad, so more than 50 motes; 20 a second living about 6 s make roughly 120,
  // below the limit of 200.
  ASSERT_GT(quads.size(), 4u * 50);
  int bright = 0;
  for (size_t i = 0; i < quads.size(); i += 4) {
    const Vec3 centre = (quads[i].position + quads[i + 2].position) * 0.5f - at;
    // within the box they are made in, plus the little they drift in a lifetime
    EXPECT_LT(std::max(std::abs(centre.x), std::abs(centre.z)), 3.6f);
    EXPECT_LT(std::abs(centre.y), 2.4f);
    bright += quads[i].rgba[3] > 150;
  }
  EXPECT_GT(bright, 0);
}

}  // namespace
}  // namespace ballast::render
