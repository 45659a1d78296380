set(installed_assets ${CMAKE_INSTALL_DATADIR}/yumora/assets)
set(generated_assets ${PROJECT_BINARY_DIR}/generated/assets)
file(MAKE_DIRECTORY ${generated_assets})

# The program finds installed assets relative to itself, so the prefix can be chosen when installing.
file(RELATIVE_PATH assets_from_program /${CMAKE_INSTALL_BINDIR} /${installed_assets})
set_property(SOURCE src/app/build_info.cpp PROPERTY SKIP_PRECOMPILE_HEADERS ON)
set_property(SOURCE src/app/build_info.cpp PROPERTY COMPILE_DEFINITIONS
    YUMORA_VERSION="${PROJECT_VERSION}"
    YUMORA_INSTALLED_ASSETS="${assets_from_program}"
    YUMORA_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets"
    YUMORA_GENERATED_ASSETS="${generated_assets}")

install(TARGETS yumora)
install(DIRECTORY assets/ ${generated_assets}/ DESTINATION ${installed_assets})
install(FILES packaging/yumora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/sprites/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME yumora.svg)
