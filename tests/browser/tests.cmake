# The browser tests drive Debian's headless Chromium (through puppeteer-core, which downloads no browser)
# against the development social server and the development store, each started once by a fixture and ended
# by PID. `ctest -L browser`.
set(BROWSER_DIR ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME browser.devsocial.start COMMAND ${BROWSER_DIR}/devsocial.sh start ${CMAKE_BINARY_DIR})
add_test(NAME browser.devsocial.stop COMMAND ${BROWSER_DIR}/devsocial.sh stop ${CMAKE_BINARY_DIR})
set_tests_properties(browser.devsocial.start PROPERTIES FIXTURES_SETUP devsocial LABELS browser TIMEOUT 300)
set_tests_properties(browser.devsocial.stop PROPERTIES FIXTURES_CLEANUP devsocial LABELS browser)
# The store signs with a key made up for the run; the tests read its address from devstore.address.
add_test(NAME browser.devstore.start COMMAND ${BROWSER_DIR}/devstore.sh start ${CMAKE_BINARY_DIR})
add_test(NAME browser.devstore.stop COMMAND ${BROWSER_DIR}/devstore.sh stop ${CMAKE_BINARY_DIR})
set_tests_properties(browser.devstore.start PROPERTIES FIXTURES_SETUP devstore LABELS browser TIMEOUT 300)
set_tests_properties(browser.devstore.stop PROPERTIES FIXTURES_CLEANUP devstore LABELS browser)
configure_file(${BROWSER_DIR}/after-discovery.cmake.in ${CMAKE_BINARY_DIR}/browser-after-discovery.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/browser-after-discovery.cmake)
