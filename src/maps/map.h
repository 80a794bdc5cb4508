#pragma once

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
struct Texture2D;

// The global map's shared state and its settings of travel and view.
#define MAP_FIELDS(X)                                                   \
  /* The global map is open. */                                         \
  X(shared, bool, mapMode)                                              \
  /* Distance of a new convoy from the boat, map units. */              \
  X(shared, float, rConvoi, 30)                                         \
  /* Bearing of the last convoy from the boat, radians from the x axis. */ \
  X(shared, float, angleConvoi)                                         \
  /* Panning and zoom. */                                               \
  X(own, float, step, 3.5f)                                             \
  X(own, float, scaleMap, 0.5f)                                         \
  X(own, float, curSlider, 3)                                           \
  X(own, Vec3, mapScale, 1.5f, 1.5f, 1)                                 \
  X(own, Vec3, offSetMap, 0.0f)                                         \
  X(own, Vec3, mousePos, 0.0f)                                          \
  /* The calendar: time of the next day and seconds per day. */         \
  X(own, double, timeDate, 0)                                           \
  X(own, float, dateDelay, 17)                                          \
  /* The boat's map position taken when the map closes. */              \
  X(own, float, xA, 0)                                                  \
  X(own, float, yA, 0)                                                  \
  /* Port markers of the two seas, local chart positions. */            \
  X(own, Vec3, sev, -391.7f, 213.9f, 0)                                 \
  X(own, Vec3, nov, 1133.9f, 254.9f, 0)                                 \
  X(own, Vec3, odes, -1369.3f, 1162, 0)                                 \
  X(own, Vec3, mur, 153.9f, -702.1f, 0)                                 \
  X(own, Vec3, varand, 1416.7f, -643.1f, 0)                             \
  X(own, Vec3, arh, 529.1f, -1392.8f, 0)

// The route being drawn and travelled.
#define MAP_ROUTE_FIELDS(X)                                             \
  /* Points in use: the icon, then the waypoints still ahead. */        \
  X(own, int, maxPoint, 20)                                             \
  X(own, int, curNumPoint, 1)                                           \
  X(own, Vec3, targetPoint, 0.0f)                                       \
  X(own, Vec3, pointA, 0.0f)                                            \
  X(own, Vec3, pointB, 0.0f)                                            \
  /* The segment from the icon to the next waypoint. */                 \
  X(own, Ref<GameObject>, lineCur)                                      \
  X(own, bool, statBrush, false)                                        \
  /* Waypoint spacing in canvas units; reach distance in map units. */  \
  X(own, float, minPointDistance, 30)                                   \
  X(own, float, minDistTarget, 10)                                      \
  /* Icon speed (map units a second) and turn rate. */                  \
  X(own, float, moveSpeed, 0)                                           \
  X(own, float, movePic, 20)                                            \
  X(own, float, rotateSpeed, 250)                                       \
  X(own, float, lineWidth, 5)

// Encounter timers and the convoy's free-water search.
#define MAP_ENCOUNTER_FIELDS(X)                                         \
  X(own, double, timeAir, 0)                                            \
  X(own, float, minAir, 9)                                              \
  X(own, float, maxAir, 110)                                            \
  X(own, double, timeConvoi, 0)                                         \
  X(own, float, minConvoi, 0)                                           \
  X(own, float, delayCon, 0)                                            \
  X(own, float, minC, 5)                                                \
  X(own, float, delC, 60)                                               \
  X(own, float, stepCon, 2)                                             \
  /* Radius in chart pixels of the water that a convoy needs. */        \
  X(own, float, radCheck, 10)                                           \
  X(own, int, xConvoi, 0)                                               \
  X(own, int, yConvoi, 0)

// What the scene gives the map: its widgets, templates, pictures and the terrains.
#define MAP_SCENE_FIELDS(X)                                             \
  X(own, Ref<GameObject>, blackImage)                                   \
  X(own, Ref<GameObject>, mapObj)                                       \
  X(own, Ref<GameObject>, moveObj)                                      \
  X(own, Ref<GameObject>, Boat)                                         \
  X(own, Ref<GameObject>, centrIm)                                      \
  X(own, Ref<GameObject>, imConvoi)                                     \
  X(own, Ref<GameObject>, area1)                                        \
  X(own, Ref<GameObject>, area2)                                        \
  X(own, Ref<GameObject>, area3)                                        \
  X(own, Ref<GameObject>, fon)                                          \
  X(own, Ref<GameObject>, zapol)                                        \
  X(own, Ref<GameObject>, imageFonMap)                                  \
  X(own, Ref<GameObject>, imMap)                                        \
  X(own, Ref<GameObject>, barier)                                       \
  X(own, Ref<GameObject>, point)                                        \
  X(own, Ref<GameObject>, line)                                         \
  X(own, Ref<GameObject>, buttonBrush)                                  \
  X(own, Ref<GameObject>, CenterButton)                                 \
  X(own, Ref<GameObject>, buttonReset)                                  \
  X(own, Ref<GameObject>, sliderScale)                                  \
  X(own, Ref<GameObject>, touchPanel)                                   \
  X(own, Ref<GameObject>, buttonClose)                                  \
  /* Pictures of the background and the chart of each sea. */          \
  X(own, std::string, fonMapBlack)                                      \
  X(own, std::string, fonMapBar)                                        \
  X(own, std::string, mapBlack)                                         \
  X(own, std::string, mapBar)                                           \
  /* The terrain in use and the 3D terrains of the two seas. */         \
  X(own, Ref<GameObject>, terain)                                       \
  X(own, Ref<GameObject>, terBlack)                                     \
  X(own, Ref<GameObject>, terBar)

// The global map: chart, route travel, calendar and encounter timing.
class Map : public ComponentOf<Map> {
 public:
  std::string_view className() const override { return "Map"; }
  void start() override;
  void update(float dt) override;
  bool hasFixedUpdate() const override { return false; }

  BALLAST_DECLARE_FIELDS(MAP_FIELDS)
  BALLAST_DECLARE_FIELDS(MAP_ROUTE_FIELDS)
  BALLAST_DECLARE_FIELDS(MAP_ENCOUNTER_FIELDS)
  BALLAST_DECLARE_FIELDS(MAP_SCENE_FIELDS)

  // Opening and closing: the fade, then the change of screen 4 s later.
  void buttonMap();
  void ButtonMapMode();
  void closeButton();
  void close();
  // Panning and zoom.
  void downMouse();
  void moveMap();
  void sliderDown();
  void sliderScaleMap();
  void buttonCenter();
  // Route drawing.
  void brashButton();
  void resetButton();
  void paintPoint();
  void DrawLine();
  void createNewPoint();
  void destroyWay();
  // Show and hide the chart so that other parts can clear the route while the map is closed.
  void onMap();
  void offMap();
  // Task progress, every 10 s from the boat's step.
  void longTask();
  // The calendar: a day every dateDelay seconds while the map is open.
  void findDate();
  // Saved game and the sea in use.
  void loadSaveGame();
  void searchTerrain();
  void terrainBlack();
  void terrainBar();

  // The icon's position on the chart, measured from the chart's centre (map units).
  Vec3 iconLocal() const;
  // Whether the chart of the sea in use shows land at a position measured from its centre.
  bool coastAt(Vec3 local) const;

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  static constexpr int kRouteCapacity = 20;
  void showControls(bool shown);
  void travel(float dt);
  void reachWaypoint();
  void encounterTimers();
  bool searchConvoy();
  void takeChart();
  void layTiles();
  void grabChartAt(Vec3 canvasPoint);
  void shapeSegment(GameObject& seg, Vec3 from, Vec3 to) const;
  // How much markers and segments are enlarged so that they stay readable when the chart is zoomed out.
  float markerScale() const;
  void fitMarkers();
  void placeBoatAtOrigin(float heading);
  void makeBoatIfMissing();
  void destroyTagged(const char* tag);
  void takeHomePort();
  std::array<Vec3, kRouteCapacity> arrayPoint{};
  std::array<Vec3, kRouteCapacity> arrayNew{};
  // The chart texture of the sea in use, read by the coast and convoy tests.
  const Texture2D* chart_ = nullptr;
  // Where the chart sits against the pan handle while the handle carries it.
  Vec3 grab_{0.0f};
  // The chart point under the screen centre when the slider was pressed.
  Vec3 zoomCentre_{0.0f};
};

}  // namespace ballast
