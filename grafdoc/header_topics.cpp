// Header file topics: what a header file controls, the default header, and the tools that make,
// edit and choose header files. Each topic is one page without a break.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_HEADER_FILES() {
    // Setting VALID keeps run_grafdoc from reporting the request as invalid. Every topic in this
    // file sets it before writing anything.
    VALID = true;
    // The window may still hold the menu and the typed request, so the page is cleared before its
    // text is written from the top.
    CLEAR_WINDOW();
    // The raw string starts with one line end, so the title follows that line end directly,
    // without the blank line that most GRAF option pages put above theirs.
    WRITE_TEXT(R"(
HEADER FILES:

Header files give you extensive control over the plotting programs. Among
other things, a header file can specify:

    plot labels
    axis numbering
    plot type (two-d, three-d or scatter plots)
    aspect angle for three-d plots
    hidden line removal for three-d plots
    data conversion to decibels
    data normalisation
    the type of icons used to mark lines

To use the plotting programs to the full, you must be able to make header
files for your own applications. The Designer command makes this easy.

For more information, see help topic DESIGNER, or run Designer and enter "?"
at each prompt for a description of each entry.

The header file for a plot is named on the GRAF command line; help topic GRAF
gives the syntax.
)");
}

// Explains the DEFAULT.HDR fallback. The Appoint, Pepper, Flat and Relief topics each describe a
// way that file gets set.
void HELP_DEFAULT_HEADER() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Default header:

The header file may be given among the parameters of the GRAF command line.
When none is given, GRAF uses the file DEFAULT.HDR in the graphics directory.

The Appoint command copies the header file you name into the graphics
directory as DEFAULT.HDR. That file is then used for all later plots, until
another default is set.
)");
}

// Refers to APPOINT and RETOUCH, which have topics of their own in this file, so a renamed topic
// keyword should be changed in this text too.
void HELP_DESIGNER() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
DESIGNER:

Designer creates header files interactively. It prompts you for the
parameters that define the kind of plot you want. Each prompt offers a
default, which you accept by pressing Return; you may instead type another
value, or a question mark (?) for a fuller description of the parameter.
See also APPOINT.

Designer writes the new header file to the current directory. Run it from the
directory that holds your data rather than from the graphics directory: your
header files then stay beside the data files they belong to, and the graphics
directory is kept free of extra files.

An existing header file can be changed in any of three ways:

   with Retouch, the header editor;
   with the DOS editor EDLIN;
   with any text editor.

Retouch is recommended, because it checks the file for some errors (see help
topic RETOUCH).
)");
}

void HELP_RETOUCH() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
RETOUCH:

Retouch is the header editor. Use it to change a header file once it has been
made.

When you have finished editing, Retouch checks the file for several common
errors that would make GRAF abort, and gives you the chance to correct them
before you leave the editor.

Inside the editor, press F1 for a description of the editor's commands.

Calling format:

  RETOUCH Filename

If you leave out the file name, the editor asks you for one.
)");
}

// The calling format takes exactly one header file name; the page does not say what Appoint does
// when the name is left out.
void HELP_APPOINT() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
APPOINT:

Appoint declares a default header file.

Calling format:

APPOINT header_filename

With a default header set, the header file name can be left out of the GRAF
command line. This is handy when one header file serves for many plots.
)");
}

// Pepper, Flat and Relief share one page shape and differ only in the standard header file and the
// kind of plot, so keep the three pages in step.
void HELP_PEPPER() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Pepper:

The Pepper command makes the standard header file STD_PEPPER.HDR in the
graphics directory the default header file.
From then on, GRAF draws a scatter plot of any data file that is plotted
without a header file of its own.
)");
}

// Same shape as the Pepper page, with STD_FLAT.HDR and two-dimensional plots.
void HELP_FLAT() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
FLAT:

The Flat command makes the standard header file STD_FLAT.HDR in the graphics
directory the default header file.
From then on, GRAF draws a two-dimensional plot of any data file that is
plotted without a header file of its own.
)");
}

// Same shape as the Pepper page, with STD_RELIEF.HDR and three-dimensional plots.
void HELP_RELIEF() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
RELIEF:

The Relief command makes the standard header file STD_RELIEF.HDR in the
graphics directory the default header file.
From then on, GRAF draws a three-dimensional plot of any data file that is
plotted without a header file of its own.
)");
}

}  // namespace grafdoc
