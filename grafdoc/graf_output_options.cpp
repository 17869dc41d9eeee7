// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/graf_options.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void GRAF_RESOLUTION() { WRITELN(); WRITELN("GRAF_RESOLUTION placeholder"); }
void GRAF_C() { WRITELN(); WRITELN("GRAF_C placeholder"); }
void GRAF_WIN() { WRITELN(); WRITELN("GRAF_WIN placeholder"); }
void GRAF_COMP() { WRITELN(); WRITELN("GRAF_COMP placeholder"); }
void GRAF_FONT() { WRITELN(); WRITELN("GRAF_FONT placeholder"); }
void GRAF_SPLIT() { WRITELN(); WRITELN("GRAF_SPLIT placeholder"); }
void GRAF_WPL() { WRITELN(); WRITELN("GRAF_WPL placeholder"); }
void GRAF_WPC() { WRITELN(); WRITELN("GRAF_WPC placeholder"); }
void GRAF_ENV() { WRITELN(); WRITELN("GRAF_ENV placeholder"); }
void GRAF_HS() { WRITELN(); WRITELN("GRAF_HS placeholder"); }
void GRAF_SAVE() { WRITELN(); WRITELN("GRAF_SAVE placeholder"); }
void GRAF_PCX() { WRITELN(); WRITELN("GRAF_PCX placeholder"); }

}  // namespace grafdoc
