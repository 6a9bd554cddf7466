# The zendrix stub (win32 tree only). Its own size is the package offset, so it is linked twice:
# once with a placeholder offset to measure it, then with the measured size written into
# package_offset.cpp. The offset is a data word, so its value cannot change the size; a check
# after the second link fails the build if it did.
add_subdirectory(dialogs)

# ZENDRIX_STUB_SIZE_FLAGS and add_stub_objects: the portable libraries compiled for size into the
# stub; the libraries themselves stay optimised for speed for the tools and tests.
include(${CMAKE_CURRENT_LIST_DIR}/../archive/stub_objects.cmake)
add_stub_objects(zendrix_stub_archive zendrix_archive)
add_stub_objects(zendrix_stub_format zendrix_format)
add_stub_objects(zendrix_stub_front zendrix_front_core)
target_link_libraries(zendrix_stub_front PRIVATE zendrix_stub_archive zendrix_stub_format)
target_compile_options(zendrix_dialogs PRIVATE ${ZENDRIX_STUB_SIZE_FLAGS})
add_library(zendrix_stub_objects OBJECT
  dll_search.cpp
  extract_archive.cpp
  is_administrator.cpp
  main.cpp
  message_pump.cpp
  message_ui.cpp
  nt_platform.cpp
  start_up.cpp
)
target_compile_options(zendrix_stub_objects PRIVATE ${ZENDRIX_STUB_SIZE_FLAGS}
                       -fexec-charset=CP1252)
target_include_directories(zendrix_stub_objects PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/dialogs)
target_link_libraries(zendrix_stub_objects PRIVATE zendrix_stub_front project_warnings)

set(offset_placeholder ${CMAKE_CURRENT_BINARY_DIR}/package_offset_placeholder.cpp)
set(offset_source ${CMAKE_CURRENT_BINARY_DIR}/package_offset.cpp)
set(offset_script ${CMAKE_CURRENT_SOURCE_DIR}/write_package_offset.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -DSIZE=0 -DOUTPUT=${offset_placeholder}
                -P ${offset_script})

function(add_zendrix_stub name offset_file)
  add_executable(${name} WIN32 ${offset_file})
  target_link_libraries(${name} PRIVATE zendrix_stub_objects zendrix_dialogs zendrix_stub_front
                        zendrix_stub_archive zendrix_stub_format advapi32)
  # The program starts at ZendrixEntry (main.cpp), without the C runtime's start-up code; i686
  # symbols carry a leading underscore.
  target_link_options(${name} PRIVATE -Wl,--gc-sections -s -nostartfiles
                      -Wl,-e,$<IF:$<EQUAL:${CMAKE_SIZEOF_VOID_P},4>,_ZendrixEntry,ZendrixEntry>)
endfunction()

add_zendrix_stub(zendrix_sizing ${offset_placeholder})
add_custom_command(
  OUTPUT ${offset_source}
  COMMAND ${CMAKE_COMMAND} -DSTUB=$<TARGET_FILE:zendrix_sizing> -DOUTPUT=${offset_source}
          -P ${offset_script}
  DEPENDS zendrix_sizing ${offset_script}
  COMMENT "Measuring the stub for its package offset"
  VERBATIM)
add_zendrix_stub(zendrix ${offset_source})
add_custom_command(TARGET zendrix POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSTUB=$<TARGET_FILE:zendrix> -DCHECK=${offset_source}
          -P ${offset_script}
  VERBATIM)
