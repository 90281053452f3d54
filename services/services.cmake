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

# The screens. Until a library they use has landed, placeholder bodies stand in for them.
add_library(services STATIC ${services_dir}/stubs_pending.cpp)
target_link_libraries(services PUBLIC services_core model search_core)
if(TARGET platform)
  target_sources(services PRIVATE ${services_dir}/startup.cpp)
  target_link_libraries(services PUBLIC platform)
  target_compile_definitions(services PRIVATE SLOTSMITH_HAVE_PLATFORM=1)
  if(TARGET fields AND TARGET screen)
    target_sources(services PRIVATE
      ${services_dir}/notice_panel.cpp
      ${services_dir}/entry_form.cpp
      ${services_dir}/course_editor.cpp
      ${services_dir}/options_editor.cpp
      ${services_dir}/print_timetable.cpp)
    target_link_libraries(services PUBLIC fields screen)
    target_compile_definitions(services PRIVATE SLOTSMITH_HAVE_WIDGETS=1)
    if(TARGET schedule_file)
      target_sources(services PRIVATE ${services_dir}/file_dialogs.cpp)
      target_link_libraries(services PUBLIC schedule_file)
      target_compile_definitions(services PRIVATE SLOTSMITH_HAVE_DATA_FILE=1)
    endif()
  endif()
endif()
