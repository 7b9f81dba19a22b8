// Literals of every kind, and what is no literal.
const char *s = "a\"b\x41\101\n", *t = u8"x", *r = R"d(a)"b)d";
char c = '\'', d = L'y';
int n[] = {08, 1.5, 1e+9, 0x1G, .5, 1'u, 18446744073709551616, 0x7FFFFFFFFFFFFFFF};
int p = a <<= b >>= c ... d->*e <=> f .. g;
