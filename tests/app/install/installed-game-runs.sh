#!/bin/sh
# Installs the build into a temporary prefix, moves the installed tree elsewhere, and plays a song from it:
# the installed game finds its assets from its own location. Then without its assets it stops with one
# message that says where it looked, and SPINDLE_ASSETS can point it to them.
# Usage: installed-game-runs.sh BUILD_DIR
set -eu
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
mv "$tmp/prefix" "$tmp/moved"
for file in bin/spindle-rush bin/spindle-chart bin/spindle-song-server share/spindle-rush/ui/manifest.json \
            share/applications/org.spindlerush.SpindleRush.desktop share/icons/hicolor/48x48/apps/spindle-rush.png \
            share/metainfo/org.spindlerush.SpindleRush.metainfo.xml; do
    [ -e "$tmp/moved/$file" ] || fail "not installed: $file"
done

out=$(cd "$tmp" && env -u SPINDLE_ASSETS "$tmp/moved/bin/spindle-rush" --headless --song 1 --autoplay perfect \
    --data-dir "$tmp/data" 2>"$tmp/err") || { cat "$tmp/err" >&2; fail "the installed game did not play"; }
echo "$out" | grep -q "stars 3" || fail "unexpected result: $out"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$tmp/moved/share/metainfo/org.spindlerush.SpindleRush.metainfo.xml" >/dev/null ||
        fail "the AppStream metadata does not validate"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$tmp/moved/share/applications/org.spindlerush.SpindleRush.desktop" ||
        fail "the desktop entry does not validate"
fi

mv "$tmp/moved/share/spindle-rush" "$tmp/hidden"
if (cd "$tmp" && env -u SPINDLE_ASSETS "$tmp/moved/bin/spindle-rush" --headless --frames 1 2>"$tmp/err" >/dev/null); then
    fail "the game ran without its assets"
else
    code=$?
fi
[ "$code" -eq 1 ] || fail "exit code $code without assets, not 1"
grep -q "moved/share/spindle-rush" "$tmp/err" || fail "the message does not say where it looked: $(cat "$tmp/err")"
[ "$(grep -c '^\[' "$tmp/err")" -eq 0 ] || fail "more than the one message: $(cat "$tmp/err")"
SPINDLE_ASSETS="$tmp/hidden" "$tmp/moved/bin/spindle-rush" --headless --frames 1 >/dev/null 2>&1 ||
    fail "SPINDLE_ASSETS does not lead the game to its assets"
echo "installed game plays from a moved prefix"
