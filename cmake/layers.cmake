set(YUMORA_LAYERS "")

# Makes the library yumora_<name> from src/<name>, on top of every layer declared before it.
# Further arguments are the libraries that it links.
function(yumora_layer name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(REMOVE_ITEM files ${folder}/main.cpp)

    set(stamp ${CMAKE_BINARY_DIR}/generated/${name}.includes)
    string(JOIN "|" allowed ${name} ${YUMORA_LAYERS})
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DLAYER=${name} -DALLOWED=${allowed} -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(yumora_${name} ${YUMORA_LAYER_TYPE} ${files} ${stamp} ${CMAKE_BINARY_DIR}/generated/empty.cpp)
    target_include_directories(yumora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(yumora_${name} REUSE_FROM yumora_precompiled)
    if(YUMORA_LAYERS)
        list(GET YUMORA_LAYERS -1 below)
        target_link_libraries(yumora_${name} PUBLIC yumora_${below})
    endif()
    if(ARGN)
        target_link_libraries(yumora_${name} ${ARGN})
    endif()
    set(YUMORA_LAYERS ${YUMORA_LAYERS} ${name} PARENT_SCOPE)
endfunction()
