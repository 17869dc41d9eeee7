// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/graf_options.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void GRAF_BINARY() { WRITELN(); WRITELN("GRAF_BINARY placeholder"); }
void GRAF_RAW() { WRITELN(); WRITELN("GRAF_RAW placeholder"); }
void GRAF_IGNORE() { WRITELN(); WRITELN("GRAF_IGNORE placeholder"); }
void GRAF_DECIBELS() { WRITELN(); WRITELN("GRAF_DECIBELS placeholder"); }
void GRAF_DBI() { WRITELN(); WRITELN("GRAF_DBI placeholder"); }
void GRAF_LOGX() { WRITELN(); WRITELN("GRAF_LOGX placeholder"); }
void GRAF_LOGY() { WRITELN(); WRITELN("GRAF_LOGY placeholder"); }
void GRAF_NORMALIZE() { WRITELN(); WRITELN("GRAF_NORMALIZE placeholder"); }
void GRAF_MAGNITUDE() { WRITELN(); WRITELN("GRAF_MAGNITUDE placeholder"); }
void GRAF_FC() { WRITELN(); WRITELN("GRAF_FC placeholder"); }
void GRAF_ZOOM() { WRITELN(); WRITELN("GRAF_ZOOM placeholder"); }
void GRAF_ZI() { WRITELN(); WRITELN("GRAF_ZI placeholder"); }

}  // namespace grafdoc
