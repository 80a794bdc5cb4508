/*
 * Checks how widgets are placed on a scaled canvas, which of them a touch reaches, and how
 * buttons, toggles and sliders answer the pointer. Tests build widgets under one canvas, work out
 * screen points from their rectangles and feed them to the system as presses, moves and lifts.
 * Callbacks are bound by class and operation name to the panel on the controller object, whose
 * counters show what was called. Rectangles are in canvas units while the pointer works in screen
 * pixels, so a point taken from a rectangle goes through toScreen first.
 */
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "expect_math.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ballast {
namespace {

using testing::expectNear;

// A controller whose operations count how often the interface called them.
class Panel : public ComponentOf<Panel> {
 public:
  std::string_view className() const override { return "UiPanel"; }
  void startGame() { ++started; }
  void snowChanged() { ++snowChanges; }
  int started = 0;
  int snowChanges = 0;
};

// The placement of one widget in its parent.
struct Layout {
  // The defaults centre a widget on its parent: on a 1920 by 1080 canvas it covers 910 to 1010
  // across and 490 to 590 up.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f}, size{100, 100};
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    Registry::instance().addOperation("UiPanel", "startGame", &Panel::startGame);
    Registry::instance().addOperation("UiPanel", "snowChanged", &Panel::snowChanged);
    canvas.add<Canvas>();
    ui.setCanvas(&canvas);
    // At this size the canvas scale is 1, so canvas units and pixels agree until a test changes
    // the window.
    setScreen(1920, 1080);
  }
  void setScreen(int w, int h) {
    scene.screen().width = w;
    scene.screen().height = h;
  }
  // A shown widget with an image under a parent (the canvas by default).
  GameObject& widget(const char* name, const Layout& l, GameObject* parent = nullptr) {
    GameObject& o = scene.create(name, parent ? parent : &canvas);
    Widget& w = o.add<Widget>();
    w.anchorMin = l.anchorMin;
    w.anchorMax = l.anchorMax;
    w.pivot = l.pivot;
    w.anchoredPosition = l.position;
    // The size is added to the span between the anchors. With equal anchors it is the plain size;
    // with anchors at 0 and 1, a value of -40 on a 1920 wide parent gives 1880.
    w.sizeDelta = l.size;
    o.add<Image>();
    return o;
  }
  Binding bind(const char* operation) { return Binding{&controller, "UiPanel", operation}; }
  // The screen point at the centre of a widget.
  Vec2 centreOf(const GameObject& o) const { return ui.toScreen(ui.rectOf(o).center()); }
  void tap(Vec2 down, Vec2 up) {
    ui.pointerDown(down);
    ui.pointerUp(up);
  }

  Scene scene;
  UiSystem& ui = scene.ui();
  GameObject& canvas = scene.create("Canvas");
  GameObject& controller = scene.create("scrObj");
  Panel& panel = controller.add<Panel>();
};

TEST_F(UiTest, RectanglesFollowAnchorsPivotAndSizeAtEveryWindowSize) {
  // Anchors and pivot are all at the upper right corner, so the offset insets that corner by 10
  // and 20. The lower left corner then lies 10 + 200 and 20 + 100 from the canvas corner, the
  // (210, 120) expected below.
  GameObject& corner = widget("corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}});
  GameObject& stretched = widget("stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}});
  // A pivot of zero puts the lower left corner, not the middle, at the offset from the parent's
  // centre.
  GameObject& offCentre = widget("offCentre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {300, 200}});
  GameObject& inCorner = widget("inCorner", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50}}, &corner);
  GameObject& doubled = widget("doubled", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}});
  // Scaling works about the pivot, here the middle: 100 by 40 becomes 200 by 80, so the lower left
  // corner moves to 100 and 40 from the centre.
  doubled.transform().setLocalScale({2, 2, 1});

  // The reference window, a phone's wider one (the canvas blends width and height), and half size.
  const float phoneScale = std::sqrt(2400.0f / 1920);
  for (auto [w, h, scale] : {std::tuple{1920, 1080, 1.0f}, std::tuple{2400, 1080, phoneScale},
                             std::tuple{960, 540, 0.5f}}) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    setScreen(w, h);
    EXPECT_NEAR(ui.scale(), scale, 1e-5f);
    const Vec2 c = Vec2(w, h) / scale;
    expectNear(ui.canvasSize(), c, 1e-2f);
    expectNear(ui.rectOf(canvas).size, c, 1e-2f);
    expectNear(ui.rectOf(corner).min, c - Vec2(210, 120), 1e-2f);
    expectNear(ui.rectOf(corner).size, {200, 100}, 1e-3f);
    expectNear(ui.rectOf(stretched).min, {20, 20}, 1e-2f);
    expectNear(ui.rectOf(stretched).size, c - Vec2(40, 40), 1e-2f);
    expectNear(ui.rectOf(offCentre).min, c * 0.5f + Vec2(100, 50), 1e-2f);
    expectNear(ui.rectOf(inCorner).min, c - Vec2(200, 110), 1e-2f);
    expectNear(ui.rectOf(doubled).min, c * 0.5f - Vec2(100, 40), 1e-2f);
    expectNear(ui.rectOf(doubled).size, {200, 80}, 1e-3f);
    expectNear(ui.toCanvas({float(w), float(h)}), c, 1e-2f);
    expectNear(ui.toScreen(c * 0.5f), {w * 0.5f, h * 0.5f}, 1e-2f);
  }

  // A canvas that scales with the height alone keeps 1080 units up the screen.
  canvas.get<Canvas>()->matchWidthOrHeight = 1;
  setScreen(2400, 1080);
  expectNear(ui.canvasSize(), {2400, 1080}, 1e-2f);
}

TEST_F(UiTest, ScaledParentScalesItsChildrensOffsetsAndSizes) {
  // A chart zoomed by its scale with a waypoint marker on it, as the global map keeps them.
  GameObject& chart = widget("chart", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
  // Different factors for the two axes would expose a mix-up of x and y.
  chart.transform().setLocalScale({2, 3, 1});
  GameObject& point = widget("point", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 5}, {20, 20}}, &chart);
  GameObject& dot = widget("dot", {{0, 0}, {0, 0}, {0, 0}, {2, 2}, {4, 4}}, &point);
  const Vec2 middle = ui.canvasSize() * 0.5f;
  expectNear(ui.rectOf(chart).min, middle - Vec2(100, 150), 1e-3f);
  expectNear(ui.rectOf(point).center(), middle + Vec2(20, 15), 1e-3f);
  expectNear(ui.rectOf(point).size, {40, 60}, 1e-3f);
  // The dot is a grandchild: its offset (2, 2) is still scaled by the chart's (2, 3), although its
  // direct parent has no scale of its own.
  expectNear(ui.rectOf(dot).min, ui.rectOf(point).min + Vec2(4, 6), 1e-3f);
  expectNear(ui.rectOf(dot).size, {8, 12}, 1e-3f);
}

TEST_F(UiTest, HitTestPicksTheTopmostShownWidget) {
  GameObject& under = widget("under", {});
  GameObject& over = widget("over", {});
  const Vec2 middle = centreOf(under);
  EXPECT_EQ(ui.hitTest(middle), &over) << "the later sibling is drawn on top";
  // Index 0 puts this widget before its sibling, so the sibling is now drawn last and takes the
  // touch.
  over.transform().setSiblingIndex(0);
  EXPECT_EQ(ui.hitTest(middle), &under);
  over.transform().setAsLastSibling();

  GameObject& badge = widget("badge", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}}, &under);
  over.setActive(false);
  EXPECT_EQ(ui.hitTest(middle), &badge) << "children are drawn over their parent";
  // The badge reaches 5 units from the middle and its parent 50, so a point 30 away misses the
  // badge but still hits the parent.
  EXPECT_EQ(ui.hitTest(middle + Vec2(30, 0)), &under);
  // The canvas spans this corner too, but it is not itself reported as a hit.
  EXPECT_EQ(ui.hitTest({1, 1}), nullptr);

  over.setActive(true);
  over.get<Widget>()->raycastTarget = false;
  EXPECT_EQ(ui.hitTest(middle), &badge);
  over.get<Widget>()->raycastTarget = true;
  over.get<Image>()->visible = false;
  EXPECT_EQ(ui.hitTest(middle), &badge) << "a hidden image takes no touch";

  under.get<Widget>()->layer = "dragable";
  // With a layer named, widgets of other layers are passed over, so the badge and the upper
  // sibling no longer cover this one.
  EXPECT_EQ(ui.hitTest(middle, "dragable"), &under);
  EXPECT_EQ(ui.hitTest(middle + Vec2(500, 0), "dragable"), nullptr);

  canvas.setActive(false);
  EXPECT_EQ(ui.hitTest(middle), nullptr);
}

TEST_F(UiTest, ButtonClickCallsItsOperation) {
  GameObject& button = widget("newGame", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 120}});
  Button& b = button.add<Button>();
  b.onClick = bind("startGame");
  // The label is stretched over the whole button and drawn above it, so a touch lands on the label
  // first and has to be handed up to the button.
  GameObject& label = widget("Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &button);
  label.add<Text>().text = "New game";
  const Vec2 on = centreOf(button);
  // The button ends 200 units from its centre, so 300 is off it, while the 150 used below is still
  // on it.
  const Vec2 off = on + ui.toScreen({300, 0});

  tap(on, on);
  EXPECT_EQ(panel.started, 1);
  tap(on + ui.toScreen({150, 0}), on);
  EXPECT_EQ(panel.started, 2) << "pressed and lifted anywhere on the button";

  // Pressed on the button, lifted elsewhere: no click.
  ui.pointerDown(on);
  EXPECT_EQ(ui.pressed(), &button) << "a press on the label belongs to the button";
  ui.pointerMove(off);
  ui.pointerUp(off);
  EXPECT_EQ(ui.pressed(), nullptr);
  // Pressed elsewhere, lifted on the button: no click either.
  tap(off, on);
  EXPECT_EQ(panel.started, 2);

  b.interactable = false;
  tap(on, on);
  EXPECT_EQ(panel.started, 2);
  b.interactable = true;
  // An operation nobody registered must leave the click without effect rather than fail.
  b.onClick = bind("noSuchOperation");
  tap(on, on);
  EXPECT_EQ(panel.started, 2);
}

TEST_F(UiTest, ToggleFlipsOnEachClick) {
  GameObject& snow = widget("snowToggle", {});
  Toggle& t = snow.add<Toggle>();
  t.onValueChanged = bind("snowChanged");
  const Vec2 on = centreOf(snow);
  tap(on, on);
  EXPECT_TRUE(t.isOn);
  tap(on, on);
  EXPECT_FALSE(t.isOn);
  EXPECT_EQ(panel.snowChanges, 2);
  tap(on, ui.toScreen({1, 1}));
  EXPECT_FALSE(t.isOn) << "a press lifted elsewhere changes nothing";
}

TEST_F(UiTest, SliderFollowsTheDraggedPointer) {
  GameObject& volume = widget("volume", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
  Slider& s = volume.add<Slider>();
  s.minValue = 0;
  s.maxValue = 10;
  s.onValueChanged = bind("snowChanged");
  const CanvasRect r = ui.rectOf(volume);
  ui.pointerDown(ui.toScreen(r.center()));
  // 300 of the 400 units across is three quarters of the range 0 to 10, hence 7.5.
  ui.pointerMove(ui.toScreen(r.min + Vec2(300, 20)));
  EXPECT_NEAR(s.value, 7.5f, 1e-4f);
  ui.pointerMove(ui.toScreen(r.min + Vec2(900, 20)));
  EXPECT_NEAR(s.value, 10, 1e-4f) << "clamped at the end";
  ui.pointerUp(ui.toScreen(r.center()));
  // The two moves each change the value, to 7.5 and then 10. The press and the lift at the centre
  // are expected to add no call.
  EXPECT_EQ(panel.snowChanges, 2);
}

}  // namespace
}  // namespace ballast
