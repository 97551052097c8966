# Helpers shared by every room's CMakeLists.txt.

set(RELIGION_WARNINGS -Wall -Wextra -Wpedantic)

# religion_library(NAME <target> SOURCES ... [DEPS ...] [SYSTEM_DEPS ...])
# A room's static library. Headers are included as "platform/base/paths.h",
# i.e. relative to src/.
function(religion_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${ARG_NAME} PRIVATE ${RELIGION_WARNINGS})
  if(ARG_DEPS)
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# religion_executable(NAME <target> SOURCES ... [DEPS ...])
function(religion_executable)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${ARG_NAME} PRIVATE ${RELIGION_WARNINGS})
  if(ARG_DEPS)
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS})
  endif()
endfunction()

# religion_unit_test(NAME <target> SOURCES ... [DEPS ...])
# One GoogleTest executable; each TEST becomes a CTest test.
function(religion_unit_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${ARG_NAME} PRIVATE ${RELIGION_WARNINGS})
  target_compile_definitions(${ARG_NAME} PRIVATE
    RELIGION_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# religion_fuzz_target(NAME <target> SOURCES ... [DEPS ...])
# A libFuzzer target; built only with the fuzz preset. Seeds live in fuzz/corpus/<name>.
function(religion_fuzz_target)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS})
endfunction()
