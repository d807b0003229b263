# Who may include and link whom. Each layer is a folder of sources (or a single file:
# a program's main.cpp, a precompiled header) with the layers right below it; a layer
# sees its own files and everything reachable downwards. LOGIC layers never use
# widgets, UI layers hold the windows.
# Read by the build (taveno_library) and by the check cmake/check_layering.cmake.

# The foundation's logic is one library made of its concern folders, listed from the
# bottom up: a folder sees only the folders listed before it.
set(TAVENO_FOUNDATION_FOLDERS core text files view crypto data users net)

# taveno_layer(<folder> LOGIC|UI|PROGRAM [<layers below>...])
function(taveno_layer folder kind)
    set_property(GLOBAL APPEND PROPERTY TAVENO_LAYERS ${folder})
    set_property(GLOBAL PROPERTY TAVENO_LAYER_KIND_${folder} ${kind})
    set_property(GLOBAL PROPERTY TAVENO_LAYER_BELOW_${folder} ${ARGN})
endfunction()

set(below "")
foreach(concern ${TAVENO_FOUNDATION_FOLDERS})
    taveno_layer(foundation/${concern} LOGIC ${below})
    set(below foundation/${concern})
endforeach()
set(foundation_top ${below})
unset(below)

taveno_layer(foundation/ui UI ${foundation_top})
taveno_layer(coursedata LOGIC ${foundation_top})
taveno_layer(courseapp/core LOGIC coursedata)

# The subsystems on the shell's globals. The print lists print the examination plans,
# so they sit above the examination planning's logic; the report layer is theirs and
# needs only the foundation.
taveno_layer(blocking LOGIC courseapp/core)
taveno_layer(exams LOGIC courseapp/core)
taveno_layer(imports LOGIC courseapp/core)
taveno_layer(printlists/report LOGIC ${foundation_top})
taveno_layer(printlists LOGIC exams printlists/report)

# Each subsystem's windows on its logic and the foundation's windows.
taveno_layer(blocking/ui UI blocking foundation/ui)
taveno_layer(exams/ui UI exams foundation/ui)
taveno_layer(imports/ui UI imports foundation/ui)
taveno_layer(printlists/report/ui UI printlists/report foundation/ui)
taveno_layer(printlists/ui UI printlists printlists/report/ui)

# The shell's windows install every subsystem's windows at start-up.
taveno_layer(courseapp/ui UI courseapp/core blocking/ui exams/ui imports/ui printlists/ui)
taveno_layer(courseapp/main.cpp PROGRAM courseapp/ui)

# The launcher stands beside the course program, on the foundation only.
taveno_layer(launcher LOGIC ${foundation_top})
taveno_layer(launcher/ui UI launcher foundation/ui)
taveno_layer(launcher/main.cpp PROGRAM launcher/ui)
# The precompiled header of every logic library (cmake/pch/) is logic as well.
taveno_layer(cmake/pch/logic.h LOGIC ${foundation_top})
unset(foundation_top)

# Folders outside the layers: tests and benchmarks may use everything; cmake/ holds
# the precompiled headers of the windows and tests too.
set(TAVENO_UNLAYERED_FOLDERS tests bench cmake)
