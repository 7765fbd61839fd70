#!/usr/bin/env bash
# The browser tests' store: the development store (tools/devstore) on a free loopback port, signing with a
# key made up for the run; its address goes to BUILD_DIR/browser/run-ID/devstore.address for the tests to
# trust (a folder of this test run's own, tests/peer-tools.sh).
#   devstore.sh start BUILD_DIR   installs its packages when needed, starts it and waits until it serves
#   devstore.sh stop BUILD_DIR    ends it by the PID that start wrote
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../peer-tools.sh"
tool=$(cd "$here/../../tools/devstore" && pwd)
base="$2/browser"
dir=$(peer_run_dir "$base")

# stop FOLDER
stop() { peer_stop "$1" devstore devstore.js; }

start() {
  mkdir -p "$dir"
  peer_prune "$base"
  stop "$base"  # a peer from before runs had folders of their own
  stop "$dir"
  rm -f "$dir/devstore.address"
  peer_npm_ci "$tool"
  peer_start "$dir" devstore node "$tool/devstore.js" --port 0 --port-file "$dir/devstore.port" \
    --key-file new --address-file "$dir/devstore.address"
  peer_wait "$dir" devstore 30
  echo "devstore: port $(cat "$dir/devstore.port"), signer $(cat "$dir/devstore.address")"
}

case "${1:-}" in
  start) start ;;
  stop) stop "$dir" ;;
  *) echo "usage: $0 start|stop BUILD_DIR"; exit 2 ;;
esac
