# The page: squeaky.js and squeaky.wasm beside our own index.html, with the assets and the fonts
# packed into squeaky.data with the texts' translations, which the page loads before the game starts.
set(SQUEAKY_FONT_ANDIKA /usr/share/fonts/truetype/andika/Andika-Regular.ttf)
if(NOT EXISTS ${SQUEAKY_FONT_ANDIKA})
  message(FATAL_ERROR "the browser build packs the game's font: install fonts-sil-andika")
endif()
set(web_link_options
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sMAX_WEBGL_VERSION=2 -lidbfs.js
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/web/library.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=squeaky_sound_helpers
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,callMain)
target_link_options(squeaky PRIVATE ${web_link_options}
  # The pictures the browser never shows and the art's notes stay out of the download.
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/preview"
  "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${SQUEAKY_FONT_ANDIKA}@/fonts/Andika.ttf"
  # The texts' translations, as the desktop build has them (cmake/texts.cmake).
  "SHELL:--preload-file ${SQUEAKY_LOCALE_BUILD}@/locale")
set_target_properties(squeaky PROPERTIES SUFFIX .js)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/*)
set_property(TARGET squeaky APPEND PROPERTY LINK_DEPENDS ${web_assets} ${squeaky_catalogues})
configure_file(web/index.html index.html COPYONLY)
configure_file(assets/art/icon/squeaky.svg icon.svg COPYONLY)

# The stored preferences written by one page and read back by the next.
add_executable(squeaky_web_prefs_test EXCLUDE_FROM_ALL tests/web/prefs_reload_test.cpp)
target_link_libraries(squeaky_web_prefs_test PRIVATE squeaky_engine squeaky_sdl)
target_link_options(squeaky_web_prefs_test PRIVATE ${web_link_options})
set_target_properties(squeaky_web_prefs_test PROPERTIES SUFFIX .js)
configure_file(tests/web/prefs_reload_test.html prefs_reload_test.html COPYONLY)
