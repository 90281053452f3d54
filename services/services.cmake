# services: the course editor, options editor, file dialogs, printing and start-up.
add_library(services STATIC
  ${CMAKE_CURRENT_LIST_DIR}/stubs_pending.cpp
)
target_link_libraries(services PUBLIC model search_core)
