# sorvantis_database(OUTPUT SOURCE...): builds the SQLite database OUTPUT from a schema and CSV
# table sources with the project's own builder (tools/dbbuild.cpp).
add_executable(sorvantis-dbbuild ${PROJECT_SOURCE_DIR}/tools/dbbuild.cpp)
target_link_libraries(sorvantis-dbbuild PRIVATE SQLite::SQLite3 sorvantis_warnings)
set_target_properties(sorvantis-dbbuild PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

function(sorvantis_database output)
  get_filename_component(name ${output} NAME)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sorvantis-dbbuild ${output} ${ARGN}
    DEPENDS sorvantis-dbbuild ${ARGN}
    COMMENT "Building ${name}")
endfunction()
