# The manual's pictures, made again from docs/manual/*.script, against the
# committed ones.
if(TARGET zorbel AND TARGET zorbel-render)
  add_test(NAME manual_pictures_match_the_build
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/manual_pictures_test.sh"
      $<TARGET_FILE:zorbel> "${PROJECT_SOURCE_DIR}"
      "${CMAKE_CURRENT_BINARY_DIR}/manual_pictures_match_the_build" $<TARGET_FILE:zorbel-render>)
  set_tests_properties(manual_pictures_match_the_build PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS manual)
endif()
