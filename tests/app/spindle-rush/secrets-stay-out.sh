#!/bin/sh
# A run with both keys of the start-up settings set: no log, trace, analytics line or saved file holds
# either key, whole or any six characters of it.
set -eu
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
iron="IronKey7Qx2Vb9Tz"
attribution="AttrKey4Lm8Wp1Rs"
cat > "$work/BuildSetting.json" <<JSON
{"ironsrc_android_key":"$iron","appsflyer_dev_key":"$attribution","remote_config_url":"RemoteConfig.json"}
JSON
echo '{"parameters":{"nuvari_test_value":"from the test"}}' > "$work/RemoteConfig.json"
mkdir -p "$work/data/inbox"
echo '{"notification":{"title":"Hello","body":"there"}}' > "$work/data/inbox/hello.json"
"$bin/spindle-rush" --headless --frames 600 --data-dir "$work/data" --settings "$work/BuildSetting.json" \
    --trace "$work/trace.jsonl" > "$work/out.txt" 2> "$work/err.txt"
# The run did start its services, fetched the document and delivered the message (the log file says so).
grep -q "Get Remote Config ==>from the test" "$work/data/logs/spindle-rush.log"
grep -q "title: Hello" "$work/data/logs/spindle-rush.log"
test -s "$work/data/analytics/attribution.jsonl"
test -s "$work/trace.jsonl"
for key in "$iron" "$attribution"; do
    i=1
    while [ $i -le $((${#key} - 5)) ]; do
        part=$(printf '%s' "$key" | cut -c "$i-$((i + 5))")
        if grep -rqaF "$part" "$work/data" "$work/trace.jsonl" "$work/out.txt" "$work/err.txt"; then
            echo "a part of a key ($part) was written:" >&2
            grep -rlaF "$part" "$work/data" "$work/trace.jsonl" "$work/out.txt" "$work/err.txt" >&2
            exit 1
        fi
        i=$((i + 1))
    done
done
echo "neither key was written"
