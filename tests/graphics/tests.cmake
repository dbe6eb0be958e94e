# The graphics library for other programs: the bad-call table, a program of
# every call built from an installation through pkg-config, and the same
# program in a real window.
add_executable(graphics_every_call_twin "${CMAKE_CURRENT_LIST_DIR}/every_call_twin.cpp")
target_link_libraries(graphics_every_call_twin PRIVATE zorbel_vector zorbel_bgi)

add_executable(graphics_every_call "${CMAKE_CURRENT_LIST_DIR}/every_call.c")
target_link_libraries(graphics_every_call PRIVATE zorbel_graphics_shared)
target_include_directories(graphics_every_call PRIVATE "${PROJECT_SOURCE_DIR}/include/zorbel")

add_executable(graphics_calls_test "${CMAKE_CURRENT_LIST_DIR}/bad_calls_test.cpp"
                                   "${CMAKE_CURRENT_LIST_DIR}/classic_extras_test.cpp"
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
set_tests_properties(graphics_program_from_install PROPERTIES LABELS install TIMEOUT 300
                     RESOURCE_LOCK build_install_manifest)

find_package(X11)
if(X11_FOUND)
  add_executable(graphics_close_window "${CMAKE_CURRENT_LIST_DIR}/close_window.c")
  target_link_libraries(graphics_close_window PRIVATE X11::X11)
  add_test(NAME graphics_program_in_window
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/program_in_window_test.sh"
      $<TARGET_FILE:graphics_every_call> $<TARGET_FILE:graphics_close_window>
      "${CMAKE_CURRENT_BINARY_DIR}/graphics_program_in_window")
  # Alone: beside the other window tests' servers starting and stopping, its
  # window was now and then not on the display xdotool looked at.
  set_tests_properties(graphics_program_in_window PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS window RUN_SERIAL TRUE)

  add_executable(graphics_palette_pages "${CMAKE_CURRENT_LIST_DIR}/palette_pages.c")
  target_link_libraries(graphics_palette_pages PRIVATE zorbel_graphics_shared)
  target_include_directories(graphics_palette_pages PRIVATE "${PROJECT_SOURCE_DIR}/include/zorbel")
  add_executable(graphics_mouse_clicks "${CMAKE_CURRENT_LIST_DIR}/mouse_clicks.c")
  target_link_libraries(graphics_mouse_clicks PRIVATE zorbel_graphics_shared)
  target_include_directories(graphics_mouse_clicks PRIVATE "${PROJECT_SOURCE_DIR}/include/zorbel")
  add_test(NAME graphics_palette_pages_in_window
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/palette_pages_in_window_test.sh"
      $<TARGET_FILE:graphics_palette_pages> $<TARGET_FILE:graphics_mouse_clicks>
      "${CMAKE_CURRENT_BINARY_DIR}/graphics_palette_pages_in_window")
  set_tests_properties(graphics_palette_pages_in_window PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS window RUN_SERIAL TRUE)
endif()

# A sanitized library loaded into python3 needs the sanitizers' runtimes
# loaded first; their leak check ends Python's run with its own reports.
set(sanitized_python_env "")
if(ZORBEL_SANITIZE)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libasan.so
                  OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libubsan.so
                  OUTPUT_VARIABLE ubsan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(sanitized_python_env "LD_PRELOAD=${asan_runtime}:${ubsan_runtime}"
      "ASAN_OPTIONS=detect_leaks=0")
endif()

# The Python package from the build tree, run by Debian's python3.
add_executable(graphics_python_package_test "${CMAKE_CURRENT_LIST_DIR}/python_package_test.cpp")
target_link_libraries(graphics_python_package_test PRIVATE zorbel_platform_test_support
                      zorbel_vector GTest::gtest_main)
target_compile_definitions(graphics_python_package_test PRIVATE
  ZORBEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  ZORBEL_PYTHON="${ZORBEL_PYTHON}"
  ZORBEL_PYTHON_PACKAGE_DIR="${PROJECT_BINARY_DIR}/python"
  ZORBEL_RENDER_BINARY="$<TARGET_FILE:zorbel-render>"
  ZORBEL_PYTHON_PRELOAD="$<$<BOOL:${ZORBEL_SANITIZE}>:${asan_runtime}:${ubsan_runtime}>")
add_dependencies(graphics_python_package_test zorbel_python zorbel-render)
gtest_discover_tests(graphics_python_package_test DISCOVERY_TIMEOUT 60 PROPERTIES LABELS e2e)

# The generated programs of zorbel-render --code in C and Python against
# zorbel-render (the browser test runs the JavaScript ones on the web build's
# module: tests/web/module_test.js).
add_test(NAME graphics_generated_programs
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/generated_programs_test.py"
    "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}" "${ZORBEL_PYTHON}"
    "" "$<$<BOOL:${ZORBEL_SANITIZE}>:-fsanitize=address,undefined>")
set_tests_properties(graphics_generated_programs PROPERTIES LABELS install TIMEOUT 300
                     ENVIRONMENT "${sanitized_python_env}" RESOURCE_LOCK build_install_manifest)

# The wheel and the package folder through pip, for Debian's python3 and any
# other python3 on the PATH.
add_test(NAME graphics_python_wheel
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/wheel_test.py"
    "${PROJECT_BINARY_DIR}/python/dist/zorbel-${PROJECT_VERSION}-py3-none-any.whl"
    "${PROJECT_SOURCE_DIR}" $<TARGET_FILE:zorbel_graphics_shared> $<TARGET_FILE:zorbel-render>
    "${CMAKE_INSTALL_FULL_LIBDIR}/libzorbel-graphics.so.${PROJECT_VERSION_MAJOR}" "${ZORBEL_PYTHON}")
set_tests_properties(graphics_python_wheel PROPERTIES LABELS install TIMEOUT 300
                     ENVIRONMENT "${sanitized_python_env}")

# The corpus of classic programs, built unmodified from an installation and
# held to their reviewed pictures.
add_test(NAME graphics_classic_programs
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/classic_programs_test.py"
    "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}" "${CMAKE_CURRENT_LIST_DIR}/classic"
    "${ZORBEL_PYTHON}" "${PROJECT_BINARY_DIR}/python"
    "$<$<BOOL:${ZORBEL_SANITIZE}>:-fsanitize=address,undefined>")
set_tests_properties(graphics_classic_programs PROPERTIES LABELS install TIMEOUT 300
                     ENVIRONMENT "${sanitized_python_env}")
