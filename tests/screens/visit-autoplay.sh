#!/bin/sh
# A visit through the menu with --autoplay perfect: prints how the run scored and the scenes it went through.
# Usage: visit-autoplay.sh SPINDLE_RUSH DATA_DIR INPUT_SCRIPT
set -e
exe=$1 data=$2 input=$3
rm -rf "$data" "$data.jsonl"
"$exe" --headless --frames 5400 --autoplay perfect --data-dir "$data" --trace "$data.jsonl" --input "$input" >/dev/null 2>&1
grep '"event":"end"' "$data.jsonl" | sed -E 's/.*"score":([0-9]+),"maxScore":([0-9]+).*/\1 \2/' |
    awk '{ print ($1 == $2 && $1 > 0) ? "the maximum score" : "score " $1 " of " $2 }'
grep -o '"scene":"[A-Za-z]*"' "$data.jsonl" | tr '\n' ' '
echo
