#!/usr/bin/python3
"""Makes the fonts the program carries: subsets of Comic Neue Italic (the
code), DejaVu Sans Bold (the Persian hint) and DejaVu Sans (the About text),
holding only what the window definition draws, renamed to families of the
program's own so that they never hide an installed full font.

Usage: make-fonts.py WINDOW.ui OUTPUT-FOLDER
Needs Debian's fonttools, fonts-comic-neue and fonts-dejavu-core.
"""

import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

COMIC = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Italic.otf"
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


def subset_font(source, text, output, family, style):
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


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    ui_file, folder = sys.argv[1], Path(sys.argv[2])
    alphabet, hint, about = texts_of(ui_file)
    subset_font(COMIC, alphabet + " " + ENGLISH, folder / "QuistelComic-Italic.otf",
                "Quistel Comic", "Italic")
    arabic_extras = ARABIC_HINTER_LETTERS + ENGLISH
    subset_font(DEJAVU_BOLD, hint + arabic_extras, folder / "QuistelSans-Bold.ttf",
                "Quistel Sans", "Bold")
    subset_font(DEJAVU, about + arabic_extras, folder / "QuistelSans.ttf", "Quistel Sans", "Regular")


if __name__ == "__main__":
    main()
