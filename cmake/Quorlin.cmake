# One folder of src/ gives up to two static libraries: <name>_core holds the plain algorithm files
# and links Qt Core and Gui only; <name> holds the forms. The folders are layers, each using only
# those below it (platform, shared, colours, text, then buttons, banner and images, then app), and
# the build holds them to it:
# - a library sees on its include path only its own folder and the folders of the libraries it
#   links, so an include against the order fails to compile ("app/startform.h" from colours);
# - a _core library meets a poisoned copy of every Qt Widgets header ahead of Qt's own, so a
#   widget include fails to compile in any spelling (<QWidget>, <QtWidgets/QWidget>, <QtWidgets>).
# A folder names in CORE_DEPS and FORM_DEPS only libraries of folders added before it (the root
# CMakeLists adds them in layer order). Every folder's libraries are recorded, so the tests, fuzz
# targets and benchmarks link whatever folders exist without a list of their own.

# The poisoned headers are made once per build folder from the installed header list, so a header
# that a later Qt adds is poisoned too.
function(quorlin_make_widget_poison out)
  get_target_property(qt_dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  set(widgets_dir "")
  foreach(d ${qt_dirs})
    if(d MATCHES "/QtWidgets$" AND IS_DIRECTORY "${d}")
      set(widgets_dir "${d}")
    endif()
  endforeach()
  if(NOT widgets_dir)
    message(FATAL_ERROR "Qt Widgets headers not found among: ${qt_dirs}")
  endif()
  file(GLOB_RECURSE headers RELATIVE "${widgets_dir}" "${widgets_dir}/*")
  list(APPEND headers QtWidgets)
  list(REMOVE_DUPLICATES headers)
  # A flat folder for <QWidget> and <QtWidgets>, and one with a QtWidgets/ subfolder for
  # <QtWidgets/QWidget>: the module header QtWidgets and the folder QtWidgets cannot share one.
  set(why "is a Qt Widgets header: a widget-free _core library may not include it")
  foreach(h ${headers})
    file(CONFIGURE OUTPUT "${out}/flat/${h}" CONTENT "#error \"<${h}> ${why}\"\n" @ONLY)
    file(CONFIGURE OUTPUT "${out}/module/QtWidgets/${h}" CONTENT "#error \"<QtWidgets/${h}> ${why}\"\n" @ONLY)
  endforeach()
endfunction()

set(QUORLIN_WIDGET_POISON "${CMAKE_BINARY_DIR}/widget-poison")
if(NOT EXISTS "${QUORLIN_WIDGET_POISON}/flat/QWidget")
  quorlin_make_widget_poison("${QUORLIN_WIDGET_POISON}")
endif()

function(quorlin_widget_free target)
  target_include_directories(${target} BEFORE PRIVATE
    "${QUORLIN_WIDGET_POISON}/flat" "${QUORLIN_WIDGET_POISON}/module")
endfunction()

# The folders a library may include from: its own and those of the libraries it links, as far
# down as they go. Each library gets a folder of links to exactly those, as its include path.
function(quorlin_layer_includes target folder)
  set(seen ${folder})
  foreach(dep ${ARGN})
    string(REGEX REPLACE "_core$" "" dep_folder "${dep}")
    get_property(below GLOBAL PROPERTY QUORLIN_LAYER_${dep_folder})
    list(APPEND seen ${below})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set(dir "${CMAKE_BINARY_DIR}/layers/${target}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  foreach(f ${seen})
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${f}" "${dir}/${f}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${dir}")
  set_property(GLOBAL APPEND PROPERTY QUORLIN_LAYER_${folder} ${seen})
endfunction()

function(quorlin_folder name)
  cmake_parse_arguments(Q "" "" "CORE;FORMS;CORE_DEPS;FORM_DEPS" ${ARGN})
  set(form_link ${Q_FORM_DEPS})
  if(Q_CORE)
    add_library(${name}_core STATIC ${Q_CORE})
    target_link_libraries(${name}_core PUBLIC Qt6::Core Qt6::Gui ${Q_CORE_DEPS})
    quorlin_layer_includes(${name}_core ${name} ${Q_CORE_DEPS})
    quorlin_widget_free(${name}_core)
    set_property(GLOBAL APPEND PROPERTY QUORLIN_CORE_LIBRARIES ${name}_core)
    list(PREPEND form_link ${name}_core)
  endif()
  if(Q_FORMS AND NOT QUORLIN_FUZZ)
    add_library(${name} STATIC ${Q_FORMS})
    target_link_libraries(${name} PUBLIC ${form_link} Qt6::Widgets)
    quorlin_layer_includes(${name} ${name} ${form_link})
    set_property(GLOBAL APPEND PROPERTY QUORLIN_FORM_LIBRARIES ${name})
  endif()
endfunction()

# Tests that the two rules still hold: each probe is a file that breaks one of them, built on
# demand, and the test passes when the build refuses it for that reason.
function(quorlin_layer_probes)
  set(dir "${CMAKE_BINARY_DIR}/layer-probes")
  set(n 0)
  foreach(spelling "<QWidget>" "<QtWidgets/QWidget>" "<QtWidgets>")
    math(EXPR n "${n} + 1")
    file(CONFIGURE OUTPUT "${dir}/widget${n}.cpp" CONTENT "#include ${spelling}\n" @ONLY)
    add_library(widget_probe_${n} OBJECT EXCLUDE_FROM_ALL "${dir}/widget${n}.cpp")
    target_link_libraries(widget_probe_${n} PRIVATE shared_core)
    quorlin_widget_free(widget_probe_${n})
    set(probe_${n}_target widget_probe_${n})
    set(probe_${n}_expect "is a Qt Widgets header")
  endforeach()
  math(EXPR n "${n} + 1")
  file(CONFIGURE OUTPUT "${dir}/layer.cpp" CONTENT "#include \"app/startform.h\"\n" @ONLY)
  add_library(layer_probe OBJECT EXCLUDE_FROM_ALL "${dir}/layer.cpp")
  target_link_libraries(layer_probe PRIVATE colours)
  set(probe_${n}_target layer_probe)
  set(probe_${n}_expect "app/startform.h: No such file")
  foreach(i RANGE 1 ${n})
    add_test(NAME build_refuses_${probe_${i}_target}
      COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${probe_${i}_target})
    # One build at a time in the build folder.
    set_tests_properties(build_refuses_${probe_${i}_target} PROPERTIES
      PASS_REGULAR_EXPRESSION "${probe_${i}_expect}" RESOURCE_LOCK build_folder TIMEOUT 120)
  endforeach()
endfunction()
