// DATAFORM: the data format topic. It teaches the plot data file by example, so the item
// layouts and sample files below are written exactly as a user would type them into a file.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Teaches the data file over fourteen screens: the two basic layouts with an example each, then
// the optional features. Each feature is keyed by a negative count. As the number of lines, -1 to
// -5 select plot label, icon labels, axis ranges, text fields and drawing commands. As a scatter
// set's point count, -1 to -3 select inline text, dotted line and line weight.
void HELP_DATA() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Data format:

There are two data formats: one for two- or three-dimensional plots and one
for scatter diagrams. The header file tells which of the two a data file
uses: its item SCATTER is set to Y for the scatter format and to N for a
two- or three-dimensional plot.

Both formats may be written in ASCII or in binary form, as chosen with the
/BINARY option of the GRAF command. ASCII data can be looked at with the
DOS TYPE command, while binary data shows up as garbage. Both formats also
have optional features, such as labels kept in the data file; these are
described later. Numbers in ASCII form may be written as integers (158),
as real numbers (5.32) or in exponential form (6.02E+23).
)");
    // Unlike the axis topics, a clear follows every break here, so each screen starts on an empty
    // window. The one exception is inside the text-placement page.
    MORE();
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
A data file for a two- or three-dimensional plot holds the following items,
each on a line of its own:

Number of lines in the data
Number of data points per line
Data point for line # 1, point # 1
Data point for line # 1, point # 2
Data point for line # 1, point # 3
      ...
Data point for line # 2, point # 1
      ...
Data point for last line, last point


)");
    MORE();
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
For example, a data file that holds two lines of three data points each
could look like this:

2
3
1.2
1.3
2.2
1.3
4.2
3.3


)");
    MORE();
    CLEAR_WINDOW();
    // The second data set is cut short so that the layout fits on one screen; the closing
    // dots stand for its remaining points and for any further sets.
    WRITE_TEXT(R"(
The data format for scatter diagrams is somewhat more complicated:

Number of data sets in the data
Number of data points for data set 1
Connect points in this set with lines? (y or n)
Mark points in this set with icons? (y or n)
X value for data set 1 point 1
Y value for data set 1 point 1
X value for data set 1 point 2
Y value for data set 1 point 2
  ...
X value for data set 1 last point
Y value for data set 1 last point
Number of data points for data set 2 (if more than one data set is specified)
Connect points in this set with lines? (y or n)
Mark points in this set with icons? (y or n)
X value for data set 2 point 1
Y value for data set 2 point 1
X value for data set 2 point 2
Y value for data set 2 point 2
X value for data set 2 last point
Y value for data set 2 last point
  ...
)");
    MORE();
    CLEAR_WINDOW();
    // Traced: set 1 has count 3, n for no lines, y for icons and the pairs (1.0,1.1), (2.0,2.2),
    // (3.0,3.3). Set 2 has count 2, y for lines, n for icons and two pairs.
    WRITE_TEXT(R"(
Here is an example of a scatter data file with two data sets. The first set
has three points, marked with icons but not connected by lines; the second
has two points, connected by a line but not marked with icons:

2
3
n
y
1.0
1.1
2.0
2.2
3.0
3.3
2
y
n
1.0
1.1
2.0
2.2

)");
    MORE();
    CLEAR_WINDOW();
    // Links the basics to the extras. It names Col2Curv, Col2Pepr and GRAF /RAW for tabular input
    // or input without counts, then explains why a negative count works as a flag.
    WRITE_TEXT(R"(

The format described so far is all you need to make a correct data file,
and many users never need more than that. If your data come as a table of
numbers, two commands save you the work of rearranging them by hand:
Col2Curv and Col2Pepr convert tabular data into the GRAF format. A data
file that lacks the number of lines and the number of points per line at
its top can still be plotted; the GRAFDOC topic GRAF, under its subtopic
/RAW, tells you how to plot such a file without editing it.

The additional features described on the following screens are offered as
a convenience; none of them is needed for using GRAF. Each one is selected
by setting the number of lines, or the number of points per line, to a
negative number. Since a negative number can never be a real count, GRAF
takes it as a flag that tells it a feature follows. Almost all of these
features can also be chosen by other means, most of them in the header
file. They are offered in the data file as well because it is sometimes
handier to keep such information together with the data it belongs to,
for example the title of the plot or the numbering of its axes, than to
keep it in a separate header file, which may well serve many data files at
once.
)");
    MORE();
    CLEAR_WINDOW();
    // Example of -1: the two label lines come first, then the normal counts 3 and 4, giving 3
    // lines of 4 points.
    WRITE_TEXT(R"(
Plot label in the data file:

If the first line of a data file is -1, the next two lines are taken as the
two lines of the plot label. The normal data file begins right after them,
with the number of lines and the number of points per line.

Example:

      -1
      Sine wave data
      Spectral density
      3
      4
      1.17
      2.33
      ...

This file plots 3 lines of 4 points each, with "Sine wave data" as the
first line of the plot label and "Spectral density" as the second.

)");
    MORE();
    CLEAR_WINDOW();
    // Example of -2: after the flag come the label count 2 and both labels, then the usual counts
    // 2 and 2 and four values.
    WRITE_TEXT(R"(
Icon labels in the data file:

Give -2 as the number of lines, followed by the number of icon labels and
then the labels themselves, one per line. For example:

-2              (flag to indicate that the data file contains icon labels)
2               (number of icon labels)
icon label 1    (icon label 1)
icon label 2    (icon label 2)
2               (actual number of lines in the file)
2               (number of points per line)
1.1             (line 1 point 1)
1.2             (line 1 point 2)
2.1             (line 2 point 1)
2.2             (line 2 point 2)

This file gives two lines of two points each; the first line is labelled
icon label 1 and the second icon label 2.
)");
    MORE();
    CLEAR_WINDOW();
    // -3 carries four values in order: X minimum, X maximum, Y minimum, Y maximum. A 0 and 0 pair
    // leaves that axis unspecified. The vertical axis has no slot because it follows from the
    // data.
    WRITE_TEXT(R"(
Axis information in the data file:

Setting the number of lines to -3 tells GRAF that the axis ranges follow:
the minimum and the maximum of the X axis, then the minimum and the maximum
of the Y axis, each on a line of its own. Giving zero for both values of an
axis leaves that axis unspecified.

The X axis is the horizontal axis, and Y is the axis that goes into the
page on three-dimensional plots. The vertical axis cannot be set with -3:
it always follows from the data values themselves. X and Y, on the other
hand, follow only from the place of a value in the file, and they are
often changed on the plot, which is why their ranges can be given in the
data file.
)");
    MORE();
    CLEAR_WINDOW();
    // The paragraph on the second method runs on over the page break, so the next page is
    // written below it without clearing the window.
    WRITE_TEXT(R"(
Text on linear or scatter plots:

There are two ways to put text on a plot from within the data file.

First method:     -4 (given as the number of lines)
                  number of text fields
                  x position of text field 1
                  y position of text field 1
                  text of text field 1
                  x position of text field 2
                  ...
                  text of last text field

This method suits programs that write data files. To add text to a data
file that already exists, use the command Inscribe.

Second method, for scatter plots only: set the number of points of the
present data set to -1. The next two lines give the x and the y location
of the text, and the third line holds the text itself. After that the file
goes on as usual, starting with the correct number of points of the
present data set. This points = -1 method does the same as the -4 flag
)");
    MORE();
    // Finishes the sentence cut at the break, then recommends -4 for generated files and Inscribe
    // for existing ones.
    WRITE_TEXT(R"(
or the command Inscribe. It was an early addition to the programs and is
kept only for compatibility with older data files; the other two methods
are recommended: the -4 flag when a program writes the data file, and
Inscribe when the file already exists.

)");
    MORE();
    CLEAR_WINDOW();
    // Each command line starts with its letter code. w sets the window for the l, p, th and tv
    // lines after it, and a line END must close the list.
    WRITE_TEXT(R"(
Lines and text anywhere on the plot:

Give -5 as the number of lines, then command lines such as these:

w x1 y1 x2 y2
l x1 y1 x2 y2
p x1 y1
th x1 y1 text
tv x1 y1 text
c x1 y1 x2 y2 x3 y3
s x1 y1 x2 y2 x3 y3 shade

w      sets a window for the lines that follow
l      draws a line from x1,y1 to x2,y2
p      plots a point at x1,y1
th, tv place the text horizontally or vertically at x1,y1
c      clears the part of the plot inside the triangle of the three points
s      shades the part of the plot inside that triangle with random dots
The last command line must be END; without it GRAF loops until you abort.
)");
    MORE();
    CLEAR_WINDOW();
    // Pattern example: 240 is 11110000, four bits on and four off, giving dashes; 85 is 01010101,
    // alternating bits, giving dots. Each dotted line comes before the points of the line it
    // styles.
    WRITE_TEXT(R"(
Dotted lines:

A line in the data that reads dotted X, where X is a number from 0 to 255,
gives X as the bit pattern of the line it belongs to. For example:

2
2
dotted 240
2.71828
3.14159
dotted 85
5.85877
8.99926

The first line is dashed (240 is binary 11110000) and the second is dotted
(85 is binary 01010101). In a scatter plot, the dotted command follows the
line that gives the number of points of the data set.
)");
    MORE();
    CLEAR_WINDOW();
    // Scatter styling by point count: -2 means dotted and is followed by the real point count, and
    // -3 is followed by a weight from 1 to 5. The bold # command works on any line.
    WRITE_TEXT(R"(
More line styles:

A single line of a scatter plot can also be dotted by setting its number of
points to -2 and giving the real number of points on the next line. This
does the same as the dotted command and is kept for compatibility.

A line can be drawn bolder or lighter than usual by setting its number of
points to -3 and giving the line weight on the next line, from 1 (lightest)
to 5 (darkest). This is meant mainly for laser printers.

Finally, any line can be made bold with the command "bold #", given on a
line of its own anywhere in the data of that line. Here # is the width of
the line: the larger the number, the wider the line is drawn.
)");
}

}  // namespace grafdoc
