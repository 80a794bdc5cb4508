/*
 * Tests the registry that reaches fields and operations by class and member name, and the text
 * form in which field values are read and written. The fixture registers the members of a small
 * component, and the tests then look them up, assign through the returned handles and compare with
 * the real members. Class-wide fields are registered before they are changed, because a reset has
 * to bring back what they held at registration. The text tests need no registry: they wrap a local
 * variable in a FieldRef.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/scene.h"

namespace ballast {
namespace {

// Class-wide state of a test controller, as the game's controllers keep theirs.
struct Career {
  inline static int tonnAll = 1500;
  inline static float effect = 0.5f;
  inline static bool premFire = false;
  inline static std::string port = "Odessa";
  inline static Vec3 pointTask{10, 0, 20};
  inline static Color32 textColor{90, 156, 185, 190};
  inline static Color fog{0.2f, 0.4f, 0.6f, 1};
  inline static Ref<GameObject> contTask;
};

// A controller with instance fields and an operation.
class Hull : public ComponentOf<Hull> {
 public:
  // This is the name the fixture registers under, not the C++ class name; a lookup that starts
  // from a component depends on the two agreeing.
  std::string_view className() const override { return "RegistryHull"; }
  void repair() { curHealt = 100; }
  int curHealt = 100;
  float speed = 2.5f;
  Ref<GameObject> target;
};

class RegistryTest : public ::testing::Test {
 protected:
  // Runs anew for each test of the fixture, so the same names are registered repeatedly and must
  // go on working.
  RegistryTest() {
    reg.addField("RegistryHull", "curHealt", &Hull::curHealt);
    reg.addField("RegistryHull", "speed", &Hull::speed);
    reg.addField("RegistryHull", "target", &Hull::target);
    reg.addOperation("RegistryHull", "repair", &Hull::repair);
  }

  Registry& reg = Registry::instance();
  Scene scene;
  GameObject& boat = scene.create("player");
  Hull& hull = boat.add<Hull>();
};

TEST_F(RegistryTest, ClassWideFieldsResetToTheirProgramStartValues) {
  reg.addStatic("RegistryCareer", "tonnAll", &Career::tonnAll);
  reg.addStatic("RegistryCareer", "effect", &Career::effect);
  reg.addStatic("RegistryCareer", "premFire", &Career::premFire);
  reg.addStatic("RegistryCareer", "port", &Career::port);
  reg.addStatic("RegistryCareer", "pointTask", &Career::pointTask);
  reg.addStatic("RegistryCareer", "textColor", &Career::textColor);
  reg.addStatic("RegistryCareer", "fog", &Career::fog);
  reg.addStaticRef("RegistryCareer", "contTask", &Career::contTask);

  // Every field is moved off its start value first, otherwise a reset that did nothing would pass.
  Career::tonnAll = 9999;
  Career::effect = 0.9f;
  Career::premFire = true;
  Career::port = "Murmansk";
  Career::pointTask = Vec3(1);
  Career::textColor = Color32{1, 2, 3, 4};
  Career::fog = Color{};
  Career::contTask = &boat;
  // Written through the handle and read directly, which shows that no copy lies in between.
  ASSERT_TRUE(assignField(*reg.staticField("RegistryCareer", "tonnAll"), "12000"));
  EXPECT_EQ(Career::tonnAll, 12000) << "the registered address is the field itself";

  reg.resetStatics();
  EXPECT_EQ(Career::tonnAll, 1500);
  EXPECT_EQ(Career::effect, 0.5f);
  EXPECT_FALSE(Career::premFire);
  EXPECT_EQ(Career::port, "Odessa");
  EXPECT_EQ(Career::pointTask, Vec3(10, 0, 20));
  EXPECT_EQ(Career::textColor, (Color32{90, 156, 185, 190}));
  EXPECT_EQ(Career::fog, (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(Career::contTask.get(), nullptr);

  EXPECT_FALSE(reg.staticField("RegistryCareer", "noSuchField"));
  const auto classes = reg.classes();
  EXPECT_NE(std::find(classes.begin(), classes.end(), "RegistryCareer"), classes.end());
}

TEST_F(RegistryTest, InstanceFieldsReachTheGivenComponent) {
  // A second component of the same class shows that the handle is bound to one object: writing 35
  // to the first leaves the second at 100.
  Hull& other = scene.create("ship").add<Hull>();
  auto f = reg.instanceField(hull, "curHealt");
  ASSERT_TRUE(f);
  ASSERT_TRUE(assignField(*f, "35"));
  EXPECT_EQ(hull.curHealt, 35);
  EXPECT_EQ(other.curHealt, 100);
  EXPECT_EQ(formatField(*reg.instanceField(other, "speed")), "2.5");

  EXPECT_TRUE(reg.hasInstanceField("RegistryHull", "speed"));
  EXPECT_FALSE(reg.hasInstanceField("RegistryHull", "noSuchField"));
  EXPECT_FALSE(reg.instanceField(hull, "noSuchField"));

  // A reference field reads as the path of what it holds, and scripts cannot assign it.
  auto target = reg.instanceField(hull, "target");
  ASSERT_TRUE(target);
  EXPECT_EQ(formatField(*target), "null");
  // The handle was taken while the reference was null, yet it shows the new path: it reads the
  // field at the time of formatting.
  hull.target = &scene.create("Sheep1", &scene.create("ConvoiPref(Clone)"));
  EXPECT_EQ(formatField(*target), "ConvoiPref(Clone)/Sheep1");
  EXPECT_FALSE(assignField(*target, "player"));
}

TEST_F(RegistryTest, OperationsAreCalledByName) {
  hull.curHealt = 3;
  EXPECT_TRUE(reg.call(hull, "repair"));
  EXPECT_EQ(hull.curHealt, 100);
  EXPECT_FALSE(reg.call(hull, "noSuchOperation"));
  EXPECT_NE(reg.operation("RegistryHull", "repair"), nullptr);
  EXPECT_EQ(reg.operation("RegistryOther", "repair"), nullptr);

  // A class for which no host was set answers with this default, so it is checked before setHost.
  EXPECT_EQ(reg.host("RegistryHull"), "scrObj");
  reg.setHost("RegistryHull", "MainCamera");
  EXPECT_EQ(reg.host("RegistryHull"), "MainCamera");
}

// Formats a value, writes the text into a fresh field of the same type and returns what it reads.
template <class T>
T roundTrip(T value, std::string* text = nullptr) {
  const std::string s = formatField(FieldRef{&value});
  if (text) *text = s;
  T back{};
  // An EXPECT is needed here, since a gtest ASSERT can only be used in a function returning void.
  EXPECT_TRUE(assignField(FieldRef{&back}, s)) << s;
  return back;
}

TEST(FieldText, ValuesReadBackAsWritten) {
  // 16777217 is 2^24 + 1, the first whole number a float cannot hold; parsing integers by way of
  // float would return 16777216.
  for (int v : {0, -7, 42, 16777217, 123456789, INT_MAX, INT_MIN}) EXPECT_EQ(roundTrip(v), v);
  for (float v : {0.0f, 4.5f, 0.1f, -3.25e-5f, 470.0f, 19.230768f, 1e30f, 16777217.0f})
    EXPECT_EQ(roundTrip(v), v);
  for (bool v : {true, false}) EXPECT_EQ(roundTrip(v), v);
  // The text ending in a backslash matters: left unescaped, it would swallow the closing quote.
  for (std::string v : {"", "Continue", "say \"hi\"", "two\nlines", "back\\slash\\", "Непобедимый, Éclair"})
    EXPECT_EQ(roundTrip(v), v);
  for (Vec3 v : {Vec3(0), Vec3(1, 2.5f, -3), Vec3(0.1f, 1e-7f, 470.123f)}) EXPECT_EQ(roundTrip(v), v);
  for (Color32 v : {Color32{}, Color32{0, 0, 0, 0}, Color32{90, 156, 185, 190}}) EXPECT_EQ(roundTrip(v), v);
  const Color c = Color::from32({90, 156, 185, 190});
  EXPECT_EQ(roundTrip(c), c);

  std::string text;
  roundTrip(42, &text);
  EXPECT_EQ(text, "42");
  roundTrip(4.5f, &text);
  EXPECT_EQ(text, "4.5");
  roundTrip(true, &text);
  EXPECT_EQ(text, "true");
  roundTrip(std::string("say \"hi\"\n"), &text);
  EXPECT_EQ(text, "\"say \\\"hi\\\"\\n\"");
  roundTrip(Vec3(1, 2.5f, -3), &text);
  EXPECT_EQ(text, "(1,2.5,-3)");
  roundTrip(Color32{90, 156, 185, 190}, &text);
  EXPECT_EQ(text, "(90,156,185,190)");
}

TEST(FieldText, LenientSpellingIsAccepted) {
  int i = 0;
  EXPECT_TRUE(assignField(FieldRef{&i}, " +42 "));
  EXPECT_EQ(i, 42);
  // A real spelling is accepted for an integer when its value is whole; 4.5 is refused in the
  // rejection test below.
  EXPECT_TRUE(assignField(FieldRef{&i}, "-3.0"));
  EXPECT_EQ(i, -3);
  Vec3 v(0);
  EXPECT_TRUE(assignField(FieldRef{&v}, "( 1 , -2.5 , 3 )"));
  EXPECT_EQ(v, Vec3(1, -2.5f, 3));
  Color32 c;
  EXPECT_TRUE(assignField(FieldRef{&c}, "(300,-5,127.6,255)"));  // clamped and rounded
  EXPECT_EQ(c, (Color32{255, 0, 128, 255}));
}

// Expects the text to be refused and the field to keep its value.
template <class T>
void expectRejected(T start, std::initializer_list<const char*> texts) {
  for (const char* t : texts) {
    T v = start;
    EXPECT_FALSE(assignField(FieldRef{&v}, t)) << "'" << t << "'";
    // Catches a parser that stores components as it goes: (1,2,3,4) begins with three good
    // numbers, and still nothing may be written.
    EXPECT_EQ(v, start) << "'" << t << "'";
  }
}

TEST(FieldText, BadInputIsRejectedAndLeavesTheField) {
  // Three thousand million lies beyond the int limit of 2147483647 and has to be refused, not
  // wrapped or clamped.
  expectRejected(7, {"", "abc", "4.5", "12abc", "3000000000", "-3000000000", "1,5", "nan", "0x10"});
  expectRejected(1.5f, {"", "abc", "1.2.3", "4,5", "--1", "1 2", "\"4\""});
  expectRejected(true, {"", "True", "1", "yes"});
  expectRejected(std::string("x"), {"", "text", "\"", "\"open", "open\""});
  expectRejected(Vec3(1, 2, 3), {"", "(1,2)", "(1,2,3,4)", "1,2,3", "(1,,3)", "(a,b,c)", "()", "(1,2,3"});
  expectRejected(Color32{1, 2, 3, 4}, {"(1,2,3)", "(1,2,3,4,5)", "white"});
  // The alpha component is not optional: three numbers are refused for both colour types.
  expectRejected(Color{0.5f, 0.5f, 0.5f, 1}, {"(1,2,3)", "0.5"});
}

}  // namespace
}  // namespace ballast
