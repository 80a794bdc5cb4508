#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Camera;
class Image;
class LineRenderer;
class Registry;
class Slider;
class Text;

// The tactical map's fields: its open flags shared by the game, then the top view, the route and the time scale.
#define TACTIK_MAP_FIELDS(X)                                                      \
  /* The tactical map is open (tested by its own work and the camera rig), and the flag other screens read. */ \
  X(shared, bool, tacticMode)                                                     \
  X(shared, bool, mapModeTactic)                                                  \
  /* The top view: its size, zoom and panning. */                                 \
  X(own, float, orthSize, 10)                                                     \
  X(own, float, minOrt, 10)                                                       \
  X(own, float, maxOrt, 30)                                                       \
  X(own, float, zoom, 0)                                                          \
  X(own, float, curOrtSize, 0)                                                    \
  X(own, float, speedMove, 1)                                                     \
  X(own, float, speedMoveReal, 0)                                                 \
  X(own, float, distMap, 1000)                                                    \
  X(own, float, ds, 0)                                                            \
  X(own, bool, premCenter, false)                                                 \
  X(own, Vec3, mousePos, 0.0f)                                                    \
  X(own, Vec3, mousePosOld, 0.0f)                                                 \
  /* The route: waypoint mode, its points and how they are reached. */            \
  X(own, bool, wayMode, false)                                                    \
  X(own, bool, curvePrem, false)                                                  \
  X(own, int, curNumPoint, 1)                                                     \
  X(own, int, maxPointNum, 100)                                                   \
  X(own, float, minPointDistance, 20)                                             \
  X(own, float, minDistTarget, 10)                                                \
  X(own, float, highLineRend, 475)                                                \
  X(own, Vec3, targetPoint, 0.0f)                                                 \
  X(own, Vec3, playerDirection, 0.0f)                                             \
  X(own, Vec3, gunObject, 0.0f)                                                   \
  X(own, float, angle2, 0)                                                        \
  X(own, Vec3, point, 0.0f)                                                       \
  X(own, Vec3, pointCur, 0.0f)                                                    \
  X(own, Vec3, newMousePos, 0.0f)                                                 \
  /* Time scale and the periscope bearing line. */                                \
  X(own, float, realTime, 1)                                                      \
  X(own, float, maxSpeedTime, 10)                                                 \
  X(own, float, leight, 200)                                                      \
  X(own, float, xPer, 0)                                                          \
  X(own, float, zPer, 0)                                                          \
  /* Which view was open when the map opened: gun, machine gun, periscope, conning tower. */ \
  X(own, bool, statGun, false)                                                    \
  X(own, bool, statMash, false)                                                   \
  X(own, bool, statPer, false)                                                    \
  X(own, bool, statRub, false)                                                    \
  /* Scene references. */                                                         \
  X(own, Ref<GameObject>, scriptObj)                                              \
  X(own, Ref<Camera>, gameCam)                                                    \
  X(own, Ref<Camera>, cam)                                                        \
  X(own, Ref<Transform>, camTransform)                                            \
  X(own, Ref<GameObject>, panelTactic)                                            \
  X(own, Ref<GameObject>, tacticButton)                                           \
  X(own, Ref<GameObject>, closeButton)                                            \
  X(own, Ref<GameObject>, sliderZoomObj)                                          \
  X(own, Ref<Slider>, sliderZoom)                                                 \
  X(own, Ref<GameObject>, slTime)                                                 \
  X(own, Ref<Slider>, sliderTime)                                                 \
  X(own, Ref<Text>, speedTimeSl)                                                  \
  X(own, Ref<GameObject>, wayButton)                                              \
  X(own, Ref<Image>, imageWay)                                                    \
  X(own, Ref<GameObject>, touchWay)                                               \
  X(own, Ref<GameObject>, touchMapDrag)                                           \
  X(own, Ref<GameObject>, lineRenderer)                                           \
  X(own, Ref<LineRenderer>, lineComponent)                                        \
  X(own, Ref<GameObject>, linePeriscope)                                          \
  X(own, Ref<LineRenderer>, periscopeLine)                                        \
  X(own, Ref<GameObject>, repeatBoatPref)                                         \
  X(own, Ref<GameObject>, repeatBoat)                                             \
  X(own, Ref<GameObject>, panGun)                                                 \
  X(own, Ref<GameObject>, panMash)                                                \
  X(own, Ref<GameObject>, panPer)                                                 \
  X(own, Ref<GameObject>, panRub)

// The tactical map: a top view over the boat that takes waypoints, steers along them and speeds up time.
class TactikMap : public ComponentOf<TactikMap> {
 public:
  std::string_view className() const override { return "TactikMap"; }
  void start() override;
  void update(float dt) override;

  BALLAST_DECLARE_FIELDS(TACTIK_MAP_FIELDS)

  // Opens the top view over the boat, remembering the view it was opened from.
  void buttonTacticOn();
  // Closes it and brings back the view it was opened from.
  void buttonTacticOff();
  // In waypoint mode, a tap on the water adds a waypoint and orders full ahead.
  void tapPoint();
  // A drag pans the top view, within distMap of the boat.
  void moveMap();
  // The zoom slider sets the view's size and the panning speed.
  void zoomCam();
  // The camera glides back over the boat.
  void centerCam();
  // Waypoint mode on or off (taps add waypoints instead of panning).
  void wayButtonOn();
  // The time slider sets the time scale, 1 to 10.
  void changeTimeSlider();
  // Time back to normal speed.
  void setSlaider();
  // Clears the route without stopping the boat.
  void resetWay();
  // Clears the route at its end and stops the boat.
  void resetCurve();
  // Gives the helm the course to the next waypoint.
  void setDirect();
  // Switches the top-view camera off (the global map opens over it).
  void tacCamOff();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  GameObject* boat() const;
  // The heading and the direction toward the next waypoint: the course change the helm needs.
  void aimAtWaypoint(Transform& boat);
  void nextWaypoint();
  void drawPeriscopeLine();
  // Route points beyond the one just reached, kept while the line is rebuilt.
  std::vector<Vec3> arrayPoint_;
};

}  // namespace ballast
