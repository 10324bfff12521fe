# Boost.Graph for the web edition. Emscripten's toolchain looks for headers only in its own system
# root, and the system's include folder must not be searched as a whole (its C library headers
# would shadow Emscripten's). So a folder in the build tree holds nothing but a link to the
# system's boost/ folder, and Boost::headers points there.
set(GRAPHEN_BOOST_WURZEL /usr/include CACHE PATH "Folder that holds the boost/ headers")
if(NOT EXISTS ${GRAPHEN_BOOST_WURZEL}/boost/graph/adjacency_list.hpp)
  message(FATAL_ERROR "Boost.Graph headers not found in ${GRAPHEN_BOOST_WURZEL}/boost (libboost-graph-dev)")
endif()
set(_boost_nur ${CMAKE_BINARY_DIR}/boost-nur)
file(MAKE_DIRECTORY ${_boost_nur})
file(CREATE_LINK ${GRAPHEN_BOOST_WURZEL}/boost ${_boost_nur}/boost SYMBOLIC)
add_library(Boost::headers INTERFACE IMPORTED)
set_target_properties(Boost::headers PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${_boost_nur}
                                                INTERFACE_INCLUDE_DIRECTORIES ${_boost_nur})
