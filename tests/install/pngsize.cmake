# pk_png_size(<file> <variable>): sets <variable> to the PNG's "<width>x<height>",
# read from its IHDR chunk (two 32-bit big-endian numbers at offset 16).
function(pk_png_size file variable)
    file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${variable} "${width}x${height}" PARENT_SCOPE)
endfunction()
