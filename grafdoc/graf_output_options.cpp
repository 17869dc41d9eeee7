// The GRAF topic's option pages on output (resolution, size, fonts, files for word processors
// and viewers, environment files, split screens) and on the drawing-command mode of /C. The
// sub-topic loop has already set VALID and cleared the window, so each page writes from the
// window's top line. The two long pages, /SPLIT and /C, go on below their page break without
// clearing: the text before the break stays on screen and scrolls up as the rest is written.
#include "grafdoc/graf_options.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// The /LOW and /HIGH options share this one page, whose single WRITE_TEXT has no page break; its
// text gives the one-letter forms /l and /h, and the /FONT page's example relies on /h.
void GRAF_RESOLUTION() {
    // The raw string begins with the line end right after its opening delimiter. Like most pages
    // here, the text therefore opens with that line end and then a blank line before the title.
    WRITE_TEXT(R"(

GRAF /RESOLUTION

The resolution option, written /LOW or /HIGH, is meant for batch files:
GRAF generates a plot of the given resolution and prints it directly on
the printer, without first showing it on the screen. This saves time
and makes it possible to produce plots without user intervention.

Example of use:

   Graf /low test.hdr test.dat

This produces a low resolution plot of the data file test.dat
with the header file test.hdr, prints it on the printer and
exits, without any further operator intervention. The option may
be abbreviated: /LOW to /l and /HIGH to /h.
)");
}

// The example gives bare names, and the text maps HEADER and DATA to HEADER.HDR and DATA.DAT. This
// is the same .HDR and .DAT pairing that the /RESOLUTION and /FONT examples take for granted.
void GRAF_HS() {
    WRITE_TEXT(R"(

GRAF /HS

The /HS option specifies the size of a hires plot inline, on the
command line: the width and then the height, in inches, in the format

GRAF /HS width height HEADER DATA

For example:

GRAF /HS 3.5 5.5 HEADER DATA

This plots DATA.DAT with the header file HEADER.HDR as a hires plot
3.5 inches wide and 5.5 inches tall.
)");
}

// The example combines /h with this option, and this is the only page that gives /fo as its short
// form. The text ties the font to high resolution plots.
void GRAF_FONT() {
    WRITE_TEXT(R"(

GRAF /FONT

The /FONT option gives the name of a special font file to use for the
text of high resolution plots. The font must be in laser-font format but
may be used with any printer; results are best with a laser printer.

Example:

   Graf /h /fo TR120RPN.USP Sinc Sinc

This makes a high resolution plot of Sinc.dat with the header file
Sinc.hdr and draws the text of the plot with the font file TR120RPN.USP.
Here /h asks for high resolution, and /fo is short for /FONT.
)");
}

// Sends the reader to help topic PREFS for the high resolution parameters, and names GRAF.PCX as
// the output in place of the GRAF.PLT that /WPL and /WPC write.
void GRAF_PCX() {
    WRITE_TEXT(R"(

GRAF /PCX

The /PCX option writes the plot to the file GRAF.PCX instead of
GRAF.PLT, using the high resolution parameters of the environment file
(see help topic PREFS). GRAF.PCX is in the standard PCX format, so
other programs that read PCX files can use it.
)");
}

// /WPL and /WPC share every paragraph but the last one, which tells where the plot sits on the
// page: here it is the upper left corner, and the word processor places it from there.
void GRAF_WPL() {
    WRITE_TEXT(R"(

GRAF /WPL

The /WPL option produces plots for use in word processors. The
plot is not sent to the hires printer as usual; instead it is
saved to the disk file GRAF.PLT. That file is of a slightly
different form from the normal plot file, and it is generally
more compatible with word processors. Microsoft Word 4.0, for
example, can merge such a plot file with the text of a document,
which comes somewhat closer to desktop publishing.

With /WPL the plot is put in the upper left corner of the page, so
that the word processor decides where the plot goes.
)");
}

// Repeats the /WPL body word for word; only the closing sentence differs, centring the plot
// horizontally, so an edit to the shared paragraphs belongs on both pages.
void GRAF_WPC() {
    WRITE_TEXT(R"(

GRAF /WPC

The /WPC option produces plots for use in word processors. The
plot is not sent to the hires printer as usual; instead it is
saved to the disk file GRAF.PLT. That file is of a slightly
different form from the normal plot file, and it is generally
more compatible with word processors. Microsoft Word 4.0, for
example, can merge such a plot file with the text of a document,
which comes somewhat closer to desktop publishing.

With /WPC the plot is centred horizontally on the page.
)");
}

// The /SAVE and /COMP pages run in parallel: the same batch-file purpose and naming rule, with
// .PIC and /save:filename here against .CMP and /comp:filename there. Keep the two in step.
void GRAF_SAVE() {
    WRITE_TEXT(R"(

GRAF /SAVE

The /SAVE option makes GRAF generate the plot, show it on the
screen, save it to a picture file and exit. The file can be
viewed later with the Vistas program. The option is meant for
batch files, since it produces a picture file without operator
intervention. The file takes the name of the data file with the
extension .PIC; if a file of that name already exists, the name
becomes PIC(#).PIC instead, where # lies between 1 and 100 and
is counted up so that no previously saved file is overwritten.

The file name may also be given with the option, as in /save:filename.
A file of that name that already exists is overwritten.
)");
}

// A worked case of the naming rule in the text: if TEST.DAT is plotted while TEST.CMP already
// exists, the plot goes to PIC(1).CMP, or to a higher number up to 100 if that name is taken too.
// An explicit /comp:name bypasses the rule and overwrites.
void GRAF_COMP() {
    WRITE_TEXT(R"(

GRAF /COMP

The /COMP option makes GRAF generate the plot, show it on the screen,
save it to a compressed .CMP file and exit. The file can be viewed
later with the Vistas program. The option is meant for batch files,
since it produces a compressed picture file without operator
intervention. The file takes the name of the data file with the
extension .CMP; if a file of that name already exists, the name
becomes PIC(#).CMP instead, where # lies between 1 and 100 and is
counted up so that no previously saved file is overwritten.

The file name may also be given with the option, as in /comp:filename.
A file of that name that already exists is overwritten.
)");
}

// Says that GRAF looks for the named file in the present directory and in the graphics directory,
// and halts when it finds it in neither. The polar-plot paragraph gives the reason for keeping
// several environment files.
void GRAF_ENV() {
    WRITE_TEXT(R"(

GRAF /ENV

The /ENV option names the environment file on the command line; the
name of the file follows the option:

Graf /env ROUND.PAR header data

This makes the plot with the environment parameter file ROUND.PAR,
instead of the file ENVIRON.PAR in the graphics directory that GRAF
normally uses. GRAF looks for ROUND.PAR in the present directory and in
the graphics directory. If the file is found in neither, an error
message is shown and GRAF halts.

The main use of /env is to keep different environment files for
different plots. Most commonly, a polar plot may need pixels of equal
size in the vertical and horizontal dimensions, while other plots use
a larger number of pixels in the horizontal dimension. With /env,
normal plots and polar plots can each use an environment file of their
own, chosen on the command line for each plot.
)");
}

// The only option page without a blank line above its title.
void GRAF_SPLIT() {
    // The first half ends on the example command line, so the sentence that explains that example
    // is the first thing the reader sees after the prompt.
    WRITE_TEXT(R"(
GRAF /SPLIT

The /SPLIT option puts more than one plot on the same screen. It
needs some preparation: a split screen specification file must
first be made, which defines the desired plot. Plotting this way
is far less convenient than the normal mode of one page, one plot,
and each plot gets less resolution, since it shares the screen
with the others. If you only want to compare two plots, it is
generally faster and more convenient to make separate plots, save
the screen plots to disk files (see GRAF /SAVE), and then flip
between them with the Vistas command.

The name of the split screen specification file follows the
option. The file holds, for each plot of the split screen, the
data file, the header file, the option list and the location of
the plot on the screen. Only the resolution options /LOW and /HIGH
may be given on the command line together with /SPLIT; all other
options are given for each plot in the file. For the content and
format of the file see help topic SPLIT SCREENS; Panes, the editor
of split files, is described under help topic PANES.

Example of use:  GRAF /H /SPLIT SPLIT.DAT
)");
    // Pauses between the halves. In plain output it only records the break and returns. Esc alone
    // at the prompt throws ProgramEnd, so the second half is never written and control unwinds to
    // run_grafdoc.
    MORE();
    // The second half opens with a line end and a blank line. Worked case of the slash list: with
    // SPLIT.DAT/FILE1, where SPLIT.DAT names three data files, only the first is replaced and the
    // other two are kept.
    WRITE_TEXT(R"(

This example makes a high resolution plot of the individual plots that
are specified in the file SPLIT.DAT.

So that one split file can serve different data files, the data files
may also be named on the command line, right after the name of the
split file and joined to it and to each other by slashes:

  GRAF /H /SPLIT SPLIT.DAT/FILE1/FILE2/FILE3

This makes the high resolution plot that SPLIT.DAT specifies, but with
FILE1, FILE2 and FILE3 taking the place of the data files named in
SPLIT.DAT, in turn: FILE1 replaces the first data file, FILE2 the
second, and so on. When fewer data files are given on the command line
than SPLIT.DAT names, the remaining data files of SPLIT.DAT are used.
)");
}

// The page break falls inside the sentence on s; the page ends with a blank line.
void GRAF_C() {
    // The command lines are listed with their argument shapes first, and the explanations that
    // follow take them in the same order: w, l, p, th, tv, c, s.
    WRITE_TEXT(R"(

GRAF /C

The /C option departs markedly from the normal use of the graphics programs:
the data file holds plot commands from which the plot is generated, and the
data file format of help topic DATA FORMAT no longer applies (that topic lists
the same commands). The file may contain the following commands, one per line:

w x1 y1 x2 y2
l x1 y1 x2 y2
p x1 y1
th x1 y1 text
tv x1 y1 text
c x1 y1 x2 y2 x3 y3
s x1 y1 x2 y2 x3 y3 shade

In these commands, w sets a window for the commands that follow it;
l draws a line from the point x1,y1 to the point x2,y2; p plots a
point at the given location; th places text horizontally at the
given location, and tv places text vertically there; c clears the
region of the plot that lies inside the triangle formed by the three
points; s shades the region inside the triangle with random dots,
)");
    // This is the same kind of break as on the /SPLIT page. Any key goes on to the shade range,
    // while Esc alone ends the program before the reader learns that range.
    MORE();
    // Opens with a single line end and no blank line, because it carries on the sentence cut at
    // the break. It then gives the command form without a header file and refers the reader to
    // GRAF /WIN.
    WRITE_TEXT(R"(
of an average density given by the last value, shade: an integer
from 0 to 100, which is the percentage of the pixels inside the
triangle that are turned on.

With /c the header file is irrelevant and is not given on the command
line; the command is entered like this:

  Graf /c data

where data is the data file that holds the commands. To set the window
from the command line, see GRAF /WIN.

)");
}

// The page ends with a blank line.
void GRAF_WIN() {
    // Worked case from the example: /win 1 2 10 20 puts the lower left corner at 1,2 and the upper
    // right corner at 10,20, and every w command in the data file is ignored. Without /c the
    // option does nothing.
    WRITE_TEXT(R"(

GRAF /WIN

The /WIN option defines the window of a plot made with /C; the four values
x1 y1 x2 y2 follow the option. Without /c it has no effect. /win overrides
any 'w' commands of the data file and uses the given values instead.

Example:

   Graf /c /win 1 2 10 20 data

This sets the lower left corner of the screen (the window) to the
coordinates 1,2 and its upper right corner to 10,20; any 'w' commands
in the data file are ignored.

)");
}

}  // namespace grafdoc
