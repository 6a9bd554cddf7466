# Shared by the mingw-w64 toolchain files; MINGW_TRIPLET names the target (set by the includer).
# The -posix compilers are the ones whose libstdc++ has std::mutex, which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Static runtime: the executables import system DLLs only, never libgcc_s, libstdc++ or winpthread.
# No link time in the PE header, so that the same sources link to the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
# Release programs ship without symbols and debug sections (the static runtime brings most of
# them); the stub's two-pass link then measures the size it ships with.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# SSE2 arithmetic keeps double results identical to the host build (no x87 excess precision).
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# CTest runs the test executables under Wine; the test script provides the prefix and display.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# Test oracles such as zlib link statically too, for the same reason.
set(ZLIB_USE_STATIC_LIBS ON)

# Include folders on the command line rather than in response files: ccache then sees them, and
# counts the ones below the checkout as relative, so a clean clone reuses earlier objects.
set(CMAKE_C_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
