# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX thread model, which std::thread
# and Qt's threads need). GI_WINDOWS_PREFIX is the toolchain folder made by build-toolchain.sh: Qt, the SQL client
# libraries, libxlsxwriter and QtKeychain built for Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(GI_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${GI_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GI_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${GI_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${GI_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${GI_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# the try_compile projects see the same prefix
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GI_WINDOWS_PREFIX)
if(NOT GI_WINDOWS_PREFIX AND DEFINED ENV{GI_WINDOWS_PREFIX})
    set(GI_WINDOWS_PREFIX $ENV{GI_WINDOWS_PREFIX})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${GI_MINGW_TRIPLET})
if(GI_WINDOWS_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH ${GI_WINDOWS_PREFIX})
    list(PREPEND CMAKE_PREFIX_PATH ${GI_WINDOWS_PREFIX})
endif()
# programs from the build machine; libraries, headers and packages only from the Windows folders
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the Windows folder's .pc files
if(GI_WINDOWS_PREFIX)
    set(ENV{PKG_CONFIG_LIBDIR} ${GI_WINDOWS_PREFIX}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# Qt's tools (moc, rcc, uic) run on the build machine: Debian's, the same Qt version
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
endif()
if(NOT QT_HOST_PATH_CMAKE_DIR)
    # Debian keeps the packages in the multiarch folder
    file(GLOB gi_host_qt ${QT_HOST_PATH}/lib/*/cmake/Qt6HostInfo ${QT_HOST_PATH}/lib/cmake/Qt6HostInfo)
    list(GET gi_host_qt 0 gi_host_qt)
    get_filename_component(QT_HOST_PATH_CMAKE_DIR ${gi_host_qt} DIRECTORY)
endif()
