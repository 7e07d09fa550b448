#!/usr/bin/env python3
"""web_assets.py: the files the browser build downloads, out of assets/.

Only what the game reads at run time goes in: the atlas, the images, the
scenes' compact forms and the texts, the JSON without its indentation (the game
reads the same values); not the scenes' JSON (the compact forms are it,
checked), the font (the atlas holds its glyphs), its licence (served beside the
page instead) or the notes.
    tools/web_assets.py ASSETS_DIR OUT_DIR
"""

import json
import shutil
import sys
from pathlib import Path

KEPT = {"atlas": "*", "images": "*.png", "scenes": "*.scene", "i18n": "*.json"}


def main():
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    if out.exists():
        shutil.rmtree(out)
    for folder, pattern in KEPT.items():
        (out / folder).mkdir(parents=True)
        for f in sorted((source / folder).glob(pattern)):
            target = out / folder / f.name
            if f.suffix == ".json":
                text = json.dumps(json.loads(f.read_text(encoding="utf-8")), ensure_ascii=False, separators=(",", ":"))
                target.write_text(text, encoding="utf-8")
            else:
                shutil.copyfile(f, target)


if __name__ == "__main__":
    main()
