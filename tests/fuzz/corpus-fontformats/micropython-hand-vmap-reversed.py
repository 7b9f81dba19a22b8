def height():
    return 10
def baseline():
    return 8
def hmap():
    return False
def reverse():
    return True
def min_ch():
    return 64
def max_ch():
    return 66
_font =\
b'\x01\x00\x00\x00'\
b'\x06\x00\x7e\x00\x90\x00\x90\x00\x90\x00\x7e\x00\x00\x00'
_index = (b'\x00\x00' b'\x00\x00\x04\x00'
    b'\x04\x00')  # B shares A's glyph
def get_ch(ch):
    pass
