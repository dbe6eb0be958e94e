# The sample drawings: in the editor against zorbel-render, and read by the
# readers of examples/ against the editor's own reading.
if(TARGET zorbel AND TARGET zbl_print)
  add_executable(samples_test "${CMAKE_CURRENT_LIST_DIR}/samples_editor_test.cpp"
                              "${CMAKE_CURRENT_LIST_DIR}/readers_test.cpp")
  target_link_libraries(samples_test PRIVATE zorbel_platform_test_support zorbel_vector
                        GTest::gtest_main)
  target_compile_definitions(samples_test PRIVATE
    ZORBEL_BINARY="$<TARGET_FILE:zorbel>"
    ZORBEL_RENDER_BINARY="$<TARGET_FILE:zorbel-render>"
    ZBL_PRINT_BINARY="$<TARGET_FILE:zbl_print>"
    ZBL_DRAW_BINARY="$<TARGET_FILE:zbl_draw>"
    ZORBEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(samples_test zorbel zorbel-render zbl_print zbl_draw)
  gtest_discover_tests(samples_test DISCOVERY_TIMEOUT 60 PROPERTIES LABELS e2e)
endif()
