# One folder of src/ gives two static libraries: <name>_core holds the plain algorithm files and
# links Qt Core and Gui only, so a stray widget include fails the build; <name> holds the forms.
function(quorlin_folder name)
  cmake_parse_arguments(Q "" "" "CORE;FORMS;CORE_DEPS;FORM_DEPS" ${ARGN})
  add_library(${name}_core STATIC ${Q_CORE})
  target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_core PUBLIC Qt6::Core Qt6::Gui ${Q_CORE_DEPS})
  if(Q_FORMS AND NOT QUORLIN_FUZZ)
    add_library(${name} STATIC ${Q_FORMS})
    target_link_libraries(${name} PUBLIC ${name}_core Qt6::Widgets ${Q_FORM_DEPS})
  endif()
endfunction()
