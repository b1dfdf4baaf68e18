# The browser build of the pedalrush target: one page (src/app/web/shell.html) with the game's
# content and its font preloaded into the page's file system, WebGL 2 for OpenGL ES 3,
# an asyncified frame loop (the native loop yields to the browser after each frame) and
# IndexedDB behind the data folder.
set_target_properties(pedalrush PROPERTIES SUFFIX ".html")
set(pr_page ${PROJECT_SOURCE_DIR}/src/app/web)
set(pr_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
target_link_options(pedalrush PRIVATE
  "--shell-file=${pr_page}/shell.html"
  "--preload-file=${PROJECT_SOURCE_DIR}/content@/content"
  "--preload-file=${pr_font}@${pr_font}"
  "--js-library=${pr_page}/page-storage.js"
  "-lidbfs.js"
  "-sASYNCIFY=1" "-sASYNCIFY_STACK_SIZE=65536"
  "-sALLOW_MEMORY_GROWTH=1" "-sINITIAL_MEMORY=67108864"
  "-sENVIRONMENT=web" "-sFORCE_FILESYSTEM=1" "-sMINIFY_HTML=0"
  "-sEXPORTED_RUNTIME_METHODS=['callMain','FS']")
set_property(TARGET pedalrush APPEND PROPERTY LINK_DEPENDS ${pr_page}/shell.html ${pr_page}/page-storage.js)
