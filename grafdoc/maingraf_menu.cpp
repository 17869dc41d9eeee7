// DISPLAY_MENU: the menu of topics shown before every "Help topic? " prompt.
#include "grafdoc/catalogue.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Writes the whole topic menu in one WRITE_TEXT call: a blank line, the command labels, then the
// subject labels, and a closing blank line. The labels sit four to a row in 20-column slots. This
// is the same grid that the page generator's menu_grid builds from catalogue places, which leaves
// two labels on the last command row and three on the last subject row. Unlike the topic
// procedures, it neither sets VALID nor clears the window itself.
void DISPLAY_MENU() {
    // Labels start in columns 1, 21, 41 and 61; no line has trailing blanks.
    WRITE_TEXT(R"(

Help is available on the following plot commands:

Inscribe            Purge               Probe               Prefs
Harmonic            Vistas              Designer            Retouch
Outfit              FitCurve            NumList             Slides
Img_Pack            Img_Unpk            JoinDat             Graf
Arrows              Recopy              Trac2Rad            Pepr2Rad
Pepper              Panes               Appoint             Glance
Metrics             Mirror              Col2Curv            Col2Pepr
Relief              Flat

Help is also available on the following plot subjects:

ASF Format          Axis                Batch files         Command Summary
Complex Data        Custom axes         Data format         Default Header
Directories         Disk Space          Error Bars          Examples
File Extensions     Header Files        Icons               Line Type
Log Scale           Overview            PCX files           Pixels
Plot Perspective    Plot Size           Plot Types          Polar Plots
Printers            Program Limits      Screens             Split Screens
Spread Sheets       Word Processors     X-Y Charts

)");
}

}  // namespace grafdoc
