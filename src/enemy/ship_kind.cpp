/*
 * Holds one constant row of numbers and credit targets for each kind of ship. ShipHull copies the
 * floating and thrust values into its fields and reads damage factors, fires and credit through a
 * reference to the row. Counters and announcement are pointers, so sinking a ship needs no test of
 * its kind. The initializers must keep the order of the struct's members.
 */
#include "enemy/ship_kind.h"

#include "boat/button_manager.h"
#include "shell/menu.h"

namespace ballast {

// A torpedo takes 1.5 times its base, give or take half the base, so between one and two bases.
// The fires start below about 6667, 5000 and 3333 hit points.
const ShipKind kCargoShip{
    .deptTarget = 469.56f, .forceUp = 350, .forceDown = 350, .torqueStab = 500, .maxForce = 2350,
    .speedRotate = 2600, .speedVint = 10, .knowsBoatByName = false, .healt = 10000, .kShellE = 1.5f,
    .kShellB = 1, .kTorpeda = 1.5f, .fire2Below = 2, .thirdFire = true, .patrolCount = &Menu::suhDemage,
    .careerCount = &Menu::cargoAll, .careerKey = "cargoAllS", .tonnage = 7500, .skillMin = 400, .skillMax = 799,
    .speedDemage = 0.0003f, .announce = &ButtonManager::demSuh};
const ShipKind kLiner{
    .deptTarget = 470.86f, .forceUp = 350, .forceDown = 350, .torqueStab = 500, .maxForce = 3250,
    .speedRotate = 2600, .speedVint = 10, .knowsBoatByName = false, .healt = 1000, .kShellE = 1.5f, .kShellB = 1,
    .kTorpeda = 2, .fire2Below = 2, .thirdFire = true, .patrolCount = &Menu::laiDemage,
    .careerCount = &Menu::lainAll, .careerKey = "lainAllS", .tonnage = 25000, .skillMin = 400, .skillMax = 999,
    .speedDemage = 0.0005f, .announce = &ButtonManager::demHospital};
// With fire2Below 3 the second fire waits until below about 667 of 2000 hit points. Minesweeper,
// destroyer and cruiser share warDemage and warAll, so their careerKey must stay the same too.
const ShipKind kMinesweeper{
    .deptTarget = 470.13f, .forceUp = 100, .forceDown = 100, .torqueStab = 50, .maxForce = 200, .speedRotate = 15,
    .speedVint = 8, .knowsBoatByName = false, .healt = 2000, .kShellE = 1.5f, .kShellB = 1, .kTorpeda = 2,
    .fire2Below = 3, .thirdFire = false, .patrolCount = &Menu::warDemage, .careerCount = &Menu::warAll,
    .careerKey = "warAllS", .tonnage = 800, .skillMin = 100, .skillMax = 399, .speedDemage = 0.0002f,
    .announce = &ButtonManager::demTral};
const ShipKind kDestroyer{
    .deptTarget = 470.3f, .forceUp = 350, .forceDown = 350, .torqueStab = 500, .maxForce = 9750,
    .speedRotate = 4800, .speedVint = 8, .knowsBoatByName = true, .healt = 15000, .kShellE = 1, .kShellB = 1.5f,
    .kTorpeda = 2, .fire2Below = 2, .thirdFire = true, .patrolCount = &Menu::warDemage,
    .careerCount = &Menu::warAll, .careerKey = "warAllS", .tonnage = 1800, .skillMin = 500, .skillMax = 999,
    .speedDemage = 0.0003f, .announce = &ButtonManager::demEsm};
// At speedDemage 0.0003 a sinking cruiser closes 0.00003 of its remaining height to the sea bed
// each step.
const ShipKind kCruiser{
    .deptTarget = 472.36f, .forceUp = 350, .forceDown = 350, .torqueStab = 500, .maxForce = 9750,
    .speedRotate = 4600, .speedVint = 8, .knowsBoatByName = true, .healt = 25000, .kShellE = 1, .kShellB = 1.5f,
    .kTorpeda = 2, .fire2Below = 2, .thirdFire = true, .patrolCount = &Menu::warDemage,
    .careerCount = &Menu::warAll, .careerKey = "warAllS", .tonnage = 2200, .skillMin = 500, .skillMax = 999,
    .speedDemage = 0.0003f, .announce = &ButtonManager::demWar};

}  // namespace ballast
