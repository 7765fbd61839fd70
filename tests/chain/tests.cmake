# The chain tests run against real peers: a local EVM node and the development gateway (tools/devgateway),
# started once for all of them by a fixture and ended by PID afterwards. `ctest -L chain` runs them alone.
set(CHAIN_DIR ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME chain.peers.start COMMAND ${CHAIN_DIR}/peers.sh start ${CMAKE_BINARY_DIR})
add_test(NAME chain.peers.stop COMMAND ${CHAIN_DIR}/peers.sh stop ${CMAKE_BINARY_DIR})
set_tests_properties(chain.peers.start PROPERTIES FIXTURES_SETUP chain_peers LABELS chain TIMEOUT 300)
set_tests_properties(chain.peers.stop PROPERTIES FIXTURES_CLEANUP chain_peers LABELS chain)
# The gtest cases are only known when ctest runs; this script runs then, after their discovery, and adds the
# check that no test private key reached any log.
configure_file(${CHAIN_DIR}/after-discovery.cmake.in ${CMAKE_BINARY_DIR}/chain-after-discovery.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/chain-after-discovery.cmake)
