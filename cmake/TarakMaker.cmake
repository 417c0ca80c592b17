# The maker's details of a build: who made it, where users write to, the web
# page and the server of the dictionary update. A distributor sets them once,
# for example
#   cmake -S . -B build -DTARAK_MAKER_NAME="Jana Nováková" -DTARAK_MAKER_MAIL=jana@example.cz
# and the about box, "Pomoc autorovi" and the update all read them from the
# library tarak_maker (src/core/maker). An empty text means "not configured":
# the program then says so instead of using an address that leads nowhere.

set(TARAK_MAKER_NAME "Vývojáři programu Tarak" CACHE STRING "Author's name shown in the about box")
set(TARAK_MAKER_MAIL "" CACHE STRING
    "Author's mail address: questions and the records users send (empty: none, mailing is refused)")
set(TARAK_MAKER_WEB "" CACHE STRING "The program's web page, http:// or https:// (empty: none)")
set(TARAK_MAKER_BIRTH_DATE "2004-08-01" CACHE STRING "Author's birth date YYYY-MM-DD for the age shown (empty: no age)")
set(TARAK_MAKER_YEARS "Vývojáři programu Tarak, 2003–2026" CACHE STRING "Author's name with the years of development")
set(TARAK_UPDATE_SERVER "" CACHE STRING
    "Server of the dictionary update, http://host[:port], serving /data/slovnik.nfo and /data/slovnik.trx (empty: none)")

function(tarak_maker_check name regex what)
    if(NOT "${${name}}" STREQUAL "" AND NOT "${${name}}" MATCHES "${regex}")
        message(FATAL_ERROR "${name}=\"${${name}}\" is not ${what}")
    endif()
endfunction()
tarak_maker_check(TARAK_MAKER_MAIL "^[^@ \t<>\"(),;:]+@[A-Za-z0-9.-]+$" "a mail address (name@host)")
tarak_maker_check(TARAK_MAKER_WEB "^https?://[^ \t\"<>]+$" "a web address (http:// or https://)")
tarak_maker_check(TARAK_MAKER_BIRTH_DATE "^[0-9][0-9][0-9][0-9]-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])$"
    "a date YYYY-MM-DD")
tarak_maker_check(TARAK_UPDATE_SERVER "^https?://[A-Za-z0-9.-]+(:[0-9]+)?$" "http://host[:port] (no path, no final /)")

# The values become C string literals of the generated header.
foreach(setting TARAK_MAKER_NAME TARAK_MAKER_MAIL TARAK_MAKER_WEB TARAK_MAKER_BIRTH_DATE TARAK_MAKER_YEARS
        TARAK_UPDATE_SERVER)
    if("${${setting}}" MATCHES "[\r\n]")
        message(FATAL_ERROR "${setting} must be one line")
    endif()
    string(REPLACE "\\" "\\\\" escaped "${${setting}}")
    string(REPLACE "\"" "\\\"" escaped "${escaped}")
    set(${setting}_C "${escaped}")
endforeach()
