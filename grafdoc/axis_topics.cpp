// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_PLOT_TYPES() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PLOT_TYPES placeholder"); }
void HELP_XY() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_XY placeholder"); }
void HELP_POLAR() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_POLAR placeholder"); }
void HELP_ERROR_BARS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_ERROR_BARS placeholder"); }
void HELP_AXIS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_AXIS placeholder"); }
void HELP_LOG_SCALE() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_LOG_SCALE placeholder"); }
void HELP_CUSTOM_AXIS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_CUSTOM_AXIS placeholder"); }
void HELP_PERSPECTIVE() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PERSPECTIVE placeholder"); }
void HELP_ICONS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_ICONS placeholder"); }

}  // namespace grafdoc
