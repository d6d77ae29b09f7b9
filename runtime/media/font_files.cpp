/*
 * Turns a family name into a fontconfig pattern and gives the path of the font that matches it
 * best.
 */
#include "runtime/media/font_files.h"

#include <fontconfig/fontconfig.h>

#include "runtime/core/text1252.h"

namespace rt {

std::string FindFontFile(std::string_view family1252) {
    std::string family = Cp1252ToUtf8(family1252);
    const bool bold = family.ends_with(kBoldSuffix);
    // The suffix chooses the weight and is no part of the family: "Courier New Fett" is cut from
    // 16 characters to 11.
    if (bold) family.resize(family.size() - kBoldSuffix.size());

    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been made on the pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    // file points into match, so the path is copied before match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace rt
