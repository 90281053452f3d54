# services: the course editor, options editor, file dialogs, printing and start-up.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
find_package(Cups REQUIRED)

set(services_dir ${CMAKE_CURRENT_LIST_DIR})

# The parts that need no screen: conversions, the printed page, the printer queue.
add_library(services_core STATIC
  ${services_dir}/durations.cpp
  ${services_dir}/course_codes.cpp
  ${services_dir}/text_helpers.cpp
  ${services_dir}/time_text.cpp
  ${services_dir}/timetable_pdf.cpp
  ${services_dir}/printer_queue.cpp
)
target_link_libraries(services_core PUBLIC model search_core PRIVATE PkgConfig::CAIRO Cups::Cups)

# The screens and the start-up steps.
add_library(services STATIC
  ${services_dir}/startup.cpp
  ${services_dir}/notice_panel.cpp
  ${services_dir}/entry_form.cpp
  ${services_dir}/course_editor.cpp
  ${services_dir}/options_editor.cpp
  ${services_dir}/file_dialogs.cpp
  ${services_dir}/print_timetable.cpp
)
# The start-up check looks for the stroked fonts where the platform layer loads them.
target_compile_definitions(services PRIVATE SLOTSMITH_HERSHEY_DIR="${SLOTSMITH_HERSHEY_DIR}")
target_link_libraries(services PUBLIC services_core schedule_file fields screen model platform
                                      search_core)
