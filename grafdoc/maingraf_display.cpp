// How the suite shows and stores plots: PCX output, the Slides viewer and its list file, line
// types, and the sizes GRAF accepts. Each page is one block laid out as the screen shows it.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Four help topics, each a procedure with no parameters that sets VALID, clears the window with
// CLEAR_WINDOW and then writes fixed text with WRITE_TEXT. The text of each raw string begins with
// a newline straight after R"(, so every heading starts on a line of its own. Only HELP_SLIDES
// writes two blocks, with a MORE call between them; the other three write one block. The text
// stays within 79 columns, the width the page generator enforces for page files.
void HELP_PCX() {
    // Set before any text is written, as in every topic here; in MAINGRAFDOC a set VALID is what
    // keeps a request from being reported as invalid.
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
PCX Files:

The PCX graphics format is used by many graphics programs.

GRAF writes a graph in PCX format when its command line has the /PCX option,
or when that choice is made in the menu that GRAF shows after a screen plot.
)");
}

// The list-file layout comes first and the command format second, so the second block can refer
// back to "the format shown above".
void HELP_SLIDES() {
    VALID = true;
    CLEAR_WINDOW();
    // The list file's items are flush left, as they stand in the file itself.
    WRITE_TEXT(R"(
Slides:

Slides shows plots that were made earlier, as Glance and Vistas do, but it
makes it easier to organise a large number of plots and show them in
sequence. It offers a menu that is built from a list file which you write
yourself, naming the picture files to be shown in sequence. The list file
holds the following items, one per line:

Version number of the list file format, for future use (presently = 1)
Label 1 (shown at the top of the menu)
Label 2
Label 3
Label 4
Number of items to put in the menu
Temporary directory (preferably a RAM disk of 2 MB or more)
First menu entry (its text in the menu)
*.cmp or *.pic file name for the first entry (wildcards allowed)
Command that puts those *.cmp or *.pic files into the temporary directory
Second menu entry
...
)");
    // MORE separates the two blocks. The second block opens with a blank line, so the text after
    // the pause does not run straight on from the "..." that ends the list.
    MORE();
    WRITE_TEXT(R"(

The command format is simply

    Slides file.sld

where file.sld is a list file in the format shown above.

An example list file, SLIDES.SLD, is included. It is annotated to explain
the entries in more detail. SLIDES.SLD will not work unchanged, because
some of its entries are specific to each computer and the *.cmp and *.pic
files that it names do not exist; it serves only as a template for a list
file of your own.
)");
}

// A one-block topic. Its item table is indented three blanks, and its continuation lines line up
// under the description column.
void HELP_LINETYPE() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Line type:

By default, lines are drawn as simple solid lines. Bold and dotted lines
are made with specifiers placed in the data of a line in the data file:

   Bold W     makes the line bold; W is the weight of the line.
   dotted #   placed anywhere in the data of a line, makes that line dotted
              with the pattern #. The binary form of the number # is the
              bit pattern of the line: 85 (01010101) gives a finely dotted
              line, 204 (11001100) a dashed one.

Dotted lines in general are switched on by setting the header file
parameter "dotted lines" to Y.

A line can be both bold and dotted; the bold specifier then comes first.

For more about the data of a line, see help topic DATA FORMAT.
)");
}

// A one-block topic. All of its numbers are fixed in the text, so a change to the program's real
// limits has to be made here by hand.
void HELP_LIMITS() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Program Limits:

The size of the bit map that GRAF can use is limited by the memory of the
system and by the complexity of the plot. On a 640k computer about 2400 by
2100 pixels is generally close to the largest usable size: a simple plot
allows more, and a complicated one may fail at that size. With a disk
buffer, which is chosen during installation or with Prefs, the largest bit
map is about 3000 by 3000 pixels.

Two- and three-dimensional plots accept up to 4096 points per line.

A plot may have up to 32767 lines, although such a plot would hardly be
legible.

A data set of a scatter plot may hold up to 32767 points without error
bars, or up to 4096 points with error bars.

A scatter plot may have up to 32767 data sets.
)");
}

}  // namespace grafdoc
