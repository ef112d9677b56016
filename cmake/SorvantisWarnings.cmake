# sorvantis_warnings: the warning flags every target of ours links, errors on request.
add_library(sorvantis_warnings INTERFACE)
target_compile_options(sorvantis_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                                    -Wconversion -Wno-sign-conversion)
if(SORVANTIS_WARNINGS_AS_ERRORS)
  target_compile_options(sorvantis_warnings INTERFACE -Werror)
endif()
