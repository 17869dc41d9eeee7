// SPLIT: the split screen topics. SPLITSCR is offered every request ahead of the dispatch chain
// and decides for itself; it serves two keywords, and tests the second whatever the first gave.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

namespace {

// The item list of the split screen specification file is in file order; conditional items are
// indented under the option that brings them in.
void SHOW_SPLIT_SCREENS() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Split screens:

The split screen option allows more than one plot on a screen. Which plots
go where on the screen is given in a split screen specification file. The
items of this file are listed below, one per line, in the order in which
they stand in the file:

Number of plots
Number of high resolution horizontal pixels
Number of high resolution vertical pixels
Density (for laserjet only; ignored by other printers)
Line thickness for low resolution plots
Line thickness for high resolution plots
Character size for low resolution plots
Character size for high resolution plots
Perspective text for low resolution plots
Perspective text for high resolution plots
Perspective header for high resolution plots
Header size for high resolution plots
Plot orientation
)");
    MORE();
    WRITE_TEXT(R"(
Horizontal position of lower left corner of the first plot (on a scale of 0-1)
Vertical position of lower left corner of the first plot (on a scale of 0-1)
Horizontal position of upper right corner of the first plot
Vertical position of upper right corner of the first plot
Data filename of the first plot
Header filename of the first plot
ASF option (y or n)
  ASF filename (only if ASF = y)
Binary option (y or n)
dBi option (y or n)
  dBi value (10 or 20; only if dBi option = y)
  dBi minimum (only if dBi option = y)
Log x option (y or n)
  Log x minimum (only if log x option = y)
Log z option (y or n)
  Log z minimum (only if log z option = y)
Normalize option (y or n)
Zoom option (y or n)
  Zoom starting line number (only if zoom option = y)
  Zoom ending line number (only if zoom option = y)
  Zoom starting point number (only if zoom option = y)
  Zoom ending point number (only if zoom option = y)
)");
    MORE();
    WRITE_TEXT(R"(


Because this format is fairly complicated, a special editor for split screen
specification files is included; see help topic PANES.

The split screen capability is selected with the "GRAF /SPLIT" command; see
help topic GRAF.

A sample split file is included as well. See help topic EXAMPLES for how to
use it: the last of the examples described there plots several plots on one
screen with this file.
)");
}

void SHOW_PANES() {
    VALID = true;
    CLEAR_WINDOW();
    // The sentence on the quarter-screen example runs on over the page break, so the second
    // page continues below the first.
    WRITE_TEXT(R"(
PANES:

The command Panes invokes the split screen specification file editor. Its
format is:

PANES [filename]

The specification file must contain some parameters that are also held in
the environment file, which is made during installation or with Prefs.
Without a file name, the editor starts with the parameters taken from the
environment file; with a file name, it loads that file for editing.

The editor is used with these keys:

Up, Down          move the cursor within the present screen only
PgUp, PgDn        move to other screens
F1                shows the approximate places and sizes of all the plots

Positions and sizes of the plots are given as fractions of the screen, on
a scale of 0 to 1 in each direction, with 0,0 at the lower left corner of
the screen. For example, a plot whose lower left corner is at 0,0 and whose
upper right corner is at 0.5,0.5 fills the
)");
    MORE();
    WRITE_TEXT(R"(
lower left quarter of the screen.

Ctrl-F1 to Ctrl-F6 set up default screen layouts, so that you need not type
any coordinates: Ctrl-F1 gives one plot, Ctrl-F2 two plots one above the
other, Ctrl-F3 three plots, Ctrl-F4 four plots, and Ctrl-F5 three plots
with one large plot over two smaller ones.

The editor allows up to 25 plots on a screen at a time, which is more than
is ever practical. To add a screen, page down until you reach a new screen;
you can recognise it by its data filename, *. Every screen whose data
filename is * is left out when the edited file is saved. Changing a data
filename to * therefore deletes that screen from the saved file, although
it stays in the editor.
)");
}

}  // namespace

void SPLITSCR() {
    if (PART_OF(TOPIC, "SPLIT SCREENS", 2)) SHOW_SPLIT_SCREENS();
    if (PART_OF(TOPIC, "PANES", 2)) SHOW_PANES();
}

}  // namespace grafdoc
