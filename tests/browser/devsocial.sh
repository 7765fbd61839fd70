#!/usr/bin/env bash
# The browser tests' social peer: the development social server (tools/devsocial), through peer.sh.
#   devsocial.sh start|stop BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
case "${1:-}" in
  start) exec "$here/peer.sh" start devsocial "$2" --app-id tarvo-browser-test ;;
  stop) exec "$here/peer.sh" stop devsocial "$2" ;;
  *) echo "usage: $0 start|stop BUILD_DIR"; exit 2 ;;
esac
