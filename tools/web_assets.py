#!/usr/bin/env python3
"""web_assets.py: the files the browser build downloads, out of assets/.

Only what the game reads at run time goes in: the atlas, the images, the
scenes' compact forms and the texts, the JSON without its indentation (the game
reads the same values); not the scenes' JSON (the compact forms are it,
checked), the font (the atlas holds its glyphs), its licence (served beside the
page instead) or the notes.

They go in two packages. The first holds what the ship needs, which the page
loads before its first frame. The later one holds the star systems' scenes and
the pictures only they show, which a new player needs only at the first
landing: the page fetches it once its first frame is drawn (web_page.cpp).
    tools/web_assets.py ASSETS_DIR OUT_DIR LATER_DIR
"""

import json
import shutil
import sys
from pathlib import Path

KEPT = {"atlas": "*", "images": "*.png", "scenes": "*.scene", "i18n": "*.json"}
FIRST_SCENE = "GenerationShip"


def images_of(scene_json):
    """The image files the looks of a scene's objects name."""
    found = set()

    def walk(objects):
        for o in objects:
            image = o.get("look", {}).get("image")
            if image:
                found.add(image)
            walk(o.get("children", []))

    walk(json.loads(scene_json.read_text(encoding="utf-8"))["objects"])
    return found


def later_files(source):
    """The files of the later package: every scene but the first and the pictures only those show."""
    scenes = sorted((source / "scenes").glob("*.json"))
    first = images_of(source / "scenes" / (FIRST_SCENE + ".json"))
    later = {"scenes/" + s.stem + ".scene" for s in scenes if s.stem != FIRST_SCENE}
    for s in scenes:
        if s.stem != FIRST_SCENE:
            later |= {"images/" + name for name in images_of(s) - first}
    return later


def main():
    source, out, later_out = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    later = later_files(source)
    for d in (out, later_out):
        if d.exists():
            shutil.rmtree(d)
    for folder, pattern in KEPT.items():
        for f in sorted((source / folder).glob(pattern)):
            target = (later_out if folder + "/" + f.name in later else out) / folder / f.name
            target.parent.mkdir(parents=True, exist_ok=True)
            if f.suffix == ".json":
                text = json.dumps(json.loads(f.read_text(encoding="utf-8")), ensure_ascii=False, separators=(",", ":"))
                target.write_text(text, encoding="utf-8")
            else:
                shutil.copyfile(f, target)


if __name__ == "__main__":
    main()
