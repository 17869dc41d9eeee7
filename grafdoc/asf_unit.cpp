// ASF_UNIT: the axis specification file topic. ASF is offered every request right after
// SPLITSCR and decides for itself whether the request is its own.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void ASF() {
    if (!PART_OF(TOPIC, "ASF FORMAT", 2)) return;
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Axis Specification Files: File Format:

An axis specification file (ASF) lets you number the axes of a plot in any
manner you like. The normal axis labelling of the graphics software is
bypassed and replaced by the labels, tic marks and grid lines of the file.

For each of the three axes, the file says whether the axis is numbered as
the header file defines it or in the file's own way. For an axis that it
numbers itself, the file gives the labels to be written at chosen points
of the axis together with the places of those points, then the places of
the tic marks, and then the places of the grid lines. Every position in
the file is a number on the axis as GRAF would number it without the ASF
option. Suppose, for example, that an x axis is numbered from 1 to 7
without the option, and you want it labelled with the days of the week
instead, Monday to Sunday: the label Monday then goes at point 1.0,
Tuesday at point 2.0, and so on up to Sunday at point 7.0. Labels, tic
marks and grid lines that lie outside the range of the axis are ignored;
on the axis of this example, a tic mark at 8.0 would not appear at all,
since the axis ends at 7.0.

Grid lines given in the file are drawn only if the header file asks for
grid lines; otherwise the grid lines of the file are left out.
)");
    MORE();
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
The content and format of the ASF is as follows:

Adjust x axis? (y or n)
If yes, then:  Number of labels for x axis
               Label for first point
               x position for first point
               Label for second point
               x position for second point
               ...
               Number of tic marks for x axis
               x position of first tic mark
               x position of second tic mark
               ...
               Number of grid lines for x axis
               x position of first grid line
               x position of second grid line
               ...
Adjust y axis? (y or n)
...
Adjust z axis? (y or n)
...

)");
    MORE();
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Example:

y              (change the x axis)
2              (two labels on the x axis)
Hello          (text of the first label)
5.5            (the first label stands at point 5.5)
Bye            (text of the second label)
6.8            (the second label stands at point 6.8)
3              (three tic marks on the x axis)
5.5            (first tic mark)
6.8            (second tic mark)
8.0            (last tic mark)
2              (two grid lines)
5.5            (first grid line)
6.8            (the other grid line)
n              (y axis unchanged)
n              (z axis unchanged)

With this file the y and z axes are numbered normally, while the x axis
gets the two labels, three tic marks and two grid lines given above. The
comments in parentheses only explain the values: leave them out of a file.
)");
    MORE();
    WRITE_TEXT(R"(
Some sample files come on the program disk. Logx.asf, Logy.asf and Logz.asf
give a log scale on the x, the y and the z axis respectively. Logxyz.asf
gives a log scale on all three axes. It may also be used on a
two-dimensional plot, where only the two axes that are shown get the log
scale.

When an ASF name is given without an extension, the extension .ASF is
assumed.
)");
}

}  // namespace grafdoc
