# cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -P format_planted.cmake
# scripts/check-format on small trees with the repository's .clang-format: it passes on
# formatted files, lists a planted unformatted one (and only that one) and fails, leaves
# build folders and, in a repository, untracked files aside; --fix formats the file.
cmake_minimum_required(VERSION 3.25)
set(check ${SOURCE}/scripts/check-format)
set(formatted "#include <vector>\n\nint Summe(const std::vector<int>& werte) {\n    int summe = 0;\n    for (int wert : werte)\n        summe += wert;\n    return summe;\n}\n")
set(unformatted "int Produkt( int a,int b ){return a*b;}\n")
set(failures "")

# Runs the check (with the arguments given) on a folder; sets result and output.
function(run_check)
    execute_process(COMMAND ${check} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(result ${result} PARENT_SCOPE)
    set(output "${out}${err}" PARENT_SCOPE)
endfunction()

# A plain folder: every *.cpp and *.h below it, build folders aside.
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/.clang-format DESTINATION ${tree})
file(WRITE ${tree}/core/formatted.cpp "${formatted}")
file(WRITE ${tree}/core/formatted.h "#pragma once\n\nint Summe(int a, int b);\n")
file(WRITE ${tree}/build/generated.cpp "${unformatted}")
file(WRITE ${tree}/build-asan/generated.cpp "${unformatted}")
run_check(${tree})
if(NOT result EQUAL 0)
    string(APPEND failures "fails on formatted files\n${output}\n")
endif()

file(WRITE ${tree}/core/unformatted.cpp "${unformatted}")
run_check(${tree})
if(result EQUAL 0 OR NOT output MATCHES "\ncore/unformatted\\.cpp\n" OR output MATCHES "\ncore/formatted\\.(cpp|h)\n"
   OR output MATCHES "generated")
    string(APPEND failures "does not list exactly the planted unformatted file\n${output}\n")
endif()

run_check(--fix ${tree})
file(READ ${tree}/core/unformatted.cpp fixed)
file(READ ${tree}/core/formatted.cpp kept)
file(READ ${tree}/build/generated.cpp skipped)
if(NOT result EQUAL 0 OR fixed STREQUAL unformatted OR NOT kept STREQUAL formatted OR NOT skipped STREQUAL unformatted)
    string(APPEND failures "--fix does not format exactly the file outside the build folders\n${output}\n")
endif()
run_check(${tree})
if(NOT result EQUAL 0)
    string(APPEND failures "fails after --fix\n${output}\n")
endif()

# A repository: its tracked files only, build folders aside.
find_program(GIT git)
if(GIT)
    set(repo ${WORK}/repo)
    file(COPY ${SOURCE}/.clang-format DESTINATION ${repo})
    file(WRITE ${repo}/tracked.cpp "${unformatted}")
    file(WRITE ${repo}/untracked.cpp "${unformatted}")
    file(WRITE ${repo}/clean.h "#pragma once\n")
    file(WRITE ${repo}/build/generated.cpp "${unformatted}")
    execute_process(COMMAND ${GIT} init -q ${repo} RESULT_VARIABLE git_init)
    execute_process(COMMAND ${GIT} -C ${repo} add -f .clang-format tracked.cpp clean.h build/generated.cpp RESULT_VARIABLE git_add)
    run_check(${repo})
    if(NOT git_init EQUAL 0 OR NOT git_add EQUAL 0 OR result EQUAL 0 OR NOT output MATCHES "\ntracked\\.cpp\n"
       OR output MATCHES "untracked|generated")
        string(APPEND failures "does not list exactly the tracked unformatted file of a repository\n${output}\n")
    endif()
endif()

if(failures)
    message(NOTICE "${failures}")
    message(FATAL_ERROR "scripts/check-format misses planted faults")
endif()
message(STATUS "scripts/check-format lists planted unformatted files and passes on formatted ones")
