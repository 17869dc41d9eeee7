// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/graf_options.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void GRAF_LABEL() { WRITELN(); WRITELN("GRAF_LABEL placeholder"); }
void GRAF_MOVE() { WRITELN(); WRITELN("GRAF_MOVE placeholder"); }
void GRAF_BL() { WRITELN(); WRITELN("GRAF_BL placeholder"); }
void GRAF_SPARSE() { WRITELN(); WRITELN("GRAF_SPARSE placeholder"); }
void GRAF_PX() { WRITELN(); WRITELN("GRAF_PX placeholder"); }
void GRAF_PY() { WRITELN(); WRITELN("GRAF_PY placeholder"); }
void GRAF_ASF() { WRITELN(); WRITELN("GRAF_ASF placeholder"); }
void GRAF_DOTS() { WRITELN(); WRITELN("GRAF_DOTS placeholder"); }
void GRAF_QUICK_LABEL() { WRITELN(); WRITELN("GRAF_QUICK_LABEL placeholder"); }
void GRAF_SL() { WRITELN(); WRITELN("GRAF_SL placeholder"); }
void GRAF_SIDE() { WRITELN(); WRITELN("GRAF_SIDE placeholder"); }
void GRAF_IC() { WRITELN(); WRITELN("GRAF_IC placeholder"); }
void GRAF_IR() { WRITELN(); WRITELN("GRAF_IR placeholder"); }
void GRAF_IX() { WRITELN(); WRITELN("GRAF_IX placeholder"); }
void GRAF_IY() { WRITELN(); WRITELN("GRAF_IY placeholder"); }
void GRAF_IZ() { WRITELN(); WRITELN("GRAF_IZ placeholder"); }

}  // namespace grafdoc
