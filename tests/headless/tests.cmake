# Graphics programs run in memory: the host's own tests join the platform's
# (unit_host), reading the GIFs back through giflib.
find_package(GIF REQUIRED)
target_link_libraries(unit_host PRIVATE zorbel_host_memory GIF::GIF)

# Programs in C and Python run without a display through the real library.
foreach(program animation keys pages)
  add_executable(headless_${program} "${CMAKE_CURRENT_LIST_DIR}/${program}.c")
  target_link_libraries(headless_${program} PRIVATE zorbel_graphics_shared)
  target_include_directories(headless_${program} PRIVATE "${PROJECT_SOURCE_DIR}/include/zorbel")
endforeach()
add_test(NAME graphics_headless_runs
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/headless_runs_test.py"
    $<TARGET_FILE:headless_animation> $<TARGET_FILE:headless_keys> $<TARGET_FILE:headless_pages>
    "${ZORBEL_PYTHON}"
    "${PROJECT_BINARY_DIR}/python")
# sanitized_python_env: tests/graphics/tests.cmake (the sanitizers' runtimes for python3).
set_tests_properties(graphics_headless_runs PROPERTIES LABELS e2e TIMEOUT 120
                     ENVIRONMENT "${sanitized_python_env}")
