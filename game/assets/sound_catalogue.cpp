#include "game/assets/sound_catalogue.h"

#include <span>
#include <string>

#include "game/assets/loading_screen.h"

namespace game {
namespace {

struct SoundFile {
    int32_t Number;
    const char* Name;  // below "WAV\Sprache\" with ".MP3", or below "WAV\"
};

constexpr SoundFile kSelectionAndOrders[] = {
    {11, "Was_ist"},
    {12, "Jaaa"},
    {13, "Worum_gehts"},
    {14, "Was_soll_ich_machen"},
    {21, "Jawohl_Sir"},
    {22, "Bin_auf_dem_Weg"},
    {23, "Sofort"},
    {24, "Wie_soll_ich_da_hinkommen"},
    {25, "Ich_tue_was_ich_kann"},
    {26, "Einer_muss_es_ja_machen"},
    {27, "Schon_dabei"},
    {28, "Das_ist_nicht_moeglich"},
    {31, "Wird_ausgebildet"},
    {32, "Wird_gebaut"},
    {33, "Wird_erforscht"},
};

constexpr SoundFile kReports[] = {
    {41, "Neue_Einheit_verfuegbar"}, {42, "Neue_Einheit_fertiggestellt"},
    {44, "Gebaeude_fertig"},         {51, "Neue_Waffe_erforscht"},
    {52, "Neue_Einheit_erforscht"},  {53, "Neue_Technologie_erforscht"},
    {54, "Technologie_verbessert"},  {61, "Abgebrochen"},
    {72, "Gebaeude_unter_Beschuss"}, {74, "Wir_werden_angegriffen"},
    {82, "Gebaeude_Verloren"},       {84, "Einheit_Verloren"},
};

constexpr SoundFile kMenuAndExplosions[] = {
    {1, "Effekte\\bib.wav"},       {2, "Effekte\\siu.wav"},        {3, "Effekte\\klick.wav"},
    {1200, "Effekte\\Explo0.wav"}, {1201, "Effekte\\Explo1.wav"},  {1102, "Effekte\\Explo2.wav"},
    {1103, "Effekte\\Explo3.wav"}, {1211, "Effekte\\Schrei1.wav"}, {1212, "Effekte\\Schrei2.wav"},
};

constexpr SoundFile kWeapons[] = {
    {3011, "Effekte\\Hammer.wav"},     {3012, "Effekte\\Spice.wav"}, {3001, "Effekte\\MG.wav"},
    {3002, "Effekte\\Kugel.wav"},      {3003, "Effekte\\Laser.wav"}, {3004, "Effekte\\Rakete.wav"},
    {3005, "Effekte\\Plasma.wav"},     {3006, "Effekte\\Ionen.wav"}, {3007, "Effekte\\Spice.wav"},
    {4000, "Effekte\\SpiceExplo.wav"},
};

constexpr SoundFile kMusic[] = {{5002, "HGM2.wav"}};

void LoadSpeech(rt::SoundSystem& sound, std::span<const SoundFile> files) {
    for (const SoundFile& f : files) sound.Load(f.Number, "WAV\\Sprache\\" + std::string(f.Name) + ".MP3");
}

void LoadWav(rt::SoundSystem& sound, std::span<const SoundFile> files) {
    for (const SoundFile& f : files) sound.Load(f.Number, "WAV\\" + std::string(f.Name));
}

}  // namespace

void LoadAllSounds(game::Session& game) {
    rt::SoundSystem& sound = *game.Sound;
    DrawLoadingScreen(game, 75);
    LoadSpeech(sound, kSelectionAndOrders);
    DrawLoadingScreen(game, 80);
    LoadSpeech(sound, kReports);
    DrawLoadingScreen(game, 85);
    LoadWav(sound, kMenuAndExplosions);
    DrawLoadingScreen(game, 90);
    LoadWav(sound, kWeapons);
    DrawLoadingScreen(game, 95);
    LoadWav(sound, kMusic);
    DrawLoadingScreen(game, 100);
}

}  // namespace game
