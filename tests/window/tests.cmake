# The real-window test: a probe on the platform alone, driven under Xvfb by xdotool.
add_executable(window_probe "${CMAKE_CURRENT_LIST_DIR}/window_probe.cpp")
target_link_libraries(window_probe PRIVATE zorbel_host zorbel_dos zorbel_bgi)

add_executable(window_check_circle "${CMAKE_CURRENT_LIST_DIR}/check_circle.cpp")
target_link_libraries(window_check_circle PRIVATE zorbel_platform_test_support)

add_test(NAME window_click_draws_circle
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/window_test.sh"
    $<TARGET_FILE:window_probe> $<TARGET_FILE:window_check_circle>
    "${CMAKE_CURRENT_BINARY_DIR}/window_click_draws_circle")
set_tests_properties(window_click_draws_circle PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS window)

add_test(NAME window_display_lost_ends_program
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/display_lost_test.sh"
    $<TARGET_FILE:window_probe> "${CMAKE_CURRENT_BINARY_DIR}/window_display_lost_ends_program")
set_tests_properties(window_display_lost_ends_program PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 60 LABELS window)

add_test(NAME window_dos_shell_closes_and_reopens
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/dos_shell_test.sh"
    $<TARGET_FILE:zorbel> "${CMAKE_CURRENT_BINARY_DIR}/window_dos_shell_closes_and_reopens")
set_tests_properties(window_dos_shell_closes_and_reopens PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS window)

find_package(X11)
if(X11_FOUND)
  add_executable(window_closed_window_probe "${CMAKE_CURRENT_LIST_DIR}/closed_window_probe.cpp")
  target_link_libraries(window_closed_window_probe PRIVATE zorbel_host_sdl X11::X11)
  add_test(NAME window_event_to_a_closed_window_is_no_error
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/closed_window_test.sh"
      $<TARGET_FILE:window_closed_window_probe>
      "${CMAKE_CURRENT_BINARY_DIR}/window_event_to_a_closed_window_is_no_error")
  set_tests_properties(window_event_to_a_closed_window_is_no_error PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 90 LABELS window)
else()
  # Without Xlib's headers the probe cannot be built: a skip that says so.
  add_test(NAME window_event_to_a_closed_window_is_no_error
    COMMAND sh -c "echo 'libx11-dev is not installed: skipped'; exit 77")
  set_tests_properties(window_event_to_a_closed_window_is_no_error PROPERTIES
    SKIP_RETURN_CODE 77 LABELS window)
endif()
