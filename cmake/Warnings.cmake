# Warnings for our own targets only: link graphen_warnings PRIVATE.
add_library(graphen_warnings INTERFACE)
target_compile_options(graphen_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
# GCC 12 warns of an overlapping memcpy inside std::string's operator+ (literal + temporary string)
# once it inlines it with optimisation; the warning comes from the library's own code and is gone in
# GCC 13, so builds with GCC 12 do without it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(graphen_warnings INTERFACE -Wno-restrict)
endif()
if(GRAPHEN_WARNINGS_AS_ERRORS)
  target_compile_options(graphen_warnings INTERFACE -Werror)
endif()
