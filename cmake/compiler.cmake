if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC before 13 frees the captures of a lambda inside co_await twice. "
                        "Use Clang 16 (cmake --preset release) or a newer GCC.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# No fused multiply-add: prices and replays must come out the same on every processor.
add_compile_options(-Wall -Wextra -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror -ffp-contract=off
                    -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    add_link_options(-fuse-ld=lld)
endif()
add_link_options(LINKER:--as-needed)
# The code that nothing calls, and the copies of functions that came out the same, are left out of the release's
# programs: less of them to load.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
    add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections> $<$<CONFIG:Release>:LINKER:--icf=safe>)
endif()

# Under the sanitizers a program that links the layers statically is some 480 MB, and there are two dozen programs:
# there the layers are shared libraries, which the programs share. Everything is built position-independent, so
# that one precompiled header serves libraries and programs alike.
set(YUMORA_LAYER_TYPE STATIC)
if(YUMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -fPIC)
    add_link_options(-fsanitize=address,undefined)
    set(YUMORA_LAYER_TYPE SHARED)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Only library headers are precompiled, once for all targets, so no edit of ours rebuilds them.
file(CONFIGURE OUTPUT generated/empty.cpp CONTENT "")
add_library(yumora_precompiled OBJECT ${CMAKE_BINARY_DIR}/generated/empty.cpp)
target_precompile_headers(yumora_precompiled PRIVATE cmake/precompiled.h)
