# The search and result screens and the validation before the search: the `search` library.
# It needs the widgets and the services, which land in their own folders; until they exist the
# library is left out so that the tree keeps building.
if(TARGET search_core AND TARGET services AND TARGET fields AND TARGET screen
   AND TARGET platform)
  add_library(search STATIC
    ${CMAKE_CURRENT_LIST_DIR}/engine_choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/result_menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/validation.cpp
  )
  target_link_libraries(search PUBLIC search_core services fields screen model platform)

  # The fast engine is used as soon as its sources are part of the search core.
  get_target_property(search_core_sources search_core SOURCES)
  list(FILTER search_core_sources INCLUDE REGEX "fast_engine\\.cpp$")
  if(search_core_sources AND EXISTS "${CMAKE_CURRENT_LIST_DIR}/fast_engine.h")
    target_compile_definitions(search PRIVATE SLOTSMITH_HAVE_FAST_ENGINE=1)
  endif()
endif()
