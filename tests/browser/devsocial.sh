#!/usr/bin/env bash
# The browser tests' peer: the development social server on a free loopback port.
#   devsocial.sh start BUILD_DIR   installs its packages (puppeteer-core, no browser download) when needed,
#                                  starts it and waits until it serves
#   devsocial.sh stop BUILD_DIR    ends it by the PID that start wrote
# Port, PID and log go to BUILD_DIR/browser/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../peer-tools.sh"
tool=$(cd "$here/../../tools/devsocial" && pwd)
dir="$2/browser"

start() {
  mkdir -p "$dir"
  peer_stop "$dir" devsocial devsocial.js
  peer_npm_ci "$tool"
  peer_start "$dir" devsocial node "$tool/devsocial.js" --port 0 --port-file "$dir/devsocial.port" \
    --app-id tarvo-browser-test
  peer_wait "$dir" devsocial 30
  echo "devsocial: port $(cat "$dir/devsocial.port")"
}

case "${1:-}" in
  start) start ;;
  stop) peer_stop "$dir" devsocial devsocial.js ;;
  *) echo "usage: $0 start|stop BUILD_DIR"; exit 2 ;;
esac
