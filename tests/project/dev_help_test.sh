#!/bin/sh
# dev_help_test.sh: `./dev help` prints every command the script runs (the
# arms of its case), each with its line of text, and nothing it does not run;
# an unknown command exits 2 with the usage made from the same table.
#   tests/project/dev_help_test.sh SOURCE_DIR
set -eu
dev="$1/dev"
work=$(mktemp -d "${TEST_TMPDIR:-${TMPDIR:-/tmp}}/dev-help.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "dev help: $*" >&2
  exit 1
}

sed -n '/^case "$cmd" in$/,/^esac$/p' "$dev" | sed -n 's/^  \([a-z][a-z-]*\)\( | [^)]*\)\{0,1\})$/\1/p' | sort >"$work/runs"
[ -s "$work/runs" ] || fail "found no command in $dev"
"$dev" help >"$work/help"
sed -n 's/^  \.\/dev \([a-z-]*\).*/\1/p' "$work/help" | sort >"$work/listed"
cmp -s "$work/runs" "$work/listed" || fail "commands run and listed differ: $(diff "$work/runs" "$work/listed" | grep '^[<>]' | tr '\n' ' ')"
if grep -q '^  \./dev [a-z-]*\( \[[^]]*\]\)* *$' "$work/help"; then fail "a command has no line: $(grep '^  \./dev [a-z-]*\( \[[^]]*\]\)* *$' "$work/help")"; fi

status=0
"$dev" no-such-command 2>"$work/usage" || status=$?
[ "$status" -eq 2 ] || fail "an unknown command exited $status, not 2"
while read -r name; do
  grep -q "\./dev $name\b" "$work/usage" || fail "the usage lacks $name: $(cat "$work/usage")"
done <"$work/runs"
echo "dev help: $(wc -l <"$work/runs") commands, each listed with its line"
