# Warnings for our own targets only: link graphen_warnings PRIVATE.
add_library(graphen_warnings INTERFACE)
target_compile_options(graphen_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
if(GRAPHEN_WARNINGS_AS_ERRORS)
  target_compile_options(graphen_warnings INTERFACE -Werror)
endif()
