"""make_menu_font.py SOURCE.ttf TARGET.ttf

Builds the menu font "Omicron Zeta Pressed" (TXT\\Omiczp__.ttf) from a bold condensed DejaVu face: only the
characters of Windows-1252, the game's code page; widened and pressed flat; renamed as the DejaVu licence
asks of changed fonts. Needs FontForge's Python module (the system python3).
"""
import os
import sys

# FontForge stamps the build time into the font unless this is set; the data set must not change by itself.
os.environ["SOURCE_DATE_EPOCH"] = "1171929600"

import fontforge  # noqa: E402
import psMat  # noqa: E402

FAMILY = "Omicron Zeta Pressed"
POSTSCRIPT_NAME = "OmicronZetaPressed"
WIDEN, PRESS = 1.08, 0.92
# The source's copyright and licence texts travel with the font; the names it had do not.
KEPT_NAMES = {"Copyright", "Version", "Manufacturer", "Vendor URL", "License", "License URL"}


def windows_1252_characters():
    printable = bytes(range(0x20, 0x7F)) + bytes(range(0x80, 0x100))
    return [ord(c) for c in printable.decode("cp1252", errors="ignore")]


def keep_only(font, codepoints):
    font.selection.none()
    for cp in codepoints:
        font.selection.select(("more", "unicode"), cp)
    font.selection.select(("more",), ".notdef")
    # Accented letters are built from references to other glyphs, which must stay too.
    while True:
        kept = {g.glyphname for g in font.selection.byGlyphs}
        refs = {ref[0] for g in font.selection.byGlyphs for ref in g.references} - kept
        if not refs:
            break
        for name in refs:
            font.selection.select(("more",), name)
    font.selection.invert()
    for glyph in list(font.selection.byGlyphs):
        font.removeGlyph(glyph)


def restyle(font):
    font.selection.all()
    font.transform(psMat.scale(WIDEN, PRESS))
    font.round()
    # The letters stand one by one on the menus' fixed pitch; old kerning and hints fit the old outlines.
    for lookup in font.gpos_lookups + font.gsub_lookups:
        font.removeLookup(lookup)
    for table in ("fpgm", "prep", "cvt "):
        font.setTableData(table, None)


def rename(font):
    font.fontname = POSTSCRIPT_NAME
    font.familyname = FAMILY
    font.fullname = FAMILY
    font.weight = "Regular"  # the game asks for normal weight; the design itself is heavy
    font.os2_weight = 400
    font.os2_stylemap = 0x40
    font.macstyle = 0
    names = [n for n in font.sfnt_names if n[1] in KEPT_NAMES]
    lang = "English (US)"
    names += [
        (lang, "Family", FAMILY),
        (lang, "SubFamily", "Regular"),
        (lang, "UniqueID", FAMILY),
        (lang, "Fullname", FAMILY),
        (lang, "PostScriptName", POSTSCRIPT_NAME),
        (lang, "Descriptor", "Derived from DejaVu Sans Condensed Bold: widened and pressed flat."),
    ]
    font.sfnt_names = tuple(names)


def main(source, target):
    font = fontforge.open(source)
    keep_only(font, windows_1252_characters())
    restyle(font)
    rename(font)
    font.generate(target, flags=("omit-instructions", "no-FFTM-table"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
