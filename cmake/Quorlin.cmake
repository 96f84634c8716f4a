# One folder of src/ gives up to two static libraries: <name>_core holds the plain algorithm files
# and links Qt Core and Gui only, so a stray widget include fails the build; <name> holds the forms.
# The folders are layers: each links only the layers below it (platform, shared, colours, text,
# then buttons, banner and images, then app), so a use against that order fails to link.
# Every folder's libraries are recorded, so the tests, fuzz targets and benchmarks link whatever
# folders exist without a list of their own.
function(quorlin_folder name)
  cmake_parse_arguments(Q "" "" "CORE;FORMS;CORE_DEPS;FORM_DEPS" ${ARGN})
  set(form_link ${Q_FORM_DEPS})
  if(Q_CORE)
    add_library(${name}_core STATIC ${Q_CORE})
    target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_core PUBLIC Qt6::Core Qt6::Gui ${Q_CORE_DEPS})
    set_property(GLOBAL APPEND PROPERTY QUORLIN_CORE_LIBRARIES ${name}_core)
    list(PREPEND form_link ${name}_core)
  endif()
  if(Q_FORMS AND NOT QUORLIN_FUZZ)
    add_library(${name} STATIC ${Q_FORMS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${form_link} Qt6::Widgets)
    set_property(GLOBAL APPEND PROPERTY QUORLIN_FORM_LIBRARIES ${name})
  endif()
endfunction()
