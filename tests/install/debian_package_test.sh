#!/bin/sh
# debian_package_test.sh: packs this build tree as ./dev package packs the
# release one (cpack, the DEB generator) and checks the package: its version,
# the program in /usr/games and nothing in /usr/bin, its copyright file and
# changelog, and lintian reporting no error and no warning.
#   tests/install/debian_package_test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v $tool >/dev/null || { echo "debian package: $tool is not installed" >&2; exit 77; }
done
work=$(mktemp -d "${TEST_TMPDIR:-${TMPDIR:-/tmp}}/debian-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "debian package: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/generation-ship_*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for f in ./usr/games/generation-ship ./usr/share/doc/generation-ship/copyright \
  ./usr/share/doc/generation-ship/changelog.gz ./usr/share/man/man6/generation-ship.6.gz; do
  grep -qxF "$f" "$work/files" || fail "the package lacks $f"
done
if grep -q '^\./usr/bin/.' "$work/files"; then fail "the package puts files in /usr/bin: $(grep '^\./usr/bin/.' "$work/files")"; fi

# Errors and warnings both fail here, so that the package stays free of them.
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || fail "lintian: $(grep -v '^running with root' "$work/lintian")"
echo "debian package: $(basename "$deb") packed; lintian reports no error or warning"
