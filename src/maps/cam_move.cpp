#include "maps/cam_move.h"

#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/colliders.h"

namespace ballast {

// A control of the gun panel is bound to it and it does nothing, by design.
void CamMove::downPanelGun() {}

void CamMove::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, CamMove, CAM_MOVE_FIELDS);
  BALLAST_REGISTER_FIELDS(r, CamMove, CAM_MOVE_UNDERWATER_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, CamMove,
                              searcPlayer, aroundCam, camX2, camX_rubka, camX_gun, camMashGun, returnGun, rotateGun,
                              rotateCam, resetAngle, setStandart, setPeriscope, setPeriscopeMin, setGun, setFar,
                              setNear, onOffDeptObj, offDeepWater, waterOn, waterOff, onCollaider, offCollaider,
                              resetTime, downPanelGun);
}

}  // namespace ballast
