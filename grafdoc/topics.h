// Every topic procedure of the help viewer. The catalogue (catalogue.h) says which keyword
// opens which; each procedure sets VALID, clears the window and writes its pages.
#pragma once

namespace grafdoc {

// Self-testing topics: called for every request, they test TOPIC themselves.
void SPLITSCR();
void ASF();

// General subjects (general_topics.cpp).
void HELP_OVERVIEW();
void HELP_SUMMARY();
void HELP_FILE_EXT();
void HELP_DIR();
void HELP_DISK();
void HELP_BATCH();
void HELP_SPREADSHEETS();
void HELP_WORD();

// Output devices (device_topics.cpp).
void HELP_PRINTERS();
void HELP_PIXELS();
void HELP_SCREENS();
void HELP_SIZE();

// Plot kinds and axes (axis_topics.cpp).
void HELP_PLOT_TYPES();
void HELP_XY();
void HELP_POLAR();
void HELP_ERROR_BARS();
void HELP_AXIS();
void HELP_LOG_SCALE();
void HELP_CUSTOM_AXIS();
void HELP_PERSPECTIVE();
void HELP_ICONS();

// Header files (header_topics.cpp).
void HELP_HEADER_FILES();
void HELP_DEFAULT_HEADER();
void HELP_DESIGNER();
void HELP_RETOUCH();
void HELP_APPOINT();
void HELP_PEPPER();
void HELP_FLAT();
void HELP_RELIEF();

// Installation, viewing and printing tools (tool_topics.cpp).
void HELP_OUTFIT();
void HELP_PREFS();
void HELP_VISTAS();
void HELP_GLANCE();
void HELP_RECOPY();
void HELP_PURGE();
void HELP_IMG_PACK();
void HELP_IMG_UNPK();

// Data conversion tools (conversion_topics.cpp).
void HELP_HARMONIC();
void HELP_FITCURVE();
void HELP_MIRROR();
void HELP_TRAC2RAD();
void HELP_PEPR2RAD();

// The main plotting command (maingraf_graf.cpp).
void MAINGRAFDOC();

// Data format (dataform.cpp), examples (examples_topic.cpp).
void HELP_DATA();
void HELP_EXAMPLES();

// Data utilities (maingraf_utilities.cpp).
void HELP_INSCRIBE();
void HELP_NUMLIST();
void HELP_JOINDAT();
void HELP_COL2CURV();
void HELP_COL2PEPR();
void HELP_PROBE();
void HELP_ARROWS();
void HELP_COMPLEX();
void HELP_METRICS();

// Display and output (maingraf_display.cpp).
void HELP_LIMITS();
void HELP_SLIDES();
void HELP_LINETYPE();
void HELP_PCX();

}  // namespace grafdoc
