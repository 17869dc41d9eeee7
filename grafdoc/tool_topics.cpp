// Topics on the suite's tools for installing, viewing saved plots, printing again and clearing
// away what plots leave on disk. Each topic is one page without a break.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Each of the eight topics here takes the same steps in the same order: VALID is set to true,
// CLEAR_WINDOW is called, then one WRITE_TEXT call carries the whole page as a raw string literal.
void HELP_OUTFIT() {
    VALID = true;
    CLEAR_WINDOW();
    // The raw string starts with a line break right after its opening delimiter and ends with one
    // before the closing, so the page begins with an empty line and ends with a line break; quotes
    // and backslashes in the text need no escapes.
    WRITE_TEXT(R"(
OUTFIT:

Outfit sets up the plotting software for your system: it records the hardware
you have and the bit map size you want for high resolution plots. Outfit must
be run from the graphics directory.
)");
}

void HELP_PREFS() {
    VALID = true;
    CLEAR_WINDOW();
    // The text mentions the /env option of GRAF and the ctrl-Q and ctrl-X exits of the editor;
    // this page only describes them, and no key is read here.
    WRITE_TEXT(R"(
PREFS:

Prefs edits the environment parameters, such as the printer type and the plot
size, that were set when Outfit was run. Running Outfit again gives the same
result, but Prefs is quicker and handier.

Prefs can be called from any directory.

If you give a file name on its command line, Prefs edits that file, which
must be an environment parameter file. Such a file is used with the /env
option of GRAF.

To leave the editor:
   ctrl-Q   leaves without saving the changes
   ctrl-X   leaves and saves the changes
)");
}

void HELP_VISTAS() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
VISTAS:

Vistas shows several plots that were made and saved earlier.

Name the plots on the Vistas command line, or load them by pressing one of
the ten function keys together with ALT. A loaded plot is shown by pressing
its function key (F1-F10). Up to ten plots can be held in memory at once,
memory permitting.
)");
}

void HELP_GLANCE() {
    VALID = true;
    CLEAR_WINDOW();
    // This is only a page of text: the calling format shown in it is not checked or parsed
    // anywhere in this procedure.
    WRITE_TEXT(R"(
GLANCE:

Glance shows a single plot that was made and saved earlier with GRAF. It is a
simpler version of Vistas for one plot, meant for your own programs that need
to show a plot. Glance needs a little less memory than Vistas, and less action
from the user.

Calling format:

   GLANCE FILE

where FILE is a .pic or .cmp file made with GRAF.
)");
}

void HELP_RECOPY() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Recopy:

GRAF prints a hard copy of a plot when you ask it to.

For a second copy, or after a printer fault during the first one, you can
print the plot again without running GRAF again: enter the command RECOPY.

This works unless the plot file has been destroyed, or GRAF has been run
again, even in part, since the plot file was made.
)");
}

void HELP_PURGE() {
    VALID = true;
    CLEAR_WINDOW();
    // Purge's page, like Recopy's, describes the GRAF.PLT file that GRAF leaves behind; nothing on
    // disk is touched here.
    WRITE_TEXT(R"(
Purge:

Purge deletes every GRAF.PLT file on the disk.

Every call of GRAF makes a GRAF.PLT file. When a hard copy was made, the file
holds the bit map for the output device; otherwise it is empty.

Such files are seldom needed again, and they clutter up the disk; Purge clears
them away.
)");
}

void HELP_IMG_PACK() {
    VALID = true;
    CLEAR_WINDOW();
    // The Img_Pack and Img_Unpk pages each name the other tool, so a change to one usually needs
    // the same change in the other.
    WRITE_TEXT(R"(
Img_Pack:

Img_Pack compresses a .PIC file into a smaller .CMP file. Img_Unpk expands
the .CMP file back into a .PIC file.

Usage:

  Img_Pack File

File is taken to be a .PIC file; the output is written to File.CMP.
)");
}

void HELP_IMG_UNPK() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Img_Unpk:

Img_Unpk expands a .CMP file back into a .PIC file. Vistas reads compressed
files directly, so expanding them is normally not needed.

Usage:

  Img_Unpk File

File is taken to be a .CMP file; the output is written to File.PIC.
)");
}

}  // namespace grafdoc
