# Writes the site's index.html from its template: the title is the window's caption, and a
# preload link is made for each picture the game reads, both as the game states them; the theme
# colour is the style sheet's background, the description the manifest's.
#   cmake -DTEMPLATE=<index.html.in> -DOUTPUT=<index.html> "-DFACTS_COMMAND=<node;page_facts.js>"
#         -DMELORIN_BUTTON_FACE=<rrggbb> -DMANIFEST=<manifest.webmanifest> -P index_page.cmake
include(${CMAKE_CURRENT_LIST_DIR}/page_facts.cmake)
page_facts(caption MELORIN_CAPTION)
page_facts(pictures pictures)
string(REPLACE "&" "&amp;" MELORIN_CAPTION "${MELORIN_CAPTION}")
string(REPLACE "<" "&lt;" MELORIN_CAPTION "${MELORIN_CAPTION}")
file(READ ${MANIFEST} manifest)
string(JSON MELORIN_DESCRIPTION GET "${manifest}" description)
string(REPLACE "&" "&amp;" MELORIN_DESCRIPTION "${MELORIN_DESCRIPTION}")
string(REPLACE "\"" "&quot;" MELORIN_DESCRIPTION "${MELORIN_DESCRIPTION}")
set(MELORIN_PICTURE_LINKS "")
foreach(picture IN LISTS pictures)
  string(APPEND MELORIN_PICTURE_LINKS "<link rel=\"preload\" href=\"${picture}\" as=\"fetch\" "
                                      "fetchpriority=\"low\" data-picture>\n")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
