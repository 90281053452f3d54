# The fast engine: part of the search core, with its threads.
find_package(Threads REQUIRED)
target_sources(search_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fast_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fast_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fast_parallel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fast_searcher.cpp
)
target_link_libraries(search_core PUBLIC Threads::Threads)

