#pragma once

namespace ballast {

class ButtonManager;

// What one kind of ship sets differently on the shared hull, its damage and its credit.
struct ShipKind {
  float deptTarget;                 // height the origin floats at
  float forceUp, forceDown;         // lift and sink forces that hold that height
  float torqueStab;                 // righting torque against roll and pitch
  float maxForce;                   // full forward thrust
  float speedRotate;                // avoidance torque
  float speedVint;                  // propeller turn per physics step, degrees
  bool knowsBoatByName;             // the obstacle ray passes the boat named "player" rather than tagged "Player"
  float healt;                      // hit points when created
  float kShellE, kShellB, kTorpeda; // damage factors by what struck
  float fire2Below;                 // fire2 burns below healt divided by this
  bool thirdFire;                   // the kind carries fire3
  int* patrolCount;                 // Menu's sortie counter
  int* careerCount;                 // Menu's career counter
  const char* careerKey;            // where the career counter is stored
  int tonnage;                      // tonnage credited when sunk
  int skillMin, skillMax;           // skill award, both ends included
  float speedDemage;                // fraction per step toward the final list
  void (ButtonManager::*announce)();  // the sinking's announcement
};

// The five kinds of ship.
extern const ShipKind kCargoShip, kLiner, kMinesweeper, kDestroyer, kCruiser;

}  // namespace ballast
