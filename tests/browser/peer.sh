#!/usr/bin/env bash
# A browser tests' peer (a tool under tools/NAME, a Node server) on a free loopback port.
#   peer.sh start NAME BUILD_DIR [ARGS...]   installs the tool's packages when needed (puppeteer-core downloads
#                                            no browser), starts NAME.js --port 0 --port-file ... ARGS, and
#                                            waits until it serves
#   peer.sh stop NAME BUILD_DIR              ends it by the PID that start wrote
# Port, PID and log go to BUILD_DIR/browser/NAME.*.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
action=${1:-}
name=${2:-}
[ -n "$name" ] && [ -n "${3:-}" ] || { echo "usage: $0 start|stop NAME BUILD_DIR [ARGS...]"; exit 2; }
tool=$(cd "$here/../../tools/$name" && pwd)
dir="$3/browser"
shift 3

alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:.*zombie' "/proc/$1/status" 2>/dev/null; }

stop() {
  local pidfile="$dir/$name.pid" pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  # only a process that is still the one we started (PIDs get reused)
  if grep -qa "$name.js" "/proc/$pid/cmdline" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do alive "$pid" || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

start() {
  mkdir -p "$dir"
  stop
  rm -f "$dir/$name.port"
  (
    flock 9
    if [ ! -f "$tool/node_modules/.package-lock.json" ] ||
       [ "$tool/package-lock.json" -nt "$tool/node_modules/.package-lock.json" ]; then
      (cd "$tool" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    fi
  ) 9<"$tool/package-lock.json"
  setsid node "$tool/$name.js" --port 0 --port-file "$dir/$name.port" "$@" </dev/null >"$dir/$name.log" 2>&1 &
  echo $! >"$dir/$name.pid"
  for _ in $(seq 300); do
    [ -s "$dir/$name.port" ] && { echo "$name: port $(cat "$dir/$name.port")"; return 0; }
    if ! alive "$(cat "$dir/$name.pid")"; then echo "$name exited; its log:"; cat "$dir/$name.log"; return 1; fi
    sleep 0.1
  done
  echo "$name did not start within 30 s"; return 1
}

case "$action" in
  start) start "$@" ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop NAME BUILD_DIR [ARGS...]"; exit 2 ;;
esac
