// The suite's small data tools and complex data files. Every page is one block laid out as the
// screen shows it; where a topic runs to a second page, the break falls where the reader can
// keep going below without a clear.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Nine help topics for the data tools and for complex data files, each a procedure with no
// parameters that sets VALID, clears the window with CLEAR_WINDOW and writes its text with
// WRITE_TEXT. Four of them split their text into two WRITE_TEXT blocks with a MORE call between:
// HELP_INSCRIBE, HELP_METRICS, HELP_ARROWS and HELP_COMPLEX. The other five write a single block.
// Each raw string starts with a newline right after R"(, so each block begins on a fresh line.
void HELP_INSCRIBE() {
    // Set first, like every topic here; MAINGRAFDOC's loop shows that a set VALID keeps the
    // request from being reported as invalid.
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Inscribe:

Inscribe adds to an existing data file what GRAF needs in order to draw the
plot with text at places that you choose, for example to label features of
the data. The changes it makes to the data file are described in the GRAFDOC
topic DATA FORMAT. Adding text while a data file is being generated is easy,
but going back to put text into an existing file is inconvenient; Inscribe
makes that easy.

The calling format is:

   Inscribe inputfile outputfile

Inscribe shows a screen with the fields X Position, Y Position and Text. All
of them are blank the first time Inscribe is run on a given file. Text is
what will be written on the plot; X Position and Y Position give the place
of its first character. Both are given in axis numbers, that is, in the
values marked along the axes of the plot, not in screen positions.

For example, if the horizontal axis runs from 1 to 10 when the data is
plotted before Inscribe is used,
)");
    // The break falls mid-sentence. The second block therefore starts with no blank line and
    // carries on from "plotted before Inscribe is used,".
    MORE();
    WRITE_TEXT(R"(
then text that should start near the middle of the plot would be given the
X Position 5.0.
)");
}

// Two blocks, with the second continuing the sentence about removing outliers in steps.
void HELP_METRICS() {
    VALID = true;
    CLEAR_WINDOW();
    // The steps work out as follows for /outlier=5: the first pass uses all points, then the later
    // passes use thresholds of 7.5 (1.5 × 5), 6 (1.2 × 5) and finally 5 standard deviations.
    WRITE_TEXT(R"(
Metrics:

Metrics computes the mean, the standard deviation and the correlation matrix
of an input file in linear plot format. The statistics are worked out for
each line of data, "line" and "point" meaning what they mean in the help
topic DATA FORMAT. For example, a file of 5 lines of 20 points gives 5 means,
5 standard deviations and a 5 by 5 correlation matrix, each based on the 20
points of a line.

Points that lie far from the mean can be removed with the option /outlier,
so that anomalous data does not distort the statistics.

The calling format is:

  Metrics InputFile MeanStdDevFile CorrelationFile [/outlier=threshold]

MeanStdDevFile receives the means and standard deviations, and
CorrelationFile receives the correlation matrix. The option /outlier is
optional; its threshold says how far from the mean a value must lie to be
ignored, in units of one standard deviation. With /outlier=5, for example,
points more than 5 standard deviations from the mean are ignored. Outliers
are removed in four steps. First, the mean and
)");
    // The first block ends on "First, the mean and", so this block opens with "sigma" and no
    // leading blank line.
    MORE();
    WRITE_TEXT(R"(
sigma (standard deviation) are computed from all points.
Second, a new mean and sigma are computed using a threshold of 1.5 times
the given value.
Third, they are computed again using 1.2 times the value.
Fourth, they are computed a last time using the value itself.

The correlation of two variables is undefined when either of them has a
standard deviation of zero. Metrics sets such a correlation as follows:
   1 when both variables have a standard deviation of zero,
   0 when only one of them has.
Any analysis of the output must keep this in mind.

When outliers are removed, a point can count in the mean and the standard
deviation but not in the correlation. When points A and B are paired in a
correlation and B lies outside the threshold, A is ignored in that
correlation, although A still counts in the mean and the standard
deviation.

For very large arrays numeric accuracy can suffer. The critical
calculations are done in double precision, but that does not remove the
risk when very many values are used.
)");
}

// This topic and the four after it (JoinDat, Col2Curv, Col2Pepr and Probe) are single blocks that
// send the reader to the tool's own help, shown when the tool runs without parameters.
void HELP_NUMLIST() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
NumList:

NumList reads a linear (not scatter) data file and produces a table from
the data in it.

The calling format is:

   NumList infile outfile

NumList documents itself: run it without parameters and it shows a help
screen.
)");
}

// Unlike most tools here, JoinDat takes two input files, so its calling format names infile1 and
// infile2.
void HELP_JOINDAT() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
JoinDat:

JoinDat combines two plot data files into one file.

The calling format is:

   JoinDat infile1 infile2 outfile

JoinDat documents itself: run it without parameters and it explains how it
is used.
)");
}

// Col2Curv and Col2Pepr differ only in whether the output is a linear or a scatter file. Their
// texts are kept parallel, so a change to one normally belongs in the other.
void HELP_COL2CURV() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Col2Curv:

Col2Curv creates a linear data file from an input file that holds the data
as a table, in columns.

The calling format is:

   Col2Curv infile outfile [line specification]

The line specification is optional. Col2Curv documents itself when it is
run without parameters.
)");
}

void HELP_COL2PEPR() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Col2Pepr:

Col2Pepr creates a scatter data file from an input file that holds the data
as a table, in columns.

The calling format is:

   Col2Pepr infile outfile [line specification]

The line specification is optional. Col2Pepr documents itself when it is
run without parameters.
)");
}

// Probe takes no output file. Its optional line specification selects the single point whose value
// is reported.
void HELP_PROBE() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Probe:

Probe examines a data file and shows how many lines it holds and how many
points there are per line. It can also give the value of one particular
point of the data.

The calling format is:

   Probe infile [line specification]

Probe documents itself: run it without parameters and it explains how it
is used.
)");
}

// Two blocks. The worked /dB command ends the first block, and its explanation follows the pause.
void HELP_ARROWS() {
    VALID = true;
    CLEAR_WINDOW();
    // With /dB 10 -40 20, a magnitude m is drawn at 10*log10(m). So m = 0.0001 gives -40 dB and
    // shows as a dot, m = 100 gives 20 dB and draws the longest vector, and m = 1000 (30 dB) is
    // clipped to 20.
    WRITE_TEXT(R"(
Arrows:

Arrows makes a plot file for a matrix, drawing each value as a vector. The
result is plotted with the command GRAF HEADER OUTFILE, where HEADER is a
scatter plot header file and OUTFILE is the output of Arrows.

The calling format of Arrows is:

   Arrows Infile Outfile [/dB dBfactor dBmin dBmax]

Infile is a complex data file (see help topic COMPLEX DATA).

The option /dB plots the values of the matrix in decibels: each vector keeps
the angle it has without /dB, and its magnitude is put on a dB scale. With
/dB the dB factor, dBmin and dBmax must be given too. The factor is normally
10 or 20, for 10*log10(data) or 20*log10(data), but any factor may be used;
a factor of 1 gives a plain log scale (still base 10). Values below dBmin
are drawn as vectors of zero magnitude, which show as dots on the screen.

For example,

   Arrows Infile Outfile /dB 10 -40 20
)");
    // This second block opens with a blank line before "writes the plot file". Unlike the Inscribe
    // and Metrics breaks, the continued sentence therefore resumes after a gap.
    MORE();
    WRITE_TEXT(R"(

writes the plot file Outfile.dat from Infile.dat. The magnitudes of the
vectors are converted to decibels with the factor 10 (10*log10):

   a vector of zero length (a dot) stands for a magnitude of -40 dB or less;
   the longest vector on the plot stands for 20 dB, or less if no vector of
   the input is that large;
   values above dBmax are clipped to dBmax.

The angle of a drawn vector depends on the proportions of the plot: it is
about right on a square plot, and distorted accordingly on a plot that is
twice as long as it is high. Printed plots get their proportions from the
/HS option of GRAF, or from the vertical and horizontal pixel counts that
are set with Prefs. Screen plots are about square, so they need no
adjustment.

Arrows is meant to show trends within a matrix, not precise angles and
magnitudes.
)");
}

// Two blocks: the first describes the file layout with an example, and the second covers
// conversion and plotting with /ZI.
void HELP_COMPLEX() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Complex Data:

Complex (real, imaginary) data is supported in several ways. Harmonic reads
and/or writes complex data. GRAF plots the magnitude of a complex data file
with its /MAG option, and with /ZOOM it can show only the real or only the
imaginary component.

A complex data file is an ordinary linear data file whose lines (each the
full data of one curve, not a text line of the file) alternate real and
imaginary parts: line 1 is real, 2 imaginary, 3 real, and so on. Lines 1
and 2 make the first complex line, 3 and 4 the second, 5 and 6 the third.
For example:

2
3
1.1
1.2
1.3
2.1
2.2
2.3

is a file of 2 lines of 3 points that holds the complex points (1.1,2.1),
(1.2,2.2) and (1.3,2.3).
)");
    // The second block starts directly at "A data file in two columns", with no leading blank
    // line.
    MORE();
    WRITE_TEXT(R"(
A data file in two columns, such as

  1.1  2.1
  1.2  2.2
  1.3  2.3

is converted to the proper format with the COL2CURV command (see help
topic COL2CURV).

This format lets the real and imaginary parts be plotted separately. For
example, the command

  GRAF /ZI 5 5 1 100 Header_File Complex_Data_File

plots the first through the hundredth point of the real part of the third
complex line. This is because data lines 1 and 2 form the first complex
line, lines 3 and 4 the second, and lines 5 and 6 the third, so line 5 is
the real part of the third complex line (and line 6 its imaginary part).

The parameters of /ZI (first line, last line, first point, last point) are
explained under the help topic GRAF /ZI.
)");
}

}  // namespace grafdoc
