# Toolchain for cross-building 32-bit x86 Windows programs with mingw-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VORN_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER   ${VORN_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${VORN_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER  ${VORN_MINGW_PREFIX}-windres)

# headers and libraries come from the cross toolchain only, programs from the host
set(CMAKE_FIND_ROOT_PATH /usr/${VORN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
