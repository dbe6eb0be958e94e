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

# scripts/web.sh serve on a port that cannot be had.
add_test(NAME web_sh_serve_names_a_taken_port
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/web_sh_port_test.sh" "${PROJECT_SOURCE_DIR}"
    "${CMAKE_CURRENT_BINARY_DIR}/web_sh_serve_names_a_taken_port")
set_tests_properties(web_sh_serve_names_a_taken_port PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS scripts)

# The build scripts' one setting for their jobs.
add_test(NAME build_scripts_share_one_job_setting
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/build_jobs_test.sh" "${PROJECT_SOURCE_DIR}"
    "${CMAKE_CURRENT_BINARY_DIR}/build_scripts_share_one_job_setting")
set_tests_properties(build_scripts_share_one_job_setting PROPERTIES
  TIMEOUT 60 LABELS scripts)
