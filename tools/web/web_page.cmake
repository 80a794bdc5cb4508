# The game as a page: ballast.html/.js/.wasm/.data with the charts, heights, interface art and font packed.
set(web "${CMAKE_SOURCE_DIR}/src/platform/sdl_gl/web")
set(font /usr/share/fonts/truetype/dejavu)
set_target_properties(ballast PROPERTIES SUFFIX ".html")
set_property(TARGET ballast APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/tools/web/shell.html" "${web}/web_storage.js" "${web}/web_page.js")
target_link_options(ballast PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sMINIFY_HTML=0 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_ballast_command,_ballast_frames
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap
  -lidbfs.js
  "--shell-file=${CMAKE_SOURCE_DIR}/tools/web/shell.html"
  "--pre-js=${web}/web_storage.js"
  "--js-library=${web}/web_page.js"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/charts@/assets/charts"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/terrain@/assets/terrain"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/ui@/assets/ui"
  "--preload-file=${font}/DejaVuSans.ttf@${font}/DejaVuSans.ttf"
  "--preload-file=${font}/DejaVuSans-Bold.ttf@${font}/DejaVuSans-Bold.ttf"
  "--exclude-file=*.md")
unset(web)
unset(font)
