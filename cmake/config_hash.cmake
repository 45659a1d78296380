# A stored remote patch fits only the configuration that it was made for, and the game knows that one by its MD5.
set(core_config ${PROJECT_SOURCE_DIR}/assets/config/Core/config.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${core_config})
file(MD5 ${core_config} core_config_hash)
set_source_files_properties(src/service_layer/config/config_hash.cpp PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON
    COMPILE_DEFINITIONS "YUMORA_CONFIG_HASH=\"${core_config_hash}\"")
