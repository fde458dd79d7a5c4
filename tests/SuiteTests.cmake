# Run after a test program is built: writes OUTPUT, one CTest test per GoogleTest suite of PROGRAM.
# A suite's cases run in one process, so the sanitizer build's start-up is paid once a suite and a
# suite may share what its cases only read. Suites named "*LookTest" carry the label "look".
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} could not list its tests (${result}):\n${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^ ]+)\\.( |$)")
    continue()
  endif()
  set(suite "${CMAKE_MATCH_1}")
  string(APPEND script "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
                       "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
  if(suite MATCHES "LookTest$")
    string(APPEND script "set_tests_properties([==[${suite}]==] PROPERTIES LABELS look)\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
