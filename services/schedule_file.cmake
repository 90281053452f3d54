# schedule_file: the data file (load with full checking, atomic save), with no screen code.
find_package(nlohmann_json REQUIRED)
add_library(schedule_file STATIC
  ${CMAKE_CURRENT_LIST_DIR}/schedule_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/schedule_file_io.cpp
)
target_link_libraries(schedule_file PUBLIC model PRIVATE nlohmann_json::nlohmann_json)
