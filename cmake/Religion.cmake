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
# A libFuzzer target in the fuzz build (seeds in fuzz/corpus/<name>). In the other
# builds the same entry point is linked with a small replay driver, and the test
# fuzz.<name> runs it over the seeds and over fuzz/regressions/<name>, the inputs
# that once made it fail; under the sanitizer build that is a sanitized replay.
function(religion_fuzz_target)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  if(RELIGION_FUZZ)
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_compile_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${ARG_NAME} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_compile_options(${ARG_NAME} PRIVATE ${RELIGION_WARNINGS})
    set(_inputs)
    foreach(dir corpus regressions)
      if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/fuzz/${dir}/${ARG_NAME})
        list(APPEND _inputs ${PROJECT_SOURCE_DIR}/fuzz/${dir}/${ARG_NAME})
      endif()
    endforeach()
    if(_inputs)
      add_test(NAME fuzz.${ARG_NAME} COMMAND ${ARG_NAME} ${_inputs})
    endif()
  endif()
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY RELIGION_FUZZ_TARGETS ${ARG_NAME})
endfunction()
