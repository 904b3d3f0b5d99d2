#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

"""Makes the fonts the program carries: subsets of Comic Neue Italic (the
code), DejaVu Sans Bold (the Persian hint) and DejaVu Sans (the About text),
holding only what the window definition draws, renamed to families of the
program's own so that they never hide an installed full font. The code's font
gets TrueType outlines: for CFF outlines Qt builds a gamma table first.

With --test-font, makes the tests' Latin-only font instead: Comic Neue
Regular, Latin letters only.

Usage: make-fonts.py WINDOW.ui OUTPUT-FOLDER
       make-fonts.py --test-font OUTPUT-FILE
Needs Debian's fonttools, fonts-comic-neue and fonts-dejavu-core.
"""

import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from fontTools import subset
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

COMIC = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Italic.otf"
COMIC_REGULAR = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

# fontconfig takes a font as Latin-capable only if it covers its "en"
# orthography; without that Qt loads the face a second time.
ENGLISH = "".join(map(chr, range(0x20, 0x7F))) + "".join(
    chr(c) for c in range(0xC0, 0x100) if chr(c).isalpha())
# The letters FreeType's auto-hinter measures Arabic by: with them missing it
# hints the Persian glyphs as another script, and they draw differently.
ARABIC_HINTER_LETTERS = "اإلكطظتثـح"


def texts_of(ui_file):
    """The alphabet, the hint and the About text, as the definition holds them."""
    root = ElementTree.parse(ui_file).getroot()
    found = {}
    for widget in root.iter("widget"):
        for prop in widget.findall("property"):
            if prop.get("name") in ("text", "plainText"):
                found[widget.get("name")] = prop.findtext("string") or ""
    return found["Label2"], found["Label3"], found["Text2"]


def subset_font(source, text, output, family, style, truetype=False):
    options = subset.Options()
    options.layout_features = ["*"]  # with closure: the joining forms come along
    options.name_IDs = ["*"]  # keeps the copyright and licence records
    options.name_legacy = True
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = True

    font = TTFont(source)
    original_cmap = font.getBestCmap()
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)

    # Map the glyphs the layout closure pulled in (the joined forms) to the
    # presentation-form code points they have in the original, so that the
    # auto-hinter, which finds a glyph's script through the cmap, sees them.
    kept = set(font.getGlyphOrder())
    extra = {code for code, glyph in original_cmap.items() if glyph in kept}
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text, unicodes=extra)
    subsetter.subset(font)

    rename(font, family, style)
    if truetype and "CFF " in font:
        to_truetype(font)
    # Keep the source's timestamp, so that remaking the fonts changes no byte.
    font.recalcTimestamp = False
    font.save(output)
    print(f"{output}: {len(font.getGlyphOrder())} glyphs, {Path(output).stat().st_size} bytes")


def rename(font, family, style):
    full = f"{family} {style}" if style != "Regular" else family
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, value in ((1, family), (2, style), (3, f"{postscript};quistel"),
                           (4, full), (6, postscript)):
        names.removeNames(nameID=name_id)
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FamilyName = family
        top.FullName = full


def to_truetype(font):
    """Replaces CFF outlines by quadratic TrueType ones, within one font unit."""
    order = font.getGlyphOrder()
    outlines = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(outlines)
        # CFF contours run counter-clockwise, TrueType ones clockwise.
        outlines[name].draw(Cu2QuPen(pen, max_err=1.0, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    font["loca"] = newTable("loca")
    font["glyf"] = glyf
    del font["CFF "]
    glyf.compile(font)

    # The left side bearing is the outline's left edge in TrueType.
    metrics = font["hmtx"].metrics
    for name in order:
        glyph = glyf.glyphs[name]
        metrics[name] = (metrics[name][0], getattr(glyph, "xMin", 0))

    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    font["maxp"] = maxp
    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = order
    font["head"].glyphDataFormat = 0
    font.sfntVersion = "\x00\x01\x00\x00"


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--test-font":
        subset_font(COMIC_REGULAR, ENGLISH, sys.argv[2], "Quistel Latin Test", "Regular",
                    truetype=True)
        return
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    ui_file, folder = sys.argv[1], Path(sys.argv[2])
    alphabet, hint, about = texts_of(ui_file)
    subset_font(COMIC, alphabet + " " + ENGLISH, folder / "QuistelComic-Italic.ttf",
                "Quistel Comic", "Italic", truetype=True)
    arabic_extras = ARABIC_HINTER_LETTERS + ENGLISH
    subset_font(DEJAVU_BOLD, hint + arabic_extras, folder / "QuistelSans-Bold.ttf",
                "Quistel Sans", "Bold")
    subset_font(DEJAVU, about + arabic_extras, folder / "QuistelSans.ttf", "Quistel Sans", "Regular")


if __name__ == "__main__":
    main()
