// The GRAF topic's option pages on axes, the plot label, the icon legend and the marking of
// plotted lines. The sub-topic loop has already set VALID and cleared the window, so each page
// writes from the window's top line and never clears by itself.
#include "grafdoc/graf_options.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// The /PX and /PY pages match apart from the axis letter. The two numbers come in the order
// minimum, then maximum, so '/px 0.1 0.3' gives the range 0.1 to 0.3.
void GRAF_PX() {
    // Every raw string here begins with a line break right after the opening parenthesis, so each
    // page's first line of text is the second line on the screen.
    WRITE_TEXT(R"(

GRAF /PX

The /PX option presets the x axis: its minimum and then its maximum follow
the option. The header file can do this as well; the option is a convenience.

Example of use:  GRAF /px 0.1 0.3 Sine.hdr Sine.dat

This plots Sine.dat with the header file Sine.hdr and sets the minimum of the
x axis to 0.1 and its maximum to 0.3.
)");
}

void GRAF_PY() {
    WRITE_TEXT(R"(

GRAF /PY

The /PY option presets the y axis: its minimum and then its maximum follow
the option. The header file can do this as well; the option is a convenience.

Example of use:  GRAF /py 0.1 0.3 Sine.hdr Sine.dat

This plots Sine.dat with the header file Sine.hdr and sets the minimum of the
y axis to 0.1 and its maximum to 0.3.
)");
}

// The three increment pages, /IX, /IY and /IZ, share their text apart from the axis letter, so a
// change to one usually belongs in all three.
void GRAF_IX() {
    WRITE_TEXT(R"(

GRAF /IX

The /IX option defines the x axis increment for the plot. The increment must
follow the option on the command line.

Example of use:  GRAF /IX 3 Sine.hdr Sine.dat

This plots Sine.dat with the header file Sine.hdr and numbers the x axis in
increments of 3.0.
)");
}

void GRAF_IY() {
    WRITE_TEXT(R"(

GRAF /IY

The /IY option defines the y axis increment for the plot. The increment must
follow the option on the command line.

Example of use:  GRAF /IY 3 Sine.hdr Sine.dat

This plots Sine.dat with the header file Sine.hdr and numbers the y axis in
increments of 3.0.
)");
}

void GRAF_IZ() {
    WRITE_TEXT(R"(

GRAF /IZ

The /IZ option defines the z axis increment for the plot. The increment must
follow the option on the command line.

Example of use:  GRAF /IZ 3 Sine.hdr Sine.dat

This plots Sine.dat with the header file Sine.hdr and numbers the z axis in
increments of 3.0.
)");
}

// The line "Example of use: " keeps its one trailing blank.
void GRAF_ASF() {
    // The ASF example gives two bare names after the file name, SINC SINC, read as SINC.HDR and
    // SINC.DAT, while the ASF name itself, ASF.DAT, is written in full.
    WRITE_TEXT(R"(

GRAF /ASF

The /ASF option makes GRAF use an axis specification file (ASF), which states
exactly how an axis is numbered and where its tic marks and grid lines go.
An ASF is more complicated than the normal axis information of the header
files, but it is also more flexible: any numbering system may be used,
and the axis may even be marked with labels that are not numbers at all; the
x axis could be marked by month, for example. The name of the ASF follows
the option on the command line. For the content and format of the file, see
help topic ASF FORMAT.

Example of use: 

  GRAF /ASF ASF.DAT SINC SINC

This plots the data file SINC.DAT with the header file SINC.HDR, but takes
the axis numbering from ASF.DAT and ignores most of the axis numbering
information in SINC.HDR.

)");
}

// /LABEL and /QUICK_LABEL both replace the header's label, one by asking for a new label and one
// by adding the data file name; their short forms /LA and /Q keep them apart.
void GRAF_LABEL() {
    WRITE_TEXT(R"(

GRAF /LABEL

The /LABEL option lets you give the plot a label without creating a new
header file just for it: GRAF asks you to type the label. The option may be
abbreviated to /LA.

Example of use:  GRAF /label Sine.hdr Sine.dat

GRAF asks for a label, which supersedes the label given in Sine.hdr. The new
label is printed even when the header file specifies that no label be
printed.
)");
}

// For 'Sine.hdr Sine.dat' the text added is the data file name 'Sine.dat', appended to the second
// line of the label given in Sine.hdr.
void GRAF_QUICK_LABEL() {
    WRITE_TEXT(R"(

GRAF /QUICK_LABEL

The /QUICK_LABEL option overrides the label specification of the header file
and appends the name of the data file to the second line of the specified
label. When that second line is too long, it may be replaced entirely by the
file name. The option may be abbreviated to /Q.

Example of use:  GRAF /quicklabel Sine.hdr Sine.dat

This appends 'Sine.dat' to the plot label specified in Sine.hdr and plots
Sine.dat.
)");
}

// The page ends with a blank line.
void GRAF_BL() {
    WRITE_TEXT(R"(

GRAF /BL

The /BL (Bottom Label) option places the plot label below the plot.

Example of use:  GRAF /bl Sine.hdr Sine.dat

)");
}

// /SL takes no number, unlike /MOVE, /IC, /IR and /SPARSE further down, so its page gives no
// example command line.
void GRAF_SL() {
    WRITE_TEXT(R"(

GRAF /SL

The /SL (Split Label) option uses the label of an individual plot
as the main label of a split-screen plot. It is meant for a split
file that uses the same data file for each individual screen, with
the zoom option set in the split file. For such a split screen one
title is enough, and that title comes from the data file, not from
the header file. With /SL the label is printed just once, at the top
of the split screen, and not at the top of each individual plot.
The option takes no parameter.

This is a very specialised case, but it came up often enough to become a
permanent feature.

To put a label at the top of a split screen in general, this option is not
the way: enter a label in the split file with the Panes program.
)");
}

// The two numbers come in the order X, then Y: '/Move 3 5' puts the legend's upper left corner at
// X 3, Y 5. With an empty icon legend the page says the option has no effect.
void GRAF_MOVE() {
    WRITE_TEXT(R"(

GRAF /MOVE

The /MOVE option sets the location of the icon legend: the X position, then
the Y position, of its upper left corner follow the option. It has an effect
only when the icon legend has more than 0 items.

Example of use:  GRAF /Move 3 5 Header Data

This places the upper left hand corner of the icon legend at X position 3,
Y position 5.
)");
}

// /SIDE conflicts with /IC and /IR, as their pages state, so a change to how the legend is placed
// may mean updating all three pages.
void GRAF_SIDE() {
    WRITE_TEXT(R"(

GRAF /SIDE

The /SIDE option plots the icon legend at the side of the plot instead of at
the bottom. It should be used together with the icon labelling facility of
the header files.
)");
}

// /IC and /IR are described as a pair: '/IC 3' with '/IR 3' gives a table of three columns and
// three rows, room for nine icon entries.
void GRAF_IC() {
    WRITE_TEXT(R"(

GRAF /IC

The /IC option sets the number of columns of the icon table. This is purely a
matter of appearance; the number of columns follows the option.

Example of use:  GRAF /IC 3 header.hdr Data.dat

This gives the icon table three columns. /IC is generally used together with
/IR, and is not compatible with /SIDE.
)");
}

// This page and the /IC page name each other and /SIDE, so their statements about combining
// options must stay in step.
void GRAF_IR() {
    WRITE_TEXT(R"(

GRAF /IR

The /IR option sets the number of rows of the icon table. This is purely a
matter of appearance; the number of rows follows the option.

Example of use:  GRAF /IR 3 header.hdr Data.dat

This gives the icon table three rows. /IR is generally used together with
/IC, and is not compatible with /SIDE. The maximum allowable number of rows
is approximately seven.
)");
}

// /DOTS needs the same header setup as icons, with MARK LINES set to 'Y' and the icon table filled
// in; only the marks drawn on the lines change.
void GRAF_DOTS() {
    WRITE_TEXT(R"(

GRAF /DOTS

The /DOTS option serves the same purpose as the icons: it tells one plotted
line from another. The "MARK LINES" field of the header file should still be
'Y', and the icon table (also in the header file) should still give the
labels of the individual lines. In other words, the header file and the data
file are set up just as they would be for icons; /dots then gives a plot
with dotted, dashed and similar lines in place of the icons. The option takes
no parameter.

Example of use:  GRAF /dots header data

This plots data.dat with the header file header.hdr and tells the lines apart
by dotted and dashed lines, rather than by the icons that header.hdr may
specify.
)");
}

// The page ends with a blank line.
void GRAF_SPARSE() {
    // Worked through: '/SPARSE 5' on a line of 100 points marks 20 of them with an icon, and a 3-D
    // plot with 50 transverse lines draws 10 of them.
    WRITE_TEXT(R"(

GRAF /SPARSE

The /SPARSE option marks only a few of the points of a plot, or draws only
a few of the transverse lines of a 3-D plot. The step n follows the option:
only every n-th point is marked, or every n-th transverse line drawn, as in:

Graf /SPARSE 5 HEADER DATA

This plots DATA with the header file HEADER and marks only every
fifth point of DATA with an icon. When DATA is 3-D and HEADER calls
for transverse lines, it draws only every fifth transverse line and
leaves out the ones in between.

)");
}

}  // namespace grafdoc
