# Plays a short scripted session on the real program and checks what it answers, as a script or a
# QA tool driving it would.
# usage: cmake -DGAME=path/to/dresscat -DWORK=scratch-folder -DSESSION=session.jsonl -P CheckSession.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(shot ${WORK}/data/dressing.png)
file(READ ${SESSION} requests)
string(REPLACE "@SHOT@" "${shot}" requests "${requests}")
file(WRITE ${WORK}/session.jsonl "${requests}")

execute_process(
  COMMAND ${GAME} --headless --automation --data-dir ${WORK}/data --language en --fake-clock 2026-03-01T12:00:00
  INPUT_FILE ${WORK}/session.jsonl
  OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE code TIMEOUT 240)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the program ended with ${code}:\n${log}")
endif()

string(REGEX MATCHALL "[^\n]+" lines "${answers}")
list(LENGTH lines count)
if(NOT count EQUAL 11)
  message(FATAL_ERROR "11 answers expected, got ${count}:\n${answers}")
endif()

function(answer index out)
  list(GET lines ${index} line)
  set(${out} "${line}" PARENT_SCOPE)
endfunction()
function(expect index member expected)
  answer(${index} line)
  string(JSON value ERROR_VARIABLE missing GET "${line}" ${member})
  if(missing OR NOT "${value}" STREQUAL "${expected}")
    message(FATAL_ERROR "answer ${index}: ${member} should be ${expected}: ${line}")
  endif()
endfunction()

# Every answer carries its request's id; all but the bad request succeed.
foreach(index RANGE 10)
  math(EXPR id "${index} + 1")
  expect(${index} id ${id})
  if(index EQUAL 9)
    expect(${index} ok OFF)
  else()
    expect(${index} ok ON)
  endif()
endforeach()

expect(1 name Start)
expect(2 found ON)
# The dress button slid the dressing view into the screen.
answer(5 dressing)
string(JSON x GET "${dressing}" rect x)
if(x GREATER 1 OR x LESS -1)
  message(FATAL_ERROR "the dressing view should fill the screen after the slide: ${dressing}")
endif()
if(NOT EXISTS ${shot})
  message(FATAL_ERROR "no screenshot at ${shot}")
endif()
file(SIZE ${shot} bytes)
if(bytes LESS 1000)
  message(FATAL_ERROR "the screenshot is ${bytes} bytes")
endif()
# The first start stores the balance encrypted and reports the first entry.
answer(7 coin)
string(JSON value GET "${coin}" value)
if(value STREQUAL "" OR value STREQUAL "null" OR value MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the coin balance should be stored encrypted: ${coin}")
endif()
answer(8 events)
if(NOT events MATCHES "\"GameEvent_FirstEnter\"" OR NOT events MATCHES "\"OverSeal_load\"")
  message(FATAL_ERROR "the first start's events are missing: ${events}")
endif()
file(REMOVE_RECURSE ${WORK})
