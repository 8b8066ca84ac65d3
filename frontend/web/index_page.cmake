# Writes the site's index.html from its template: the title is the window's caption, printed by
# the page_caption program, and a preload link is made for each picture the game reads.
#   cmake -DTEMPLATE=<index.html.in> -DOUTPUT=<index.html> "-DCAPTION_COMMAND=<node;page_caption.js>"
#         "-DPICTURES=<ravu/1.bmp;...>" -P index_page.cmake
execute_process(COMMAND ${CAPTION_COMMAND} OUTPUT_VARIABLE MELORIN_CAPTION
                RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed OR MELORIN_CAPTION STREQUAL "")
  message(FATAL_ERROR "page_caption printed no caption (${failed})")
endif()
string(REPLACE "&" "&amp;" MELORIN_CAPTION "${MELORIN_CAPTION}")
string(REPLACE "<" "&lt;" MELORIN_CAPTION "${MELORIN_CAPTION}")
set(MELORIN_PICTURE_LINKS "")
foreach(picture IN LISTS PICTURES)
  string(APPEND MELORIN_PICTURE_LINKS
         "<link rel=\"preload\" href=\"${picture}\" as=\"fetch\" crossorigin fetchpriority=\"low\">\n")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
