# How the zendrix stub compiles the portable libraries: from the same sources and with the same
# options as the libraries, but for size, without the C++ runtime's type information, exception
# tables or thread-safe statics, so that the stub links no part of libstdc++. No -fdata-sections:
# with it mingw-w64 puts zero-initialised data into the file instead of .bss. Included by the
# stub's build and by the benchmark, which measures the decoder exactly as the stub ships it.
set(ZENDRIX_STUB_SIZE_FLAGS -Os -ffunction-sections -fno-exceptions -fno-rtti
    -fno-threadsafe-statics -fno-asynchronous-unwind-tables)

# The decoder's inner loop is the one place compiled for speed, without the padding that aligns
# jump targets: the stub's size budget has no room for it. GCC's first scheduling pass, run with
# an eye on register pressure, spills about a tenth fewer instructions per symbol on 32-bit x86,
# where the loop's state does not fit the seven registers.
set(ZENDRIX_STUB_SPEED_SOURCES inflate_fast.cpp)
set(ZENDRIX_STUB_SPEED_FLAGS -O2)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ZENDRIX_STUB_SPEED_FLAGS -fsched-pressure -fschedule-insns -falign-functions=1
       -falign-jumps=1 -falign-loops=1 -falign-labels=1)
endif()

# add_stub_objects(name library): the library's sources again, compiled as the stub compiles them.
function(add_stub_objects name library)
  get_target_property(sources ${library} SOURCES)
  get_target_property(dir ${library} SOURCE_DIR)
  list(TRANSFORM sources PREPEND "${dir}/")
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC
                             $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${library},COMPILE_OPTIONS>
                         ${ZENDRIX_STUB_SIZE_FLAGS})
  foreach(source IN LISTS sources)
    get_filename_component(file ${source} NAME)
    if(file IN_LIST ZENDRIX_STUB_SPEED_SOURCES)
      # Source options come after the target's on the command line, so -O2 overrides -Os.
      set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES
                                  COMPILE_OPTIONS "${ZENDRIX_STUB_SPEED_FLAGS}")
    endif()
  endforeach()
endfunction()
