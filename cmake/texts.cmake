# The game's texts in other languages. po/LANG.po (one file per language, the languages listed
# in po/LINGUAS) is compiled by msgfmt into locale/LANG/LC_MESSAGES/squeaky.mo in the build tree,
# which the game reads (src/engine/texts.h); the launcher and the software centre's entry take
# their translations from the same files. `cmake --build build --target squeaky_pot` gathers every
# text anew into po/squeaky.pot (xgettext over the code's tr("...") and trLater("...") calls, tools/scene_texts.py
# over the scene files, xgettext over the launcher and the software centre's entry) and merges
# it into each po/LANG.po.
find_program(MSGFMT msgfmt REQUIRED)
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/po/LINGUAS SQUEAKY_LANGUAGES REGEX "^[^#]")
set(SQUEAKY_LOCALE_BUILD ${CMAKE_CURRENT_BINARY_DIR}/locale)
set(squeaky_catalogues)
foreach(lang IN LISTS SQUEAKY_LANGUAGES)
  set(po ${CMAKE_CURRENT_SOURCE_DIR}/po/${lang}.po)
  set(mo ${SQUEAKY_LOCALE_BUILD}/${lang}/LC_MESSAGES/squeaky.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SQUEAKY_LOCALE_BUILD}/${lang}/LC_MESSAGES
    COMMAND ${MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po} VERBATIM)
  list(APPEND squeaky_catalogues ${mo})
endforeach()
add_custom_target(squeaky_texts ALL DEPENDS ${squeaky_catalogues})

if(NOT EMSCRIPTEN)
  find_program(XGETTEXT xgettext REQUIRED)
  find_program(MSGCAT msgcat REQUIRED)
  find_program(MSGMERGE msgmerge REQUIRED)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB_RECURSE squeaky_code_files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS src/*.cpp src/*.h)
  list(SORT squeaky_code_files)
  # The scenes a player meets; the demo room and the test scenes are for the game's developers.
  file(GLOB squeaky_scene_files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
    assets/scenes/*.yaml assets/scenes/pieces/*.yaml)
  list(REMOVE_ITEM squeaky_scene_files assets/scenes/demo.yaml assets/scenes/ads_test.yaml
    assets/scenes/test_level.yaml assets/scenes/index.yaml)
  list(SORT squeaky_scene_files)
  set(pot ${CMAKE_CURRENT_SOURCE_DIR}/po/squeaky.pot)
  set(merge_commands)
  foreach(lang IN LISTS SQUEAKY_LANGUAGES)
    list(APPEND merge_commands COMMAND ${MSGMERGE} --quiet --update --backup=none --no-fuzzy-matching
      ${CMAKE_CURRENT_SOURCE_DIR}/po/${lang}.po ${pot})
  endforeach()
  add_custom_target(squeaky_pot
    COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --keyword=tr --keyword=trLater --add-comments=Translators:
      --package-name=squeaky --output=${CMAKE_CURRENT_BINARY_DIR}/code.pot ${squeaky_code_files}
    COMMAND ${Python3_EXECUTABLE} tools/scene_texts.py ${CMAKE_CURRENT_BINARY_DIR}/scenes.pot ${squeaky_scene_files}
    COMMAND ${XGETTEXT} --from-code=UTF-8 --output=${CMAKE_CURRENT_BINARY_DIR}/dist.pot
      dist/${SQUEAKY_APP_ID}.desktop dist/${SQUEAKY_APP_ID}.metainfo.xml
    COMMAND ${MSGCAT} --use-first --sort-by-file --output-file=${pot}
      ${CMAKE_CURRENT_BINARY_DIR}/scenes.pot ${CMAKE_CURRENT_BINARY_DIR}/code.pot ${CMAKE_CURRENT_BINARY_DIR}/dist.pot
    ${merge_commands}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)

  # The launcher and the software centre's entry with every language's lines merged in.
  set(SQUEAKY_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/${SQUEAKY_APP_ID}.desktop)
  set(SQUEAKY_METAINFO_FILE ${CMAKE_CURRENT_BINARY_DIR}/${SQUEAKY_APP_ID}.metainfo.xml)
  set(squeaky_pos)
  foreach(lang IN LISTS SQUEAKY_LANGUAGES)
    list(APPEND squeaky_pos ${CMAKE_CURRENT_SOURCE_DIR}/po/${lang}.po)
  endforeach()
  configure_file(dist/${SQUEAKY_APP_ID}.metainfo.xml template/${SQUEAKY_APP_ID}.metainfo.xml @ONLY)
  add_custom_command(OUTPUT ${SQUEAKY_DESKTOP_FILE}
    COMMAND ${MSGFMT} --desktop --template=${CMAKE_CURRENT_SOURCE_DIR}/dist/${SQUEAKY_APP_ID}.desktop
      -d ${CMAKE_CURRENT_SOURCE_DIR}/po --output-file=${SQUEAKY_DESKTOP_FILE}
    DEPENDS dist/${SQUEAKY_APP_ID}.desktop ${squeaky_pos} po/LINGUAS VERBATIM)
  add_custom_command(OUTPUT ${SQUEAKY_METAINFO_FILE}
    COMMAND ${MSGFMT} --xml --template=${CMAKE_CURRENT_BINARY_DIR}/template/${SQUEAKY_APP_ID}.metainfo.xml
      -d ${CMAKE_CURRENT_SOURCE_DIR}/po --output-file=${SQUEAKY_METAINFO_FILE}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/template/${SQUEAKY_APP_ID}.metainfo.xml ${squeaky_pos} po/LINGUAS VERBATIM)
  add_custom_target(squeaky_launcher ALL DEPENDS ${SQUEAKY_DESKTOP_FILE} ${SQUEAKY_METAINFO_FILE})

  # The manual page, and one a language whose one-line description is translated.
  find_program(GZIP gzip REQUIRED)
  configure_file(dist/squeaky.6 squeaky.6 @ONLY)
  set(squeaky_man_pages ${CMAKE_CURRENT_BINARY_DIR}/man/man6/squeaky.6.gz)
  add_custom_command(OUTPUT man/man6/squeaky.6.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/man6
    COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/squeaky.6 > ${CMAKE_CURRENT_BINARY_DIR}/man/man6/squeaky.6.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/squeaky.6)
  foreach(lang IN LISTS SQUEAKY_LANGUAGES)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${lang}/man6/squeaky.6)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/man_name.py
        ${CMAKE_CURRENT_BINARY_DIR}/squeaky.6 ${CMAKE_CURRENT_SOURCE_DIR}/po/${lang}.po ${page}
      COMMAND ${GZIP} -9nf ${page}
      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/squeaky.6 po/${lang}.po tools/man_name.py VERBATIM)
    list(APPEND squeaky_man_pages ${page}.gz)
  endforeach()
  add_custom_target(squeaky_man ALL DEPENDS ${squeaky_man_pages})
endif()
