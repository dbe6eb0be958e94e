# The real-window test: a probe on the platform alone, driven under Xvfb by xdotool.
# The tests that start an X server take turns: two servers starting at once may
# reach for the same display number.
add_executable(window_probe "${CMAKE_CURRENT_LIST_DIR}/window_probe.cpp")
target_link_libraries(window_probe PRIVATE zorbel_host zorbel_dos zorbel_bgi)

add_executable(window_check_circle "${CMAKE_CURRENT_LIST_DIR}/check_circle.cpp")
target_link_libraries(window_check_circle PRIVATE zorbel_platform_test_support)

add_test(NAME window_click_draws_circle
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/window_test.sh"
    $<TARGET_FILE:window_probe> $<TARGET_FILE:window_check_circle>
    "${CMAKE_CURRENT_BINARY_DIR}/window_click_draws_circle")
set_tests_properties(window_click_draws_circle PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS window RESOURCE_LOCK x_server)

add_test(NAME window_display_lost_ends_program
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/display_lost_test.sh"
    $<TARGET_FILE:window_probe> "${CMAKE_CURRENT_BINARY_DIR}/window_display_lost_ends_program")
set_tests_properties(window_display_lost_ends_program PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 60 LABELS window RESOURCE_LOCK x_server)

add_test(NAME window_dos_shell_closes_and_reopens
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/dos_shell_test.sh"
    $<TARGET_FILE:zorbel> "${CMAKE_CURRENT_BINARY_DIR}/window_dos_shell_closes_and_reopens")
set_tests_properties(window_dos_shell_closes_and_reopens PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS window RESOURCE_LOCK x_server)

find_package(X11)
if(X11_FOUND)
  add_executable(window_closed_window_probe "${CMAKE_CURRENT_LIST_DIR}/closed_window_probe.cpp")
  target_link_libraries(window_closed_window_probe PRIVATE zorbel_host_sdl X11::X11)
  add_test(NAME window_event_to_a_closed_window_is_no_error
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/closed_window_test.sh"
      $<TARGET_FILE:window_closed_window_probe>
      "${CMAKE_CURRENT_BINARY_DIR}/window_event_to_a_closed_window_is_no_error")
  set_tests_properties(window_event_to_a_closed_window_is_no_error PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 90 LABELS window RESOURCE_LOCK x_server)
else()
  # Without Xlib's headers the probe cannot be built: a skip that says so.
  add_test(NAME window_event_to_a_closed_window_is_no_error
    COMMAND sh -c "echo 'libx11-dev is not installed: skipped'; exit 77")
  set_tests_properties(window_event_to_a_closed_window_is_no_error PROPERTIES
    SKIP_RETURN_CODE 77 LABELS window RESOURCE_LOCK x_server)
endif()

add_test(NAME no_display_refused
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/no_display_test.sh"
    $<TARGET_FILE:zorbel> $<TARGET_FILE:zorbel-install>
    "${CMAKE_CURRENT_BINARY_DIR}/no_display_refused")
set_tests_properties(no_display_refused PROPERTIES TIMEOUT 90)

add_test(NAME window_minimum_size_and_signals
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/window_trips_test.sh"
    $<TARGET_FILE:zorbel> "${CMAKE_CURRENT_BINARY_DIR}/window_minimum_size_and_signals")
set_tests_properties(window_minimum_size_and_signals PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS window RESOURCE_LOCK x_server)

# What the editor costs while it waits (title screen, menus) beside an empty
# window, and how soon a pointer move reaches the screen; fails only far
# beyond the goals (a busy loop), the figures themselves are in bench/.
add_executable(window_empty_window "${CMAKE_CURRENT_LIST_DIR}/empty_window.cpp")
target_link_libraries(window_empty_window PRIVATE zorbel_host_sdl)
add_test(NAME window_idle_costs_next_to_nothing
  COMMAND bash "${PROJECT_SOURCE_DIR}/bench/host_idle_cpu.sh" --test
    $<TARGET_FILE:zorbel> $<TARGET_FILE:window_empty_window>)
set_tests_properties(window_idle_costs_next_to_nothing PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 150 LABELS window RESOURCE_LOCK x_server)

# SIGTERM in each state the window editor waits in (a message box's three
# seconds included); fails only far beyond the goal, the figures are in bench/.
add_test(NAME window_signal_ends_every_wait_at_once
  COMMAND bash "${PROJECT_SOURCE_DIR}/bench/signal_latency.sh" --test
    $<TARGET_FILE:zorbel> $<TARGET_FILE:window_empty_window>)
set_tests_properties(window_signal_ends_every_wait_at_once PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 150 LABELS window RESOURCE_LOCK x_server)

add_test(NAME window_quick_press_grabs_a_handle
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/handle_grab_test.sh"
    $<TARGET_FILE:zorbel> "${CMAKE_CURRENT_BINARY_DIR}/window_quick_press_grabs_a_handle")
set_tests_properties(window_quick_press_grabs_a_handle PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS window RESOURCE_LOCK x_server)
