# A drawing file rendered to PNG by the model alone: the target links the vector
# model (with zorblib below it), the DOS services and the graphics library,
# no host and so no SDL. The second test checks the binary needs no SDL library.
find_package(PNG REQUIRED)
add_executable(render_drawing_test
  "${CMAKE_CURRENT_LIST_DIR}/render_drawing_test.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/support/platform/png_read.cpp")
target_include_directories(render_drawing_test PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(render_drawing_test PRIVATE zorbel_vector zorbel_dos zorbel_bgi PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(render_drawing_test DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)

add_test(NAME render_drawing_links_no_window
  COMMAND sh -c "ldd \"$1\" >/dev/null && ! ldd \"$1\" | grep -i sdl" sh $<TARGET_FILE:render_drawing_test>)
set_tests_properties(render_drawing_links_no_window PROPERTIES LABELS layering)
