/*
 * Checks the audio mixer from source state to samples. Most tests use a fixture whose mixer has
 * clips but no device: the test changes AudioSources in a scene, update() carries that state to
 * the mixer, and render() yields a block whose loudness is measured. Time there advances only by
 * rendered blocks, so durations are counted in frames, without waiting. The last two tests call
 * open() with a chosen SDL driver, one that fails and one that pulls sound on its own thread.
 */
#include "platform/sdl_gl/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_source.h"
#include "platform/scene.h"

namespace ballast {
namespace {

// 441 samples in 10 ms make 44,100 a second, in a single channel.
constexpr int kBlock = 441;  // 10 ms, one frame's worth of sound

// Chooses SDL's audio driver for one test and puts the caller's choice back afterwards.
class AudioDriver {
 public:
  // The old value is copied before setenv, which may invalidate the pointer getenv returned.
  // Construct this before opening the mixer, since SDL reads the variable when it picks a driver.
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv(kVar)) old_ = old;
    setenv(kVar, name, 1);
  }
  ~AudioDriver() {
    if (old_.empty())
      unsetenv(kVar);
    else
      setenv(kVar, old_.c_str(), 1);
  }

 private:
  static constexpr const char* kVar = "SDL_AUDIODRIVER";
  std::string old_;
};

// A mixer with its clips but no device, so the test drives the mix itself.
class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override { mixer.loadClips(); }

  // Every call adds another object to the scene, and it stays there for the rest of the test.
  AudioSource& source(const char* clip, bool loop) {
    AudioSource& s = scene.create(clip).add<AudioSource>();
    s.clip = clip;
    s.loop = loop;
    return s;
  }
  // One frame: the scene's state to the voices, then 10 ms of sound; returns its RMS.
  float frame() {
    mixer.update(scene);
    mixer.render(block.data(), kBlock);
    double sum = 0;
    for (float x : block) sum += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(sum / kBlock));
  }
  // RMS over n frames.
  float frames(int n) {
    double sum = 0;
    // Squares are averaged before the root, so the result is the RMS of the whole stretch: frames
    // of 0 and 0.2 give about 0.14, not 0.1.
    for (int i = 0; i < n; ++i) sum += std::pow(frame(), 2);
    return static_cast<float>(std::sqrt(sum / n));
  }
  // Frames until a non-looping source reports its clip ran out.
  int framesUntilFinished(AudioSource& s) {
    int n = 0;
    // The cap of 2000 frames, 20 s of sound, turns a clip that never ends into a failed comparison
    // instead of a hang.
    while (s.isPlaying() && n < 2000) {
      frame();
      ++n;
    }
    return n;
  }

  Scene scene;
  AudioMixer mixer;
  std::vector<float> block = std::vector<float>(kBlock);
};

TEST_F(AudioMixerTest, LoopPlaysOnUntilStoppedOrHidden) {
  AudioSource& s = source("engine", true);
  s.play();
  EXPECT_GT(frames(150), 0.05f);  // 1.5 s: past the end of the one-second loop
  EXPECT_TRUE(s.isPlaying());
  EXPECT_GT(frame(), 0.05f);

  s.stop();
  frame();  // fades out within the frame
  EXPECT_EQ(frame(), 0.0f);

  s.play();
  EXPECT_GT(frame(), 0.05f);
  s.gameObject().setActive(false);
  frame();
  EXPECT_EQ(frame(), 0.0f);
}

TEST_F(AudioMixerTest, SourceAndListenerVolumesScaleTheMix) {
  struct Case {
    float volume, listener, expected;
  };
  // The full-volume case must come first, because it sets the level the others are measured
  // against. Volumes multiply: 0.5 by 0.5 expects a quarter of it.
  const Case cases[] = {{1, 1, 1}, {0.5f, 1, 0.5f}, {1, 0.5f, 0.5f}, {0.5f, 0.5f, 0.25f}, {0, 1, 0}, {1, 0, 0}};
  float full = 0;
  for (const Case& c : cases) {
    AudioSource& s = source("engine", true);
    s.volume = c.volume;
    scene.listener().volume = c.listener;
    s.play();
    frame();  // the listener's level glides over the first few milliseconds
    const float rms = frames(50);
    if (c.volume == 1 && c.listener == 1) full = rms;
    ASSERT_GT(full, 0.0f);
    EXPECT_NEAR(rms, full * c.expected, full * 0.01f) << c.volume << " x " << c.listener;
    s.stop();
    // Lets the stopped voice fade out, so it doesn't add to the next case's level.
    frames(2);
  }
}

TEST_F(AudioMixerTest, PitchResamplesAndPlayRestarts) {
  AudioSource& s = source("telegraph", false);
  s.play();
  const int normal = framesUntilFinished(s);
  // Samples divided by the block size give the clip's length in whole frames; the tolerance of 2
  // takes up the partial last block.
  const int clipFrames = static_cast<int>(mixer.clips().find("telegraph")->samples.size()) / kBlock;
  EXPECT_NEAR(normal, clipFrames, 2);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(frame(), 0.0f);

  s.pitch = 2;
  s.play();
  // At double pitch the clip is read twice as fast, so it lasts half as many frames.
  EXPECT_NEAR(framesUntilFinished(s), normal / 2, 2);

  s.pitch = 1;
  s.play();
  frames(normal / 2);
  s.play();  // again, halfway through: from the beginning
  // Counted from the second play(): had it carried on from the middle, only about half the frames
  // would be left.
  EXPECT_NEAR(framesUntilFinished(s), normal, 2);
}

TEST_F(AudioMixerTest, OneShotPlaysOnceAtItsVolumeScale) {
  // This source is never told to play(), so what is heard comes from its one-shots alone.
  AudioSource& s = source("", false);
  auto peakOfShot = [&](float scale) {
    s.playOneShot("hit", scale);
    mixer.update(scene);
    // The update must empty the queue, as each later frame() updates again and would start the
    // same shot anew.
    EXPECT_TRUE(s.pendingOneShots().empty());
    float peak = 0;
    for (int i = 0; i < 100; ++i) {  // 1 s, longer than the clip
      frame();
      for (float x : block) peak = std::max(peak, std::abs(x));
    }
    EXPECT_EQ(frame(), 0.0f) << "the one-shot played again";
    return peak;
  };
  const float loud = peakOfShot(1);
  EXPECT_GT(loud, 0.3f);
  EXPECT_NEAR(peakOfShot(0.5f), loud * 0.5f, 0.01f);
  // The count covers both shots, so it outlives the emptying of the queue.
  EXPECT_EQ(s.oneShotCount(), 2);

  s.gameObject().setActive(false);
  s.playOneShot("hit");
  // The update made while the source is hidden has to drop the request, not keep it for later.
  frame();
  s.gameObject().setActive(true);
  EXPECT_EQ(frame(), 0.0f) << "a one-shot asked of a hidden source played later";
}

TEST_F(AudioMixerTest, ClipsStayBelowFullScaleAndLoopWithoutSeams) {
  ASSERT_FALSE(mixer.clips().empty());
  for (const Clip& c : mixer.clips().clips()) {
    const auto& x = c.samples;
    ASSERT_GT(x.size(), 1000u) << c.name;
    float peak = 0;
    std::vector<float> steps;
    for (size_t i = 0; i < x.size(); ++i) {
      peak = std::max(peak, std::abs(x[i]));
      if (i) steps.push_back(std::abs(x[i] - x[i - 1]));
    }
    EXPECT_LT(peak, 1.0f) << c.name;
    EXPECT_GT(peak, 0.3f) << c.name << " is nearly silent";
    // Finds the 99th percentile of the sample-to-sample steps without a full sort; with 1000 steps
    // it is the one at index 990. A loop's jump from last sample to first may be no larger, so the
    // seam hides among the clip's own steps.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float usualStep = steps[steps.size() * 99 / 100];
    if (c.loop)
      EXPECT_LE(std::abs(x.front() - x.back()), usualStep) << c.name << " clicks at its loop point";
    else
      EXPECT_EQ(x.back(), 0.0f) << c.name << " clicks at its end";
  }
}

TEST(AudioMixerDevice, WithoutDeviceTheGameRunsSilent) {
  AudioDriver none("no-such-driver");
  AudioMixer mixer;
  std::string notice;
  EXPECT_FALSE(mixer.open(notice));
  EXPECT_FALSE(notice.empty());
  EXPECT_EQ(notice.find('\n'), std::string::npos);

  Scene scene;
  AudioSource& loop = scene.create("a").add<AudioSource>();
  loop.clip = "diveUp";
  loop.loop = true;
  loop.play();
  AudioSource& once = scene.create("b").add<AudioSource>();
  once.clip = "click";
  once.play();
  once.playOneShot("hit");
  // Nothing is rendered here, so update() alone must settle the sources: the single clip ends,
  // while the loop still counts as playing.
  for (int i = 0; i < 3; ++i) mixer.update(scene);
  EXPECT_TRUE(once.pendingOneShots().empty());
  EXPECT_FALSE(once.isPlaying()) << "a clip that cannot be heard is over at once";
  EXPECT_TRUE(loop.isPlaying());
}

TEST(AudioMixerDevice, DummyDeviceMixesOnItsOwnThread) {
  AudioDriver dummy("dummy");
  AudioMixer mixer;
  std::string notice;
  ASSERT_TRUE(mixer.open(notice)) << notice;
  Scene scene;
  AudioSource& s = scene.create("a").add<AudioSource>();
  s.clip = "click";
  s.play();
  s.playOneShot("gun");
  // The device thread does the rendering, so the test waits in real time, for about 3 s at the
  // least before giving up.
  for (int i = 0; i < 300 && s.isPlaying(); ++i) {
    mixer.update(scene);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(s.isPlaying()) << "the device thread never played the click to its end";
  mixer.close();
  mixer.update(scene);  // closed: harmless
}

}  // namespace
}  // namespace ballast
