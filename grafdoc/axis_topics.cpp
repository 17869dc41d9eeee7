// Plot kinds and axes: the six plot types, X-Y charts, polar plots, error bars, the names of
// the axes, log scales, custom axes, the perspective of three-dimensional plots and icons.
// Pages after a break continue below the earlier text: none of these topics clears in between.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Writes the six plot types over three screens: the list and item 1, then items 2 to 5, then item
// 6. Each entry names the commands that make that plot and the help topics with more detail.
void HELP_PLOT_TYPES() {
    // Sets VALID the way show_page does when it serves a request, so this hand-written topic
    // answers a request like a catalogue page.
    VALID = true;
    // Clearing before any text puts the title on the top line of an empty window, whatever the
    // menu or an earlier topic left there.
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Plot types:

Six plot types are provided:

  1) Two-Dimensional Line Plots
  2) Three-Dimensional Line Plots
  3) Scatter Diagrams
  4) Polar Plots
  5) Vector Diagrams
  6) Graphics-Driver

1) Two-dimensional line plots are the simplest plots: lines drawn on an
   X-Y plane.

   To make one, first make a header file with the command Designer, or
   set up the default header with Flat. Then make a data file as described
   in help topic DATA FORMAT, and call GRAF.

   A two-dimensional data file gives only the vertical component of each
   point; the horizontal component is the position of the value in the
   file.

)");
    // The pause holds item 1 on screen until a key is pressed. Nothing clears here, so item 2 is
    // written under item 1's trailing blank line.
    MORE();
    WRITE_TEXT(R"(
2) Three-dimensional line plots are used like two-dimensional ones:
   Designer or Relief sets up the header file, then GRAF draws the plot.
   The data file again gives only the vertical component of each point;
   the position of the value in the file gives both the horizontal
   component and the component that goes into the paper.

3) Scatter diagrams: the data file gives both the vertical and the
   horizontal component of each point. The points are joined by lines or
   marked with icons, as the data file says (see the GRAFDOC topic
   DATA FORMAT).

4) Polar plots are made by converting the data with Trac2Rad or Pepr2Rad;
   the result is then plotted in scatter plot format (see help topic
   POLAR PLOTS).

5) Vector diagrams show a complex matrix as a set of vectors. They are
   made with Arrows, and plotted in scatter plot format.

)");
    // Second pause; item 6 follows below item 5 in the same way.
    MORE();
    WRITE_TEXT(R"(
6) Graphics driver: this is not really a plot type. GRAF can act as a
   simple graphics driver, so that its high resolution output can serve
   custom graphics beyond what GRAF supports directly.

   Plots made this way can still be printed, or saved to disk and viewed
   with Vistas.

   This mode is called up with GRAF /C (see help topic GRAF, subtopic /C).
)");
}

// Single-screen page: an X-Y chart is a scatter diagram whose sets are joined by lines. That is
// the per-set flag in the scatter layout of HELP_DATA.
void HELP_XY() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
X-Y Charts:

Two- and three-dimensional plots take only the vertical component of each
point from the data file; the horizontal component is implied by the point's
position in the file.

An X-Y chart is a plot whose points have both components given in the data
file. X-Y charts are drawn as scatter diagrams.

The scatter data file says whether the X-Y pairs are joined by lines. This is
normally off for scatter diagrams, but should be on for X-Y plots.

For the layout of the scatter data file, see help topic DATA FORMAT.

Help topic EXAMPLES also shows an X-Y diagram: see the description of the
"Lisajous" example plot.
)");
}

// Three-step recipe. The converter in step 2 depends on the input layout: Trac2Rad for the linear
// format, Pepr2Rad for the scatter format, as their own topics also say.
void HELP_POLAR() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
POLAR PLOTS:

Making a polar plot takes three steps:

1) Make the data to be plotted in polar format, one line of data only.

2) Convert it with Trac2Rad when the file is in linear format, or with
   Pepr2Rad when it is in scatter plot format.

3) Call GRAF with a scatter plot header file, made with Designer or set
   up by the Pepper command.
)");
}

// Example of the layout it describes: a scatter file with only vertical error bars holds five
// sets. These are the plotted data, the upper limits, the lower limits and two sets of size 0.
void HELP_ERROR_BARS() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Error bars:

Error bars show the expected variance of each point that is plotted.

A file that is plotted with error bars has the normal data file format (see
help topic DATA FORMAT); only the way the file is plotted is different.

The first line of data is plotted as usual. For scatter plots, this is the
first set of data.

The second and third lines are the upper and lower limits of the error bars.

For scatter plots, the fourth and fifth sets of data are the left and right
edges of horizontal error bars.

When no horizontal error bars are wanted, a scatter file must still contain
a fourth and a fifth set of data, each of data set size 0.
)");
}

// Sets out the X, Y and Z names that HELP_LOG_SCALE relies on for its LOGX, LOGY and LOGZ files.
void HELP_AXIS() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Axis

The axes are called X, Y and Z. In a three-dimensional plot X runs along the
front, Y is vertical and Z goes into the paper; a two-dimensional plot has
the same X and Y axes, but no Z axis.

The header program Designer uses these names to ask for the three axis labels.
)");
}

// Two steps: convert the data, then label the axis with an ASF file. The sample GRAF command does
// both, with /LOGY -1 for the values and /ASF LOGY.ASF for the labels.
void HELP_LOG_SCALE() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Log scale:

Any of the three axes can be labelled on a log scale.

First the data are converted to log values. This can be done by hand, by the
program that makes the data, or with the /logx or /logy option of GRAF (see
help topic GRAF, sub-topic /LOGY). Then the log scale is set with the /ASF
option. For example, the command

GRAF /LOGY -1 /ASF LOGY.ASF DATA

plots a data file DATA.DAT that holds 1, 10, 100 and 1000. /LOGY -1 converts
the data to log values, and the axis specification file LOGY.ASF makes a log
scale on the y (vertical) axis. The axis is then labelled from 1 to 1000, with
the tic marks placed for a log scale. If LOGY.ASF does not fit the range of
your data, a new ASF file can be made (see help topic GRAF, sub-topic /ASF).

Further ASF files for log plots come with the plotting software. They are
LOGX.ASF, LOGZ.ASF and LOGXYZ.ASF.

LOGX.ASF converts the X axis to a log scale, LOGZ.ASF converts the Z axis,
)");
    // This break falls inside the sentence on LOGZ.ASF and LOGXYZ.ASF. No clear follows, so the
    // sentence carries on below.
    MORE();
    WRITE_TEXT(R"(
and LOGXYZ.ASF converts all three axes.

LOGXYZ.ASF can also be used on a two-dimensional plot; the information for
the Z axis is then ignored.
)");
}

// Only refers elsewhere: the file layout is in topic ASF FORMAT and its use in GRAF's /ASF
// subtopic.
void HELP_CUSTOM_AXIS() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Custom Axes:

Several ways of numbering the axes are supported directly by the plotting
software. When you need an unusual numbering, you can define custom axes
with axis specification files.

See help topic ASF FORMAT, and the sub-topic /ASF of help topic GRAF.
)");
}

// Accuracy trades precision for speed: 500 is accurate, 10 is fast but rough, and 100 is the
// suggested middle.
void HELP_PERSPECTIVE() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
PLOT PERSPECTIVE:

The perspective of a three-dimensional plot can be changed through four
parameters of the header file: X Offset, Y Offset, Y Slant and Accuracy.

X Offset is how far each line is drawn to the right of the previous one.
Y Slant is the slope of each line from left to right.
Y Offset is how far each line is drawn above the previous one.

Combinations of these three parameters give almost any perspective.

Accuracy sets how accurately the other three are applied. A large value
(500, say) is accurate; a small one (10, say) is much less accurate, but
faster. A large value can lengthen the run time markedly, and 100 is enough
for most purposes.

These parameters are kept in the header file; Retouch changes them easily
(see help topic RETOUCH).
)");
}

// Where icon use is chosen depends on the plot kind: the header file for two-dimensional plots,
// the data file for scatter plots, as HELP_DATA's per-set icon flag shows.
void HELP_ICONS() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
ICONS:

Each data point can be marked with an icon, a character such as a plus sign.
Icons tell the lines of a two-dimensional plot apart, or mark the points of a
scatter plot.

For two-dimensional plots, the header file says whether each line gets an
icon and whether a legend labels the lines. For scatter plots, the data file
itself says when icons are used.

The header file names the icons, for example a square for the first line or
set and a circle for the second.

Designer cannot choose icons; it writes a default icon list. Retouch can set
the icon list.

The header file also holds the labels of the icon legend, which is drawn as a
table of a default form. Its place and form can be changed with the GRAF
options /Side, /IC, /IR and /MOVE.
)");
}

}  // namespace grafdoc
