#!/usr/bin/env bash
# The chain tests' peers: a local EVM node and the development gateway on free loopback ports.
#   peers.sh start BUILD_DIR   installs the gateway's packages when needed, starts both, waits until they serve
#   peers.sh stop BUILD_DIR    ends them by the PIDs that start wrote
# Ports, PIDs and logs go to BUILD_DIR/chain/run-ID/, a folder of this test run's own (tests/peer-tools.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../peer-tools.sh"
gateway=$(cd "$here/../../tools/devgateway" && pwd)
devwallet=$(cd "$here/../../tools/devwallet" && pwd)
base="$2/chain"
dir=$(peer_run_dir "$base")

# stop FOLDER
stop() {
  peer_stop "$1" hostile hostile-gateway.js
  peer_stop "$1" wallet wallet.js
  peer_stop "$1" gateway gateway.js
  peer_stop "$1" chain chain.js
}

start() {
  mkdir -p "$dir"
  peer_prune "$base"
  stop "$base"  # peers from before runs had folders of their own
  stop "$dir"
  peer_npm_ci "$gateway"
  peer_npm_ci "$devwallet"
  peer_start "$dir" chain node "$gateway/chain.js" --settings "$here/accounts.json" --chain-id 1337 \
    --port-file "$dir/chain.port"
  peer_wait "$dir" chain 60
  peer_start "$dir" gateway node "$gateway/gateway.js" --node "http://127.0.0.1:$(cat "$dir/chain.port")" \
    --port-file "$dir/gateway.port"
  peer_wait "$dir" gateway 60
  # A gateway that lies, in front of the honest one (tests/chain/hostile-gateway.js).
  peer_start "$dir" hostile node "$here/hostile-gateway.js" --upstream "http://127.0.0.1:$(cat "$dir/gateway.port")/evm" \
    --port-file "$dir/hostile.port"
  peer_wait "$dir" hostile 30
  # The wallet page signs with the funded test account.
  peer_start "$dir" wallet node "$devwallet/wallet.js" --settings "$here/accounts.json" \
    --node "http://127.0.0.1:$(cat "$dir/chain.port")" --port 0 --port-file "$dir/wallet.port"
  peer_wait "$dir" wallet 60
  echo "peers: node on port $(cat "$dir/chain.port"), gateway on port $(cat "$dir/gateway.port"), wallet page on port $(cat "$dir/wallet.port")"
}

case "${1:-}" in
  start) start ;;
  stop) stop "$dir" ;;
  *) echo "usage: $0 start|stop BUILD_DIR"; exit 2 ;;
esac
