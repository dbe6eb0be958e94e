# libFuzzer targets, built only with clang and -DZORBEL_BUILD_FUZZ=ON. The code
# under test is compiled into the target itself so it carries the fuzzer's
# coverage instrumentation; the file services it reads through are linked.
if(ZORBEL_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(fuzz_drawing_files
    "${CMAKE_CURRENT_LIST_DIR}/drawing_files_fuzz.cpp"
    "${PROJECT_SOURCE_DIR}/src/vector/drawing_files.cpp"
    "${PROJECT_SOURCE_DIR}/src/vector/drawing_pair.cpp")
  target_link_libraries(fuzz_drawing_files PRIVATE zorbel_dos)
  target_include_directories(fuzz_drawing_files PRIVATE "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(fuzz_drawing_files PRIVATE -fsanitize=fuzzer,address,undefined
                         -fno-sanitize-recover=all)
  target_link_options(fuzz_drawing_files PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
