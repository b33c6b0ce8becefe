# roff_escape(TEXT VARIABLE): TEXT as roff shows it as it stands, for the
# manual page: its backslashes and hyphens escaped, and å, ä and ö written
# as roff's own characters.
function(roff_escape text variable)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REPLACE "å" "\\[oa]" text "${text}")
    string(REPLACE "ä" "\\[:a]" text "${text}")
    string(REPLACE "ö" "\\[:o]" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
