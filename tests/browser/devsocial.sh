#!/usr/bin/env bash
# The browser tests' peer: the development social server on a free loopback port.
#   devsocial.sh start BUILD_DIR   installs its packages (puppeteer-core, no browser download) when needed,
#                                  starts it and waits until it serves
#   devsocial.sh stop BUILD_DIR    ends it by the PID that start wrote
# Port, PID and log go to BUILD_DIR/browser/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=$(cd "$here/../../tools/devsocial" && pwd)
dir="$2/browser"

alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:.*zombie' "/proc/$1/status" 2>/dev/null; }

stop() {
  local pidfile="$dir/devsocial.pid" pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  if grep -qa "devsocial.js" "/proc/$pid/cmdline" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do alive "$pid" || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

start() {
  mkdir -p "$dir"
  stop
  rm -f "$dir/devsocial.port"
  (
    flock 9
    if [ ! -f "$tool/node_modules/.package-lock.json" ] ||
       [ "$tool/package-lock.json" -nt "$tool/node_modules/.package-lock.json" ]; then
      (cd "$tool" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    fi
  ) 9<"$tool/package-lock.json"
  setsid node "$tool/devsocial.js" --port 0 --port-file "$dir/devsocial.port" --app-id tarvo-browser-test \
    </dev/null >"$dir/devsocial.log" 2>&1 &
  echo $! >"$dir/devsocial.pid"
  for _ in $(seq 300); do
    [ -s "$dir/devsocial.port" ] && { echo "devsocial: port $(cat "$dir/devsocial.port")"; return 0; }
    if ! alive "$(cat "$dir/devsocial.pid")"; then echo "devsocial exited; its log:"; cat "$dir/devsocial.log"; return 1; fi
    sleep 0.1
  done
  echo "devsocial did not start within 30 s"; return 1
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop BUILD_DIR"; exit 2 ;;
esac
