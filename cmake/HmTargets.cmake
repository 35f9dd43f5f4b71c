# The warnings of every file of the project's own; alone for a target that
# takes no other shared setting (the window probe, loaded into the programs).
add_library(hm_warnings INTERFACE)
target_compile_options(hm_warnings INTERFACE -Wall -Wextra $<$<BOOL:${HM_WERROR}>:-Werror>)

# Shared compile settings for every target of the project.
add_library(hm_options INTERFACE)
target_link_libraries(hm_options INTERFACE hm_warnings)
if(HM_SANITIZE)
  target_compile_options(hm_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # The instrumented test programs carry millions of pointers in their
  # sanitizer data; as position-independent programs they relocate them all at
  # every start, which cost more than half a second per test process. Linked at
  # a fixed address they start in well under half that, and check the same.
  target_link_options(hm_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()

# Precompiled headers: the standard library headers nearly every source
# includes, the Qt headers the window libraries and window tests share, and
# GoogleTest for the tests. Only library headers: the project's own headers
# stay included where they are needed, so a missing include still shows.
set(HM_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <string> <string_view> <vector>)
set(HM_PCH_QT <QApplication> <QCheckBox> <QComboBox> <QGroupBox> <QImage> <QKeyEvent> <QLabel> <QLineEdit>
    <QPainter> <QPointer> <QPushButton> <QRadioButton> <QTimer> <QWidget>)

# hm_pch(target group headers...): the first target of a group compiles the
# group's precompiled header, the others reuse it. A group's targets share
# their compile flags (libraries and tests differ in optimisation, Qt adds
# -fPIC), so one header serves them all.
function(hm_pch name group)
  get_property(donor GLOBAL PROPERTY HM_PCH_DONOR_${group})
  if(donor)
    target_precompile_headers(${name} REUSE_FROM ${donor})
  else()
    target_precompile_headers(${name} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY HM_PCH_DONOR_${group} ${name})
  endif()
endfunction()

# hm_library(name [QT] SOURCES ... DEPS ...): a project library with the
# source root on the include path; QT turns on moc for its Q_OBJECT classes.
function(hm_library name)
  cmake_parse_arguments(A "QT" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # The sanitizer pass runs the window libraries through a few program
    # ends only: unoptimised they compile a third faster and are checked the
    # same.
    if(HM_SANITIZE_WINDOWS)
      target_compile_options(${name} PRIVATE -O0)
    endif()
    hm_pch(${name} lib_qt ${HM_PCH_STD} ${HM_PCH_QT})
  else()
    hm_pch(${name} lib ${HM_PCH_STD})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC hm_options ${A_DEPS})
endfunction()

# hm_test(name SOURCES ... DEPS ...): one GoogleTest executable registered with ctest.
function(hm_test name)
  cmake_parse_arguments(A "" "SHARDS" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(NOT HM_HEADLESS_ONLY)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  target_link_libraries(${name} PRIVATE hm_options ${A_DEPS} GTest::gtest GTest::gtest_main)
  # The test sources themselves need no optimising: the code under test
  # keeps its own flags, and the assertion-heavy sources compile fastest
  # unoptimised (under the sanitizers at well under the time -O1 takes).
  target_compile_options(${name} PRIVATE -O0)
  # Most of a test source's compile time goes to the headers and fixtures it
  # shares with its neighbours; compiled eight at a time they are read and
  # emitted once per batch. File-local helpers must therefore have names of
  # their own in each target (shared ones live in the fixtures' headers).
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if("Qt6::Test" IN_LIST A_DEPS)
    hm_pch(${name} test_qt <gtest/gtest.h> ${HM_PCH_STD} ${HM_PCH_QT} <QTest>)
  else()
    hm_pch(${name} test <gtest/gtest.h> ${HM_PCH_STD})
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE HM_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  # The sanitizer build's leak check leaves out what the system's libraries
  # keep until the process ends (tests/lsan.supp).
  set(san_env)
  if(HM_SANITIZE)
    set(san_env ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
  if(A_SHARDS)
    # A table whose rows are made by a walk of the programs at its start:
    # each process walks once and runs its share of the rows (one share:
    # every process must make the same rows).
    math(EXPR last "${A_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}.${i} COMMAND ${name})
      set_tests_properties(${name}.${i} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${i}" ${san_env})
    endforeach()
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${san_env})
  endif()
endfunction()
