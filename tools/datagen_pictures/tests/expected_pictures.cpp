/*
 * Builds the flat list of picture paths and sizes that the installation tests check the generated
 * files against. Explicit rows give the irregular pictures, and loops over names, masks, hours and
 * variant numbers append the regular families. The tests load the entries to compare sizes,
 * compare the set of paths with the files on disk, and pick groups by path prefix. The entries are
 * independent of one another, so their order carries no meaning, but their total of 567 is
 * asserted and must change along with the list.
 */
#include "tools/datagen_pictures/tests/expected_pictures.h"

namespace pictures_test {

std::vector<ExpectedPicture> ExpectedPictures() {
    // The font strips hold 120 cells of 12 x 20 pixels at screen width 1280, scaled for the
    // others. Width 800 gives cells of 7.5 x 12.5, hence 120 * 7.5 = 900 by 13 after rounding.
    // Gruppe is ten digits of 7 pixels each.
    std::vector<ExpectedPicture> e = {
        {"BMP/Explosion_-1.bmp", 64, 64},
        {"BMP/Explosion_0.bmp", 32, 32},
        {"BMP/Explosion_1.bmp", 32, 32},
        {"BMP/Explosion_2.bmp", 64, 64},
        {"BMP/Rauch2.bmp", 32, 32},
        {"BMP/Rauch.bmp", 32, 32},
        {"BMP/Sandsturm.bmp", 32, 32},
        {"BMP/Oberflaeche0.bmp", 768, 32},
        {"BMP/Oberflaeche1.bmp", 256, 768},
        {"BMP/Gruppe.bmp", 70, 10},
        {"BMP/Unbenannt.bmp", 256, 192},
        {"BMP/Sand.bmp", 4, 4},
        {"BMP/Stern.bmp", 32, 32},
        {"BMP/Zeichensatz640-.bmp", 720, 10},
        {"BMP/Zeichensatz800-.bmp", 900, 13},
        {"BMP/Zeichensatz1024-.bmp", 1152, 16},
        {"BMP/Zeichensatz1152-.bmp", 1296, 18},
        {"BMP/Zeichensatz1280-.bmp", 1440, 20},
        {"BMP/LOGO.jpg", 512, 512},
        {"BMP/Sonne.jpg", 256, 256},
        {"BMP/text9.jpg", 864, 432},
        {"BMP/Kegel3.jpg", 256, 256},
        {"BMP/Licht.jpg", 256, 256},
    };
    for (const char* m : {"M_MG", "M_Kugel", "M_Laser", "M_Rakete", "M_Plasma", "M_Ionen", "M_Sammler",
                          "M_Bagger", "S_MG", "S_Kugel", "S_Laser", "S_Rakete", "S_Plasma", "S_Ionen"})
        e.push_back({std::string("BMP/M/") + m + ".bmp", 32, 32});
    // Vehicles and their track prints, whose names end in " =", share the 64 pixel size so that a
    // print lines up with its vehicle.
    for (const char* u :
         {"Bagger",         "Sammler",       "MG-Speeder",     "Laser-Speeder", "Ionen-Speeder",
          "Kugel-Quad",     "Raketen-Quad",  "Plasma-Quad",    "Kugel-Panzer",  "Laser-Panzer",
          "Raketen-Panzer", "MG-Roboter",    "Plasma-Roboter", "Ionen-Roboter", "Raketen-Gleiter",
          "Plasma-Gleiter", "Ionen-Gleiter", "Bagger =",       "Sammler =",     "Speeder =",
          "Quad =",         "Panzer =",      "Roboter =",      "Gleiter ="})
        e.push_back({std::string("BMP/E/") + u + ".bmp", 64, 64});
    // Infantry and its footprints are half that size.
    for (const char* u : {"Infanterie", "Panzerfaust", "Lasertrup", "Pionier", "Trup ="})
        e.push_back({std::string("BMP/E/") + u + ".bmp", 32, 32});

    // Buildings: 64 pixels per cell; the improved solar cell as wide as the plain one.
    const struct {
        const char* name;
        int size;
    } buildings[] = {{"Kugel-Wachturm", 64},   {"Raketen-Wachturm", 64}, {"Ionen-Wachturm", 64},
                     {"Solarzelle", 128},      {"kleine-Fabrik", 128},   {"Kaserne", 128},
                     {"Speeder-Fabrik", 192},  {"Quad-Fabrik", 192},     {"Panzer-Fabrik", 192},
                     {"Roboter-Fabrik", 192},  {"Gleiter-Fabrik", 192},  {"Verbrennungsanlage", 192},
                     {"Forschungslabor", 128}, {"Radarzentrale", 128},   {"Arzt", 128},
                     {"Verb_Solarzelle", 128}, {"Radarzentrale(", 64},   {"leer", 64}};
    for (auto b : buildings) e.push_back({std::string("BMP/O/") + b.name + ".bmp", b.size, b.size});
    // One wall piece per combination of four neighbour bits, so 0 to 15 without gaps.
    for (int m = 0; m < 16; ++m) e.push_back({"BMP/O/" + std::to_string(m) + ".bmp", 64, 64});

    // Shadows: square, 64 pixels wider than what casts them; hours 5 to 18.
    const struct {
        const char* name;
        int size;
    } shadows[] = {{"Verbrennungsanlage", 256},
                   {"Solarzelle", 192},
                   {"Verb_Solarzelle", 192},
                   {"kleine-Fabrik", 192},
                   {"Kaserne", 192},
                   {"Speeder-Fabrik", 256},
                   {"Quad-Fabrik", 256},
                   {"Panzer-Fabrik", 256},
                   {"Roboter-Fabrik", 256},
                   {"Gleiter-Fabrik", 256},
                   {"Forschungslabor", 192},
                   {"Radarzentrale", 192},
                   {"Arzt", 192},
                   {"DEKO_Kaktus_3", 128},
                   {"DEKO_Kaktus_4", 128},
                   {"DEKO_Baum_1", 128}};
    // 16 casters times 14 hours make 224 files, the largest family here. The hour is written
    // without a leading zero, as in Arzt_5. The extra 64 pixels are 32 on either side of the
    // caster: the 128 pixel Arzt gets 192.
    for (auto s : shadows)
        for (int hour = 5; hour <= 18; ++hour)
            e.push_back({std::string("BMP/O/Schatten/") + s.name + "_" + std::to_string(hour) + ".bmp",
                         s.size, s.size});

    // 1 to 14 are the corner masks in which both kinds of ground occur. Masks 15 and 0 would be a
    // single kind, so they are replaced by four plain variants each: 21 to 24 for the first kind,
    // 31 to 34 for the second. That makes 22 tiles for each of 7 pairs, 154 in all.
    for (const char* set : {"Erde-Sand", "Erde-Wueste", "Erde-Stein", "Sand-Wueste", "Sand-Stein",
                            "Sand-Spice", "Wueste-Stein"})
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34})
            e.push_back({std::string("BMP/B/") + set + "-" + (n < 10 ? "0" : "") + std::to_string(n) + ".bmp",
                         64, 64});
    for (const char* d : {"DEKO_Baum_1", "DEKO_Kaktus_3", "DEKO_Kaktus_4", "DEKO_Skelett", "TEX_Erde",
                          "TEX_Sand", "TEX_Wueste", "TEX_Stein", "TEX_Spice"})
        e.push_back({std::string("BMP/B/") + d + ".bmp", 64, 64});
    // Unlike the terrain pairs, these keep masks 0 and 15: the empty piece and the fully covered
    // one are files of their own.
    for (int m = 0; m < 16; ++m) {
        e.push_back({"BMP/B/Dunkelheit_" + std::to_string(m) + ".bmp", 64, 64});
        e.push_back({"BMP/B/Nebel_" + std::to_string(m) + ".bmp", 64, 64});
    }

    // Width and height are listed separately, though the icons are square at present. Stern also
    // exists directly under BMP; the folder in the path keeps the two apart. A true duplicate
    // would raise the asserted total but vanish in the set of paths.
    const struct {
        const char* name;
        int w, h;
    } icons[] = {{"50a", 16, 16},
                 {"50b", 16, 16},
                 {"Stern", 32, 32},
                 {"Herz", 16, 16},
                 {"Ziel-", 64, 64},
                 {"Feind", 64, 64},
                 {"Ziel", 64, 64},
                 {"Sammelpunkt", 64, 64},
                 {"Maus", 32, 32},
                 {"Maus_Menue", 32, 32},
                 {"Maus_P", 1, 1},
                 {"Maus_F", 40, 40},
                 {"Maus_F2", 3, 3},
                 {"Maus_F3", 32, 32},
                 {"FF0000", 8, 8},
                 {"FFFF00", 8, 8},
                 {"00FF00", 8, 8},
                 {"000000", 8, 8},
                 {"0000FF", 8, 8},
                 {"404040", 40, 40},
                 {"00FFFF", 8, 8},
                 {"Maus_Team0", 32, 32},
                 {"Maus_Team1", 32, 32},
                 {"Maus_Team2", 32, 32},
                 {"Maus_Team3", 32, 32},
                 {"Maus_Team4", 32, 32},
                 {"Team1", 1, 1},
                 {"Team2", 1, 1},
                 {"Team3", 1, 1},
                 {"Team4", 1, 1},
                 {"24", 8, 8},
                 {"48", 8, 8},
                 {"62", 8, 8},
                 {"86", 8, 8},
                 {"-", 8, 8},
                 {"+", 8, 8},
                 {"%", 8, 8},
                 {"Spice", 8, 8},
                 {"V", 8, 8},
                 {"H", 8, 8},
                 {"auto_0", 32, 32},
                 {"auto_1", 32, 32},
                 {"auto_2", 32, 32},
                 {"auto_3", 32, 32},
                 {"Verkauf", 32, 32},
                 {"ZOOM_-", 32, 32},
                 {"ZOOM_+", 32, 32},
                 {"Zie-l-", 64, 64}};
    for (auto i : icons) e.push_back({std::string("BMP/ICON/") + i.name + ".bmp", i.w, i.h});
    return e;
}

}  // namespace pictures_test
