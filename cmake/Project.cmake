# Shared build rules: warnings, sanitizers, and one static library per source folder.

find_package(Threads REQUIRED)

add_library(ft_options INTERFACE)
target_include_directories(ft_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(ft_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
if(FT_WERROR)
  target_compile_options(ft_options INTERFACE -Werror)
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
