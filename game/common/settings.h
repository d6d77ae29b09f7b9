// The game's settings: the values of "Konfigurationen.ini", one field per key (the key without its "$").
#pragma once

#include <cstdint>
#include <string>

namespace game {

// GameSpeed, game seconds per frame, is a whole number within these.
inline constexpr int32_t kMinGameSpeed = 1;
inline constexpr int32_t kMaxGameSpeed = 16;

struct Settings {
    // " EXE-Einstellungen "
    std::string Schrift_Art_String = "Omicron Zeta Pressed";
    int32_t Sprung = 0;
    int32_t Texturen_machen = 0;
    // " Steuerung "
    int32_t Maus = 15;
    int32_t Scroll = 4;
    // " Spiel "
    float GameSpeed = 4.0f;  // key "KF"
    int32_t SpielKarte = 1;
    int32_t MissionsKarte = 1;
    int32_t TagNacht = 1;
    int32_t F9_Sturm = 1;
    int32_t Schwierigkeitsgrad = 2;
    int32_t StartTageszeit = 12;
    std::string savename = "autosave";
    std::string IP_Adresse = "127.0.0.1";
    std::string Spielername = "Unbekannt";
    int32_t akt_Miss = 1;
    // " Grafik "
    int32_t Auf = 3;
    int32_t Farbtiefe = 32;
    int32_t Effekt_Rauch = 1;
    int32_t Effekt_Spuren = 1;
    int32_t Effekt_Blut = 1;
    int32_t Effekt_Schatten = 1;
    // " Sound "
    int32_t Effekt_Sound = 1;
    int32_t Effekt_Sprache = 1;
    int32_t Effekt_HGM = -1;
    int32_t F9_2D_Sound = -1;
    // " Allgemein "
    int32_t F9_Wegsuche = 1;
    int32_t F9_Funk_Test = -1;
    int32_t F9_Computer = 1;
    int32_t Herz = 0;  // the file's value - 1
    int32_t F9_DUNKEL = 1;
    int32_t TECH_STUFE = 0;

    bool operator==(const Settings&) const = default;
};

}  // namespace game
