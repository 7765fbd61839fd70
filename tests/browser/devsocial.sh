#!/usr/bin/env bash
# The browser tests' peer: the development social server on a free loopback port.
#   devsocial.sh start BUILD_DIR   installs its packages (puppeteer-core, no browser download) when needed,
#                                  starts it and waits until it serves
#   devsocial.sh stop BUILD_DIR    ends it by the PID that start wrote
# Port, PID and log go to BUILD_DIR/browser/run-ID/, a folder of this test run's own (tests/peer-tools.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../peer-tools.sh"
tool=$(cd "$here/../../tools/devsocial" && pwd)
base="$2/browser"
dir=$(peer_run_dir "$base")

# stop FOLDER
stop() { peer_stop "$1" devsocial devsocial.js; }

start() {
  mkdir -p "$dir"
  peer_prune "$base"
  stop "$base"  # a peer from before runs had folders of their own
  stop "$dir"
  peer_npm_ci "$tool"
  peer_start "$dir" devsocial node "$tool/devsocial.js" --port 0 --port-file "$dir/devsocial.port" \
    --app-id tarvo-browser-test
  peer_wait "$dir" devsocial 30
  echo "devsocial: port $(cat "$dir/devsocial.port")"
}

case "${1:-}" in
  start) start ;;
  stop) stop "$dir" ;;
  *) echo "usage: $0 start|stop BUILD_DIR"; exit 2 ;;
esac
