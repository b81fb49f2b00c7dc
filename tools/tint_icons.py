#!/usr/bin/env python3
"""Copies the white icons of src/theme/pictures/icons into one sub-folder for each tint.

The software renderer has no colour effects, so every colour of an icon is a file of its own.
"""

import shutil
from pathlib import Path

ICONS = Path(__file__).resolve().parent.parent / "src/theme/pictures/icons"
WHITE = "#FFF"
TINTS = {"dark": "#0B1430", "gold": "#F2C14E"}


def main():
    for name, colour in TINTS.items():
        folder = ICONS / name
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        for icon in ICONS.glob("*.svg"):
            (folder / icon.name).write_text(icon.read_text().replace(WHITE, colour))


if __name__ == "__main__":
    main()
