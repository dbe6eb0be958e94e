# The graphics library for other programs: the bad-call table, a program of
# every call built from an installation through pkg-config, and the same
# program in a real window.
add_executable(graphics_every_call_twin "${CMAKE_CURRENT_LIST_DIR}/every_call_twin.cpp")
target_link_libraries(graphics_every_call_twin PRIVATE zorbel_vector zorbel_bgi)

add_executable(graphics_every_call "${CMAKE_CURRENT_LIST_DIR}/every_call.c")
target_link_libraries(graphics_every_call PRIVATE zorbel_graphics_shared)
target_include_directories(graphics_every_call PRIVATE "${PROJECT_SOURCE_DIR}/include/zorbel")

add_executable(graphics_calls_test "${CMAKE_CURRENT_LIST_DIR}/bad_calls_test.cpp"
                                   )
target_link_libraries(graphics_calls_test PRIVATE zorbel_graphics zorbel_platform_test_support
                      GTest::gtest_main)
target_compile_definitions(graphics_calls_test PRIVATE ZORBEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(graphics_calls_test DISCOVERY_TIMEOUT 60
  PROPERTIES LABELS unit ENVIRONMENT "ZORBEL_GRAPHICS=headless")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME graphics_program_from_install
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/program_from_install_test.py"
    "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}" "${CMAKE_CURRENT_LIST_DIR}/every_call.c"
    $<TARGET_FILE:graphics_every_call_twin> "$<$<BOOL:${ZORBEL_SANITIZE}>:-fsanitize=address,undefined>")
set_tests_properties(graphics_program_from_install PROPERTIES LABELS install TIMEOUT 300)

find_package(X11)
if(X11_FOUND)
  add_executable(graphics_close_window "${CMAKE_CURRENT_LIST_DIR}/close_window.c")
  target_link_libraries(graphics_close_window PRIVATE X11::X11)
  add_test(NAME graphics_program_in_window
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/program_in_window_test.sh"
      $<TARGET_FILE:graphics_every_call> $<TARGET_FILE:graphics_close_window>
      "${CMAKE_CURRENT_BINARY_DIR}/graphics_program_in_window")
  set_tests_properties(graphics_program_in_window PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS window)
endif()
