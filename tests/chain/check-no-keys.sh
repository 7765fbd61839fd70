#!/usr/bin/env bash
# Fails when any test private key appears in the logs of the test run: ctest's own logs (every test's output)
# and the logs of this run's peers. The keys are read from the settings file, never passed on a command line, and never
# printed here.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../peer-tools.sh"
build=$1
peers=$(peer_run_dir "$build/chain")
keys=$(grep -oiE '[0-9a-f]{64}' "$here/accounts.json" | sort -u)
[ -n "$keys" ] || { echo "no keys found in the settings"; exit 1; }
logs=()
while IFS= read -r -d '' f; do logs+=("$f"); done < <(find "$peers" "$build/Testing" -name '*.log' -type f -print0 2>/dev/null)
[ ${#logs[@]} -gt 0 ] || { echo "no logs to check"; exit 1; }
leaked=0
for f in "${logs[@]}"; do
  if grep -qiF -f <(printf '%s\n' "$keys") "$f"; then
    echo "a test private key appears in $f"; leaked=1
  fi
done
[ $leaked -eq 0 ] && echo "checked ${#logs[@]} logs: no test private key in them"
exit $leaked
