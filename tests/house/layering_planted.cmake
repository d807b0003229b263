# cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -DQT_INCLUDE=<Qt's include folder>
#       -P layering_planted.cmake
# Copies a few real sources into a small tree, sees the layering check pass on it, then
# plants one wrong include (or link) at a time and sees the check fail and name it.
cmake_minimum_required(VERSION 3.25)
set(check ${SOURCE}/cmake/check_layering.cmake)
set(files
    foundation/core/error.h foundation/core/error.cpp foundation/files/paths.h foundation/view/grid_helpers.cpp
    foundation/ui/draw_grid.h coursedata/anonymiser.cpp courseapp/core/print_list_services.h
    blocking/allocation_info.h exams/board_terms.cpp printlists/exam_plan_overview.cpp
    printlists/ui/print_list_hooks.cpp launcher/archive_files.cpp courseapp/main.cpp launcher/main.cpp
    cmake/pch/logic.h cmake/pch/widgets.h)
set(clean_links
    "foundation|LOGIC|foundation/core,foundation/net|Qt6::Core,Qt6::Gui"
    "foundation_ui|WIDGETS|foundation/ui|foundation,Qt6::Widgets"
    "coursedata|LOGIC|coursedata|foundation,Qt6::Core"
    "exams|LOGIC|exams|coursedata,foundation"
    "printlists|LOGIC|printlists|exams,coursedata,foundation"
    "test_support|WIDGETS|tests/support|printlists,foundation_ui,Qt6::Widgets")
set(failures "")

# A fresh copy of the small tree under WORK/tree.
function(fresh_tree)
    file(REMOVE_RECURSE ${WORK}/tree)
    foreach(file ${files})
        get_filename_component(folder ${file} DIRECTORY)
        file(COPY ${SOURCE}/${file} DESTINATION ${WORK}/tree/${folder})
    endforeach()
    # A build folder and the tests may hold anything.
    file(WRITE ${WORK}/tree/build/x/generated.cpp "#include <QDialog>\n")
    file(WRITE ${WORK}/tree/tests/support/fixture.h "#include \"courseapp/ui/start_up.h\"\n#include <QDialog>\n")
endfunction()

# check_on(<root> <link table> [<options>...]): runs the check; sets passed and output.
function(check_on root links)
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DQT_INCLUDE=${QT_INCLUDE} -DLINKS=${links} ${ARGN}
                    -P ${check} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(output "${out}${err}" PARENT_SCOPE)
    if(result EQUAL 0)
        set(passed TRUE PARENT_SCOPE)
    else()
        set(passed FALSE PARENT_SCOPE)
    endif()
endfunction()

# Runs the check on WORK/tree with the given link table lines; sets passed and output.
function(run_check links)
    string(REPLACE ";" "\n" content "${links}")
    file(WRITE ${WORK}/links.txt "${content}\n")
    check_on(${WORK}/tree ${WORK}/links.txt)
    set(output "${output}" PARENT_SCOPE)
    set(passed ${passed} PARENT_SCOPE)
endfunction()

# plant(<file> <line>): the check must fail on the line added to the file, and name it.
function(plant file line)
    fresh_tree()
    file(APPEND ${WORK}/tree/${file} "\n${line}\n")
    run_check("${clean_links}")
    string(FIND "${output}" "${file}: ${line}" at)
    if(passed OR at EQUAL -1)
        set(failures "${failures}not caught: ${file}: ${line}\n${output}\n" PARENT_SCOPE)
    endif()
endfunction()

# plant_link(<line> <expected text>): the check must fail on the link table line.
function(plant_link line expected)
    fresh_tree()
    run_check("${clean_links};${line}")
    string(FIND "${output}" "${expected}" at)
    if(passed OR at EQUAL -1)
        set(failures "${failures}not caught: link ${line}\n${output}\n" PARENT_SCOPE)
    endif()
endfunction()

# keep(<file> <line>): the check must still pass with the line added to the file.
function(keep file line)
    fresh_tree()
    file(APPEND ${WORK}/tree/${file} "\n${line}\n")
    run_check("${clean_links}")
    if(NOT passed)
        set(failures "${failures}refused though allowed: ${file}: ${line}\n${output}\n" PARENT_SCOPE)
    endif()
endfunction()

fresh_tree()
run_check("${clean_links}")
if(NOT passed)
    message(FATAL_ERROR "The check fails on the unplanted tree:\n${output}")
endif()

# A higher layer from a lower one, in every form of writing it.
plant(foundation/core/error.h "#include \"coursedata/year_group.h\"")
plant(foundation/core/error.h "#include <coursedata/year_group.h>")
plant(coursedata/anonymiser.cpp "#include \"courseapp/core/settings.h\"")
plant(coursedata/anonymiser.cpp "#include \"../courseapp/core/print_list_services.h\"")
plant(coursedata/anonymiser.cpp "#include \"./../courseapp/core/print_list_services.h\"")
plant(foundation/core/error.h "#include \"foundation/net/http_client.h\"")
plant(launcher/archive_files.cpp "#include \"courseapp/core/print_list_services.h\"")
plant(foundation/core/error.h "#include \"tests/support/fixture.h\"")
plant(foundation/core/error.h "#include \"foundation/loose.h\"")
# Widget headers in a logic layer, in any spelling.
plant(foundation/core/error.h "#include <QtWidgets/QDialog>")
plant(foundation/core/error.h "#include <QDialog>")
plant(foundation/core/error.h "#include <QtWidgets>")
plant(foundation/core/error.h "#include \"QtWidgets/QWidget\"")
plant(foundation/core/error.h "#include \"QDialog\"")
plant(foundation/core/error.h "  #  include <qdialog.h>")
plant(foundation/core/error.h "#include <QtWidgets/qwidget.h>")
plant(coursedata/anonymiser.cpp "#include <QPrinter>")
plant(coursedata/anonymiser.cpp "#include <QtPrintSupport/QPrintDialog>")
plant(cmake/pch/logic.h "#include <QWidget>")
# Paths that reach a widget module through another folder of Qt's or the system's.
plant(foundation/core/error.cpp "#include <qt6/QtWidgets/QDialog>")
plant(foundation/core/error.cpp "#include <QtCore/../QtWidgets/QDialog>")
plant(foundation/core/error.cpp "#include <../QtWidgets/QDialog>")
plant(foundation/core/error.cpp "#include \"../QtWidgets/QDialog\"")
plant(foundation/core/error.cpp "#include <x86_64-linux-gnu/qt6/QtWidgets/QDialog>")
plant(foundation/core/error.cpp "#include </usr/include/x86_64-linux-gnu/qt6/QtPrintSupport/qprinter.h>")
plant(foundation/core/error.cpp "#include <QtCore/../QtWidgets/6.4.2/QtWidgets/private/qwidget_p.h>")
plant(foundation/core/error.cpp "#include <QtCore/../QtOpenGLWidgets>")
# Other ways of writing the directive.
plant(foundation/core/error.cpp "%:include <QDialog>")
plant(foundation/core/error.cpp "#include_next <QDialog>")
plant(foundation/core/error.cpp "#import <QtWidgets/QDialog>")
plant(foundation/core/error.cpp "#/* a comment */include <QtWidgets/QDialog>")
plant(foundation/core/error.cpp "#include WIDGETS_HEADER")
plant(exams/board_terms.cpp "#include PRINTLISTS_CATALOGUE")
# Allowed: a header of a module that is no widget module, reached through one.
keep(foundation/core/error.cpp "#include <QtWidgets/../QtCore/QString>")
keep(foundation/core/error.cpp "#include <qt6/QtCore/qstring.h>")
keep(foundation/core/error.cpp "#include <QtGui/QAction> // a class that moved to QtGui")
keep(foundation/core/error.cpp "#include \"foundation/core/./error.h\"")
# Windows from logic.
plant(foundation/files/paths.h "#include \"foundation/ui/draw_grid.h\"")
plant(foundation/view/grid_helpers.cpp "#include \"../ui/draw_grid.h\"")
plant(exams/board_terms.cpp "#include \"exams/ui/plan_window.h\"")
# Sideways and upwards between the subsystems.
plant(exams/board_terms.cpp "#include \"blocking/allocation_info.h\"")
plant(exams/board_terms.cpp "#include \"printlists/catalogue.h\"")
plant(printlists/ui/print_list_hooks.cpp "#include \"blocking/ui/student_sets_window.h\"")
plant(printlists/exam_plan_overview.cpp "#include \"imports/text_import.h\"")
# A path of the tree written so that it does not start with the folder's name.
plant(exams/board_terms.cpp "#include \"../printlists/catalogue.h\"")
plant(exams/board_terms.cpp "#include <./printlists/catalogue.h>")
plant(exams/board_terms.cpp "#include <courseapp/../printlists/catalogue.h>")
plant(exams/board_terms.cpp "#include <../tree/printlists/catalogue.h>")
plant(exams/board_terms.cpp "#include \"${WORK}/tree/printlists/catalogue.h\"")

# A source outside every layer.
fresh_tree()
file(WRITE ${WORK}/tree/newarea/extra.cpp "int x;\n")
run_check("${clean_links}")
string(FIND "${output}" "newarea/extra.cpp: lies outside every layer" at)
if(passed OR at EQUAL -1)
    string(APPEND failures "not caught: a source outside every layer\n${output}\n")
endif()

# Links.
plant_link("blocking|LOGIC|blocking|coursedata,foundation,Qt6::Widgets" "library blocking: the logic library links Qt6::Widgets")
plant_link("blocking|LOGIC|blocking|foundation,Qt6::PrintSupport" "library blocking: the logic library links Qt6::PrintSupport")
plant_link("blocking|WIDGETS|blocking|foundation" "library blocking: a logic library built with widgets")
plant_link("blocking|LOGIC|blocking|exams,foundation" "library blocking: links exams of exams")
plant_link("blocking|LOGIC|blocking|foundation_ui,foundation" "library blocking: links foundation_ui of foundation/ui")
plant_link("blocking|LOGIC|blocking|test_support" "library blocking: links test_support of tests/support")
plant_link("blocking|LOGIC|blocking/engine|foundation" "library blocking: its folder blocking/engine is no layer")
# Widget libraries in every form a link can name them.
foreach(form -lQt6Widgets Qt6Widgets /usr/lib/x86_64-linux-gnu/libQt6Widgets.so -l:libQt6Widgets.so.6 Qt6::PrintSupport
        -lQt6PrintSupport libQt6PrintSupport.so.6 Qt::Widgets Qt6::WidgetsPrivate -lQt6OpenGLWidgets "$<$<BOOL:1>:Qt6::Widgets>")
    plant_link("exams|LOGIC|exams|courseapp_core,${form},coursedata" "library exams: the logic library links ${form}")
endforeach()

# The same links written in a project's CMake files: the build's link table must carry
# each of them to the check, whatever form it has. A small project built with the
# tree's own functions (cmake/taveno.cmake) stands in for the tree.
set(project ${WORK}/project)
file(WRITE ${project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(PlantedLinks LANGUAGES CXX)
include(${SOURCE}/cmake/taveno.cmake)
add_library(Qt6::PrintSupport INTERFACE IMPORTED)
add_library(widgets_helper INTERFACE)
target_link_libraries(widgets_helper INTERFACE Qt6Widgets)
add_subdirectory(exams)
taveno_write_link_table(\${CMAKE_BINARY_DIR}/links.txt)
")
file(WRITE ${project}/exams/plan.cpp "int plan = 0;\n")
set(generator_options "")
if(GENERATOR)
    list(APPEND generator_options -G ${GENERATOR})
endif()
if(CXX)
    list(APPEND generator_options -DCMAKE_CXX_COMPILER=${CXX})
endif()

# build_link(<cmake line> <expected text>): the check must fail with the text on the
# table of the project whose exams library has the line ("" passes).
function(build_link line expected)
    fresh_tree()
    file(WRITE ${project}/exams/CMakeLists.txt "taveno_library(exams)\n${line}\n")
    file(REMOVE ${WORK}/build/links.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} ${generator_options} -S ${project} -B ${WORK}/build
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/build/links.txt)
        set(failures "${failures}the project with ${line} does not configure\n${out}${err}\n" PARENT_SCOPE)
        return()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/tree -DQT_INCLUDE=${QT_INCLUDE}
                    -DLINKS=${WORK}/build/links.txt -P ${check} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    string(FIND "${out}${err}" "${expected}" at)
    if(expected STREQUAL "" AND NOT result EQUAL 0)
        set(failures "${failures}refused though allowed: ${line}\n${out}${err}\n" PARENT_SCOPE)
    elseif(NOT expected STREQUAL "" AND (result EQUAL 0 OR at EQUAL -1))
        set(failures "${failures}not caught: ${line}\n${out}${err}\n" PARENT_SCOPE)
    endif()
endfunction()

set(links_message "library exams: the logic library links")
build_link("" "")
build_link("target_link_libraries(exams PRIVATE -lQt6Widgets)" "${links_message} -lQt6Widgets")
build_link("target_link_libraries(exams PRIVATE Qt6Widgets)" "${links_message} Qt6Widgets")
build_link("target_link_libraries(exams PRIVATE /usr/lib/x86_64-linux-gnu/libQt6Widgets.so)"
           "${links_message} /usr/lib/x86_64-linux-gnu/libQt6Widgets.so")
build_link("target_link_libraries(exams PUBLIC Qt6::PrintSupport)" "${links_message} Qt6::PrintSupport")
build_link("target_link_libraries(exams PRIVATE -lQt6PrintSupport)" "${links_message} -lQt6PrintSupport")
build_link("target_link_options(exams INTERFACE -lQt6Widgets)" "${links_message} -lQt6Widgets")
build_link("target_link_libraries(exams PRIVATE $<$<BOOL:1>:widgets_helper>)" "${links_message} Qt6Widgets")


# The build's own facts: a small tree of the same layers, configured and built with the
# tree's generator, compiler and functions, in which every way of reaching a higher
# layer or a widget module past the spelling of include lines is planted, each in its
# own target of the launcher's logic (objects "plant_<kind>"). The check must name
# each; on the tree without the plants it passes.
set(built ${WORK}/built)
file(REMOVE_RECURSE ${built})
file(WRITE ${built}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(PlantedBuild LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
find_package(Qt6 REQUIRED COMPONENTS Core Widgets Test)
set(CMAKE_AUTOMOC ON)
include(${SOURCE}/cmake/taveno.cmake)
add_subdirectory(foundation)
add_subdirectory(exams)
set(TAVENO_PCH ON)
add_subdirectory(printlists)
if(PLANTED)
    include(plants.cmake)
endif()
taveno_write_link_table(\${CMAKE_BINARY_DIR}/links.txt)
taveno_query_code_model()
")
file(COPY ${SOURCE}/cmake/pch/logic.h DESTINATION ${built}/cmake/pch)
file(WRITE ${built}/foundation/CMakeLists.txt "taveno_library(foundation FOLDERS core net LIBS Qt6::Core)\n")
file(WRITE ${built}/foundation/core/error.h "#pragma once\n#include <QtCore/QString>\ninline QString errorText() { return {}; }\n")
file(WRITE ${built}/foundation/core/error.cpp "#include \"foundation/core/error.h\"\nint errorCount = 0;\n")
file(WRITE ${built}/foundation/net/http.h "#pragma once\n#include \"foundation/core/error.h\"\n")
file(WRITE ${built}/foundation/net/http.cpp "#include \"foundation/net/http.h\"\nint httpCount = 0;\n")
file(WRITE ${built}/exams/CMakeLists.txt "taveno_library(exams LIBS foundation)\n")
file(WRITE ${built}/exams/plan.cpp "#include \"foundation/net/http.h\"\nint planCount = 0;\n")
file(WRITE ${built}/printlists/CMakeLists.txt "taveno_library(printlists LIBS exams foundation)\n")
file(WRITE ${built}/printlists/catalogue.h "#pragma once\ninline int catalogueSize() { return 21; }\n")
file(WRITE ${built}/printlists/catalogue.cpp "#include \"printlists/catalogue.h\"\nint catalogueCount = 0;\n")

# built_check(<PLANTED ON|OFF>): configures and builds WORK/built/build, runs the check
# on it; sets passed and output.
function(built_check planted)
    execute_process(COMMAND ${CMAKE_COMMAND} ${generator_options} -DPLANTED=${planted} -S ${built} -B ${built}/build
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(result EQUAL 0)
        execute_process(COMMAND ${CMAKE_COMMAND} --build ${built}/build --parallel 3
                        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    endif()
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The small tree (plants ${planted}) does not build:\n${out}${err}")
    endif()
    check_on(${built} ${built}/build/links.txt -DBUILD=${built}/build)
    set(output "${output}" PARENT_SCOPE)
    set(passed ${passed} PARENT_SCOPE)
endfunction()

built_check(OFF)
if(NOT passed)
    message(FATAL_ERROR "The check fails on the built small tree without plants:\n${output}")
endif()
# plant_target(<kind> <source text> [<cmake lines>]): a launcher logic target of its own.
set(plants "")
function(plant_target kind text)
    file(WRITE ${built}/launcher/plant_${kind}.cpp "${text}\nint ${kind}_count = 0;\n")
    set(plants "${plants}add_library(plant_${kind} STATIC launcher/plant_${kind}.cpp)
target_include_directories(plant_${kind} PRIVATE \${CMAKE_SOURCE_DIR})
target_link_libraries(plant_${kind} PRIVATE Qt6::Core)
${ARGN}
" PARENT_SCOPE)
endfunction()
set(higher "#include \"printlists/catalogue.h\"")
plant_target(comment "/* first */ #include \"printlists/catalogue.h\"")
plant_target(joined "#include \\\n\"printlists/catalogue.h\"")
plant_target(spliced "#inc\\\nlude \"printlists/catalogue.h\"")
plant_target(bracket "#include \"foundation/core/error.h\" // [ a note\n${higher}")
plant_target(inl "#include \"launcher/helper.inl\"")
file(WRITE ${built}/launcher/helper.inl "${higher}\n")
plant_target(qtest "#include <QtTest/qtest_widgets.h>" "target_link_libraries(plant_qtest PRIVATE Qt6::Test)")
plant_target(widget "#include <QtWidgets/QDialog>" "target_link_libraries(plant_widget PRIVATE Qt6::Widgets)")
plant_target(symlink "#include \"launcher/alias.h\"")
file(CREATE_LINK ../printlists/catalogue.h ${built}/launcher/alias.h SYMBOLIC)
plant_target(generated "#include \"build/gen/made.h\"")
file(WRITE ${built}/build/gen/made.h "int made = 0;\n")
plant_target(forced "int forced = 1;"
    "target_compile_options(plant_forced PRIVATE -include \${CMAKE_SOURCE_DIR}/printlists/catalogue.h)")
plant_target(pch "int pch = 1;"
    "target_precompile_headers(plant_pch PRIVATE \${CMAKE_SOURCE_DIR}/printlists/catalogue.h)")
plant_target(folder "#include \"catalogue.h\""
    "target_include_directories(plant_folder PRIVATE \${CMAKE_SOURCE_DIR}/printlists)")
plant_target(mixed "int mixed = 1;" "target_sources(plant_mixed PRIVATE \${CMAKE_SOURCE_DIR}/foundation/core/error.cpp)")
plant_target(unbuilt "int unbuilt = 1;" "set_target_properties(plant_unbuilt PROPERTIES EXCLUDE_FROM_ALL ON)")
# The kinds the text of the sources shows as well, built.
plant_target(relative "#include \"../printlists/catalogue.h\"")
plant_target(digraph "%:include \"printlists/catalogue.h\"")
plant_target(macro "#define CATALOGUE \"printlists/catalogue.h\"\n#include CATALOGUE")
plant_target(sideways "#include \"blocking/allocation.h\"")
file(WRITE ${built}/blocking/allocation.h "int allocation = 0;\n")
plant_target(tests "#include \"tests/support/fixture.h\"")
file(WRITE ${built}/tests/support/fixture.h "int fixture = 0;\n")
plant_target(window "#include \"launcher/ui/tile.h\"")
file(WRITE ${built}/launcher/ui/tile.h "int tile = 0;\n")
plant_target(short "#include <QDialog>" "target_link_libraries(plant_short PRIVATE Qt6::Widgets)")
plant_target(through "#include <QtCore/../QtWidgets/QDialog>")
file(WRITE ${built}/launcher/main.cpp "int main() { return 0; }\n")
# A header of the foundation's core that only moc compiles, reaching its net folder.
file(WRITE ${built}/foundation/core/notifier.h "#pragma once\n#include <QtCore/QObject>
/* first */ #include \"foundation/net/http.h\"\nclass Notifier : public QObject\n{\n    Q_OBJECT\n};\n")
file(WRITE ${built}/plants.cmake "${plants}
# A program linking a library it does not stand on by the library's file.
add_executable(plant_program launcher/main.cpp)
add_dependencies(plant_program printlists)
target_link_libraries(plant_program PRIVATE \${CMAKE_BINARY_DIR}/printlists/libprintlists.a)
# A higher folder's source in a lower library, and a library linked by its file.
target_sources(exams PRIVATE \${CMAKE_SOURCE_DIR}/printlists/catalogue.cpp)
target_link_libraries(exams PRIVATE \${CMAKE_BINARY_DIR}/printlists/libprintlists.a)
")

built_check(ON)
set(higher_message "(launcher does not stand on printlists)")
foreach(expected
        "plant_comment.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "plant_joined.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "plant_spliced.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "plant_bracket.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "plant_inl.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "plant_symlink.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "plant_forced.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "target plant_forced: -include printlists/catalogue.h ${higher_message}"
        "plant_pch.dir/cmake_pch.hxx.gch: printlists/catalogue.h ${higher_message}"
        "target plant_pch: precompiled header printlists/catalogue.h ${higher_message}"
        "plant_folder.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "plant_relative.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "plant_digraph.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "plant_macro.dir/Unity/unity_0_cxx.cxx.o: printlists/catalogue.h ${higher_message}"
        "foundation.dir/foundation_autogen/mocs_compilation.cpp.o: foundation/net/http.h (foundation/core does not stand on foundation/net)"
        "plant_sideways.dir/Unity/unity_0_cxx.cxx.o: blocking/allocation.h (launcher does not stand on blocking)"
        "plant_tests.dir/Unity/unity_0_cxx.cxx.o: tests/support/fixture.h (not a file of any layer)"
        "plant_window.dir/Unity/unity_0_cxx.cxx.o: launcher/ui/tile.h (launcher does not stand on launcher/ui)"
        "printlists/libprintlists.a of printlists, which it does not stand on"
        "target plant_folder: include folder printlists ${higher_message}"
        "plant_generated.dir/Unity/unity_0_cxx.cxx.o: ${built}/build/gen/made.h (a generated file that is not its own)"
        "plant_mixed.dir/Unity/unity_0_cxx.cxx.o: compiles sources of several layers in one"
        "plant_unbuilt.dir/Unity/unity_0_cxx.cxx.o: no dependency record"
        "library exams: its source printlists/catalogue.cpp lies outside its folders"
        "library exams: links ${built}/build/printlists/libprintlists.a of printlists, which it does not stand on")
    string(FIND "${output}" "${expected}" at)
    if(passed OR at EQUAL -1)
        string(APPEND failures "not caught in the build: ${expected}\n")
    endif()
endforeach()
# Widget headers, also pulled in by a header of another module.
foreach(kind widget qtest short through)
    if(NOT output MATCHES "plant_${kind}\\.dir/Unity/unity_0_cxx\\.cxx\\.o: [^\n]*/QtWidgets/[^\n]*\\(a widget header in the logic layer launcher\\)")
        string(APPEND failures "not caught in the build: the widget header of plant_${kind}\n")
    endif()
endforeach()

# Without the build's records the check refuses to pass: another generator, or no
# answer from the file API.
foreach(case "Unix Makefiles|No dependency record" "Ninja|No file-API reply")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 generator)
    list(GET case 1 expected)
    file(REMOVE_RECURSE ${WORK}/records)
    file(WRITE ${WORK}/records/CMakeCache.txt "CMAKE_GENERATOR:INTERNAL=${generator}\n")
    check_on(${built} "" -DBUILD=${WORK}/records)
    string(FIND "${output}" "${expected}" at)
    if(passed OR at EQUAL -1)
        string(APPEND failures "not refused: a build of ${generator} without ${expected}\n${output}\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}\n${output}")
endif()
message(STATUS "The layering check catches every planted include and link, also in the build")
