#include "grafdoc/catalogue.h"

#include <array>

#include "grafdoc/topics.h"

namespace grafdoc {

namespace {
constexpr std::array<CatalogueRow, 58> kChain{{
    {"DESIGNER", 3, HELP_DESIGNER},
    {"WORD PROCESSORS", 1, HELP_WORD},
    {"TRAC2RAD", 1, HELP_TRAC2RAD},
    {"JOINDAT", 3, HELP_JOINDAT},
    {"INSCRIBE", 3, HELP_INSCRIBE},
    {"NUMLIST", 1, HELP_NUMLIST},
    {"COL2CURV", 5, HELP_COL2CURV},
    {"COL2PEPR", 5, HELP_COL2PEPR},
    {"PROBE", 5, HELP_PROBE},
    {"POLAR PLOTS", 2, HELP_POLAR},
    {"OVERVIEW", 3, HELP_OVERVIEW},
    {"PLOT PERSPECTIVE", 6, HELP_PERSPECTIVE},
    {"PLOT SIZE", 6, HELP_SIZE},
    {"CUSTOM AXES", 2, HELP_CUSTOM_AXIS},
    {"PURGE", 2, HELP_PURGE},
    {"FITCURVE", 2, HELP_FITCURVE},
    {"HARMONIC", 2, HELP_HARMONIC},
    {"LOG SCALE", 1, HELP_LOG_SCALE},
    {"COMMAND SUMMARY", 1, HELP_SUMMARY},
    {"RETOUCH", 3, HELP_RETOUCH},
    {"PREFS", 2, HELP_PREFS},
    {"OUTFIT", 1, HELP_OUTFIT},
    {"HEADER FILES", 8, HELP_HEADER_FILES},
    {"ICONS", 2, HELP_ICONS},
    {"GRAF", 2, MAINGRAFDOC},
    {"APPOINT", 2, HELP_APPOINT},
    {"GLANCE", 2, HELP_GLANCE},
    {"Vistas", 1, HELP_VISTAS},
    {"Examples", 1, HELP_EXAMPLES},
    {"RELIEF", 2, HELP_RELIEF},
    {"FLAT", 2, HELP_FLAT},
    {"PEPPER", 3, HELP_PEPPER},
    {"PEPR2RAD", 5, HELP_PEPR2RAD},
    {"AXIS", 1, HELP_AXIS},
    {"BATCH FILES", 1, HELP_BATCH},
    {"DATA FORMAT", 2, HELP_DATA},
    {"DEFAULT HEADER", 2, HELP_DEFAULT_HEADER},
    {"PLOT TYPES", 6, HELP_PLOT_TYPES},
    {"PIXELS", 2, HELP_PIXELS},
    {"PRINTERS", 6, HELP_PRINTERS},
    {"SCREENS", 3, HELP_SCREENS},
    {"SPREADSHEETS", 2, HELP_SPREADSHEETS},
    {"DISK SPACE", 2, HELP_DISK},
    {"DIRECTORIES", 3, HELP_DIR},
    {"ERROR BARS", 1, HELP_ERROR_BARS},
    {"MIRROR", 2, HELP_MIRROR},
    {"ARROWS", 5, HELP_ARROWS},
    {"RECOPY", 3, HELP_RECOPY},
    {"PROGRAM LIMITS", 3, HELP_LIMITS},
    {"SLIDES", 2, HELP_SLIDES},
    {"X-Y CHARTS", 1, HELP_XY},
    {"FILE EXTENSIONS", 3, HELP_FILE_EXT},
    {"IMG_PACK", 5, HELP_IMG_PACK},
    {"IMG_UNPK", 5, HELP_IMG_UNPK},
    {"COMPLEX DATA", 4, HELP_COMPLEX},
    {"LINE TYPE", 3, HELP_LINETYPE},
    {"PCX FILES", 2, HELP_PCX},
    {"METRICS", 2, HELP_METRICS},
}};

constexpr std::array<CatalogueRow, 3> kSelfTested{{
    {"SPLIT SCREENS", 2, SPLITSCR},
    {"PANES", 2, SPLITSCR},
    {"ASF FORMAT", 2, ASF},
}};
}  // namespace

std::span<const CatalogueRow> DISPATCH_CHAIN() { return kChain; }
std::span<const CatalogueRow> SELF_TESTED_KEYWORDS() { return kSelfTested; }

}  // namespace grafdoc
