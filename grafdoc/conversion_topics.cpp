// Topics on the suite's tools that turn one data file into another: spectrum, curve fit,
// exchanged axes and the conversions for polar plots. Each topic is one page without a break.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Sends the user to Harmonic's own help screen instead of repeating its options. It reads the two-
// or three-dimensional file format.
void HELP_HARMONIC() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
HARMONIC:

Harmonic reads a data file in the two- or three-dimensional plot file format
and writes a new file that holds the frequency spectrum of the data. Its
pre-processing options include zero-padding and sidelobe reduction weighting.

Harmonic documents itself: type HARMONIC at the DOS prompt without options to
see its help screen.
)");
}

// FitCurve takes the scatter format instead, and its output keeps the input data beside the fitted
// curve.
void HELP_FITCURVE() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
FitCurve:

FitCurve reads a data file in the scatter plot file format and writes a new
file that holds the input data plus the data of a least-squares curve fit.
Several fitting techniques are used.

FitCurve documents itself: type FitCurve at the DOS prompt without options to
see its help screen.
)");
}

// Shows the only call form: two file names, input first and output second.
void HELP_MIRROR() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
MIRROR:

Mirror exchanges the vertical and horizontal values of a scatter diagram
(x-y plot). Calling format:

   Mirror InputFile OutputFile

)");
}

// Trac2Rad and Pepr2Rad share one text except for the input format, linear here and scatter there.
// Both write scatter format, which is why HELP_POLAR has GRAF use a scatter header.
void HELP_TRAC2RAD() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
TRAC2RAD:

Trac2Rad converts a linear data file into a file that gives a polar plot. The
input must hold exactly one line of data (see help topic DATA FORMAT), and the
output is in scatter plot format. Binary data files cannot be converted.

Trac2Rad documents itself when typed without parameters. See also help topics
POLAR PLOTS and GRAF /ENV.
)");
}

// Same page as Trac2Rad but for scatter input; the two texts otherwise match word for word.
void HELP_PEPR2RAD() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
PEPR2RAD:

Pepr2Rad converts a scatter data file into a file that gives a polar plot. The
input must hold exactly one line of data (see help topic DATA FORMAT), and the
output is in scatter plot format. Binary data files cannot be converted.

Pepr2Rad documents itself when typed without parameters. See also help topics
POLAR PLOTS and GRAF /ENV.
)");
}

}  // namespace grafdoc
