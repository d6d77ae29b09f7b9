// The game's sound effects, each a mono buffer at kRate made from its own fixed seed.
#pragma once

#include "tools/datagen_sounds/synth.h"

namespace sounds {

// Menu: the typewriter blip (plays every revealed frame, so it stays far below one frame), the hover swish
// and the click.
Buffer MenuBlip();
Buffer MenuSwish();
Buffer MenuClick();

// Deaths and blooms.
Buffer VehicleExplosion(int variant);  // 0 or 1
Buffer BuildingExplosion();
Buffer BigBuildingExplosion();
Buffer Scream(int variant);  // 0 or 1
Buffer SpicePop();           // restarts every frame while spice is scarce, so it is soft and short

// Weapons 1 to 6, the capture and harvesting beam, the construction tool.
Buffer MachineGun();
Buffer Cannon();
Buffer LaserZap();
Buffer RocketLaunch();
Buffer PlasmaShot();
Buffer IonCrackle();
Buffer SpiceSuction();
Buffer HammerClank();

}  // namespace sounds
