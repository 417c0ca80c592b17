# Joins the dictionary sources into one text, each ending with a line break.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
file(WRITE ${OUTPUT} "")
foreach(input IN LISTS INPUTS)
    file(READ ${input} content)
    string(REGEX REPLACE "([^\n])$" "\\1\n" content "${content}")
    file(APPEND ${OUTPUT} "${content}")
endforeach()
