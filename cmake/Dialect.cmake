# Builds modules and programs written in the dialect with the korc, cl and link of this tree.

# korvex_dialect(<name> MODULE | PRIVATE_MODULE | PROGRAM
#                [SOURCE <file>] [USES <module>...] [FILES <file>...])
#
# Makes the target <name> from <name>.p, or for a program from another SOURCE.
#
#   MODULE          its .mod, .h and .obj go to the system directory, where korc finds them
#   PRIVATE_MODULE  they are seen only by the units of the same CMakeLists.txt
#   PROGRAM         it goes to bin/<name>
#   USES            the modules of its USE clauses, declared earlier; stdmod is understood
#   FILES           files that it includes by their bare names
function(korvex_dialect name kind)
  cmake_parse_arguments(PARSE_ARGV 2 unit "" "SOURCE" "USES;FILES")
  if(NOT unit_SOURCE)
    set(unit_SOURCE ${name}.p)
  endif()
  if(NOT name STREQUAL "stdmod")
    list(APPEND unit_USES stdmod)
  endif()
  set(sources ${unit_SOURCE} ${unit_FILES})
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")

  set(script ${PROJECT_SOURCE_DIR}/cmake/BuildUnit.cmake)
  set(private_dir ${CMAKE_CURRENT_BINARY_DIR}/private)
  set(needs ${script} korc cl ${KORVEX_SYSTEM_DIR}/k24rts.i ${KORVEX_SYSTEM_DIR}/k24.env)
  foreach(module IN LISTS unit_USES)
    get_target_property(module_results ${module} KORVEX_RESULTS)
    list(APPEND needs ${module} ${module_results})
  endforeach()

  set(results ${name}.mod ${name}.h ${name}.obj)
  if(kind STREQUAL "MODULE")
    list(TRANSFORM results PREPEND ${KORVEX_SYSTEM_DIR}/)
  elseif(kind STREQUAL "PRIVATE_MODULE")
    list(TRANSFORM results PREPEND ${private_dir}/)
  elseif(kind STREQUAL "PROGRAM")
    set(results ${KORVEX_BIN_DIR}/${name})
    list(APPEND needs zamb link cl_rts ${KORVEX_TOOL_DIR}/program_start.c)
  else()
    message(FATAL_ERROR "${name}: unknown kind of unit ${kind}")
  endif()

  add_custom_command(
    OUTPUT ${results}
    COMMAND ${CMAKE_COMMAND} "-Dkind=${kind}" "-Dsources=${sources}" "-Dresults=${results}"
            "-Dwork_dir=${CMAKE_CURRENT_BINARY_DIR}/${name}.work" "-Dprivate_dir=${private_dir}"
            "-Dbin_dir=${KORVEX_BIN_DIR}" "-Dsystem_dir=${KORVEX_SYSTEM_DIR}"
            "-Dtool_dir=${KORVEX_TOOL_DIR}" -P ${script}
    DEPENDS ${sources} ${needs}
    COMMENT "Building dialect unit ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${results})
  set_target_properties(${name} PROPERTIES KORVEX_RESULTS "${results}")
endfunction()
