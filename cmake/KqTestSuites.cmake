# Run by CTest before the tests (from the include file kq_test_suites writes): lists a test program's
# suites as CTest tests named <program>.<suite>, each running its suite's tests in one process. The
# list is made again only when the program (or the settings below) is newer than it. The suites in KQ_TEST_ISOLATED run a
# test to a process instead, listed as <program>.<suite>.<test>.
# In: KQ_TEST_PROGRAM, KQ_TEST_NAME (the program's name without "_tests"), KQ_TEST_LIST, KQ_TEST_WORKDIR,
# KQ_TEST_ISOLATED, KQ_TEST_INCLUDE (the file that set these).
# A suite keeps a core busy: it takes two of CTest's slots, which scripts/test.sh counts as two a
# core, so the flows that mostly wait on the clock (one slot each) run beside the suites.
if(NOT EXISTS "${KQ_TEST_PROGRAM}")
  # Fails when run, so a program that did not build is not silently missing from the run.
  add_test("${KQ_TEST_NAME}_NOT_BUILT" "${KQ_TEST_PROGRAM}")
  return()
endif()
if(NOT EXISTS "${KQ_TEST_LIST}" OR "${KQ_TEST_PROGRAM}" IS_NEWER_THAN "${KQ_TEST_LIST}"
   OR "${KQ_TEST_INCLUDE}" IS_NEWER_THAN "${KQ_TEST_LIST}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${KQ_TEST_LIST}")
  execute_process(COMMAND "${KQ_TEST_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${KQ_TEST_WORKDIR}"
    TIMEOUT 120
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${KQ_TEST_PROGRAM} could not list its tests (${result}):\n${listing}${errors}")
  endif()
  # Suite lines start at the margin ("Suite." or "Prefix/Suite.  # TypeParam = ..."), test lines
  # are indented; comments go, and the characters CMake lists treat specially with them.
  string(REGEX REPLACE "#[^\n]*" "" listing "${listing}")
  string(REGEX REPLACE "[][;\\]" "" listing "${listing}")
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(content "")
  set(suite "")
  set(isolated -1)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" item)
    if(line MATCHES "^[^ ]" AND NOT item MATCHES "^[A-Za-z0-9_/]+\\.$")
      # Not a suite: what the program prints before its list ("Running main() from ...").
      set(suite "")
      set(isolated -1)
      continue()
    elseif(line MATCHES "^[^ ]")
      string(REGEX REPLACE "\\.$" "" suite "${item}")
      # list(FIND), not if(IN_LIST): CTest reads this file without the project's policies.
      list(FIND KQ_TEST_ISOLATED "${suite}" isolated)
      if(isolated GREATER -1)
        continue()
      endif()
      set(name "${KQ_TEST_NAME}.${suite}")
      set(filter "${suite}.*")
    elseif(NOT suite STREQUAL "" AND isolated GREATER -1)
      set(name "${KQ_TEST_NAME}.${suite}.${item}")
      set(filter "${suite}.${item}")
    else()
      continue()
    endif()
    string(APPEND content
      "add_test([==[${name}]==] [==[${KQ_TEST_PROGRAM}]==] [==[--gtest_filter=${filter}]==] --gtest_also_run_disabled_tests)\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${KQ_TEST_WORKDIR}]==] PROCESSORS 2)\n")
  endforeach()
  file(WRITE "${KQ_TEST_LIST}" "${content}")
endif()
include("${KQ_TEST_LIST}")
