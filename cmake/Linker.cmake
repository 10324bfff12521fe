# The test and fuzz builds link some thirty large instrumented programs with full debug
# information; lld links each in a fraction of the default linker's time. The programs for users
# (release and package presets) keep the toolchain's default linker.
option(GRAPHEN_LLD "Link with lld when it is installed (test and fuzz builds)" OFF)
if(GRAPHEN_LLD AND NOT EMSCRIPTEN)
  find_program(GRAPHEN_LD_LLD ld.lld)
  if(GRAPHEN_LD_LLD)
    add_link_options(-fuse-ld=lld)
  else()
    message(STATUS "ld.lld not found (Debian package lld): linking with the default linker")
  endif()
endif()
