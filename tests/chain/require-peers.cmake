# Runs inside ctest after the chain tests were discovered (gtest_discover_tests lists them in this variable).
if(tarvo_chain_tests_TESTS)
  set_tests_properties(${tarvo_chain_tests_TESTS} PROPERTIES FIXTURES_REQUIRED chain_peers)
endif()
