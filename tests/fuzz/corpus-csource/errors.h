#if 1 / 0
#endif
#else
#if (1 +
#define
'open
/* never closed
