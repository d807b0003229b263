include(${CMAKE_CURRENT_LIST_DIR}/layering.cmake)

# Moc must run again when the globbed file list changes (a new header with
# Q_OBJECT): Ninja's autogen step only follows the headers it saw before, so a
# changed list removes its time stamp.
function(taveno_autogen_follows_sources target sources)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    string(REPLACE ";" "\n" content "${sources}")
    set(old "")
    if(EXISTS ${list_file})
        file(READ ${list_file} old)
    endif()
    if(NOT old STREQUAL content)
        file(WRITE ${list_file} "${content}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# taveno_library(<name> [WIDGETS] [FOLDERS <subfolders...>] LIBS <libs...>)
# One library per folder: every .cpp and .h in the calling folder (not below), or
# in the named subfolders of it; a main.cpp beside them is a program's, not the
# library's. Logic libraries may not use QtWidgets; only WIDGETS libraries link it.
function(taveno_library name)
    cmake_parse_arguments(ARG "WIDGETS" "" "LIBS;FOLDERS" ${ARGN})
    set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(ARG_FOLDERS)
        set(patterns "")
        foreach(folder ${ARG_FOLDERS})
            list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
        endforeach()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()  # a folder whose first files are still to come
    endif()
    add_library(${name} STATIC ${sources})
    taveno_autogen_follows_sources(${name} "${sources}")
    list(LENGTH ARG_FOLDERS folder_count)
    if(folder_count GREATER 1)
        taveno_unity_by_folder(${name} "${sources}")
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    # Recorded for the link table of the layering check.
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(folders ${folder})
    if(ARG_FOLDERS)
        list(TRANSFORM ARG_FOLDERS PREPEND ${folder}/ OUTPUT_VARIABLE folders)
    endif()
    set_property(GLOBAL APPEND PROPERTY TAVENO_LIBRARIES ${name})
    set_target_properties(${name} PROPERTIES TAVENO_FOLDERS "${folders}" TAVENO_WIDGETS ${ARG_WIDGETS})
    if(ARG_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        taveno_precompile(${name} widgets.h)
    else()
        taveno_precompile(${name} logic.h)
    endif()
endfunction()

# The layering check tells each object's layer by its sources, so a unity batch of a
# library made of several folders holds the files of one folder only.
function(taveno_unity_by_folder target sources)
    get_target_property(batch_size ${target} UNITY_BUILD_BATCH_SIZE)
    if(NOT batch_size)
        set(batch_size 8)
    endif()
    set(folders "")
    foreach(source ${sources})
        if(NOT source MATCHES "\\.(cpp|cc|cxx)$")
            continue()
        endif()
        get_filename_component(folder ${source} DIRECTORY)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER "${folder}" key)
        if(NOT DEFINED count_${key})
            set(count_${key} 0)
        endif()
        math(EXPR batch "${count_${key}} / ${batch_size}")
        math(EXPR count_${key} "${count_${key}} + 1")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${key}_${batch})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# The layering check reads each target's sources, compile and link lines as CMake
# generated them, through CMake's file API. CMake reads the query before it configures:
# a new build folder answers it from its second configure on (the check runs that).
# The rest of its facts are written at the end of the configure, when every folder
# (bench/ too) has added its targets and links.
function(taveno_query_code_model)
    file(WRITE ${CMAKE_BINARY_DIR}/.cmake/api/v1/query/codemodel-v2 "")
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL taveno_layering_facts)
endfunction()

# The static and object libraries of <folder> and the folders below it.
function(taveno_libraries_below folder out)
    set(found "")
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "OBJECT_LIBRARY")
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(below ${folders})
        taveno_libraries_below(${below} more)
        list(APPEND found ${more})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# What each library of taveno_library is meant to be, one line a library:
# "name|WIDGETS or LOGIC|folders". And a link probe per library of the layers: a static
# library has no link line of its own, it hands its links on to the programs that link
# it; a program that is never built links the library alone, so that the file API
# reports the library's links as CMake resolved them.
function(taveno_layering_facts)
    get_property(libraries GLOBAL PROPERTY TAVENO_LIBRARIES)
    set(table "")
    foreach(library ${libraries})
        get_target_property(folders ${library} TAVENO_FOLDERS)
        get_target_property(widgets ${library} TAVENO_WIDGETS)
        set(kind LOGIC)
        if(widgets)
            set(kind WIDGETS)
        endif()
        list(JOIN folders "," folders)
        string(APPEND table "${library}|${kind}|${folders}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layering_libraries.txt CONTENT "${table}" @ONLY)

    set(probe_object ${CMAKE_BINARY_DIR}/layering_probe.o)
    set_source_files_properties(${probe_object} PROPERTIES GENERATED ON EXTERNAL_OBJECT ON)
    taveno_libraries_below(${CMAKE_SOURCE_DIR} libraries)
    foreach(library ${libraries})
        get_target_property(folder ${library} SOURCE_DIR)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
        string(REGEX REPLACE "/.*" "" top "${folder}")
        if(NOT top IN_LIST TAVENO_UNLAYERED_FOLDERS)
            add_executable(layering_links_${library} EXCLUDE_FROM_ALL ${probe_object})
            set_target_properties(layering_links_${library} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
            target_link_libraries(layering_links_${library} PRIVATE ${library})
        endif()
    endforeach()
endfunction()

# The heavy headers that most files of a target include are compiled once per
# target (cmake/pch/).
function(taveno_precompile target header)
    if(TAVENO_PCH)
        target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${header})
    endif()
endfunction()

# Test code drives windows and checks results; the work it measures runs in the
# libraries, which keep the build type's optimisation. At -O1 a test file compiles in
# about half the CPU time it needs at -O3, and the tests are most of the build.
function(taveno_test_optimisation target)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
endfunction()

# taveno_test_program(<name> LIBS <libs...>): one GoogleTest program per subsystem,
# built from every .cpp of the calling folder.
function(taveno_test_program name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_executable(${name} ${sources})
    taveno_autogen_follows_sources(${name} "${sources}")
    target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
        TAVENO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    taveno_precompile(${name} tests.h)
    taveno_test_optimisation(${name})
    # Each <label>[.<part>].label file of the folder holds gtest suite patterns of
    # that label (one per line); every file becomes one ctest entry.
    file(GLOB label_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.label)
    foreach(label_file ${label_files})
        get_filename_component(label ${label_file} NAME_WE)
        get_filename_component(entry ${label_file} NAME)
        string(REGEX REPLACE "\\.label$" "" entry "${entry}")
        file(STRINGS ${label_file} patterns REGEX "^[^#]")
        list(TRANSFORM patterns STRIP)
        list(JOIN patterns ":" filter)
        taveno_test_label(${name} ${label} ${entry} "${filter}")
    endforeach()
    # Every case of the program must fall under some label, or ctest never runs it.
    add_test(NAME ${name}.labels COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}>
        -DLABEL_DIR=${CMAKE_CURRENT_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/check_labels.cmake)
    set_tests_properties(${name}.labels PROPERTIES LABELS labels ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# taveno_test_label(<program> <label> <entry> <gtest filter>): a ctest entry running the
# test suites of one label.
function(taveno_test_label program label entry filter)
    add_test(NAME ${program}.${entry} COMMAND ${program} --gtest_filter=${filter})
    set_tests_properties(${program}.${entry} PROPERTIES
        LABELS ${label}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT 600)
endfunction()
