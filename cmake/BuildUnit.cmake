# The script behind korvex_dialect: takes one unit from its sources to its results.
#
# korc writes errmess and linkinfo into the current directory, so every unit has a folder of its
# own. The source is compiled there under its bare name, which is what a trace-back then shows.

# step(<command>...): shows whatever the tool says, and stops the build when it fails.
function(step)
  execute_process(COMMAND ${ARGV} WORKING_DIRECTORY ${work_dir} RESULT_VARIABLE code)
  if(code EQUAL 0)
    return()
  endif()
  if(EXISTS ${work_dir}/errmess)
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${work_dir}/errmess)
  endif()
  get_filename_component(tool ${ARGV0} NAME)
  message(FATAL_ERROR "${tool} failed on ${source}: ${code}")
endfunction()

list(GET sources 0 source)
get_filename_component(unit ${source} NAME_WLE)

file(REMOVE ${results})
file(REMOVE_RECURSE ${work_dir})
file(MAKE_DIRECTORY ${work_dir} ${private_dir})
file(COPY ${sources} DESTINATION ${work_dir})

# The modules and the environment file of whoever runs the build must not take part in it.
set(ENV{HOME} ${work_dir})
set(ENV{KORC_USR} ${private_dir}/)
set(ENV{KORC_SYS} ${system_dir}/)

step(${bin_dir}/korc -v ${unit})
step(${tool_dir}/cl /c /AL /I${private_dir} ${unit}.c)
if(kind STREQUAL "PROGRAM")
  step(${tool_dir}/zamb ${unit} ${system_dir}/cl_rts.lib)
  step(${tool_dir}/link @zamb.opt)
  file(RENAME ${work_dir}/${unit}.exe ${results})
else()
  foreach(result IN LISTS results)
    get_filename_component(file ${result} NAME)
    file(RENAME ${work_dir}/${file} ${result})
  endforeach()
endif()
