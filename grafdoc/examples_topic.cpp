// The examples topic: a guided tour of the sample plots. The command lines are what the user
// types, so they are written exactly, with the indent the user sees.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Walks through the sample plots one page at a time. Each page is written into a freshly cleared
// window and followed by MORE, except the fifth example, which spans two writes under one clear.
void HELP_EXAMPLES() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
EXAMPLES:

The examples disk holds the files for six sample plots. Most of the plots
come with a sample source program, and its compiled version, that creates
the data file used in the demonstration, so you can see how such a file is
made. If you work with floppy disks, put the programs disk in one drive and
the examples disk in the other.

)");
    // On every page break here MORE comes before CLEAR_WINDOW, so a page stays on the screen
    // through MORE and is wiped only afterwards.
    MORE();
    CLEAR_WINDOW();
    // The command lines on this and the later pages name the header file before the data file, as
    // in Sinc.hdr then Sinc.dat; the Gauss page relies on that order when it gives the same bare
    // name twice.
    WRITE_TEXT(R"(
The first example plots the Sinc function, which is merely a sample
mathematical function chosen for the demonstration. Type these two
commands:

   Sinc
   Graf Sinc.hdr Sinc.dat

The first command runs the program that generates the data and writes them
to the file Sinc.dat; this can take several minutes. The second command
plots Sinc.dat with the header file Sinc.hdr. Sinc.hdr is on the program
disk; copy it to the blank disk that holds the example files first.

DOS must be able to find the programs of the package wherever you run the
examples; the best way to make sure of that is to put the graphics
directory in the PATH statement. The command Outfit must have been run
properly before you try any example.

This example shows the weak point of the package: speed. The sinc file
holds 41 lines of 41 points each, which is a relatively large amount of
data, although much larger files can be handled. On an unaccelerated PC
the plot may take as long as about 10 minutes. Do not let that put you
off: the later examples run much more quickly.
)");
    MORE();
    CLEAR_WINDOW();
    // Because the extensions are assumed, 'Graf Gauss Gauss' takes the first name as Gauss.hdr,
    // the header, and the second as Gauss.dat, the data.
    WRITE_TEXT(R"(
The second example makes a scatter diagram:

   Gauss
   Graf Gauss Gauss

The first command creates the data file Gauss.dat, and the second plots it
with the header file Gauss.hdr. The extensions .dat and .hdr are assumed
(see help topic FILE EXTENSIONS).

)");
    MORE();
    CLEAR_WINDOW();
    // Only one name follows the option here, so the page explains that the header comes from the
    // default that Flat sets.
    WRITE_TEXT(R"(
The third example makes a simple line plot:

   Flat
   Graf /b bin_test

This example shows three things: binary data files, setting a default
header file, and a plot label held in the data file. The file bin_test.dat
is a binary data file that holds such a label.

The command Flat makes the header for two-dimensional plots the default
header file. The second command then plots bin_test.dat with that default
header, since it names no header file of its own; the /b option tells GRAF
that the data file is binary. bin_test.dat was made by the sample source
program BIN_TEST, whose listing shows exactly how to write one.

)");
    MORE();
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
The fourth example uses a scatter diagram to draw an X-Y curve of arbitrary
shape: the Lissajous figure X = sine(3t), Y = sine(16t).

   LISAJOUS
   GRAF LISAJOUS LISAJOUS

The first command creates the data file LISAJOUS.DAT, and the second plots
it with the header file LISAJOUS.HDR; as in the other examples, the
extensions need not be typed.
)");
    MORE();
    // This clear starts the fifth example; the window is not cleared again until after the second
    // MORE below.
    CLEAR_WINDOW();
    // The sentence on the fourth plot runs on over the page break, so the next page is written
    // below this one without clearing the window.
    WRITE_TEXT(R"(
The fifth example shows the use of axis specification files. Type:

Graf /logy -5 /asf logxyz.asf log log

The /logy option puts the z axis data on a log scale, and the /asf option
makes the axis specification file logxyz.asf give the values of the axes
instead of the usual numbering.

If that is too much at once, type the following commands one after another
instead, so that you can see what each step adds:

flat
graf log
graf log log
graf /logy -5 log log
graf /logy -5 /asf logxyz.asf log log

Save the four plots as log.pic, log2.pic, log3.pic and log4.pic, and then
view them one after another with "VISTAS LOG?". The first plot shows the
data in their basic form. The second shows the same data, with the x axis
redefined by the header file log.hdr. The third shows the data on a log
scale. The fourth plot is like the third, but there the axes are
)");
    MORE();
    WRITE_TEXT(R"(
renumbered by the axis specification file logxyz.asf (see help topic
ASF FORMAT).
)");
    // Only after this second MORE is the window cleared, which ends the two-part fifth example.
    MORE();
    CLEAR_WINDOW();
    // This example uses the data file that the Sinc example creates, so a change to the first
    // example's output file needs the same change here. The topic names PANES and ASF FORMAT are
    // plain words in the strings, not checked against the topic list.
    WRITE_TEXT(R"(
The last example shows the use of split files. Type:

Graf /split split

Run the Sinc example first: it creates a data file that this example uses.

How legible the plot is on the screen depends on your graphics adapter; it
improves markedly when the plot is printed in high resolution mode. The
split file supplied, SPLIT.SPL, was made for a laserjet printer. For a
high resolution plot, first adjust SPLIT.SPL to the parameters of your
printer with the command Panes (see help topic PANES).
)");
    MORE();
    CLEAR_WINDOW();
    // The last page has no MORE after it, so its text stays on the screen when the function
    // returns.
    WRITE_TEXT(R"(
In every example a plot is shown on the screen. When you have looked at
it, press any key, and a menu of options comes up. Its Save option writes
the plot to a disk file, so that Vistas can show it again later without
plotting it anew. The other options of the menu are self-explanatory, so
try them as you go through the examples.
)");
}

}  // namespace grafdoc
