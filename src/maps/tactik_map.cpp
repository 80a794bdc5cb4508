/*
 * Enters the tactical map's field table and its public operations in the registry by name; the
 * component overrides, start and update, are not in that list.
 */
#include "maps/tactik_map.h"

#include "platform/camera.h"
#include "platform/line_renderer.h"
#include "platform/transform.h"
#include "platform/ui/widgets.h"

namespace ballast {

void TactikMap::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, TactikMap, TACTIK_MAP_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, TactikMap, buttonTacticOn, buttonTacticOff, tapPoint, moveMap, zoomCam, centerCam,
                              wayButtonOn, changeTimeSlider, setSlaider, resetWay, resetCurve, setDirect, tacCamOff);
}

}  // namespace ballast
