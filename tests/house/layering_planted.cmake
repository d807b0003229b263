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

# Runs the check on WORK/tree with the given link table lines; sets passed and output.
function(run_check links)
    string(REPLACE ";" "\n" content "${links}")
    file(WRITE ${WORK}/links.txt "${content}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/tree -DQT_INCLUDE=${QT_INCLUDE} -DLINKS=${WORK}/links.txt
                    -P ${check} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(output "${out}${err}" PARENT_SCOPE)
    if(result EQUAL 0)
        set(passed TRUE PARENT_SCOPE)
    else()
        set(passed FALSE PARENT_SCOPE)
    endif()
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
# Windows from logic.
plant(foundation/files/paths.h "#include \"foundation/ui/draw_grid.h\"")
plant(foundation/view/grid_helpers.cpp "#include \"../ui/draw_grid.h\"")
plant(exams/board_terms.cpp "#include \"exams/ui/plan_window.h\"")
# Sideways and upwards between the subsystems.
plant(exams/board_terms.cpp "#include \"blocking/allocation_info.h\"")
plant(exams/board_terms.cpp "#include \"printlists/catalogue.h\"")
plant(printlists/ui/print_list_hooks.cpp "#include \"blocking/ui/student_sets_window.h\"")
plant(printlists/exam_plan_overview.cpp "#include \"imports/text_import.h\"")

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

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "The layering check catches every planted include and link")
