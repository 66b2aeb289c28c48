#!/bin/sh
# A headless visit that meets the revive video: prints the rewarded video's steps, the revive and the result
# page in the order the trace has them.
# Usage: revive-video.sh SPINDLE_RUSH DATA_DIR INPUT_SCRIPT
set -e
exe=$1 data=$2 input=$3
rm -rf "$data" "$data.jsonl"
"$exe" --headless --frames 2400 --data-dir "$data" --trace "$data.jsonl" --input "$input" >/dev/null 2>&1
grep -o '"kind":"rewarded","step":"\(opened\|ended\|rewarded\|closed\|granted\|failed\)"\|"event":"revive"\|"page":"result","enabled":true' \
    "$data.jsonl" | sed -e 's/"kind":"rewarded","step":"\([a-z]*\)"/\1/' -e 's/"event":"revive"/REVIVE/' \
    -e 's/"page":"result","enabled":true/RESULT/' | tr '\n' ' '
echo
