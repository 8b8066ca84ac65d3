# What the site's files take from the game: page_facts(<what> <variable>) sets variable to what
# the page_facts program prints for what (caption: a text; pictures: a list). Included by the
# build's scripts, which are given the command that runs it as FACTS_COMMAND.
function(page_facts what variable)
  execute_process(COMMAND ${FACTS_COMMAND} ${what} OUTPUT_VARIABLE printed
                  RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR printed STREQUAL "")
    message(FATAL_ERROR "page_facts printed no ${what} (${failed})")
  endif()
  if(what STREQUAL "pictures")
    string(REPLACE "\n" ";" printed "${printed}")
  endif()
  set(${variable} "${printed}" PARENT_SCOPE)
endfunction()
