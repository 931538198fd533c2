# The page: squeaky.js and squeaky.wasm beside our own index.html, with the assets and the fonts
# packed into squeaky.data with the texts' translations, which the page loads before the game starts.
set(SQUEAKY_FONT_ANDIKA /usr/share/fonts/truetype/andika/Andika-Regular.ttf)
if(NOT EXISTS ${SQUEAKY_FONT_ANDIKA})
  message(FATAL_ERROR "the browser build packs the game's font: install fonts-sil-andika")
endif()
# The page's font cut down to what the game can show (tools/page_font.py, with Debian's fonttools,
# which scripts/web installs): the letters of its catalogues' languages and every character of
# the catalogues and scenes, 112 kB of its 670.
set(page_font ${CMAKE_CURRENT_BINARY_DIR}/Andika-page.ttf)
file(GLOB page_texts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/po/*.po ${CMAKE_CURRENT_SOURCE_DIR}/assets/scenes/*.yaml)
add_custom_command(OUTPUT ${page_font}
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tools/page_font.py ${SQUEAKY_FONT_ANDIKA} ${page_font}
          ${page_texts}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/page_font.py ${SQUEAKY_FONT_ANDIKA} ${page_texts}
  COMMENT "Cutting the page's font down" VERBATIM)
add_custom_target(page_font DEPENDS ${page_font})
set(web_link_options
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sMAX_WEBGL_VERSION=2 -lidbfs.js
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/web/library.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=squeaky_sound_helpers
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,callMain,FS_createPath,FS_createDataFile)
target_link_options(squeaky PRIVATE ${web_link_options}
  # The pictures the browser never shows and the art's notes stay out of the download.
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/preview"
  "SHELL:--exclude-file *.md"
  "SHELL:--exclude-file *.py"
  "SHELL:--preload-file ${page_font}@/fonts/Andika.ttf"
  # The texts' translations, as the desktop build has them (cmake/texts.cmake).
  "SHELL:--preload-file ${SQUEAKY_LOCALE_BUILD}@/locale")
set_target_properties(squeaky PROPERTIES SUFFIX .js)
# The rooms' pictures come after the first screen, in a package of their own (rooms.data and the
# .js that unpacks it), which the page fetches once its first frame is up, or before the game
# starts when its address names a scene to start in. The package brings /assets/rooms-in last; a
# level chosen before it is there waits for it. A room left off this list (the puppy's bath, whose
# card is on the level choice) keeps its pictures in squeaky.data.
set(page_later_rooms bathroom dressup kitchen train)
set(rooms_preload)
set(rooms_art)
foreach(room ${page_later_rooms})
  target_link_options(squeaky PRIVATE "SHELL:--exclude-file ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/${room}")
  list(APPEND rooms_preload ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/${room}@/assets/art/${room})
  file(GLOB_RECURSE room_art CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/${room}/*)
  list(APPEND rooms_art ${room_art})
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/rooms-in "The rooms' pictures are in.\n")
add_custom_command(OUTPUT rooms.data rooms.js
  COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager rooms.data --preload ${rooms_preload}
          ${CMAKE_CURRENT_BINARY_DIR}/rooms-in@/assets/rooms-in --exclude *.md --js-output=rooms.js
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  DEPENDS ${rooms_art}
  COMMENT "Packing the rooms' pictures" VERBATIM)
add_custom_target(page_rooms ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/rooms.data ${CMAKE_CURRENT_BINARY_DIR}/rooms.js)
# The menu's pictures (not its text: the page's font is its own) baked at the page's usual canvas
# sizes (tools/bake_art.sh) by a desktop build of the game, one small package a size beside the
# page (baked-WxH.data and the .js that unpacks it at /assets/baked, where the page's game looks
# for it); the page fetches only the one nearest its canvas. The desktop's rasterizer is the same
# library as the page's, built by another compiler: of the menu's pixels at 1280x720, 7 channel
# values of 3.7 million come out one level apart. Without a desktop build the page draws all its
# art itself.
set(SQUEAKY_BAKE_GAME "" CACHE FILEPATH "A desktop build of the game, to bake the page's first screen with")
set(page_sizes_js "[]")
if(SQUEAKY_BAKE_GAME)
  set(page_sizes 1280x720 1920x1080 1366x768 1280x800 1024x768
                 1688x780 2532x1170) # and phones on their side at pixel ratios 2 and 3
  file(GLOB_RECURSE page_art CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/*.svg)
  file(GLOB_RECURSE page_scenes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/scenes/*.yaml)
  set(page_packages)
  set(page_sizes_js "")
  foreach(size ${page_sizes})
    set(baked_dir ${CMAKE_CURRENT_BINARY_DIR}/baked-art/${size})
    add_custom_command(OUTPUT baked-${size}.data baked-${size}.js
      COMMAND ${CMAKE_COMMAND} -E env SQUEAKY_BAKE_SCENES=MainMenu SQUEAKY_BAKE_TEXT=0
              ${CMAKE_CURRENT_SOURCE_DIR}/tools/bake_art.sh ${baked_dir} ${SQUEAKY_BAKE_GAME} ${size}
      COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager baked-${size}.data --preload ${baked_dir}@/assets/baked
              --js-output=baked-${size}.js
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/bake_art.sh ${SQUEAKY_BAKE_GAME} ${page_art} ${page_scenes}
      COMMENT "Baking the page's first screen at ${size}" VERBATIM)
    list(APPEND page_packages ${CMAKE_CURRENT_BINARY_DIR}/baked-${size}.data ${CMAKE_CURRENT_BINARY_DIR}/baked-${size}.js)
    string(APPEND page_sizes_js "\"${size}\", ")
  endforeach()
  string(REGEX REPLACE ", $" "" page_sizes_js "${page_sizes_js}")
  set(page_sizes_js "[${page_sizes_js}]")
  add_custom_target(page_baked_art ALL DEPENDS ${page_packages})
endif()
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/*)
set_property(TARGET squeaky APPEND PROPERTY LINK_DEPENDS ${web_assets} ${squeaky_catalogues} ${page_font})
add_dependencies(squeaky page_font)
set(SQUEAKY_PAGE_BAKED_SIZES ${page_sizes_js}) # the sizes index.html chooses from
configure_file(web/index.html index.html @ONLY)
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
          ${CMAKE_CURRENT_BINARY_DIR}/icon.svg ${page_packages} ${CMAKE_CURRENT_BINARY_DIR}/rooms.data
          ${CMAKE_CURRENT_BINARY_DIR}/rooms.js
  COMMENT "The page's service worker for this build")
add_custom_target(squeaky_page_worker ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/service-worker.js)
add_dependencies(squeaky_page_worker page_rooms)
if(TARGET page_baked_art) # the worker keeps every baked size too
  add_dependencies(squeaky_page_worker page_baked_art)
endif()

# The stored preferences written by one page and read back by the next.
add_executable(squeaky_web_prefs_test EXCLUDE_FROM_ALL tests/web/prefs_reload_test.cpp)
target_link_libraries(squeaky_web_prefs_test PRIVATE squeaky_engine squeaky_sdl)
target_link_options(squeaky_web_prefs_test PRIVATE ${web_link_options})
set_target_properties(squeaky_web_prefs_test PROPERTIES SUFFIX .js)
configure_file(tests/web/prefs_reload_test.html prefs_reload_test.html COPYONLY)

# The yardstick of the page's start (bench/web_startup.py): a bare SDL2 page built the same way,
# with one preloaded SVG, the demo box the desktop's bare program draws too.
add_executable(bare_page EXCLUDE_FROM_ALL bench/bare_page.cpp)
target_include_directories(bare_page PRIVATE ${SQUEAKY_WEB_PREFIX}/include/SDL2)
target_link_libraries(bare_page PRIVATE ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2.a)
target_link_options(bare_page PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/demo/box.svg@/box.svg")
set_target_properties(bare_page PROPERTIES SUFFIX .js)
configure_file(bench/bare_page.html bare_page.html COPYONLY)
