/*
 * Checks the text command interpreter by feeding it single lines through a ProbeSession and
 * comparing the result and the state of the scene. A result is ok when the line was carried out or
 * its expectation holds, failed when an expectation was understood but is untrue, and error when
 * the line could not be understood or carried out. Batches that must pass go through succeed(),
 * while probeAt() reaches a Probe directly to see what a command really did. Each test has a
 * session of its own, and lines within it build on what earlier ones left behind.
 */
#include "app/command_interpreter.h"

#include <gtest/gtest.h>

#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "probe_scene.h"

namespace ballast::testing {
namespace {

using Status = CommandResult::Status;

// Runs lines that must all succeed.
void succeed(ProbeSession& run, std::initializer_list<std::string_view> lines) {
  // EXPECT does not stop the loop, so the lines after a failing one still run; look at the first
  // reported line first, as later failures may follow from it.
  for (std::string_view line : lines) {
    const CommandResult r = run(line);
    EXPECT_EQ(r.status, Status::ok) << line << " -> " << r.output;
  }
}

// The path must name an object that exists and carries a Probe, since both lookups are
// dereferenced directly. Fetch the probe again after a restart instead of keeping the reference.
Probe& probeAt(ProbeSession& run, std::string_view path) { return *run.scene().find(path)->get<Probe>(); }

TEST(CommandInterpreter, ReadsAndWritesClassWideInstanceAndVectorFields) {
  ProbeSession run;
  // C++ reads the escapes first, so the interpreter itself gets \" and \n as two characters each
  // and has to turn them into a quote and a line break. Setting point.z after the whole vector
  // must keep x and y, hence (1,2,9) further down.
  succeed(run, {"set Probe.count 7", "set Probe.level 0.5", "set Probe.label \"say \\\"hi\\\"\\nthere\"",
                "set Probe.point (1,2,3)", "set Probe.point.z 9", "set Probe.hits 4", "set Probe.armed true",
                "set player/Periscope:Probe.speed 3.25", "set Probe.tint (90,156,185,190)"});
  EXPECT_EQ(Probe::count, 7);
  EXPECT_EQ(Probe::label, "say \"hi\"\nthere");
  EXPECT_EQ(Probe::point, Vec3(1, 2, 9));
  // Without a path, Probe.hits and Probe.armed reach the Probe on scrObj.
  EXPECT_EQ(probeAt(run, "scrObj").hits, 4);
  EXPECT_TRUE(probeAt(run, "scrObj").armed);
  EXPECT_EQ(probeAt(run, "player/Periscope").speed, 3.25f);
  // The write to player/Periscope must not spill over to the Probe on its parent.
  EXPECT_EQ(probeAt(run, "player").speed, 1.5f);

  // The answer is the name as asked for, then the value: strings come back quoted and escaped,
  // vectors and colours without blanks, references as the object's name or null.
  EXPECT_EQ(run("get Probe.count").output, "Probe.count = 7");
  EXPECT_EQ(run("get Probe.label").output, "Probe.label = \"say \\\"hi\\\"\\nthere\"");
  EXPECT_EQ(run("get Probe.point").output, "Probe.point = (1,2,9)");
  EXPECT_EQ(run("get Probe.point.y").output, "Probe.point.y = 2");
  EXPECT_EQ(run("get Probe.tint").output, "Probe.tint = (90,156,185,190)");
  EXPECT_EQ(run("get Probe.target").output, "Probe.target = player");
  EXPECT_EQ(run("get Probe.partner").output, "Probe.partner = null");
  // A reference is compared by the quoted name of its object, or with null. The last line shows
  // that arming scrObj left the player's Probe unarmed.
  succeed(run, {"expect Probe.count == 7", "expect Probe.level == 0.5", "expect Probe.point == (1,2,9)",
                "expect Probe.point.z > 8.5", "expect Probe.tint == (90,156,185,190)", "expect Probe.target == \"player\"",
                "expect Probe.partner == null", "expect Probe.armed == true", "expect player:Probe.armed != true"});
}

TEST(CommandInterpreter, ExpectationsFailWithTheActualValue) {
  ProbeSession run;
  struct Case {
    const char* line;
    const char* actual;
  };
  // The actual values are the ones a new session starts with: count 0, level 0.25, label "start".
  // The near misses matter: "Start" differs just in case, and the tint in one channel, 41 against
  // 40.
  const Case cases[] = {
      {"expect Probe.count == 1", "0"},
      {"expect Probe.count > 0", "0"},
      {"expect Probe.level == 0.26", "0.25"},
      {"expect Probe.level != 0.25", "0.25"},
      {"expect Probe.label == \"Start\"", "\"start\""},
      {"expect Probe.tint == (10,20,30,41)", "(10,20,30,40)"},
      {"expect Probe.target == \"scrObj\"", "player"},
      {"expect exists Hidden", "missing"},
      {"expect missing player", "exists"},
      {"expect exists #Enemy", "missing"},
      {"expect exists @Probe.partner", "missing"},
      {"expect count Player != 1", "1"},
      {"expect pref boot exists", "missing"},
  };
  for (const Case& c : cases) {
    const CommandResult r = run(c.line);
    // The status must be failed and not error, since each of these lines is well formed; the
    // output is the bare actual value, without the field's name.
    EXPECT_EQ(r.status, Status::failed) << c.line;
    EXPECT_EQ(r.output, c.actual) << c.line;
  }
}

TEST(CommandInterpreter, NumbersMeetWithinTolerance) {
  // Worked through for 470.01: 470.012 is 0.002 away and still equal, 470.02 is 0.01 away and is
  // not. A number after the value sets the tolerance: with 0.02, 470 counts as equal, ">= 470.02"
  // reaches down to 470.00 and "< 470" reaches up to 470.02.
  ProbeSession run;
  // Equality allows for float rounding; orderings are plain unless a tolerance widens them.
  succeed(run, {"set Probe.level 470.01", "expect Probe.level == 470.01", "expect Probe.level == 470.012",
                "expect Probe.level == 470 0.02", "expect Probe.level != 470.02", "expect Probe.level >= 470.02 0.02",
                "expect Probe.level <= 470.01", "expect Probe.level < 470.011", "expect Probe.level > 470.009",
                "expect Probe.level < 470 0.02"});
  // 470.01 has no exact binary form, so rounding in storage must not make the value count as below
  // or above the very number it was set from; both orderings have to fail.
  for (const char* line : {"expect Probe.level == 470.02", "expect Probe.level == 470 0.005",
                           "expect Probe.level < 470.01", "expect Probe.level > 470.01", "expect Probe.level != 470 0.02"})
    EXPECT_EQ(run(line).status, Status::failed) << line;
  // Integers compare exactly unless a tolerance is given.
  EXPECT_EQ(run("set Probe.count 100").status, Status::ok);
  EXPECT_EQ(run("expect Probe.count == 101").status, Status::failed);
  // A gap of 1 with a tolerance of 1 passes, so the limit itself is included.
  EXPECT_EQ(run("expect Probe.count == 101 1").status, Status::ok);
}

// The counterpart of the failed expectations: these lines must give error, even those starting
// with expect. A mistyped value such as "seven" then cannot pass for an expectation that was
// merely untrue. All lines share one session, so one that took effect would change what the later
// ones meet.
TEST(CommandInterpreter, UnderstoodOnlyWhenEveryWordIs) {
  ProbeSession run;
  const char* lines[] = {
      "launch Probe.count",                   // unknown command
      "get Nothing.count",                    // unknown class
      "get Probe.nothing",                    // unknown field
      "get player:Probe.count",               // a class-wide field has no object
      "get Stray.value",                      // its host object is missing
      "call Stray.poke",                      // the same for an operation
      "call Probe.explode",                   // unknown operation
      "call MainCamera:Probe.clicked",        // no such component on the object
      "get nowhere/at/all:Probe.hits",        // no object at the path
      "get #Enemy:Transform.x",               // no object with the tag
      "get @Probe.count:Transform.x",         // not a reference field
      "get @Probe.partner:Transform.x",       // a reference holding nothing
      "set Probe.count 1.5",                  // an integer field
      "set Probe.count \"seven\"",            // not a number
      "set Probe.point (1,2)",                // a vector has three numbers
      "set Probe.target \"scrObj\"",          // references are wired by the scene
      "set player:Rigidbody.speed 3",         // read-only
      "set Probe.count",                      // missing value
      "get Probe.count.x",                    // not a vector field
      "get Probe.point.w",                    // no such axis
      "get Transform.x",                      // built-ins need an object
      "get player:Transform.heading",         // unknown built-in property
      "get MainCamera:Rigidbody.mass",        // no rigid body there
      "expect Probe.count ~ 1",               // unknown comparison
      "expect Probe.count == seven",          // not a value
      "expect Probe.label < \"b\"",           // strings compare only for equality
      "expect Probe.label == 3",              // a string against a number
      "expect Probe.count == 1 -1",           // a negative tolerance
      "expect count Player == many",          // not a count
      "expect message Smoke",                 // unquoted message
      "expect pref boot = 1",                 // unknown comparison
      "expect pref boot == true",             // the store keeps no flags
      "run -1",                               // negative time
      "seed -3",                              // not a seed
      "store boot true",                      // the store keeps no flags
      "tap Canvas/Hidden",                    // a hidden widget cannot be tapped
      "tap player",                           // not a widget
      "spawn nothing 0 0 0 0",                // no template
      "spawn shellPref 0 zero 0 0",           // not a number
      "active player maybe",                  // not a flag
      "screenshot shot.png",                  // headless has no picture
      "set Probe.label \"open",               // an unclosed string
  };
  for (const char* line : lines) {
    const CommandResult r = run(line);
    EXPECT_EQ(r.status, Status::error) << line << " -> " << r.output;
    // Each refusal has to say something, but the wording is free except for the three messages
    // compared below.
    EXPECT_FALSE(r.output.empty()) << line;
  }
  // A fraction is refused rather than rounded, and the message quotes the value as it was typed.
  EXPECT_EQ(run("set Probe.count 1.5").output, "Probe.count takes an integer, not 1.5");
  // Stray has a host object of its own, so a call without a path still fails on an object, and the
  // message names that object's path.
  EXPECT_EQ(run("get Stray.value").output, "no object at nowhere");
  EXPECT_EQ(run("screenshot shot.png").output, "screenshot needs the windowed game");
}

TEST(CommandInterpreter, BuiltInPartsOfObjects) {
  ProbeSession run;
  // No frame is played between these writes and the checks, so physics cannot move the player in
  // the meantime.
  succeed(run, {"set player:Transform.x 5", "set player:Transform.y 470", "set player:Transform.yaw 90",
                "set player:Transform.pitch -10", "set player:Rigidbody.mass 2", "set player:Rigidbody.gravity false",
                "set MainCamera:Camera.fov 30", "set MainCamera:Camera.enabled false"});
  // Angles read back from 0 up to 360, so the pitch of -10 returns as -10 + 360 = 350; the
  // tolerance of 0.01 absorbs rounding in the rotation. The periscope's x follows its parent to 5,
  // and the tag and the reference lead to the same player object.
  succeed(run, {"expect player:Transform.x == 5", "expect player:Transform.y == 470",
                "expect player:Transform.yaw == 90 0.01", "expect player:Transform.pitch == 350 0.01",
                "expect player:Transform.roll == 0 0.01", "expect player/Periscope:Transform.x == 5",
                "expect #Player:Transform.x == 5", "expect @Probe.target:Transform.x == 5",
                "expect player:Rigidbody.mass == 2", "expect player:Rigidbody.gravity == false",
                "expect player:Rigidbody.speed == 0", "expect MainCamera:Camera.fov == 30",
                "expect MainCamera:Camera.enabled == false"});
  // Speed is the length of the velocity, here the square root of 9 + 16, which is 5. The velocity
  // is set in C++ because commands can read the speed but not write it.
  run.scene().find("player")->get<Rigidbody>()->setVelocity(Vec3(3, 0, 4));
  EXPECT_EQ(run("expect player:Rigidbody.speed == 5").status, Status::ok);
}

TEST(CommandInterpreter, WidgetsAndPointerInput) {
  ProbeSession run;
  // 1280x720 shows the 1920x1080 canvas at 2/3; Fire sits 100 right of and 50 below the centre.
  succeed(run, {"expect Canvas/Panel/Fire:Widget.text == \"Fire\"", "expect Canvas/Panel/Fire:Widget.x == 100",
                "expect Canvas/Panel/Fire:Widget.y == -50", "expect Canvas/Panel/Fire:Widget.width == 200",
                "expect Canvas/Panel/Fire:Widget.height == 100", "expect Canvas/Panel:Widget.width == 1920",
                "expect Canvas/Panel/Fire:Widget.color == (255,0,0,255)",
                "expect Canvas/Panel/Fire:Widget.interactable == true", "expect Canvas/Hidden:Widget.active == false"});
  // Touch takes canvas units counted from the bottom left: the centre is (960,540), so Fire lies
  // at 960 + 100 = 1060 and 540 - 50 = 490. A tap counts as one click, and so does a press
  // followed by its release; the touch at (100,100) misses the button.
  succeed(run, {"tap Canvas/Panel/Fire", "expect Probe.hits == 1", "press Canvas/Panel/Fire",
                "release Canvas/Panel/Fire", "expect Probe.hits == 2", "touch 1060 490", "expect Probe.hits == 3",
                "touch 100 100", "expect Probe.hits == 3"});
  // A widget that is not interactable takes the tap without an error but does not click. After x
  // is set to 0 the button's centre is at (960,490), so the last touch lands on it and hits still
  // stays at 3.
  succeed(run, {"set Canvas/Panel/Fire:Widget.interactable false", "tap Canvas/Panel/Fire", "expect Probe.hits == 3",
                "set Canvas/Panel/Fire:Widget.text \"Feuer\"", "set Canvas/Panel/Fire:Widget.color (0,0,255,128)",
                "set Canvas/Panel/Fire:Widget.x 0", "expect Canvas/Panel/Fire:Widget.text == \"Feuer\"",
                "expect Canvas/Panel/Fire:Widget.color == (0,0,255,128)", "touch 960 490", "expect Probe.hits == 3"});
  // A full path reaches the widget even while it is inactive, which is what lets this command
  // switch it on.
  succeed(run, {"active Canvas/Hidden true", "expect Canvas/Hidden:Widget.active == true", "expect exists Canvas/Hidden"});

  // A drag holds the pointer over eleven frames; the frames see the finger begin, move and lift.
  Probe& p = probeAt(run, "scrObj");
  // At 60 frames a second, 0.05 s adds three frames after the drag, so the lift has a frame in
  // which it can be seen.
  succeed(run, {"drag Canvas/Panel/Volume 100 0", "run 0.05"});
  EXPECT_FLOAT_EQ(run.scene().find("Canvas/Panel/Volume")->get<Slider>()->value, 0.75f);
  std::vector<std::string> seen{"began"};
  // One began, ten moved and one ended make twelve phases. The whole list is compared, so the taps
  // and touches above must not have left a phase in it.
  seen.insert(seen.end(), 10, "moved");
  seen.push_back("ended");
  EXPECT_EQ(p.touchPhases, seen);
  // A lifted finger has to leave the input, or later frames would go on seeing it.
  EXPECT_TRUE(run.scene().input().touches.empty());
}

TEST(CommandInterpreter, ContactsReachEveryComponentOfTheObject) {
  ProbeSession run;
  // With two words the first is the tag of the pretend body and the second its name; a single word
  // serves as both, which is why lastTag is "bomb" at the end. The empty lastTag belongs to the
  // Probe on scrObj, which was not touched.
  succeed(run, {"contact player Gun 37", "expect player:Probe.lastTag == \"Gun\"",
                "expect player:Probe.lastName == \"37\"", "contact #Player bomb", "expect player:Probe.lastName == \"bomb\"",
                "expect Probe.lastTag == \"\""});
  // The pretend bodies are no scene objects that scripts or the game could find.
  succeed(run, {"expect count Gun == 0", "expect count bomb == 0", "run 0.1", "expect player:Probe.lastTag == \"bomb\""});
}

// The length given to run is real time, played in frames of 1/60 s; the time scale stretches game
// time alone.
TEST(CommandInterpreter, TimeRunsAtTheFrameStepAndTheTimeScale) {
  ProbeSession run;
  Scene& s = run.scene();
  succeed(run, {"run 1"});
  EXPECT_EQ(s.time().frameCount, 60);
  EXPECT_NEAR(s.time().time, 1.0, 1e-4);
  // Half a second still plays 30 frames, 60 + 30 = 90, while game time stands at 1.0.
  s.time().timeScale = 0;
  succeed(run, {"run 0.5"});
  EXPECT_EQ(s.time().frameCount, 90);
  EXPECT_NEAR(s.time().time, 1.0, 1e-4);
  // Half a second at scale 10 adds 5 s of game time, 1 + 5 = 6, and "run 0" adds no frame. Real
  // time is 1 + 0.5 + 0.5 = 2.
  s.time().timeScale = 10;
  succeed(run, {"run 0.5", "run 0"});
  EXPECT_EQ(s.time().frameCount, 120);
  EXPECT_NEAR(s.time().time, 6.0, 1e-3);
  EXPECT_NEAR(s.time().realTime, 2.0, 1e-4);
}

TEST(CommandInterpreter, WaitPlaysFramesUntilTheConditionHoldsOrItsLongestWaitIsOver) {
  ProbeSession run;
  Scene& s = run.scene();
  // already true: not a frame played
  succeed(run, {"wait Probe.count == 0"});
  EXPECT_EQ(s.time().frameCount, 0);
  // the falling player passes a unit down after about 0.45 s, and the wait ends there
  succeed(run, {"wait player:Transform.y < -1 max 5"});
  // Game time below 0.5 shows that the wait ended on its condition and did not use up the 5 s it
  // was allowed.
  EXPECT_LT(s.find("player")->transform().position().y, -1);
  EXPECT_GT(s.time().time, 0.4);
  EXPECT_LT(s.time().time, 0.5);
  // never true: it fails with the last value once the longest wait has been played
  const int before = s.time().frameCount;
  // The 0 before max is the tolerance, and 0.5 the longest wait: 0.5 * 60 = 30 frames. The output
  // joins the last value read with the time waited.
  const CommandResult never = run("wait Probe.count == 3 0 max 0.5");
  EXPECT_EQ(never.status, Status::failed);
  EXPECT_EQ(never.output, "0 after 0.5 s");
  EXPECT_EQ(s.time().frameCount - before, 30);
  // Faulty lines are errors and not failed waits: a negative or absent limit, an unknown
  // comparison or field, a word other than max, and no comparison at all.
  for (const char* bad : {"wait Probe.count == 1 max -1", "wait Probe.count == 1 max", "wait Probe.count ~ 1",
                          "wait Probe.nothing == 1 max 1", "wait Probe.count == 1 soon 1", "wait Probe.count"}) {
    const CommandResult r = run(bad);
    EXPECT_EQ(r.status, Status::error) << bad << " -> " << r.output;
  }
  // an object still to come is waited for; one that never comes is named
  const int beforeMissing = s.time().frameCount;
  // The status is error rather than failed because no value could be read to compare. The wait
  // still lasts its full 0.25 * 60 = 15 frames, as the object might have appeared in any of them.
  const CommandResult missing = run("wait Hidden:Transform.x == 0 max 0.25");
  EXPECT_EQ(missing.status, Status::error);
  EXPECT_EQ(missing.output, "no object at Hidden after 0.25 s");
  EXPECT_EQ(s.time().frameCount - beforeMissing, 15);
  // The same line passes once the object is active, so an inactive object counts as missing for
  // this lookup.
  succeed(run, {"active Canvas/Hidden true", "wait Hidden:Transform.x == 0 max 0.25"});
  // A wait checks something too, so it is classed with the expect lines.
  EXPECT_TRUE(CommandInterpreter::isExpectation("wait Probe.count == 1"));
}

TEST(CommandInterpreter, MessagesSinceTheLastExpectation) {
  ProbeSession run;
  // Two announcements are met by one expectation, which uses up both; the next one therefore finds
  // no message.
  succeed(run, {"call Probe.announce", "call player:Probe.announce", "expect message \"Smoke on the horizon.\""});
  EXPECT_EQ(run("expect message \"Smoke on the horizon.\"").output, "no message");
  run("call Probe.announce");
  const CommandResult r = run("expect message \"The torpedo hit the target.\"");
  EXPECT_EQ(r.status, Status::failed);
  // On a mismatch the output is the message that did arrive, in quotes.
  EXPECT_EQ(r.output, "\"Smoke on the horizon.\"");
}

TEST(CommandInterpreter, StorePrefsAndTheirExpectations) {
  ProbeSession run;
  // A key may be written with or without quotes, as tonnAllS shows: it is stored quoted and read
  // back bare. Whole numbers, fractions and text each keep their kind, which decides how they
  // print below.
  succeed(run, {"store boot 42", "store \"tonnAllS\" 1500.5", "store name \"Ivan\"", "expect pref boot == 42",
                "expect pref tonnAllS > 1500", "expect pref name == \"Ivan\"", "expect pref boot exists",
                "expect pref other missing"});
  EXPECT_EQ(run("pref boot").output, "boot = 42");
  EXPECT_EQ(run("pref tonnAllS").output, "tonnAllS = 1500.5");
  EXPECT_EQ(run("pref name").output, "name = \"Ivan\"");
  EXPECT_EQ(run("pref other").output, "other missing");
  // A missing key or one of another type fails; it does not read as 0.
  EXPECT_EQ(run("expect pref other == 0").status, Status::failed);
  EXPECT_EQ(run("expect pref name == 0").status, Status::failed);
  // 42 against 42.5 must fail, so the expected number may not be cut down to an integer before the
  // comparison.
  EXPECT_EQ(run("expect pref boot == 42.5").status, Status::failed);
}

TEST(CommandInterpreter, SpawnRestartAndSeed) {
  ProbeSession run;
  // The numbers after the template are x, y, z and the yaw in degrees, and the new object's name
  // is the template's with (Clone) added. The changed fields and the stored boot value prepare the
  // restart below.
  succeed(run, {"spawn shellPref 1 2 3 90", "expect exists shellPref(Clone)", "expect shellPref(Clone):Transform.z == 3",
                "expect shellPref(Clone):Transform.yaw == 90 0.01", "set Probe.count 7", "set Probe.label \"x\"",
                "store boot 5", "seed 42", "call Probe.roll"});
  // The first roll straight after seed 42, copied because the restart sets Probe::rolled back to
  // 0.
  const int first = Probe::rolled;
  // A restart puts class-wide fields back to their starting values, drops spawned objects and
  // wires references again, but keeps the preferences. That bootValue is 5 shows the new scene has
  // read the stored number.
  succeed(run, {"restart", "expect Probe.count == 0", "expect Probe.label == \"start\"", "expect Probe.rolled == 0",
                "expect missing shellPref(Clone)", "expect pref boot == 5", "expect Probe.bootValue == 5",
                "expect Probe.target == \"player\"", "call Probe.roll"});
  // The seed holds across the restart: the scene's first draws repeat.
  const int afterRestart = Probe::rolled;
  // Building the scene makes a draw of its own before any command runs, so the roll after a
  // restart is not compared with first, but with the roll after another restart.
  const int drawAtBuild = probeAt(run, "scrObj").firstDraw;
  succeed(run, {"seed 42", "call Probe.roll"});
  // Giving the seed again starts the sequence over, whatever was drawn before.
  EXPECT_EQ(Probe::rolled, first);
  succeed(run, {"restart", "call Probe.roll"});
  EXPECT_EQ(Probe::rolled, afterRestart);
  EXPECT_EQ(probeAt(run, "scrObj").firstDraw, drawAtBuild);
}

TEST(CommandInterpreter, UnbuiltOperationsSaySoAndGoOn) {
  ProbeSession run;
  const CommandResult pending = run("call Probe.unbuilt");
  // An operation that is registered but not built yet answers ok with a pending note, so a script
  // calling it goes on; a built one answers with no text. An unknown operation is an error
  // instead.
  EXPECT_EQ(pending.status, Status::ok);
  EXPECT_EQ(pending.output, "pending: Probe.unbuilt");
  const CommandResult built = run("call Probe.roll");
  EXPECT_EQ(built.status, Status::ok);
  EXPECT_EQ(built.output, "");
  EXPECT_EQ(run("key nosuchkey").status, Status::error);
}

TEST(CommandInterpreter, CommentsAndBlankLinesDoNothing) {
  ProbeSession run;
  for (const char* line : {"", "   ", "# set Probe.count 3", "#set Probe.count 3", "set Probe.count 4 # four"})
    EXPECT_EQ(run(line).status, Status::ok) << line;
  // The value 4 shows that the text from # onwards is cut off before the number is read.
  EXPECT_EQ(Probe::count, 4);
  // Leading blanks must not hide the command word. A store line counts as preparing the start
  // because the scene may read preferences while it is being built, as the restart test shows with
  // bootValue; run needs a scene already there.
  EXPECT_TRUE(CommandInterpreter::isExpectation("  expect Probe.count == 4"));
  EXPECT_TRUE(CommandInterpreter::preparesStart("store boot 3"));
  EXPECT_FALSE(CommandInterpreter::preparesStart("run 1"));
}

}  // namespace
}  // namespace ballast::testing
