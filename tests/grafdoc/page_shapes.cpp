// The expected shape of every help page as the request loop shows it: page count, line counts,
// where the breaks fall, which pages start on a cleared window, and first lines. A row's name is
// the request (or, for a GRAF option, the option); page_table_test.cpp checks them all.
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"
#include "viewer_harness.h"

namespace grafdoc::test {

std::vector<TopicPages> page_shapes() {
    return {
        // The general subjects. Where a topic has a second page it goes on below the first, so the
        // reader keeps the first page's last lines in view.
        {"OVERVIEW",
         topic("OVERVIEW"),
         {{21, true, "Overview:"}, {2, false, "   Header files   (what header files are for)"}}},
        {"COMMAND SUMMARY",
         topic("COMMAND SUMMARY"),
         {{21, true, "Command Summary:"}, {6, false, " Pepr2Rad: Used to create polar plots."}}},
        {"FILE EXTENSIONS", topic("FILE EXTENSIONS"), {{15, true, "File extensions:"}}},
        {"DIRECTORIES", topic("DIRECTORIES"), {{18, true, "Directories:"}}},
        {"DISK SPACE", topic("DISK SPACE"), {{8, true, "Disk space:"}}},
        {"BATCH FILES", topic("BATCH FILES"), {{15, true, "Batch files:"}}},
        {"SPREADSHEETS", topic("SPREADSHEETS"), {{12, true, "Spreadsheets:"}}},
        {"WORD PROCESSORS", topic("WORD PROCESSORS"), {{8, true, "WORD PROCESSORS:"}}},

        // Output devices, plot kinds and axes. The printers topic has one row per menu key: a chosen
        // printer page replaces the menu on a cleared window, any other key leaves the menu alone.
        // Output devices.
        {"PRINTERS", topic("PRINTERS"), {{14, true, "Printers:"}}, "x"},
        {"PRINTERS H", topic("PRINTERS"), {{14, true, "Printers:"}, {21, true, "HP laserjet:"}}, "h"},
        {"PRINTERS E", topic("PRINTERS"), {{14, true, "Printers:"}, {5, true, "Epson:"}}, "E"},
        {"PRINTERS P", topic("PRINTERS"), {{14, true, "Printers:"}, {4, true}}, "p"},
        {"PRINTERS 2", topic("PRINTERS"), {{14, true, "Printers:"}, {4, true}}, "2"},
        {"PIXELS",
         topic("PIXELS"),
         {{21, true, "Pixels:"},
          {7, false, "From version 3.2 on, the bit-map can be buffered on disk. This removes the"}}},
        {"SCREENS", topic("SCREENS"), {{9, true, "Screens:"}}},
        {"PLOT SIZE", topic("PLOT SIZE"), {{7, true, "PLOT SIZE:"}}},
        // Plot kinds and axes: later pages continue below the earlier ones.
        {"PLOT TYPES",
         topic("PLOT TYPES"),
         {{22, true, "Plot types:"},
          {18, false, "2) Three-dimensional line plots are used like two-dimensional ones:"},
          {8, false, "6) Graphics driver: this is not really a plot type. GRAF can act as a"}}},
        {"X-Y CHARTS", topic("X-Y CHARTS"), {{16, true, "X-Y Charts:"}}},
        {"POLAR PLOTS", topic("POLAR PLOTS"), {{11, true, "POLAR PLOTS:"}}},
        {"ERROR BARS", topic("ERROR BARS"), {{17, true, "Error bars:"}}},
        {"AXIS", topic("AXIS"), {{7, true, "Axis"}}},
        {"LOG SCALE",
         topic("LOG SCALE"),
         {{21, true, "Log scale:"}, {4, false, "and LOGXYZ.ASF converts all three axes."}}},
        {"CUSTOM AXES", topic("CUSTOM AXES"), {{7, true, "Custom Axes:"}}},
        {"PLOT PERSPECTIVE", topic("PLOT PERSPECTIVE"), {{18, true, "PLOT PERSPECTIVE:"}}},
        {"ICONS", topic("ICONS"), {{19, true, "ICONS:"}}},

        // Header file topics, installation/viewing/printing tools and data conversion tools: every one
        // is a single page on a cleared window.
        // Header files.
        {"HEADER FILES", topic("HEADER FILES"), {{22, true, "HEADER FILES:"}}},
        {"DEFAULT HEADER", topic("DEFAULT HEADER"), {{8, true, "Default header:"}}},
        {"DESIGNER", topic("DESIGNER"), {{21, true, "DESIGNER:"}}},
        {"RETOUCH", topic("RETOUCH"), {{16, true, "RETOUCH:"}}},
        {"APPOINT", topic("APPOINT"), {{10, true, "APPOINT:"}}},
        {"PEPPER", topic("PEPPER"), {{6, true, "Pepper:"}}},
        {"FLAT", topic("FLAT"), {{6, true, "FLAT:"}}},
        {"RELIEF", topic("RELIEF"), {{6, true, "RELIEF:"}}},
        // Installation, viewing and printing tools.
        {"OUTFIT", topic("OUTFIT"), {{5, true, "OUTFIT:"}}},
        {"PREFS", topic("PREFS"), {{15, true, "PREFS:"}}},
        {"Vistas", topic("Vistas"), {{8, true, "VISTAS:"}}},
        {"GLANCE", topic("GLANCE"), {{12, true, "GLANCE:"}}},
        {"RECOPY", topic("RECOPY"), {{9, true, "Recopy:"}}},
        {"PURGE", topic("PURGE"), {{9, true, "Purge:"}}},
        {"IMG_PACK", topic("IMG_PACK"), {{10, true, "Img_Pack:"}}},
        {"IMG_UNPK", topic("IMG_UNPK"), {{10, true, "Img_Unpk:"}}},
        // Data conversion tools.
        {"HARMONIC", topic("HARMONIC"), {{8, true, "HARMONIC:"}}},
        {"FITCURVE", topic("FITCURVE"), {{8, true, "FitCurve:"}}},
        {"MIRROR", topic("MIRROR"), {{7, true, "MIRROR:"}}},
        {"TRAC2RAD", topic("TRAC2RAD"), {{8, true, "TRAC2RAD:"}}},
        {"PEPR2RAD", topic("PEPR2RAD"), {{8, true, "PEPR2RAD:"}}},

        // Data utility topics and display/output topics. Second pages continue below the first, so
        // they start uncleared; Arrows and Slides open their second page with a blank line.
        {"Inscribe", topic("Inscribe"), {{21, true, "Inscribe:"}, {2, false}}},
        {"Metrics", topic("Metrics"), {{22, true, "Metrics:"}, {21, false}}},
        {"NumList", topic("NumList"), {{11, true, "NumList:"}}},
        {"JoinDat", topic("JoinDat"), {{10, true, "JoinDat:"}}},
        {"Col2Curv", topic("Col2Curv"), {{11, true, "Col2Curv:"}}},
        {"Col2Pepr", topic("Col2Pepr"), {{11, true, "Col2Pepr:"}}},
        {"Probe", topic("Probe"), {{12, true, "Probe:"}}},
        {"Arrows", topic("Arrows"), {{22, true, "Arrows:"}, {18, false}}},
        {"Complex Data", topic("Complex Data"), {{24, true, "Complex Data:"}, {21, false}}},
        {"PCX Files", topic("PCX Files"), {{6, true, "PCX Files:"}}},
        {"Slides", topic("Slides"), {{20, true, "Slides:"}, {12, false}}},
        {"Line type", topic("Line type"), {{17, true, "Line type:"}}},
        {"Program Limits", topic("Program Limits"), {{18, true, "Program Limits:"}}},

        // The long reference topics. SPLITSCR and ASF test the request themselves, so their rows set
        // the request first. Pages that run on below the previous one start uncleared: page 11 of the
        // data format, pages 2 and 3 of split screens, the second page of PANES, the last page of the
        // ASF format and page 7 of the examples.
        {"Data format",
         topic("Data format"),
         {{13, true, "Data format:"},
          {14, true},
          {13, true},
          {23, true},
          {22, true},
          {20, true},
          {20, true},
          {18, true},
          {13, true},
          {21, true},
          {5, false},
          {19, true},
          {17, true},
          {13, true}}},
        {"Split screens",
         [] {
             TOPIC = "SPLIT SCREENS";
             SPLITSCR();
         },
         {{20, true, "Split screens:"}, {22, false}, {11, false}}},
        {"Panes",
         [] {
             TOPIC = "PANES";
             SPLITSCR();
         },
         {{22, true, "PANES:"}, {13, false}}},
        {"ASF format",
         [] {
             TOPIC = "ASF FORMAT";
             ASF();
         },
         {{22, true, "Axis Specification Files: File Format:"},
          {22, true, "The content and format of the ASF is as follows:"},
          {21, true, "Example:"},
          {8, false}}},
        {"Examples",
         topic("Examples"),
         {{8, true, "EXAMPLES:"},
          {22, true},
          {9, true},
          {15, true},
          {9, true},
          {22, true},
          {2, false},
          {11, true},
          {5, true}}},

        // The GRAF topic's opening screens, answered with an empty sub-topic, and the data reading and
        // conversion option pages. Those pages open with a blank line before their title, so their
        // first line is not given here; graf_subtopic_test.cpp finds every option page by its title.
        {"GRAF",
         topic("GRAF"),
         {{24, true},
          {22, false, "  /HS                (Hires plot size specified inline)"},
          // The last seven options, a blank line, the prompt and the empty answer's line.
          {10, false, "  /SPARSE            (Sparse icon marks and transverse lines)"}},
         "  \r"},
        {"GRAF /BINARY", graf_option("/BINARY"), {{15, false}}},
        {"GRAF /RAW", graf_option("/RAW"), {{18, false}}},
        {"GRAF /IGNORE", graf_option("/IGNORE"), {{17, false}}},
        {"GRAF /DECIBELS", graf_option("/DECIBELS"), {{7, false}}},
        {"GRAF /DBI", graf_option("/DBI"), {{13, false}}},
        {"GRAF /LOGX", graf_option("/LOGX"), {{21, false}}},
        {"GRAF /LOGY", graf_option("/LOGY"), {{20, false}}},
        {"GRAF /NORMALIZE", graf_option("/NORMALIZE"), {{7, false}}},
        {"GRAF /MAGNITUDE", graf_option("/MAGNITUDE"), {{13, false}}},
        {"GRAF /FC", graf_option("/FC"), {{14, false}}},
        {"GRAF /ZOOM", graf_option("/ZOOM"), {{9, false}}},
        {"GRAF /ZI", graf_option("/ZI"), {{12, false}}},

        // The GRAF topic's axis, label, legend, output and drawing-mode option pages, called directly:
        // the sub-topic loop clears the window before it calls one, so no page clears by itself. Every
        // page but /SPLIT opens with a blank line above its title, so only /SPLIT's title can be named
        // as a first line here. The second page of /C must begin inside the sentence on the s command,
        // which pins its page break to the right line.
        // Axis, label and legend.
        {"GRAF /PX", graf_option("/PX"), {{10, false}}},
        {"GRAF /PY", graf_option("/PY"), {{10, false}}},
        {"GRAF /IX", graf_option("/IX"), {{10, false}}},
        {"GRAF /IY", graf_option("/IY"), {{10, false}}},
        {"GRAF /IZ", graf_option("/IZ"), {{10, false}}},
        {"GRAF /ASF", graf_option("/ASF"), {{20, false}}},
        {"GRAF /LABEL", graf_option("/LABEL"), {{12, false}}},
        {"GRAF /QUICK_LABEL", graf_option("/QUICK_LABEL"), {{12, false}}},
        {"GRAF /BL", graf_option("/BL"), {{7, false}}},
        {"GRAF /SL", graf_option("/SL"), {{17, false}}},
        {"GRAF /MOVE", graf_option("/MOVE"), {{11, false}}},
        {"GRAF /SIDE", graf_option("/SIDE"), {{6, false}}},
        {"GRAF /IC", graf_option("/IC"), {{10, false}}},
        {"GRAF /IR", graf_option("/IR"), {{11, false}}},
        {"GRAF /DOTS", graf_option("/DOTS"), {{16, false}}},
        {"GRAF /SPARSE", graf_option("/SPARSE"), {{14, false}}},
        // Output and drawing mode.
        {"GRAF /RESOLUTION", graf_option("/RESOLUTION"), {{16, false}}},
        {"GRAF /HS", graf_option("/HS"), {{14, false}}},
        {"GRAF /FONT", graf_option("/FONT"), {{14, false}}},
        {"GRAF /PCX", graf_option("/PCX"), {{7, false}}},
        {"GRAF /WPL", graf_option("/WPL"), {{13, false}}},
        {"GRAF /WPC", graf_option("/WPC"), {{12, false}}},
        {"GRAF /SAVE", graf_option("/SAVE"), {{14, false}}},
        {"GRAF /COMP", graf_option("/COMP"), {{14, false}}},
        {"GRAF /ENV", graf_option("/ENV"), {{20, false}}},
        {"GRAF /SPLIT", graf_option("/SPLIT"), {{22, false, "GRAF /SPLIT"}, {15, false}}},
        {"GRAF /C",
         graf_option("/C"),
         {{22, false}, {12, false, "of an average density given by the last value, shade: an integer"}}},
        {"GRAF /WIN", graf_option("/WIN"), {{15, false}}},
    };
}

}  // namespace grafdoc::test
