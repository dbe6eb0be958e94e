# The scripts a user starts by hand.
add_test(NAME run_sh_works_in_the_callers_folder
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/run_sh_test.sh" "${PROJECT_SOURCE_DIR}"
    "${PROJECT_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}/run_sh_works_in_the_callers_folder")
set_tests_properties(run_sh_works_in_the_callers_folder PROPERTIES
  TIMEOUT 200 LABELS e2e)

# The test command's rule for parts skipped for a missing tool.
add_test(NAME test_command_skip_rule
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/skip_rule_test.sh" "${PROJECT_SOURCE_DIR}"
    "${CMAKE_CURRENT_BINARY_DIR}/test_command_skip_rule")
set_tests_properties(test_command_skip_rule PROPERTIES TIMEOUT 60 LABELS scripts)
