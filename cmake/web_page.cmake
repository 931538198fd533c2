# The page: squeaky.js and squeaky.wasm beside our own index.html, with the assets and the fonts
# packed into squeaky.data, which the page loads before the game starts.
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
  "SHELL:--preload-file ${SQUEAKY_FONT_ANDIKA}@/fonts/Andika.ttf")
set_target_properties(squeaky PROPERTIES SUFFIX .js)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/*)
set_property(TARGET squeaky APPEND PROPERTY LINK_DEPENDS ${web_assets})
configure_file(web/index.html index.html COPYONLY)
configure_file(assets/art/icon/squeaky.svg icon.svg COPYONLY)
# Installable: the manifest and its icons (tools/make_icon.py makes them with the desktop's).
configure_file(web/manifest.webmanifest manifest.webmanifest COPYONLY)
configure_file(web/icons/icon-192.png icons/icon-192.png COPYONLY)
configure_file(web/icons/icon-512.png icons/icon-512.png COPYONLY)
# Playable offline: the service worker, named by a digest of the files it keeps, so that every
# build is kept and replaced whole.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/service-worker.js
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/stamp_worker.py ${CMAKE_CURRENT_BINARY_DIR}
          ${CMAKE_CURRENT_SOURCE_DIR}/web/service-worker.js
  DEPENDS squeaky ${CMAKE_CURRENT_SOURCE_DIR}/web/stamp_worker.py ${CMAKE_CURRENT_SOURCE_DIR}/web/service-worker.js
          ${CMAKE_CURRENT_BINARY_DIR}/index.html ${CMAKE_CURRENT_BINARY_DIR}/manifest.webmanifest
          ${CMAKE_CURRENT_BINARY_DIR}/icon.svg
  COMMENT "The page's service worker for this build")
add_custom_target(squeaky_page_worker ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/service-worker.js)

# The stored preferences written by one page and read back by the next.
add_executable(squeaky_web_prefs_test EXCLUDE_FROM_ALL tests/web/prefs_reload_test.cpp)
target_link_libraries(squeaky_web_prefs_test PRIVATE squeaky_engine squeaky_sdl)
target_link_options(squeaky_web_prefs_test PRIVATE ${web_link_options})
set_target_properties(squeaky_web_prefs_test PROPERTIES SUFFIX .js)
configure_file(tests/web/prefs_reload_test.html prefs_reload_test.html COPYONLY)
