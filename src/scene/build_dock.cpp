/*
 * Lays out the dock screen on the canvas and fills in the Office fields that refer to its widgets.
 * buildDock first stores sprite names in Office, then runs one builder per screen area, and each
 * builder saves the widgets it makes back into Office. Buttons carry the name of an Office
 * operation, which ties them to Office by name and not by a direct call. The office and canvas in
 * SceneParts must exist before buildDock runs, and the controllers object must be set because the
 * scroll bindings copy it.
 */
#include <array>
#include <string>

#include "dock/office.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"
#include "platform/ui/widgets.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
// Anchors are fractions of the parent with y running up, so offsets from a top anchor are negative
// to go down, and those from a right anchor are negative to go left.
const Vec2 kCentre(0.5f), kTopLeft(0, 1), kTopRight(1, 1), kBottom(0.5f, 0), kTop(0.5f, 1);
constexpr Color kFrameFree{1, 1, 1, 0.51f};
constexpr Color kBarChannel{0.08f, 0.1f, 0.08f, 1};

// The object must already carry a Text, as those made by ui.text do; the result is used without a
// check.
Text& leftAligned(GameObject& o) {
  auto* t = o.get<Text>();
  t->align = Text::Align::Left;
  return *t;
}

// A pop-up over the dock: a panel that takes the touches and a close button in its corner.
GameObject& popup(GameObject& canvas, WidgetFactory& ui, const std::string& name, Vec2 size, const char* closeOp) {
  GameObject& p = ui.image(canvas, name, kCentre, Vec2(0.0f), size, "panel");
  p.add<PointerEvents>();
  ui.button(p, "close", kTopRight, Vec2(-70, -70), Vec2(90, 90), "button_round", "Office", closeOp, "✗");
  return p;
}

// The boat buttons hang on one zero-sized row inside the strip, so moving that row moves them and
// the selection frame together.
void buildRoster(SceneParts& parts, WidgetFactory& ui) {
  Office& office = *parts.office;
  GameObject& strip = ui.image(*parts.canvas, "scrollPanel", kBottom, Vec2(0, 30), Vec2(1500, 180), "", kInvisible);
  auto& ambience = strip.add<AudioSource>();
  ambience.loop = true;
  office.scrollPanel = &strip;
  // At 624 the first button, at -720 in the row, lands 96 left of the strip's centre. The last
  // lands at 624 + 718 = 1342, well past the strip's half width of 750, so it takes scrolling to
  // reach.
  GameObject& boats = ui.image(strip, "scrollBoat", kCentre, Vec2(624, 0), Vec2(0.0f), "", kInvisible);
  office.scrollBoat = &boats;
  // Starts on the first boat: same x as its button, and larger by 15 at each side and 20 above and
  // below. It is made before the buttons so that it lies behind them.
  office.ramka = &ui.image(boats, "ramka", kCentre, Vec2(-720, 0), Vec2(350, 170), "button_rect",
                           Color{0.06f, 0.8f, 1, 0.7f});
  // The member pointer says which Office field receives the button's label, so a row of the table
  // must pair the right operation with the right field.
  struct BoatButton {
    const char* op;
    const char* label;
    float x;
    Ref<GameObject> Office::*text;
  };
  const std::array<BoatButton, 5> buttons{{{"buttonSudak", "Sudak", -720, &Office::btTxSudak},
                                           {"buttonMinoga", "Minoga", -360, &Office::btTxMinoga},
                                           {"buttonKasatka", "Kasatka", 0, &Office::btTxKasatka},
                                           {"buttonKaras", "Karp", 360, &Office::btTxKarp},
                                           {"buttonAg", "AH", 718, &Office::btTxAg}}};
  for (const BoatButton& b : buttons) {
    GameObject& button = ui.button(boats, b.op, kCentre, Vec2(b.x, 0), Vec2(320, 130), "button_rect", "Office", b.op,
                                   b.label);
    office.*b.text = &labelOf(button);
  }
  // The scroll buttons scroll while held.
  for (int side = 0; side < 2; ++side) {
    // The arrows hang on the canvas, not on the row, so they stay put while the boats move. Both
    // they and the strip are centred 120 above the bottom edge.
    GameObject& arrow = ui.image(*parts.canvas, side == 0 ? "butLeft" : "butRight", side == 0 ? Vec2(0, 0) : Vec2(1, 0),
                                 Vec2(side == 0 ? 30 : -30, 60), Vec2(120, 120), "button_round");
    ui.text(arrow, "Text", kCentre, Vec2(0.0f), Vec2(120, 120), side == 0 ? "◀" : "▶", 56, Color{0.13f, 0.1f, 0.07f, 1});
    auto& pe = arrow.add<PointerEvents>();
    pe.onDown = Binding{parts.controllers, "Office", side == 0 ? "buttonLeft" : "buttonRight"};
    // Both arrows share one release operation, so it gets no word of which side was held.
    pe.onUp = Binding{parts.controllers, "Office", "upButton"};
    (side == 0 ? office.butLeft : office.butRight) = &arrow;
  }
}

void buildBoatInfo(SceneParts& parts, WidgetFactory& ui) {
  Office& office = *parts.office;
  GameObject& info = ui.image(*parts.canvas, "panelInfo", kTopLeft, Vec2(30, -30), Vec2(720, 340), "panel");
  office.panelInfo = &info;
  // The names and fields are matched by index; keep both arrays in the same order.
  const char* names[] = {"speedTxt", "numTorpTxt", "year"};
  Ref<GameObject>* fields[] = {&office.speedTxt, &office.numTorpTxt, &office.year};
  for (int i = 0; i < 3; ++i) {
    // Rows go down by 50 from -40, giving -40, -90 and -140; the skill line below continues the
    // step at -190.
    GameObject& t = ui.text(info, names[i], kTopLeft, Vec2(45, -40 - 50.0f * static_cast<float>(i)), Vec2(560, 46),
                            "", 29, kPanelText);
    leftAligned(t);
    *fields[i] = &t;
  }
  GameObject& skill = ui.text(info, "txtSkill", kTopLeft, Vec2(45, -190), Vec2(560, 46), "", 29, kPanelText);
  leftAligned(skill);
  office.txtSkill = &skill;
  // An invisible holder the same size as its text; Office keeps a reference to both.
  GameObject& go = ui.image(info, "textGo", kTopLeft, Vec2(45, -244), Vec2(640, 76), "", kInvisible);
  office.textGo = &go;
  GameObject& left = ui.text(go, "textLeft", kCentre, Vec2(0.0f), Vec2(640, 76), "", 26, Color{1, 0.85f, 0.4f, 1});
  leftAligned(left);
  office.textLeft = &left;
  ui.button(info, "question", kTopRight, Vec2(-30, -30), Vec2(80, 80), "button_round", "Office", "question", "?");
}

void buildArmament(SceneParts& parts, WidgetFactory& ui) {
  Office& office = *parts.office;
  GameObject& arms = ui.image(*parts.canvas, "panelInfoGun", kTopRight, Vec2(-30, -30), Vec2(640, 250), "panel");
  office.panelInfoGun = &arms;
  office.armament = &ui.text(arms, "armament", kTop, Vec2(0, -35), Vec2(560, 60), "", 38, kPanelText);
  struct WeaponButton {
    const char* op;
    const char* label;
    Ref<GameObject> Office::*frame;
  };
  const std::array<WeaponButton, 5> weapons{{{"pulButton", "MG", &Office::ramkaPul},
                                             {"Hotchkiss37", "37", &Office::ramka37},
                                             {"Hotchkiss47", "47", &Office::ramka47},
                                             {"Hotchkiss57", "57", &Office::ramka57},
                                             {"cane75", "75", &Office::ramka75}}};
  for (size_t i = 0; i < weapons.size(); ++i) {
    // Centres run from -240 to 240 in steps of 120. Frames 116 wide leave gaps of 4 and span 596
    // of the panel's 640.
    const Vec2 at(-240 + 120 * static_cast<float>(i), -30);
    GameObject& frame = ui.image(arms, std::string("frame_") + weapons[i].label, kCentre, at, Vec2(116, 116),
                                 "button_round", kFrameFree);
    office.*weapons[i].frame = &frame;
    // The button is a child of its frame and 20 smaller, so a ring of 10 shows around it.
    ui.button(frame, weapons[i].op, kCentre, Vec2(0.0f), Vec2(96, 96), "button_round", "Office", weapons[i].op,
              weapons[i].label);
  }
}

void buildCrew(SceneParts& parts, WidgetFactory& ui) {
  Office& office = *parts.office;
  GameObject& crew = ui.image(*parts.canvas, "panelOficer", kTopRight, Vec2(-30, -300), Vec2(640, 300), "panel");
  office.panelOficer = &crew;
  office.officers = &ui.text(crew, "officers", kTop, Vec2(0, -35), Vec2(560, 60), "", 38, kPanelText);
  // The posts sit 60 units apart in the row's own units; the row is shown at twice that size.
  GameObject& row = ui.image(crew, "posts", kCentre, Vec2(0, 110), Vec2(0.0f), "", kInvisible);
  // Positions and sizes below are doubled on the panel: a post at x 118 is drawn 236 from the
  // centre, and y -74 comes out at 110 - 148 = -38.
  row.transform().setLocalScale(Vec3(2, 2, 1));
  // Starts round the first post, and is made before the buttons so that it lies behind them.
  office.ramkaOfficer = &ui.image(row, "ramkaOfficer", kCentre, Vec2(-118, -74), Vec2(60, 60), "button_rect",
                                  Color{0.06f, 0.8f, 1, 0.9f});
  const char* ops[] = {"butBoats", "butKondElecric", "butMinMashKond", "butRulevoiKond", "butStMashSodergatel"};
  // These arrays are matched by index with the operations and positions. The sprite names are read
  // as the buttons are made, so buildDock has to assign them first.
  std::string Office::*pictures[] = {&Office::boats, &Office::kondEl, &Office::minMashKond, &Office::rulevoiKond,
                                     &Office::stMashSoderg};
  // The outer posts stand 58 from their neighbours, so buttons 52 wide still have 6 units between
  // them.
  const float xs[] = {-118, -60, 0, 60, 118};
  for (int i = 0; i < 5; ++i)
    ui.button(row, ops[i], kCentre, Vec2(xs[i], -74), Vec2(52, 52), office.*pictures[i], "Office", ops[i]);
}

void buildPort(SceneParts& parts, WidgetFactory& ui) {
  Office& office = *parts.office;
  GameObject& port = ui.image(*parts.canvas, "panelPort", kTopLeft, Vec2(30, -380), Vec2(720, 210), "panel");
  office.panelPort = &port;
  office.portName = &ui.text(port, "portName", kCentre, Vec2(-90, 0), Vec2(420, 80), "", 46, kPanelText);
  // The picture is the task sprite at first, and Office keeps the button itself.
  office.buttonTask = &ui.button(port, "buttonTask", kCentre, Vec2(210, 0), Vec2(150, 150), office.taskSprite,
                                 "Office", "closeOffice");
}

void buildPopups(SceneParts& parts, WidgetFactory& ui) {
  Office& office = *parts.office;
  GameObject& canvas = *parts.canvas;

  GameObject& crew = popup(canvas, ui, "infoOficer", Vec2(1200, 640), "closeWindTeam");
  office.infoOficer = &crew;
  office.fotoPogon = &ui.image(crew, "fotoPogon", kCentre, Vec2(-400, 90), Vec2(280, 280), office.boats);
  office.special = &ui.text(crew, "special", kCentre, Vec2(150, 220), Vec2(800, 70), "", 44, kPanelText);
  GameObject& about = ui.text(crew, "descriptionOf", kCentre, Vec2(150, 20), Vec2(800, 320), "", 30, kPanelText);
  leftAligned(about);
  office.descriptionOf = &about;
  office.efficiencyText = &ui.text(crew, "efficiencyText", kCentre, Vec2(0, -200), Vec2(800, 50), "", 34, kPanelText);
  // The channel is 10 larger than the bar each way, which leaves a border of 5 around the centred
  // bar.
  GameObject& channel = ui.image(crew, "barChannel", kCentre, Vec2(0, -250), Vec2(510, 25), "", kBarChannel);
  office.effectGreen = &ui.image(channel, "effectGreen", kCentre, Vec2(0.0f), Vec2(500, 15), "");

  GameObject& guns = popup(canvas, ui, "panelGuns", Vec2(1300, 700), "closeGunSelect");
  office.panelGuns = &guns;
  office.picGun = &ui.image(guns, "picGun", kCentre, Vec2(-420, 80), Vec2(340, 340), office.im37);
  office.nameGun = &ui.text(guns, "nameGun", kCentre, Vec2(110, 240), Vec2(800, 100), "", 34, kPanelText);
  GameObject& descr = ui.text(guns, "descrGun", kCentre, Vec2(170, 40), Vec2(860, 320), "", 30, kPanelText);
  leftAligned(descr);
  office.descrGun = &descr;
  office.textGunSkill = &ui.text(guns, "textGunSkill", kCentre, Vec2(-420, -160), Vec2(400, 50), "", 32, kPanelText);
  office.textDown = &ui.text(guns, "textDown", kCentre, Vec2(0, -240), Vec2(1100, 60), "", 36, Color{1, 0.85f, 0.4f, 1});
  office.butSet = &ui.button(guns, "butSet", kCentre, Vec2(300, -240), Vec2(300, 96), "button_rect", "Office",
                             "pressGunButton", "✓");

  // Built without popup() because it has no corner button: the tick below is its own way to close,
  // so it needs its own PointerEvents to take the touches.
  GameObject& conf = ui.image(canvas, "panelConfGun", kCentre, Vec2(0.0f), Vec2(600, 300), "panel");
  conf.add<PointerEvents>();
  office.panelConfGun = &conf;
  office.confGunText = &ui.text(conf, "confGunText", kCentre, Vec2(0, 50), Vec2(520, 80), "", 44, kPanelText);
  ui.button(conf, "ok", kCentre, Vec2(0, -80), Vec2(200, 90), "button_rect", "Office", "buttonCloseInstall", "✓");

  GameObject& boat = popup(canvas, ui, "imDescription", Vec2(1300, 700), "closeDescription");
  office.imDescription = &boat;
  office.flag = &ui.image(boat, "flag", kCentre, Vec2(-440, 200), Vec2(240, 160), office.rus);
  office.nameBoat = &ui.text(boat, "nameBoat", kCentre, Vec2(100, 220), Vec2(700, 80), "", 52, kPanelText);
  GameObject& text = ui.text(boat, "descriptionText", kCentre, Vec2(0, -80), Vec2(1100, 440), "", 30, kPanelText);
  leftAligned(text);
  office.descriptionText = &text;
}
}  // namespace

void buildDock(SceneParts& parts, WidgetFactory& ui) {
  Office& office = *parts.office;
  office.scrObject = parts.controllers;
  office.cam = parts.camera;
  // Sprite names come before the builders, which copy several of them into widgets as they go; a
  // name set afterwards would not be the one passed to the widget.
  office.taskSprite = "dock_task";
  office.warSprite = "dock_depart";
  office.rus = "flag_navy";
  office.imPul = "gun_maxim";
  office.im37 = "gun_37";
  office.im47 = "gun_47";
  office.im57 = "gun_57";
  office.can75 = "gun_75";
  office.boats = "crew_boatswain";
  office.kondEl = "crew_electrician";
  office.minMashKond = "crew_torpedo";
  office.rulevoiKond = "crew_helmsman";
  office.stMashSoderg = "crew_engineer";
  parts.canvas->add<AudioSource>();
  buildRoster(parts, ui);
  buildBoatInfo(parts, ui);
  buildArmament(parts, ui);
  buildCrew(parts, ui);
  buildPort(parts, ui);
  // Last, so the pop-ups follow the dock's panels among the canvas's children and lie over them.
  buildPopups(parts, ui);
}

}  // namespace ballast
