#!/usr/bin/python3
"""brightness.py PNG: the mean brightness (0 to 255) of the screen's middle, 300 by 150
pixels, where a window centred on the screen shows its face."""
import sys

from PIL import Image, ImageStat

image = Image.open(sys.argv[1]).convert("L")
x, y = image.width // 2, image.height // 2
print(round(ImageStat.Stat(image.crop((x - 150, y - 75, x + 150, y + 75))).mean[0]))
