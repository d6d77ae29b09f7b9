/*
 * Pairs each output path with the function that renders its sound. The table stores functions
 * rather than samples, so building it renders nothing; the work happens when a caller invokes
 * Make. The effects return float buffers and are wrapped in lambdas that convert them with ToPcm,
 * while MakeMusicLoop already returns a PcmSound and is entered directly.
 */
#include "tools/datagen_sounds/sound_catalog.h"

#include "tools/datagen_sounds/effects.h"
#include "tools/datagen_sounds/music.h"

namespace sounds {

const std::vector<SoundFile>& SoundFiles() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambdas must not capture anything, or they would no longer convert to the plain
    // function pointer Make.
    static const std::vector<SoundFile> files = {
        {"HGM2.wav", MakeMusicLoop},
        {"Effekte/bib.wav", [] { return ToPcm(MenuBlip()); }},
        {"Effekte/siu.wav", [] { return ToPcm(MenuSwish()); }},
        {"Effekte/klick.wav", [] { return ToPcm(MenuClick()); }},
        {"Effekte/Explo0.wav", [] { return ToPcm(VehicleExplosion(0)); }},
        {"Effekte/Explo1.wav", [] { return ToPcm(VehicleExplosion(1)); }},
        {"Effekte/Explo2.wav", [] { return ToPcm(BuildingExplosion()); }},
        {"Effekte/Explo3.wav", [] { return ToPcm(BigBuildingExplosion()); }},
        {"Effekte/Schrei1.wav", [] { return ToPcm(Scream(0)); }},
        {"Effekte/Schrei2.wav", [] { return ToPcm(Scream(1)); }},
        {"Effekte/MG.wav", [] { return ToPcm(MachineGun()); }},
        {"Effekte/Kugel.wav", [] { return ToPcm(Cannon()); }},
        {"Effekte/Laser.wav", [] { return ToPcm(LaserZap()); }},
        {"Effekte/Rakete.wav", [] { return ToPcm(RocketLaunch()); }},
        {"Effekte/Plasma.wav", [] { return ToPcm(PlasmaShot()); }},
        {"Effekte/Ionen.wav", [] { return ToPcm(IonCrackle()); }},
        {"Effekte/Spice.wav", [] { return ToPcm(SpiceSuction()); }},
        {"Effekte/Hammer.wav", [] { return ToPcm(HammerClank()); }},
        {"Effekte/SpiceExplo.wav", [] { return ToPcm(SpicePop()); }},
    };
    return files;
}

}  // namespace sounds
