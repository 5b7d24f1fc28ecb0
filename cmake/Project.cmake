# Shared build rules: warnings, sanitizers, and one static library per source folder.

find_package(Threads REQUIRED)

add_library(ft_options INTERFACE)
target_include_directories(ft_options INTERFACE ${PROJECT_SOURCE_DIR})
# Warnings, sanitizers and hardening in the spelling of the compiler at hand: GCC and Clang share theirs,
# MSVC has its own; a sanitizer build needs GCC or Clang.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(ft_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wno-missing-field-initializers)
  if(FT_WERROR)
    target_compile_options(ft_options INTERFACE -Werror)
  endif()
elseif(MSVC)
  target_compile_options(ft_options INTERFACE /W4 /permissive- /utf-8)
  if(FT_WERROR)
    target_compile_options(ft_options INTERFACE /WX)
  endif()
endif()
if((FT_FUZZ OR FT_SANITIZE) AND NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  message(FATAL_ERROR "FT_SANITIZE and FT_FUZZ need GCC or Clang (this is ${CMAKE_CXX_COMPILER_ID})")
endif()
if(FT_FUZZ)
  # Memory and undefined-behaviour checks everywhere; fuzz/CMakeLists.txt adds coverage to the
  # libraries that read outside input.
  target_compile_options(ft_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(ft_options INTERFACE -fsanitize=address,undefined)
endif()
if(FT_SANITIZE)
  target_compile_options(ft_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(ft_options INTERFACE -fsanitize=address,undefined)
endif()

# The hardening Debian builds its packages with (checked buffer calls, stack protector, read-only
# relocations bound at start), where the compiler and linker take it; only in optimised builds, where
# the checked calls work. Not in the browser build: its C library has no stack guard and no checked
# calls, and the page's memory is the browser's to guard.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_cxx_compiler_flag(-fstack-protector-strong FT_HAS_STACK_PROTECTOR)
check_linker_flag(CXX "LINKER:-z,relro,-z,now" FT_HAS_RELRO_NOW)
if(FT_HAS_STACK_PROTECTOR AND NOT EMSCRIPTEN)
  target_compile_options(ft_options INTERFACE -fstack-protector-strong)
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT FT_SANITIZE AND NOT FT_FUZZ AND NOT EMSCRIPTEN)
  # Undefined first: some compilers set their own level already.
  target_compile_options(ft_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
if(FT_HAS_RELRO_NOW AND NOT EMSCRIPTEN)
  target_link_options(ft_options INTERFACE "LINKER:-z,relro,-z,now")
endif()

# ft_folder_library(<target> FOLDERS <dir>... [DEPS <target>...])
# Every .cpp below the named folders (not recursing into folders that are targets of their own)
# belongs to the library; new files are picked up on the next build.
function(ft_folder_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ft_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ft_options ${ARG_DEPS})
  endif()
endfunction()
