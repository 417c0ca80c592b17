# Helpers for registering tests with CTest.

# tarak_add_gtest(NAME SOURCES ... [LIBS ...] [PREFIX P]): one GoogleTest
# binary whose tests CTest lists one by one (as P<suite>.<test> with a prefix).
function(tarak_add_gtest name)
    cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tarak_core GTest::gtest GTest::gtest_main GTest::gmock ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    gtest_discover_tests(${name} NO_PRETTY_VALUES TEST_PREFIX "${ARG_PREFIX}"
        PROPERTIES ENVIRONMENT "TARAK_TEST_PROGRAM_DIR=${TARAK_PROGRAM_DIR};QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()

# tarak_add_qtest(NAME SOURCES ... [LIBS ...]): a QtTest binary for windows,
# run on the offscreen platform so no display is needed.
function(tarak_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
