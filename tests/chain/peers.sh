#!/usr/bin/env bash
# The chain tests' peers: a local EVM node and the development gateway on free loopback ports.
#   peers.sh start BUILD_DIR   installs the gateway's packages when needed, starts both, waits until they serve
#   peers.sh stop BUILD_DIR    ends both by the PIDs that start wrote
# Ports, PIDs and logs go to BUILD_DIR/chain/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
gateway=$(cd "$here/../../tools/devgateway" && pwd)
devwallet=$(cd "$here/../../tools/devwallet" && pwd)
dir="$2/chain"

# Running and not yet a zombie (an exited child may wait a while to be reaped).
alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:.*zombie' "/proc/$1/status" 2>/dev/null; }

stop_one() {
  local pidfile="$dir/$1.pid" pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  # only a process that is still the one we started (PIDs get reused)
  if grep -qa "$1.js" "/proc/$pid/cmdline" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do alive "$pid" || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

wait_for_port() {
  local name=$1
  for _ in $(seq 600); do
    [ -s "$dir/$name.port" ] && return 0
    if ! alive "$(cat "$dir/$name.pid")"; then
      echo "peers: $name exited before serving; its log:"; cat "$dir/$name.log"; return 1
    fi
    sleep 0.1
  done
  echo "peers: $name did not start within 60 s"; return 1
}

start() {
  mkdir -p "$dir"
  stop_one wallet
  stop_one gateway
  stop_one chain
  rm -f "$dir"/*.port
  # npm ci when the packages are missing or older than the lock file; the lock keeps two builds from
  # installing into the same folder at once
  for pkg in "$gateway" "$devwallet"; do
    (
      flock 9
      if [ ! -f "$pkg/node_modules/.package-lock.json" ] ||
         [ "$pkg/package-lock.json" -nt "$pkg/node_modules/.package-lock.json" ]; then
        (cd "$pkg" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
      fi
    ) 9<"$pkg/package-lock.json"
  done

  setsid node "$gateway/chain.js" --settings "$here/accounts.json" --chain-id 1337 \
    --port-file "$dir/chain.port" </dev/null >"$dir/chain.log" 2>&1 &
  echo $! >"$dir/chain.pid"
  wait_for_port chain
  setsid node "$gateway/gateway.js" --node "http://127.0.0.1:$(cat "$dir/chain.port")" \
    --port-file "$dir/gateway.port" </dev/null >"$dir/gateway.log" 2>&1 &
  echo $! >"$dir/gateway.pid"
  wait_for_port gateway
  # The wallet page signs with the funded test account.
  setsid node "$devwallet/wallet.js" --settings "$here/accounts.json" --node "http://127.0.0.1:$(cat "$dir/chain.port")" \
    --port 0 --port-file "$dir/wallet.port" </dev/null >"$dir/wallet.log" 2>&1 &
  echo $! >"$dir/wallet.pid"
  wait_for_port wallet
  echo "peers: node on port $(cat "$dir/chain.port"), gateway on port $(cat "$dir/gateway.port"), wallet page on port $(cat "$dir/wallet.port")"
}

case "${1:-}" in
  start) start ;;
  stop) stop_one wallet; stop_one gateway; stop_one chain ;;
  *) echo "usage: $0 start|stop BUILD_DIR"; exit 2 ;;
esac
