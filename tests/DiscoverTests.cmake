# Lists the tests of a GoogleTest executable after each link and writes a CTest file with one
# entry per test, labelled by what it exercises (the rules are in LabelFor below):
#   render  draws through the graphics device or opens a window or the sound device
#   cli     runs the velmora program as a child process
#   scene   plays the game's scenes and content (the rest of tests/game/ and tests/app/)
#   unit    the engine and the platform stand-ins on their own (the rest): `ctest -L unit`
# Names are the GoogleTest names, so parameterised cases keep the names their suites give
# them (never the bytes of their parameter, which change from run to run).
#
# Run as a script: cmake -D TEST_EXECUTABLE=... -D CTEST_FILE=... -D SOURCE_DIR=... -D TIMEOUT=...
#                        -P DiscoverTests.cmake
cmake_minimum_required(VERSION 3.25)

function(LabelFor file out)
  # `file` is the test's source as GoogleTest reports it: relative to the build folder
  # ("../tests/engine/...") or absolute.
  string(REGEX REPLACE "^.*/tests/" "tests/" relative "${file}")
  set(path "${SOURCE_DIR}/${relative}")
  set(text "")
  if(EXISTS "${path}")
    file(READ "${path}" text)
  endif()
  if(relative MATCHES "/(gl|sdl)/" OR text MATCHES "tests/common/RenderHarness\\.h|engine/[a-z]+/(gl|sdl)/")
    set(label render)
  elseif(text MATCHES "tests/common/ChildProcess\\.h")
    set(label cli)
  elseif(relative MATCHES "^tests/(game|app)/")
    set(label scene)
  else()
    set(label unit)
  endif()
  set(${out} ${label} PARENT_SCOPE)
endfunction()

set(listing "${CTEST_FILE}.json")
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests "--gtest_output=json:${listing}"
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT EXISTS "${listing}")
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${output}")
endif()

# GoogleTest writes its listing one key a line, suites at one depth and tests at the next.
file(READ "${listing}" json)
string(REPLACE ";" "\\;" json "${json}")
string(REPLACE "[" "<" json "${json}")
string(REPLACE "]" ">" json "${json}")
string(REPLACE "\\/" "/" json "${json}")
string(REPLACE "\n" ";" lines "${json}")

set(script "# Written by DiscoverTests.cmake from the listing of ${TEST_EXECUTABLE}\n")
set(suite "")
set(test "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^      \"name\": \"(.*)\",$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^          \"name\": \"(.*)\",$")
    set(test "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^          \"file\": \"(.*)\",$")
    set(file "${CMAKE_MATCH_1}")
    string(MD5 key "${file}")
    if(NOT DEFINED label_${key})
      LabelFor("${file}" label_${key})
    endif()
    set(name "${suite}.${test}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${name}]==] --gtest_also_run_disabled_tests)\n"
      "set_tests_properties([==[${name}]==] PROPERTIES LABELS ${label_${key}} TIMEOUT ${TIMEOUT}"
      " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "No tests found in the listing of ${TEST_EXECUTABLE}")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
