# A drawing file rendered to PNG by the model alone: the target links the vector
# model (with zorblib below it), the DOS services and the graphics library,
# no host and so no SDL. The second test checks the binary needs no SDL library.
find_package(PNG REQUIRED)
add_executable(render_drawing_test
  "${CMAKE_CURRENT_LIST_DIR}/render_drawing_test.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/render_library_test.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/support/platform/png_read.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/support/platform/scratch.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/support/app/value_printers.cpp")
target_include_directories(render_drawing_test PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(render_drawing_test PRIVATE zorbel_render zorbel_vector zorbel_dos zorbel_bgi
                      PNG::PNG GTest::gtest_main)
gtest_discover_tests(render_drawing_test DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)

add_test(NAME render_drawing_links_no_window
  COMMAND sh -c "ldd \"$1\" >/dev/null && ! ldd \"$1\" | grep -i sdl" sh $<TARGET_FILE:render_drawing_test>)
set_tests_properties(render_drawing_links_no_window PROPERTIES LABELS layering)
add_test(NAME zorbel_render_links_no_window
  COMMAND sh -c "ldd \"$1\" >/dev/null && ! ldd \"$1\" | grep -i sdl" sh $<TARGET_FILE:zorbel-render>)
set_tests_properties(zorbel_render_links_no_window PROPERTIES LABELS layering)

# zorbel-render as a program, against rsvg-convert for its SVG.
add_executable(render_tool_test "${CMAKE_CURRENT_LIST_DIR}/render_tool_test.cpp")
target_link_libraries(render_tool_test PRIVATE zorbel_platform_test_support zorbel_vector
                      GTest::gtest_main)
target_compile_definitions(render_tool_test PRIVATE
  ZORBEL_RENDER_BINARY="$<TARGET_FILE:zorbel-render>"
  ZORBEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(render_tool_test zorbel-render)
gtest_discover_tests(render_tool_test DISCOVERY_TIMEOUT 60 PROPERTIES LABELS e2e)
