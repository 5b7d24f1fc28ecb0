# The browser build (emcmake cmake): the libraries come from scripts/web-libs.sh's prefix
# (FT_WEB_PREFIX), the header-only ones from the machine's Debian headers, linked through a folder
# that holds nothing else, so no desktop header reaches the browser build.

if(NOT FT_WEB_PREFIX OR NOT EXISTS "${FT_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "FT_WEB_PREFIX must name a prefix built by scripts/web-libs.sh (make web does it)")
endif()

set(FT_TESTS OFF CACHE BOOL "" FORCE)
set(FT_BENCH OFF CACHE BOOL "" FORCE)
set(FT_FUZZ OFF CACHE BOOL "" FORCE)

set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(dir nlohmann glm CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing (make deps installs it)")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${web_headers}/${dir} SYMBOLIC)
endforeach()

# find_package(<name>) finds these small configurations first.
set(web_packages ${CMAKE_BINARY_DIR}/web-packages)
function(ft_web_header_package package target)
  file(WRITE ${web_packages}/${package}/${package}Config.cmake
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_headers})\n"
    "endif()\n")
  set(${package}_DIR ${web_packages}/${package} CACHE PATH "" FORCE)
endfunction()
ft_web_header_package(nlohmann_json nlohmann_json::nlohmann_json)
ft_web_header_package(glm glm::glm)
ft_web_header_package(CLI11 CLI11::CLI11)

list(APPEND CMAKE_PREFIX_PATH ${FT_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${FT_WEB_PREFIX})
set(ZLIB_ROOT ${FT_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${FT_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_USE_CMAKE_PREFIX_PATH OFF)

# libc++ 13 keeps the coroutine support in <experimental/coroutine>: a forwarding <coroutine>.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/include)
# The engine catches what a callback throws: exceptions on (emscripten turns them off by default).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# clang 14 warns that <experimental/coroutine> is deprecated; it is what this library has.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-unknown-warning-option)
# The prefix holds static libraries only: what the libraries themselves link (pkg-config's private
# requirements) goes on the program's link line.
set(FT_WEB_STATIC_LIBS -L${FT_WEB_PREFIX}/lib -lvorbisfile -lvorbis -logg -lfreetype -lpng16 -lz)
# SDL2 and its add-ons come from the prefix's pkg-config files: emscripten's sysroot holds a CMake
# package of its own SDL2 port, which must not be the one found.
foreach(package SDL2 SDL2_ttf SDL2_image)
  set(CMAKE_DISABLE_FIND_PACKAGE_${package} ON)
endforeach()
