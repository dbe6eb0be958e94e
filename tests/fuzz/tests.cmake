# libFuzzer targets, built only with clang and -DZORBEL_BUILD_FUZZ=ON (the
# whole tree then carries the fuzzer's coverage instrumentation and the
# address and undefined-behaviour sanitizers). scripts/fuzz.sh lists them.
if(ZORBEL_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  function(zorbel_fuzz_target name source)
    add_executable(${name} "${CMAKE_CURRENT_LIST_DIR}/${source}" ${ARGN})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined
                           -fno-sanitize-recover=all)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  endfunction()

  # The drawing-file readers, compiled into the target itself; the file
  # services they read through are linked.
  zorbel_fuzz_target(fuzz_drawing_files drawing_files_fuzz.cpp
                     "${PROJECT_SOURCE_DIR}/src/vector/drawing_files.cpp"
                     "${PROJECT_SOURCE_DIR}/src/vector/drawing_pair.cpp")
  target_link_libraries(fuzz_drawing_files PRIVATE zorbel_dos)
  zorbel_fuzz_target(fuzz_print_stream print_stream_fuzz.cpp)
  target_link_libraries(fuzz_print_stream PRIVATE zorbel_render)
  zorbel_fuzz_target(fuzz_script script_fuzz.cpp)
  target_link_libraries(fuzz_script PRIVATE zorbel_host_script)
  zorbel_fuzz_target(fuzz_input_script input_script_fuzz.cpp)
  target_link_libraries(fuzz_input_script PRIVATE zorbel_host_memory)
  zorbel_fuzz_target(fuzz_dos_names dos_names_fuzz.cpp)
  target_link_libraries(fuzz_dos_names PRIVATE zorbel_dos)
  zorbel_fuzz_target(fuzz_command_line command_line_fuzz.cpp)
  target_link_libraries(fuzz_command_line PRIVATE zorbel_dos)
  zorbel_fuzz_target(fuzz_upload_name upload_name_fuzz.cpp)
  target_link_libraries(fuzz_upload_name PRIVATE zorbel_host_web zorbel_dos)
  zorbel_fuzz_target(fuzz_svg_writer svg_writer_fuzz.cpp)
  target_link_libraries(fuzz_svg_writer PRIVATE zorbel_render)
  zorbel_fuzz_target(fuzz_graphics_calls graphics_calls_fuzz.cpp)
  target_link_libraries(fuzz_graphics_calls PRIVATE zorbel_bgi)
endif()

# Drawing on the screen and writing documents are loops over coordinates:
# tracing each of their comparisons for the fuzzer costs more runs a second
# than it finds. Their branches still count as coverage.
if(ZORBEL_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  foreach(drawing_library IN ITEMS zorbel_bgi zorbel_render zorbel_vector)
    if(TARGET ${drawing_library})
      target_compile_options(${drawing_library} PRIVATE -fno-sanitize-coverage=trace-cmp)
    endif()
  endforeach()
endif()
