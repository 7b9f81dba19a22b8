// Built with the tests: the editor window's header stays free of the serial
// port stack, which it holds only through forward declarations.
#include "editor/main.h"

#ifdef QSERIALPORT_H
#error "editor/main.h pulls in Qt Serial Port"
#endif
#ifdef QSERIALPORTINFO_H
#error "editor/main.h pulls in Qt Serial Port"
#endif
