# The fast engine: part of the search core, with its threads.
find_package(Threads REQUIRED)
target_sources(search_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fast_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fast_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fast_parallel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fast_searcher.cpp
)
target_link_libraries(search_core PUBLIC Threads::Threads)

# The search's bounds count bits all the time; without the processor's popcount instruction
# the compiler calls a library routine that is several times slower. The instruction is used
# when the machine that builds the program has it (every x86-64 processor since about 2008).
include(CheckCXXSourceRuns)
set(CMAKE_REQUIRED_FLAGS "-mpopcnt")
check_cxx_source_runs("
  int main() { return __builtin_cpu_supports(\"popcnt\") ? 0 : 1; }" SLOTSMITH_HAVE_POPCNT)
unset(CMAKE_REQUIRED_FLAGS)
if(SLOTSMITH_HAVE_POPCNT)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/fast_searcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fast_model.cpp
    TARGET_DIRECTORY search_core PROPERTIES COMPILE_OPTIONS "-mpopcnt")
endif()
