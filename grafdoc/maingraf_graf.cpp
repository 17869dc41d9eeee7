// The GRAF topic: the calling format and option list of the main plotting command, then a
// prompt for one option whose page is shown before the topic returns.
#include <string>

#include "grafdoc/graf_options.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"

namespace grafdoc {

namespace {

using PageRoutine = void (*)();

struct SubTopic {
    const char* keyword;
    int min_length;  // without the slash; a leading slash needs one character more
    PageRoutine page;
};

// Test order matters: "w" and "wp" abbreviate both "wpl" and "wpc", and must open /WPL.
constexpr SubTopic kSubTopics[] = {
    {"resolution", 1, GRAF_RESOLUTION},
    {"label", 1, GRAF_LABEL},
    {"move", 2, GRAF_MOVE},
    {"ignore", 2, GRAF_IGNORE},
    {"bl", 2, GRAF_BL},
    {"sparse", 3, GRAF_SPARSE},
    {"px", 2, GRAF_PX},
    {"py", 2, GRAF_PY},
    {"c", 1, GRAF_C},
    {"win", 2, GRAF_WIN},
    {"fc", 2, GRAF_FC},
    {"comp", 2, GRAF_COMP},
    {"font", 2, GRAF_FONT},
    {"split", 2, GRAF_SPLIT},
    {"asf", 1, GRAF_ASF},
    {"zi", 2, GRAF_ZI},
    {"dbi", 3, GRAF_DBI},
    {"dots", 4, GRAF_DOTS},
    {"raw", 2, GRAF_RAW},
    {"logx", 4, GRAF_LOGX},
    {"logy", 4, GRAF_LOGY},
    {"zoom", 1, GRAF_ZOOM},
    {"wpl", 1, GRAF_WPL},
    {"wpc", 1, GRAF_WPC},
    {"env", 1, GRAF_ENV},
    {"hs", 1, GRAF_HS},
    {"binary", 1, GRAF_BINARY},
    {"quick_label", 1, GRAF_QUICK_LABEL},
    {"save", 2, GRAF_SAVE},
    {"sl", 2, GRAF_SL},
    {"side", 2, GRAF_SIDE},
    {"decibels", 1, GRAF_DECIBELS},
    {"ic", 2, GRAF_IC},
    {"ir", 2, GRAF_IR},
    {"ix", 2, GRAF_IX},
    {"iy", 2, GRAF_IY},
    {"iz", 2, GRAF_IZ},
    {"normalize", 1, GRAF_NORMALIZE},
    {"pcx", 2, GRAF_PCX},
    // Also serves the list line "/MAG".
    {"magnitude", 1, GRAF_MAGNITUDE},
};

// The page of the first entry that accepts the answer, with or without its slash.
PageRoutine FIND_SUBTOPIC(const STRING20& answer) {
    for (const SubTopic& entry : kSubTopics) {
        const std::string slashed = std::string("/") + entry.keyword;
        if (PART_OF(answer, slashed, entry.min_length + 1) ||
            PART_OF(answer, entry.keyword, entry.min_length)) {
            return entry.page;
        }
    }
    return nullptr;
}

}  // namespace

void MAINGRAFDOC() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(

GRAF:

GRAF generates a plot of the given data file.  Its calling format is:

   GRAF [/option] [Header_filename] Data_filename

The header file name may be left out; GRAF then uses the default header file
(see help topic APPOINT).  The options listed below give additional control
over the plot from GRAF's command line.  They may be given in any order, but
they must all come before the header and data file names.

Sub-topics (valid options):
  /ASF               (use Axis Specification File)
  /BINARY            (binary data specification)
  /BL                (Bottom Label: put the plot label below the plot)
  /C                 (use as graphics driver)
  /COMP              (save compressed screen plot file)
  /DBI               (Decibel conversion with inline parameters)
  /DECIBELS          (conversion of data to decibels)
  /DOTS              (Use dotted and dashed etc. lines instead of icons)
  /ENV               (specify environment file)
  /FC                (put a floor and ceiling on the plot)
  /FONT              (use a special font)
)");
    MORE();
    WRITE_TEXT(R"(
  /HS                (Hires plot size specified inline)
  /IC                (Number of Icon table Columns)
  /IGNORE            (Ignore specified number of lines at top of data file)
  /IR                (Number of Icon table Rows)
  /IX                (Define x axis increment)
  /IY                (Define y axis increment)
  /IZ                (Define z axis increment)
  /LABEL             (change the plot label)
  /LOGX              (conversion of x axis data to log scale)
  /LOGY              (conversion of y axis data to log scale)
  /MAG               (plot magnitude of complex data)
  /MOVE              (move the icon legend)
  /NORMALIZE         (normalize the data to a maximum of one)
  /PCX               (generate a high resolution plot in PCX format)
  /PX                (preset the x axis)
  /PY                (preset the y axis)
  /QUICK_LABEL       (use the data filename as a plot header)
  /RAW               (raw data: no lines, points indicators at top of file)
  /RESOLUTION        (specify high or low resolution plotting)
  /SAVE              (save the screen plot and exit)
  /SIDE              (plot icon legend on the side of the plot, not bottom)
  /SL                (Split Label: use plot label as main label on split plot)
)");
    MORE();
    WRITE_TEXT(R"(
  /SPARSE            (Sparse icon marks and transverse lines)
  /SPLIT             (setup a split screen)
  /WIN               (define window; for use only with /C)
  /WPC               (for using graphics in word processors)
  /WPL               (for using graphics in word processors)
  /ZOOM              (look at a portion of the data)
  /ZI                (zoom-inline, specify zoom parameters on command line)

)");

    // VALID doubles as the loop condition: an answer that opens a page or an empty answer both
    // leave it set, so the main loop never reports the GRAF request as invalid.
    VALID = false;
    while (!VALID) {
        WRITELN("Graf sub-topic?");
        SUBTOPIC = READ_CONSOLE_LINE();
        if (const PageRoutine page = FIND_SUBTOPIC(SUBTOPIC)) {
            VALID = true;
            CLEAR_WINDOW();
            page();
        } else if (!SUBTOPIC.empty()) {
            WRITELN("Invalid sub-topic");
        } else {
            VALID = true;
        }
    }
}

}  // namespace grafdoc
