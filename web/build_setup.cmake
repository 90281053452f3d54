# The browser edition (make web): the program alone, compiled with Emscripten. Included by the
# top CMakeLists.txt before the subsystem folders.

# The threaded build of the program (make web builds both): every object is compiled for shared
# memory, which the one-thread build must not need, since a page that is not cross-origin
# isolated has none.
option(SLOTSMITH_WEB_THREADS "Build the program for pages that are cross-origin isolated" OFF)
if(SLOTSMITH_WEB_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread)
endif()

# nlohmann-json's parse errors are exceptions, which Emscripten turns off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Debian's nlohmann-json headers work unchanged; the Emscripten tool chain looks for packages
# only in its own system root, so a folder holding a link to them stands in for the package.
set(web_json_dir "${CMAKE_BINARY_DIR}/web-json")
file(MAKE_DIRECTORY "${web_json_dir}/include")
file(CREATE_LINK /usr/include/nlohmann "${web_json_dir}/include/nlohmann" SYMBOLIC)
file(WRITE "${web_json_dir}/nlohmann_jsonConfig.cmake" "
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES \"${web_json_dir}/include\"
    INTERFACE_INCLUDE_DIRECTORIES \"${web_json_dir}/include\")
endif()
")
set(nlohmann_json_DIR "${web_json_dir}" CACHE PATH "" FORCE)

# Inside the page the data lives in the page's own file system, where the site puts it.
set(SLOTSMITH_INSTALL_DATA_DIR "/usr/share/slotsmith")
