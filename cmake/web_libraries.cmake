# The browser build's libraries: static builds scripts/web made in SQUEAKY_WEB_PREFIX, under the
# names the desktop build's targets have, so the rest of the build reads the same.
set(SQUEAKY_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the libraries built for the browser")
if(NOT SQUEAKY_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DSQUEAKY_WEB_PREFIX: run scripts/web")
endif()
set(web_lib ${SQUEAKY_WEB_PREFIX}/lib)
# Every piece may throw (scene files report their errors that way), so exceptions are caught, by
# the browser's own WebAssembly exceptions: a call that may throw then costs no trip through the
# page's script.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${SQUEAKY_WEB_PREFIX}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a
  ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2.a)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED) # the page brings its fonts
add_library(yaml-cpp INTERFACE IMPORTED)
target_include_directories(yaml-cpp INTERFACE ${SQUEAKY_WEB_PREFIX}/include)
target_link_libraries(yaml-cpp INTERFACE ${web_lib}/libyaml-cpp.a)
add_library(Threads::Threads INTERFACE IMPORTED)
