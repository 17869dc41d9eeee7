// Output devices: the supported printers (with a single-key menu of printer pages), pixels and
// bit-map memory, the supported screens, and the size of a plot.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Shows a menu page of printers, then reads one key. For E, P, H or 2 (letters in either case) it
// replaces the menu with that printer's page; any other key leaves the menu in place.
void HELP_PRINTERS() {
    // VALID is set before the key is read, so it holds on every path, including the early return
    // for an extended key.
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Printers:

Four printers are supported: Epson 8 pin, Epson 24 pin, C.Itoh Prowriters and
HP laserjets.

One printer must be chosen as the screen printer and one as the high
resolution output device (possibly the same one), using Outfit or Prefs.

For more information, enter
   (E) Epson
   (P) Prowriter
   (H) HP laserjet
   (2) 24 pin Epson
or any other key to continue.
)");
    // Only one key is read, so the menu gives one choice. After a printer page is shown the
    // function returns without showing the menu again.
    KEY = READKEY();
    if (KEY == 0) {
        // An extended key (arrow, function key) chooses nothing. Its scan code is taken here
        // too, so that the key is used up whole instead of answering the next wait for a key.
        static_cast<void>(READKEY());
        return;
    }
    // Each letter choice is matched in both cases by a pair of labels; the digit '2' needs only
    // one.
    switch (KEY) {
    case 'H':
    case 'h':
        // The window is cleared again so that the printer page replaces the menu instead of being
        // written below it; the E, P and 2 cases do the same.
        CLEAR_WINDOW();
        // The bit-map sizes on this page follow the memory rule of the pixels page, one bit per
        // pixel: 768 by 768 is 768 times 768 divided by 8, or 73728 bytes.
        WRITE_TEXT(R"(
HP laserjet:

All HP laserjet models take the same control codes, so the plotting software
can drive every one of them.

The models differ in the memory they have available for plotting, and that
memory limits the size of the bit-map.

For the basic Laserjet, a bit-map of 768 by 768 is recommended, printed at
150 dots per inch. A larger plot is possible at 75 dots per inch, but it does
not look as good.

For the Laserjet plus, about 1500 by 1100 pixels at 150 dots per inch is
recommended. If the printer has enough memory, as much as 3000 by 2000 pixels
at 300 dots per inch is possible.

When the printer has limited memory, leave out the plot label and the box
around the data, which are both set in the header file. Either of them
weakens the technique the software uses to economise on the printer's
memory, so leaving them out may allow a much higher resolution than would
otherwise be possible.
)");
        break;
    case 'E':
    case 'e':
        CLEAR_WINDOW();
        WRITE_TEXT(R"(
Epson:

A bit-map of 778 by 960 is recommended. The printer may be put in compressed
mode to take a larger bit-map, though this is not directly supported by the
software.
)");
        break;
    case 'P':
    case 'p':
        CLEAR_WINDOW();
        WRITE_TEXT(R"(

For the Prowriter, a bit-map of 728 by 728 is recommended. As with the Epson,
the printer may be put in compressed mode to take a larger bit-map, though
this is not directly supported.
)");
        break;
    case '2':
        CLEAR_WINDOW();
        // The same rule gives 1792 times 1216 divided by 8, or 272384 bytes, for the bit-map
        // recommended on this page.
        WRITE_TEXT(R"(

The 24 pin Epson can use a bit-map of 1792 horizontal by 1216 vertical pixels.
As with the Epson, the printer may be put in compressed mode to take a larger
bit-map, though this is not directly supported.
)");
        break;
    default:
        // Any other key (Esc included) leaves the menu page on the screen.
        break;
    }
}

// Writes the pixels page in two parts with a MORE call between them, under a single CLEAR_WINDOW.
void HELP_PIXELS() {
    VALID = true;
    CLEAR_WINDOW();
    // The text sends the reader to the PRINTERS and SCREENS topics by name. These are plain words
    // in the string and nothing here ties them to the topic routines, so renaming a topic means
    // editing this text as well.
    WRITE_TEXT(R"(
Pixels:

The plotting environment works with pixels, not with vectors. A pixel is the
smallest dot of a screen or plot that can be turned on (that is, displayed)
or off.

Devices differ in their density of pixels, and so in the size of their
bit-maps. The recommended sizes are given in the help topics PRINTERS and
SCREENS.

The memory of your system may limit the size of the bit-map. An optimisation
of memory use can make a bit-map fit that seems too large: in a 512K system,
a 3000 by 2000 bit-map may work, although it seems to need 750000 bytes
(3000 times 2000, divided by 8 pixels per byte).

How well the optimisation works depends on the data being plotted. With a
bit-map that is too large, some data files will plot and others will fail.

For high resolution plotting, you will need to find out by trial how large a
bit-map your system can handle.

)");
    MORE();
    // No CLEAR_WINDOW comes between MORE and this call, so both parts share one window, unlike the
    // pages of the examples topic, which clear after each MORE.
    WRITE_TEXT(R"(
From version 3.2 on, the bit-map can be buffered on disk. This removes the
shortage of RAM, but it may slow the program down.

A RAM disk is best when the computer has more than 640 k of RAM; a RAM disk
in low memory does not help. Buffering on a hard disk also works.

Disk buffering is chosen during installation, or later with Prefs.
)");
}

// A single page: VALID is set, the window cleared and the text written once, with no key handling
// or MORE; HELP_SIZE below has the same shape.
void HELP_SCREENS() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
Screens:

Four types of screen are supported: the IBM color graphics adapter (CGA), the
enhanced graphics adapter (EGA), the Hercules monochrome graphics adapter and
the IBM PS/2 VGA. Each is used in its highest resolution mode, so there is no
choice of colour on the monochrome and CGA adapters. On EGA and VGA the
foreground and background colours can be chosen.

The screen colour is set in the Outfit procedure; Prefs can change it.
)");
}

void HELP_SIZE() {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_TEXT(R"(
PLOT SIZE:

The size of a low resolution plot follows from the plot device and the type of
screen, and cannot be changed.

The size of a high resolution plot changes with the number of horizontal and
vertical pixels set during installation; Prefs changes these easily.
)");
}

}  // namespace grafdoc
