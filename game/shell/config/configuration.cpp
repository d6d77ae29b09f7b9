#include "game/shell/config/configuration.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "game/shell/config/scrambled_text.h"
#include "runtime/core/decimal.h"
#include "runtime/core/files.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr const char* kFileName = "Konfigurationen.ini";

// Entries that need more than a number or a text.
enum class Kind { Text, Number, GameSpeed, Herz, Mission };

// How a number from the file is brought into the range its readers rely on.
enum class Fit {
    Clamp,   // into lo..hi
    Switch,  // hi (1) is on; any other value is off (lo)
    Choice,  // lo, lo + step, ... hi; any other value gives the default
};

struct Entry {
    const char* group;
    const char* key;
    const char* comment;
    Kind kind;
    std::string game::Settings::*text = nullptr;
    int32_t game::Settings::*number = nullptr;
    Fit fit = Fit::Clamp;
    int32_t lo = 0;
    int32_t hi = 0;
    int32_t step = 1;
};

constexpr const char* kExe = " EXE-Einstellungen ";
constexpr const char* kControls = " Steuerung ";
constexpr const char* kGame = " Spiel ";
constexpr const char* kGraphics = " Grafik ";
constexpr const char* kSound = " Sound ";
constexpr const char* kGeneral = " Allgemein ";

constexpr Entry TextEntry(const char* group, const char* key, std::string game::Settings::*field,
                          const char* comment) {
    return {group, key, comment, Kind::Text, field};
}
constexpr Entry NumberEntry(const char* group, const char* key, int32_t game::Settings::*field, Fit fit,
                            int32_t lo, int32_t hi, const char* comment, int32_t step = 1) {
    return {group, key, comment, Kind::Number, nullptr, field, fit, lo, hi, step};
}
constexpr Entry OnOff(const char* group, const char* key, int32_t game::Settings::*field,
                      const char* comment) {
    return NumberEntry(group, key, field, Fit::Switch, -1, 1, comment);
}

// The file in its order: groups, keys, the comment line before each key.
constexpr Entry kEntries[] = {
    TextEntry(kExe, "Schrift_Art_String$", &game::Settings::Schrift_Art_String,
              "Schriftart die im Men\xFC verwendet wird {$}"),
    NumberEntry(kExe, "Sprung", &game::Settings::Sprung, Fit::Switch, 0, 1,
                "Bei Start zum Aufl\xF6sungsmen\xFC springen {0;1}"),
    NumberEntry(kExe, "Texturen_machen", &game::Settings::Texturen_machen, Fit::Switch, 0, 1,
                "Bei Start nichtvorhandene Grafik erstellen {0;1}"),
    NumberEntry(kControls, "Maus", &game::Settings::Maus, Fit::Clamp, 5, 40, "Mausgeschwindigkeit {5...40}"),
    NumberEntry(kControls, "Scroll", &game::Settings::Scroll, Fit::Clamp, 1, 8,
                "Scrolltempo beim Kartenausschnittversieben {1...8}"),
    {kGame, "KF", "Spielgeschwindigkeit {1...8}", Kind::GameSpeed},
    // Upper bounds: the map lists hold 100 skirmish maps and 101 missions.
    NumberEntry(kGame, "SpielKarte", &game::Settings::SpielKarte, Fit::Clamp, 1, 100, "Spielkarte {1..x}"),
    NumberEntry(kGame, "MissionsKarte", &game::Settings::MissionsKarte, Fit::Clamp, 1, 101,
                "Missionskarte {1..x}"),
    OnOff(kGame, "TagNacht", &game::Settings::TagNacht, "Tag-Nacht-Wechel {-1;1}"),
    NumberEntry(kGame, "F9_Sturm", &game::Settings::F9_Sturm, Fit::Clamp, 0, 3, "Sandst\xFCrme {0..3}"),
    NumberEntry(kGame, "Schwierigkeitsgrad", &game::Settings::Schwierigkeitsgrad, Fit::Clamp, 1, 3,
                "Schwierigkeitsgrad {1..3}"),
    NumberEntry(kGame, "StartTageszeit", &game::Settings::StartTageszeit, Fit::Clamp, 0, 23,
                "Tageszeit bei Start eines neuen Spiels {0...23}"),
    TextEntry(kGame, "savename$", &game::Settings::savename, "Letzter Spilstandname {$}"),
    TextEntry(kGame, "IP_Adresse$", &game::Settings::IP_Adresse, "Letzte benutzte IP Adresse {$}"),
    TextEntry(kGame, "Spielername$", &game::Settings::Spielername, "Letzter benutzter Spielername {$}"),
    {kGame, "akt_Miss", "Aktuelle Mission (verschl\xFCsselt) {1..3}", Kind::Mission},
    NumberEntry(kGraphics, "Auf", &game::Settings::Auf, Fit::Clamp, 1, 5, "Aufl\xF6sung des Spiels {1...5}"),
    NumberEntry(kGraphics, "Farbtiefe", &game::Settings::Farbtiefe, Fit::Choice, 16, 32,
                "Farbtiefe des Spiels {16;24;32}", 8),
    OnOff(kGraphics, "Effekt_Rauch", &game::Settings::Effekt_Rauch,
          "Rauch bei Verbrennungsanlagen, besch\xE4"
          "digten Fahrzeugen {-1| 1}"),
    OnOff(kGraphics, "Effekt_Spuren", &game::Settings::Effekt_Spuren,
          "Spuren(Fu\xDF oder Reifen) bei Einheiten {-1;1}"),
    OnOff(kGraphics, "Effekt_Blut", &game::Settings::Effekt_Blut,
          "Blut und Tr\xFCmmer bei zerst\xF6rten Elementen {-1;1}"),
    OnOff(kGraphics, "Effekt_Schatten", &game::Settings::Effekt_Schatten,
          "Schatten beim Tag-Nacht-Zyklus {-1;1}"),
    OnOff(kSound, "Effekt_Sound", &game::Settings::Effekt_Sound, "Explosionen, Waffen {-1;1}"),
    OnOff(kSound, "Effekt_Sprache", &game::Settings::Effekt_Sprache, "Sprache bei Aktionen {-1;1}"),
    OnOff(kSound, "Effekt_HGM", &game::Settings::Effekt_HGM, "Hintergrundmusik im Spiel {-1;1}"),
    OnOff(kSound, "F9_2D_Sound", &game::Settings::F9_2D_Sound, "Sereosound {-1;1}"),
    OnOff(kGeneral, "F9_Wegsuche", &game::Settings::F9_Wegsuche, "Wegsucheprogramm dazuschalten {-1;1}"),
    OnOff(kGeneral, "F9_Funk_Test", &game::Settings::F9_Funk_Test,
          "Funktionstest der Wegsucheprogramm dazuschalten {-1;1}"),
    OnOff(kGeneral, "F9_Computer", &game::Settings::F9_Computer,
          "Computer f\xFCr Spieler 2 einsetzten {-1;1}"),
    {kGeneral, "Herz", "Jedes Xte mal ein Bild anzeigen {1;2}", Kind::Herz},
    OnOff(kGeneral, "F9_DUNKEL", &game::Settings::F9_DUNKEL, "Nicht erkundete Teile dunkel machen {-1;1}"),
    NumberEntry(kGeneral, "TECH_STUFE", &game::Settings::TECH_STUFE, Fit::Switch, 0, 1,
                "Alle Technologien sind gleich erforscht {0;1}"),
};

// The comment lines that open the file.
constexpr const char* kHeader[] = {
    " Konfigurationsdatei von ZORVAK - (c) Jorin Haselbeck",
    " \xC4nderungen in dieser Datei k\xF6nnen zu unerw\xFCnschten Folgen f\xFChren,",
    " also \xE4ndern sie nur was, wenn sie genau wissen was sie machen.",
    "                                        Viel Spa\xDF w\xFCnscht Jorin Haselbeck",
};

// The default of "akt_Miss" as the file would hold it.
constexpr const char* kDefaultMissionText = "001";

int32_t FitNumber(const Entry& e, int32_t value, int32_t fallback) {
    switch (e.fit) {
        case Fit::Clamp:
            return std::clamp(value, e.lo, e.hi);
        case Fit::Switch:
            return value == e.hi ? e.hi : e.lo;
        case Fit::Choice:
            return value >= e.lo && value <= e.hi && (value - e.lo) % e.step == 0 ? value : fallback;
    }
    return fallback;
}

// The stored square of the mission number; no number or a negative one gives the default.
int32_t MissionFromStored(std::string_view stored, int32_t fallback) {
    std::optional<int32_t> square = rt::ParseLeadingDecimal(UnscrambleText(stored));
    if (!square || *square < 0) return fallback;
    return std::clamp(rt::Round(std::sqrt(static_cast<double>(*square))), 1, 3);
}

std::string MissionToStored(int32_t mission) {
    int64_t m = mission;
    return ScrambleText(std::to_string(m * m));
}

}  // namespace

game::Settings ReadConfiguration(const rt::PreferenceFile& file) {
    const game::Settings defaults;
    game::Settings s;
    for (const Entry& e : kEntries) {
        switch (e.kind) {
            case Kind::Text:
                s.*e.text = file.ReadText(e.group, e.key, defaults.*e.text);
                break;
            case Kind::Number:
                s.*e.number =
                    FitNumber(e, file.ReadNumber(e.group, e.key, defaults.*e.number), defaults.*e.number);
                break;
            case Kind::GameSpeed:
                s.GameSpeed = static_cast<float>(
                    std::clamp(file.ReadNumber(e.group, e.key, rt::Round(defaults.GameSpeed)),
                               game::kMinGameSpeed, game::kMaxGameSpeed));
                break;
            case Kind::Herz: {
                int32_t shown = file.ReadNumber(e.group, e.key, defaults.Herz + 1);
                s.Herz = (shown == 1 || shown == 2 ? shown : defaults.Herz + 1) - 1;
                break;
            }
            case Kind::Mission:
                s.akt_Miss = MissionFromStored(
                    file.ReadText(e.group, e.key, ScrambleText(kDefaultMissionText)), defaults.akt_Miss);
                break;
        }
    }
    return s;
}

std::string ConfigurationBytes(const game::Settings& s) {
    rt::PreferenceWriter w;
    for (const char* line : kHeader) w.Comment(line);
    std::string_view group;
    for (const Entry& e : kEntries) {
        if (e.group != group) {
            group = e.group;
            for (int i = 0; i < 3; ++i) w.Empty();
            w.Group(group);
        }
        w.Empty();
        w.Comment(e.comment);
        switch (e.kind) {
            case Kind::Text:
                w.Key(e.key, s.*e.text);
                break;
            case Kind::Number:
                w.Key(e.key, std::to_string(s.*e.number));
                break;
            case Kind::GameSpeed:
                w.Key(e.key, std::to_string(rt::Round(s.GameSpeed)));
                break;
            case Kind::Herz:
                w.Key(e.key, std::to_string(int64_t{s.Herz} + 1));
                break;
            case Kind::Mission:
                w.Key(e.key, MissionToStored(s.akt_Miss));
                break;
        }
    }
    w.Empty();
    return w.Bytes();
}

game::Settings LoadConfiguration() {
    return ReadConfiguration(rt::PreferenceFile::Load(kFileName));
}

bool SaveConfiguration(const game::Settings& settings) {
    return rt::WriteFileAtomically(kFileName, ConfigurationBytes(settings));
}

void FitMapChoices(game::Settings& settings, int32_t skirmishMapCount, int32_t missionMapLast) {
    settings.SpielKarte = std::clamp(settings.SpielKarte, 1, std::max(1, skirmishMapCount));
    settings.MissionsKarte = std::clamp(settings.MissionsKarte, 1, std::max(1, missionMapLast - 100));
}

}  // namespace shell
