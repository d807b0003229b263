# cmake -DPROGRAM=<benchmark program> -DRUN_ONCE=<run_once.cmake> -P run_once_planted.cmake
# The run of every benchmark once fails when a benchmark aborts or reports an error:
# the program plants one on request (bench/bench_world.h). Without it the run passes.
cmake_minimum_required(VERSION 3.25)
set(failures "")

# A program that aborts leaves its temporary folder behind: each run gets a folder of
# its own as TMPDIR, removed after it.
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(temp_base "$ENV{TMPDIR}")
else()
    set(temp_base "/tmp")
endif()

# Runs run_once.cmake with the planted fault (empty: none); sets result and output.
function(run_once planted)
    set(environment "")
    if(planted)
        set(environment TAVENO_BENCH_GEPFLANZT=${planted})
    endif()
    string(RANDOM LENGTH 12 suffix)
    set(temp "${temp_base}/taveno-run-once-${suffix}")
    file(MAKE_DIRECTORY "${temp}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} TMPDIR=${temp} ${CMAKE_COMMAND}
        -DPROGRAM=${PROGRAM} -P ${RUN_ONCE} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    file(REMOVE_RECURSE "${temp}")
    set(result ${result} PARENT_SCOPE)
    set(output "${out}${err}" PARENT_SCOPE)
endfunction()

run_once("")
if(NOT result EQUAL 0)
    string(APPEND failures "fails without a planted fault\n${output}\n")
endif()
run_once(abbruch)
if(result EQUAL 0 OR NOT output MATCHES "the program ended with")
    string(APPEND failures "passes a benchmark that aborts\n${output}\n")
endif()
run_once(fehler)
if(result EQUAL 0 OR NOT output MATCHES "BM_Gepflanzt[^\n]*ERROR OCCURRED")
    string(APPEND failures "passes a benchmark that reports an error\n${output}\n")
endif()

if(failures)
    message(NOTICE "${failures}")
    message(FATAL_ERROR "the run of every benchmark once misses planted faults")
endif()
message(STATUS "the run of every benchmark once fails on planted faults")
