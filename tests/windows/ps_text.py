"""The text lines of a PostScript job from Wine's printer driver.

Wine's driver draws each glyph by its index in the font it chose ("/g0012 glyphshow"
after "X Y moveto", in the font set last), so the text is read back through that font's
own character map, its OpenType or TrueType file found by its PostScript name. Lines come
out top to bottom, glyphs left to right.

Usage: ps_text.py JOB
"""

import re
import subprocess
import sys
from collections import defaultdict

from fontTools.ttLib import TTFont


def glyph_chars(font_name):
    # The font of exactly that PostScript name: a near match would read other characters.
    files = subprocess.run(
        ["fc-list", f":postscriptname={font_name}", "file"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout.split()
    files = [f.rstrip(":") for f in files if f.rstrip(":").endswith((".otf", ".ttf"))]
    if not files:
        sys.exit(f"ps_text.py: no font named {font_name} here; the job cannot be read")
    font = TTFont(files[0])
    order = font.getGlyphOrder()
    by_name = {}
    for code, name in font.getBestCmap().items():
        by_name.setdefault(name, chr(code))
    return {index: by_name.get(name, "?") for index, name in enumerate(order)}


def text_lines(job):
    fonts = {}
    font = None
    x = y = 0
    lines = defaultdict(list)
    for line in job.splitlines():
        if m := re.match(r"/(\S+) findfont$", line):
            font = m.group(1)
        elif m := re.match(r"(-?\d+) (-?\d+) moveto$", line):
            x, y = int(m.group(1)), int(m.group(2))
        elif m := re.match(r"/g([0-9a-f]+) glyphshow$", line):
            if font not in fonts:
                fonts[font] = glyph_chars(font)
            lines[y].append((x, fonts[font].get(int(m.group(1), 16), "?")))
    return ["".join(c for _, c in sorted(glyphs)).strip() for _, glyphs in sorted(lines.items())]


if __name__ == "__main__":
    with open(sys.argv[1], encoding="latin-1") as job:
        print("\n".join(text_lines(job.read())))
