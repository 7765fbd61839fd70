# Shared by the scripts that start the tests' local peers (node servers on free loopback ports).
# Each peer NAME keeps NAME.pid, NAME.port and NAME.log in one folder.

# Running and not yet a zombie (an exited child may wait a while to be reaped).
peer_alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:.*zombie' "/proc/$1/status" 2>/dev/null; }

# peer_stop DIR NAME SCRIPT: ends the peer by its PID, only while that is still the script we started
# (PIDs get reused).
peer_stop() {
  local pidfile="$1/$2.pid" pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  if grep -qa "$3" "/proc/$pid/cmdline" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do peer_alive "$pid" || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile" "$1/$2.port"
}

# peer_npm_ci PACKAGE_DIR: npm ci when the packages are missing or older than the lock file; the lock keeps two
# builds from installing into the same folder at once. Puppeteer never downloads a browser (Debian's is used).
peer_npm_ci() {
  (
    flock 9
    if [ ! -f "$1/node_modules/.package-lock.json" ] ||
       [ "$1/package-lock.json" -nt "$1/node_modules/.package-lock.json" ]; then
      (cd "$1" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    fi
  ) 9<"$1/package-lock.json"
}

# peer_start DIR NAME COMMAND...: starts the peer in its own session with its output in NAME.log.
peer_start() {
  local dir=$1 name=$2
  shift 2
  rm -f "$dir/$name.port"
  setsid "$@" </dev/null >"$dir/$name.log" 2>&1 &
  echo $! >"$dir/$name.pid"
}

# peer_wait DIR NAME SECONDS: until the peer has written its port; its log when it exits first.
peer_wait() {
  for _ in $(seq $(($3 * 10))); do
    [ -s "$1/$2.port" ] && return 0
    if ! peer_alive "$(cat "$1/$2.pid")"; then
      echo "$2 exited before serving; its log:"; cat "$1/$2.log"; return 1
    fi
    sleep 0.1
  done
  echo "$2 did not start within $3 s"; return 1
}
