# Shared by the scripts that start the tests' local peers (node servers on free loopback ports).
# Each peer NAME keeps NAME.pid, NAME.port and NAME.log in one folder, a folder per test run, so that two
# runs on one build folder never read or stop each other's peers.

# peer_run_id [PID]: the run a peer belongs to: the process that started this script (ctest, or a shell by
# hand), by PID and start time, since PIDs get reused. Tests find the same folder through their own parent
# (tests/PeerRun.h).
peer_run_id() {
  local pid=${1:-$PPID} stat
  stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  # shellcheck disable=SC2086
  set -- $stat
  echo "$pid-${20}"  # the start time (field 22; the state, field 3, comes first here)
}

# peer_run_dir BASE: this run's own folder under BASE; TARVO_PEER_RUN=NAME picks one by hand.
peer_run_dir() { echo "$1/run-${TARVO_PEER_RUN:-$(peer_run_id "$PPID")}"; }

# peer_prune BASE: every run folder under BASE whose run has ended: whatever that run left running (it was
# killed before its cleanup) is stopped, then the folder goes. Folders named by hand stay.
peer_prune() {
  local d id f
  for d in "$1"/run-*; do
    [ -d "$d" ] || continue
    id=${d##*/run-}
    [[ $id =~ ^[0-9]+-[0-9]+$ ]] || continue
    [ "$(peer_run_id "${id%%-*}" 2>/dev/null)" = "$id" ] && continue
    for f in "$d"/*.pid; do
      [ -f "$f" ] || continue
      f=${f##*/}
      peer_stop "$d" "${f%.pid}" "$(cat "$d/${f%.pid}.cmd" 2>/dev/null)"
    done
    rm -rf "$d" 2>/dev/null || true  # another start may be pruning it too
  done
}

# Running and not yet a zombie (an exited child may wait a while to be reaped).
peer_alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:.*zombie' "/proc/$1/status" 2>/dev/null; }

# peer_stop DIR NAME SCRIPT: ends the peer by its PID, only while that is still the script we started
# (PIDs get reused).
peer_stop() {
  local pidfile="$1/$2.pid" pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile" 2>/dev/null) || return 0
  if [ -n "$3" ] && grep -qa "$3" "/proc/$pid/cmdline" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do peer_alive "$pid" || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile" "$1/$2.port" "$1/$2.cmd"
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

# peer_start DIR NAME COMMAND...: starts the peer in its own session with its output in NAME.log. NAME.cmd
# keeps its script (node's first argument), by which a later prune knows it is still the peer.
peer_start() {
  local dir=$1 name=$2
  shift 2
  rm -f "$dir/$name.port"
  setsid "$@" </dev/null >"$dir/$name.log" 2>&1 &
  echo $! >"$dir/$name.pid"
  echo "${2:-$1}" >"$dir/$name.cmd"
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
