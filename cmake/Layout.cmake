# The build tree is laid out like an installation, so the programs find one another in both.

set(KORVEX_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(KORVEX_SYSTEM_DIR ${PROJECT_BINARY_DIR}/lib/korvex)
set(KORVEX_TOOL_DIR ${PROJECT_BINARY_DIR}/libexec/korvex)
file(MAKE_DIRECTORY ${KORVEX_BIN_DIR} ${KORVEX_SYSTEM_DIR} ${KORVEX_TOOL_DIR})

# korvex_data(<file>...): keeps a copy of each file in the system directory.
function(korvex_data)
  foreach(file IN LISTS ARGN)
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${KORVEX_SYSTEM_DIR}/${name} COPYONLY)
  endforeach()
endfunction()

install(DIRECTORY ${KORVEX_BIN_DIR} ${PROJECT_BINARY_DIR}/lib ${PROJECT_BINARY_DIR}/libexec
        DESTINATION . USE_SOURCE_PERMISSIONS)
