#define LONG \
 1 + \
 2
#if LONG == 3/* a
 comment */ yes
#endif
"unclosed
