# The chain tests run against real peers: a local EVM node and the development gateway (tools/devgateway),
# started once for all of them by a fixture and ended by PID afterwards. `ctest -L chain` runs them alone.
set(CHAIN_DIR ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME chain.peers.start COMMAND ${CHAIN_DIR}/peers.sh start ${CMAKE_BINARY_DIR})
add_test(NAME chain.peers.stop COMMAND ${CHAIN_DIR}/peers.sh stop ${CMAKE_BINARY_DIR})
# Last of all, once the peers have written their final lines.
add_test(NAME chain.logs.holdNoKeys COMMAND ${CHAIN_DIR}/check-no-keys.sh ${CMAKE_BINARY_DIR})
set_tests_properties(chain.peers.start PROPERTIES FIXTURES_SETUP chain_peers LABELS chain TIMEOUT 300)
set_tests_properties(chain.peers.stop PROPERTIES FIXTURES_CLEANUP chain_peers LABELS chain)
set_tests_properties(chain.logs.holdNoKeys PROPERTIES FIXTURES_CLEANUP chain_peers DEPENDS chain.peers.stop
                                                      LABELS chain)
# The gtest cases are discovered when ctest runs; this script, included after the discovery, ties each of
# them to the peers.
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CHAIN_DIR}/require-peers.cmake)
