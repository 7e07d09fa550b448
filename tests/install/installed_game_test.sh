#!/bin/sh
# installed_game_test.sh: installs the game into a scratch prefix, moves that
# prefix elsewhere and plays a short game with the installed program alone,
# started from another folder: the game must find its files beside itself.
#   tests/install/installed_game_test.sh BUILD_DIR SOURCE_DIR VERSION
set -eu
build=$1
source=$2
version=$3
work=$(mktemp -d "${TEST_TMPDIR:-${TMPDIR:-/tmp}}/installed-game.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "installed game: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
bin="$work/moved/bin/generation-ship"
share="$work/moved/share"

# The program, every shipped file, the desktop entry, the icon, the man page, the
# AppStream metadata, the copyright file and the changelog.
metainfo=$(ls "$share"/metainfo/*.metainfo.xml 2>/dev/null | head -1)
[ -n "$metainfo" ] || fail "share/metainfo holds no metainfo file"
for f in applications/generation-ship.desktop icons/hicolor/scalable/apps/generation-ship.svg \
  man/man6/generation-ship.6.gz doc/generation-ship/copyright doc/generation-ship/changelog.gz; do
  [ -s "$share/$f" ] || fail "share/$f is missing"
done
(cd "$source/assets" && find . -type f | sort) >"$work/shipped"
(cd "$share/generation-ship" && find . -type f | sort) >"$work/installed-assets"
cmp -s "$work/shipped" "$work/installed-assets" ||
  fail "share/generation-ship differs from assets/: $(diff "$work/shipped" "$work/installed-assets" | head -5)"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/generation-ship.desktop" || fail "the desktop entry is not valid"
fi
if command -v groff >/dev/null; then
  gzip -dc "$share/man/man6/generation-ship.6.gz" | groff -man -Tutf8 -ww -z 2>"$work/man-warnings"
  [ ! -s "$work/man-warnings" ] || fail "the man page has faults: $(head -3 "$work/man-warnings")"
fi

# The licence: the copyright file holds LICENSE's terms line by line, and the font's licence
# is installed beside the font.
sed 1,3d "$source/LICENSE" | while IFS= read -r line; do
  [ -z "$line" ] || grep -qxF " $line" "$share/doc/generation-ship/copyright" ||
    fail "the copyright file lacks LICENSE's line: $line"
done
[ -s "$share/generation-ship/fonts/DejaVuSans-LICENSE.txt" ] || fail "the font's licence is not installed"
gzip -dc "$share/doc/generation-ship/changelog.gz" | head -1 | grep -q "^generation-ship ($version) " ||
  fail "the changelog does not start with version $version"

# AppStream: valid (no network here), this version's release first, every screenshot one of docs/screens.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 ||
    fail "appstreamcli validate failed: $(cat "$work/appstream")"
fi
grep -m1 '<release ' "$metainfo" | grep -q "version=\"$version\"" || fail "the metainfo's newest release is not $version"
screenshots=$(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo")
[ -n "$screenshots" ] || fail "the metainfo shows no screenshot"
for shot in $screenshots; do
  [ -s "$source/docs/screens/$shot" ] || fail "the metainfo's screenshot $shot is not in docs/screens"
done

# No folder of the source or build tree is written into the program.
for tree in "$source/assets" "$build/assets"; do
  if grep -q -a -F "$tree" "$bin"; then fail "the program names $tree"; fi
done

# --version: the project version and, in a git checkout, the commit.
"$bin" --version >"$work/version"
grep -q "^generation-ship $version" "$work/version" || fail "--version printed: $(cat "$work/version")"
if command -v git >/dev/null && [ -e "$source/.git" ]; then
  commit=$(git -C "$source" rev-parse --short=12 HEAD)
  grep -q "commit $commit" "$work/version" || fail "--version lacks commit $commit: $(cat "$work/version")"
fi

# A short game from the ship to a landing on Rigel, the program started from /.
mkdir "$work/data"
(cd / && env -u GENERATION_SHIP_ASSETS "$bin" --headless --seed 5 --data-dir "$work/data" \
  --script "$source/tests/ship/short_game.script") >"$work/out" 2>&1 || fail "the short game failed: $(tail -5 "$work/out")"
grep -q "^scene=Rigel$" "$work/out" || fail "the short game did not land: $(tail -5 "$work/out")"
[ -s "$work/data/playerInfo.dat" ] || fail "the short game left no save file"

# Without its files it says where it looked and stops; the environment variable is obeyed.
mkdir -p "$work/alone/bin"
cp "$bin" "$work/alone/bin/"
if "$work/alone/bin/generation-ship" --headless </dev/null 2>"$work/alone.err"; then fail "it started without its files"; fi
grep -q "$work/alone/share/generation-ship" "$work/alone.err" || fail "it did not say where it looked: $(cat "$work/alone.err")"
echo "frames 1" | GENERATION_SHIP_ASSETS="$share/generation-ship" "$work/alone/bin/generation-ship" --headless \
  --data-dir "$work/data" --start GenerationShip || fail "GENERATION_SHIP_ASSETS was not obeyed"
echo "installed game: installed, moved and played"
