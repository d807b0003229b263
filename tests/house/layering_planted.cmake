# cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -DQT_INCLUDE=<Qt's include folder>
#       -DQT_WIDGET_LIBRARY=<Qt's widget library> [-DGENERATOR=<generator>] [-DCXX=<compiler>]
#       -P layering_planted.cmake
# Copies a few real sources into a small tree, sees the layering check pass on it, then
# plants one wrong include (or library) at a time and sees the check fail and name it.
cmake_minimum_required(VERSION 3.25)
set(check ${SOURCE}/cmake/check_layering.cmake)
set(files
    foundation/core/error.h foundation/core/error.cpp foundation/files/paths.h foundation/view/grid_helpers.cpp
    foundation/ui/draw_grid.h coursedata/anonymiser.cpp courseapp/core/print_list_services.h
    blocking/allocation_info.h exams/board_terms.cpp printlists/exam_plan_overview.cpp
    printlists/ui/print_list_hooks.cpp launcher/archive_files.cpp courseapp/main.cpp launcher/main.cpp
    cmake/pch/logic.h cmake/pch/widgets.h)
set(clean_links
    "foundation|LOGIC|foundation/core,foundation/net"
    "foundation_ui|WIDGETS|foundation/ui"
    "coursedata|LOGIC|coursedata"
    "exams|LOGIC|exams"
    "printlists|LOGIC|printlists"
    "test_support|WIDGETS|tests/support")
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

# check_on(<root> <library table> [<options>...]): runs the check; sets passed and output.
function(check_on root links)
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DQT_INCLUDE=${QT_INCLUDE} -DLIBRARIES=${links} ${ARGN}
                    -P ${check} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(output "${out}${err}" PARENT_SCOPE)
    if(result EQUAL 0)
        set(passed TRUE PARENT_SCOPE)
    else()
        set(passed FALSE PARENT_SCOPE)
    endif()
endfunction()

# Runs the check on WORK/tree with the given library table lines; sets passed and output.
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

# plant_link(<line> <expected text>): the check must fail on the library table line.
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

# What a library is meant to be (its links are the build's facts, below).
plant_link("blocking|WIDGETS|blocking" "library blocking: a logic library built with widgets")
plant_link("blocking|LOGIC|blocking/engine" "library blocking: its folder blocking/engine is no layer")

# The build's own facts: a small tree of the same layers, configured and built with the
# tree's generator, compiler and functions, in which every way of reaching a higher
# layer or a widget module past the spelling of include lines is planted, each in its
# own target of the launcher's logic (objects "plant_<kind>"). The check must name
# each; on the tree without the plants it passes.
set(generator_options "")
if(GENERATOR)
    list(APPEND generator_options -G ${GENERATOR})
endif()
if(CXX)
    list(APPEND generator_options -DCMAKE_CXX_COMPILER=${CXX})
endif()
set(built ${WORK}/built)
file(REMOVE_RECURSE ${built})
file(WRITE ${built}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(PlantedBuild LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
find_package(Qt6 REQUIRED COMPONENTS Core Widgets PrintSupport Test)
set(CMAKE_AUTOMOC ON)
include(${SOURCE}/cmake/taveno.cmake)
add_subdirectory(foundation)
add_subdirectory(exams)
set(TAVENO_PCH ON)
add_subdirectory(printlists)
if(PLANTED)
    add_subdirectory(tests)
    include(plants.cmake)
endif()
taveno_query_code_model()
# A link written after the layering facts are asked for.
if(PLANTED)
    add_subdirectory(bench)
endif()
")
file(COPY ${SOURCE}/cmake/pch/logic.h DESTINATION ${built}/cmake/pch)
file(WRITE ${built}/foundation/CMakeLists.txt "taveno_library(foundation FOLDERS core net LIBS Qt6::Core)\n")
file(WRITE ${built}/foundation/core/error.h "#pragma once\n#include <QtCore/QString>\ninline QString errorText() { return {}; }\n")
file(WRITE ${built}/foundation/core/error.cpp "#include \"foundation/core/error.h\"\nint errorCount = 0;\n")
file(WRITE ${built}/foundation/net/http.h "#pragma once\n#include \"foundation/core/error.h\"\n")
file(WRITE ${built}/foundation/net/http.cpp "#include \"foundation/net/http.h\"\nint httpCount = 0;\n")
file(WRITE ${built}/exams/CMakeLists.txt "taveno_library(exams LIBS foundation)\n")
file(WRITE ${built}/exams/plan.cpp "#include \"foundation/net/http.h\"\nint planCount = 0;\n")
file(WRITE ${built}/printlists/CMakeLists.txt "taveno_library(printlists LIBS exams foundation)\nset(TAVENO_PCH OFF)\nadd_subdirectory(ui)\n")
file(WRITE ${built}/printlists/catalogue.h "#pragma once
inline int catalogueSize() { return 21; }
int catalogueEntries();
")
file(WRITE ${built}/printlists/catalogue.cpp "#include \"printlists/catalogue.h\"
int catalogueCount = 0;
int catalogueEntries() { return catalogueCount + 21; }
")
file(WRITE ${built}/printlists/ui/CMakeLists.txt "taveno_library(printlists_ui WIDGETS LIBS printlists)\n")
file(WRITE ${built}/printlists/ui/list_window.cpp "#include <QtWidgets/QWidget>
#include \"printlists/catalogue.h\"
void showListWindow() { QWidget window; window.resize(catalogueEntries(), 1); window.show(); }
")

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
    check_on(${built} "" -DBUILD=${built}/build -DQT_WIDGET_LIBRARY=${QT_WIDGET_LIBRARY})
    set(output "${output}" PARENT_SCOPE)
    set(passed ${passed} PARENT_SCOPE)
endfunction()

built_check(OFF)
if(NOT passed)
    message(FATAL_ERROR "The check fails on the built small tree without plants:\n${output}")
endif()
# plant_target(<kind> <source text> [<cmake lines>]): a launcher logic target of its own
# (without moc, which none needs: the build stays short).
set(plants "")
function(plant_target kind text)
    file(WRITE ${built}/launcher/plant_${kind}.cpp "${text}\nint ${kind}_count = 0;\n")
    set(plants "${plants}add_library(plant_${kind} STATIC launcher/plant_${kind}.cpp)
set_target_properties(plant_${kind} PROPERTIES AUTOMOC OFF)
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
# Links of a logic library to a widget module in every form a link can take, each as
# CMake resolves it: "<kind>|<link>|<what the link line names>".
set(link_forms
    "lflag|-lQt6Widgets|-lQt6Widgets"
    "bare|Qt6Widgets|-lQt6Widgets"
    "file|${QT_WIDGET_LIBRARY}|${QT_WIDGET_LIBRARY}"
    "colon|-l:libQt6Widgets.so.6|-l:libQt6Widgets.so.6"
    "printsupport|Qt6::PrintSupport|libQt6PrintSupport"
    "lprint|-lQt6PrintSupport|-lQt6PrintSupport"
    "soname|libQt6PrintSupport.so.6|-lQt6PrintSupport"
    "versionless|Qt::Widgets|libQt6Widgets"
    "opengl|-lQt6OpenGLWidgets|-lQt6OpenGLWidgets"
    "boolean|$<$<BOOL:1>:Qt6::Widgets>|libQt6Widgets"
    "helper|$<$<BOOL:1>:widgets_helper>|-lQt6Widgets"
    "expression|-lQt6$<1:Widgets>|-lQt6Widgets")
foreach(form ${link_forms})
    string(REPLACE "|" ";" form "${form}")
    list(GET form 0 kind)
    list(GET form 1 link)
    plant_target(link_${kind} "int link_${kind} = 1;" "target_link_libraries(plant_link_${kind} PRIVATE ${link})")
endforeach()
plant_target(link_option "int link_option = 1;" "target_link_options(plant_link_option INTERFACE -lQt6Widgets)")
# A linker response file naming the widget library, and widget code called through a
# declaration written by hand (no include at all).
plant_target(response "class QApplication\n{\npublic:\n    static void beep();\n};\nvoid ring() { QApplication::beep(); }"
    "target_link_libraries(plant_response PRIVATE -Wl,@link.rsp)")
file(WRITE ${built}/build/link.rsp "-lQt6Widgets\n")
# A higher layer's function declared by hand and called; a higher layer's header copied
# into the target's own generated folder.
plant_target(declared "int catalogueEntries();\nint declared() { return catalogueEntries(); }")
plant_target(copied "#include \"catalogue.h\"\nint copied() { return catalogueEntries(); }"
    "file(COPY \${CMAKE_SOURCE_DIR}/printlists/catalogue.h DESTINATION \${CMAKE_BINARY_DIR}/plant_copied_autogen/include)
target_include_directories(plant_copied PRIVATE \${CMAKE_BINARY_DIR}/plant_copied_autogen/include)")
# A higher layer's windows through generator expressions; a link to a higher layer
# written in bench/, after the layering facts are asked for.
plant_target(expression "int expression = 1;"
    "target_link_libraries(plant_expression PRIVATE $<LINK_ONLY:$<LOWER_CASE:PRINTLISTS_UI>>)")
plant_target(bench "int bench = 1;")
file(WRITE ${built}/bench/CMakeLists.txt "target_link_libraries(plant_bench PRIVATE printlists)\n")
# Widget code of the tests as an object library inside a logic library; a static
# library of the tests linked into one and called.
file(WRITE ${built}/tests/CMakeLists.txt "add_library(tests_widgets OBJECT widgets.cpp)
target_link_libraries(tests_widgets PRIVATE Qt6::Widgets)
add_library(tests_static STATIC fixture.cpp)
")
file(WRITE ${built}/tests/widgets.cpp "#include <QtWidgets/QWidget>\nvoid showPlanted() { QWidget window; window.show(); }\n")
file(WRITE ${built}/tests/fixture.cpp "int plantedFixture() { return 3; }\n")
plant_target(contained "int contained = 1;" "target_link_libraries(plant_contained PRIVATE tests_widgets)")
plant_target(testlib "int plantedFixture();\nint fixtureUse() { return plantedFixture(); }"
    "target_link_libraries(plant_testlib PRIVATE tests_static)")
file(WRITE ${built}/tests/helper.cpp "int plantedHelper() { return 4; }\n")
plant_target(testsource "int testsource = 1;"
    "target_sources(plant_testsource PRIVATE \${CMAKE_SOURCE_DIR}/tests/helper.cpp)")
# A member added to a logic library's archive after the build made it.
plant_target(injected "int injected = 1;" "add_dependencies(plant_injected tests_widgets)
add_custom_command(TARGET plant_injected POST_BUILD COMMAND \${CMAKE_AR} q $<TARGET_FILE:plant_injected>
    $<TARGET_OBJECTS:tests_widgets> VERBATIM COMMAND_EXPAND_LISTS)")
file(WRITE ${built}/launcher/main.cpp "int main() { return 0; }\n")
# A header of the foundation's core that only moc compiles, reaching its net folder.
file(WRITE ${built}/foundation/core/notifier.h "#pragma once\n#include <QtCore/QObject>
/* first */ #include \"foundation/net/http.h\"\nclass Notifier : public QObject\n{\n    Q_OBJECT\n};\n")
file(WRITE ${built}/plants.cmake "${plants}
add_library(widgets_helper INTERFACE)
target_link_libraries(widgets_helper INTERFACE Qt6Widgets)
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
        "target exams: links printlists/libprintlists.a of printlists, which it does not stand on"
        "target plant_response: links -lQt6Widgets through ${built}/build/link.rsp (a widget module of a logic target)"
        "plant_response.dir/Unity/unity_0_cxx.cxx.o: uses QApplication::beep() of Qt6Widgets (a widget module in the logic layer launcher)"
        "plant_declared.dir/Unity/unity_0_cxx.cxx.o: uses catalogueEntries() of printlists ${higher_message}"
        "plant_copied.dir/Unity/unity_0_cxx.cxx.o: ${built}/build/plant_copied_autogen/include/catalogue.h, a copy of printlists/catalogue.h ${higher_message}"
        "plant_copied.dir/Unity/unity_0_cxx.cxx.o: uses catalogueEntries() of printlists ${higher_message}"
        "target plant_expression: links printlists/ui/libprintlists_ui.a of printlists/ui, which it does not stand on"
        "target plant_expression: depends on printlists_ui of printlists/ui, which it does not stand on"
        "target plant_bench: links printlists/libprintlists.a of printlists, which it does not stand on"
        "target plant_bench: depends on printlists of printlists, which it does not stand on"
        "library plant_contained: holds tests/CMakeFiles/tests_widgets.dir/"
        "target plant_testlib: links tests/libtests_static.a of tests_static in tests (plant_testlib does not stand on tests)"
        "target plant_testlib: depends on tests_static of tests (plant_testlib does not stand on tests)"
        "plant_testlib.dir/Unity/unity_0_cxx.cxx.o: uses plantedFixture() of tests (launcher does not stand on tests)"
        "library plant_injected: its archive libplant_injected.a is not made of the objects the build lists"
        "target plant_testsource: its source tests/helper.cpp lies in tests, which no layer stands on")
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

# Every form of a widget link, as the link line names it; the widget code of the tests'
# object library inside the logic library, as the linker sees it.
foreach(form ${link_forms})
    string(REPLACE "|" ";" form "${form}")
    list(GET form 0 kind)
    list(GET form 2 named)
    if(passed OR NOT output MATCHES "target plant_link_${kind}: links [^ \n]*${named}[^ \n]* \\(a widget module of a logic target\\)")
        string(APPEND failures "not caught in the build: the link ${form}\n")
    endif()
endforeach()
if(NOT output MATCHES "target plant_link_option: links -lQt6Widgets \\(a widget module of a logic target\\)")
    string(APPEND failures "not caught in the build: the link option of plant_link_option\n")
endif()
if(NOT output MATCHES "library plant_contained: holds [^\n]*tests_widgets\\.dir/[^\n]* of tests_widgets in tests \\(plant_contained does not stand on tests\\)"
   OR NOT output MATCHES "tests_widgets\\.dir/[^\n]*: uses [^\n]* of Qt6Widgets \\(a widget module in the logic layer launcher\\)")
    string(APPEND failures "not caught in the build: the tests' widget objects in plant_contained\n")
endif()

# Without its facts the check refuses to pass: no widget library to resolve the symbols
# against, no nm to read them (the messages are wrapped by width).
check_on(${built} "" -DBUILD=${built}/build)
string(REGEX REPLACE "[ \n]+" " " output "${output}")
string(FIND "${output}" "QT_WIDGET_LIBRARY must name" at)
if(passed OR at EQUAL -1)
    string(APPEND failures "not refused: a check without Qt's widget library\n${output}\n")
endif()
file(READ ${built}/build/CMakeCache.txt cache)
string(REGEX REPLACE "\nCMAKE_NM:FILEPATH=[^\n]*" "\nCMAKE_NM:FILEPATH=${WORK}/no/nm" no_nm "${cache}")
file(WRITE ${built}/build/CMakeCache.txt "${no_nm}")
check_on(${built} "" -DBUILD=${built}/build -DQT_WIDGET_LIBRARY=${QT_WIDGET_LIBRARY})
file(WRITE ${built}/build/CMakeCache.txt "${cache}")
string(REGEX REPLACE "[ \n]+" " " output "${output}")
string(FIND "${output}" "names no nm (CMAKE_NM)" at)
if(passed OR at EQUAL -1)
    string(APPEND failures "not refused: a build without nm\n${output}\n")
endif()

# A record older than its sources is refused: a source changed, a CMake file changed,
# a source added after the build.
foreach(case "launcher/plant_declared.cpp|(${built}/launcher/plant_declared.cpp changed after ${built}/build/CMakeFiles/plant_declared.dir/Unity/unity_0_cxx.cxx.o was built)"
        "plants.cmake|(${built}/plants.cmake changed after ${built}/build/build.ninja was generated)"
        "exams/added.cpp|(a source was added or removed since ${built}/build/build.ninja was generated)")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 changed)
    list(GET case 1 expected)
    file(TOUCH ${built}/${changed})
    check_on(${built} "" -DBUILD=${built}/build -DQT_WIDGET_LIBRARY=${QT_WIDGET_LIBRARY})
    string(FIND "${output}" "The build's record is older than its sources ${expected}" at)
    if(passed OR at EQUAL -1)
        string(APPEND failures "not refused: ${changed} changed after the build\n${output}\n")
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
