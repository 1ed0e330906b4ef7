# Writes OUTPUT, the package's copyright file in Debian's machine-readable format, from the
# project's LICENSE, INPUT (the MIT licence, which Debian calls Expat). Run as:
# cmake -DINPUT=LICENSE -DOUTPUT=... -P copyright.cmake
file(READ ${INPUT} licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" notice "${licence}")
set(holder ${CMAKE_MATCH_1})
# The licence's own text, after its title and notice, as the format's continuation lines: each
# line indented by a blank, each empty line a lone dot.
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" terms "${licence}")
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
file(WRITE ${OUTPUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: comparison-sorts

Files: *
Copyright: ${holder}
License: Expat
 ${terms}
")
