// Option pages of the GRAF topic for the options that change how GRAF reads the data file and
// converts its values before plotting. Each page fits one screen and ends without a break.
#include "grafdoc/graf_options.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// The page names the one float layout that is read correctly, 4-byte single precision, so a file
// of 75 values holds 300 bytes of values. The sample program it names matches BIN_TEST in the
// examples topic.
void GRAF_BINARY() {
    WRITE_TEXT(R"(

GRAF /BINARY

This option tells GRAF that the data file is in binary form.  Binary data is
more compact than ASCII data, but programming languages do not share one
binary format for floating-point numbers: the option works correctly only for
data in the single-precision real number format (4-byte IEEE 754).

Apart from the binary/ASCII difference, a binary data file has the same
format as an ASCII one: the same items stand in the same places and give the
same result.  A binary file has to be written in quite a different manner,
though, so instead of a description the package includes a sample source
program that shows exactly how to create one.  You will find it in the
graphics directory under the name Bin_test.pas; read it before you write
binary data files of your own.
)");
}

void GRAF_RAW() {
    WRITE_TEXT(R"(

GRAF /RAW

The /RAW option allows files that do not conform to the standard data format
to be plotted.  In effect, only the two numbers at the top of a normal data
file, the number of lines and the number of points per line, are left out of
the file; you give them on the command line instead, right after /RAW.  None
of the optional data file fields may be used with /RAW: the file holds the
data values and nothing else.

   Example of use:  GRAF /raw 3 25 header data

Here the file is taken to hold 3 lines of 25 points each, plotted with the
header file HEADER.HDR.  As in the GRAFDOC topic DATA FORMAT, a line is a
plotted line, not a line of the file.  So DATA.DAT holds only 75 numbers, one
number per file line: the first 25 are the points of the first plotted line,
the next 25 those of the second, and so on to the last 25, which are the
points of the third line.
)");
}

void GRAF_IGNORE() {
    WRITE_TEXT(R"(

GRAF /IGNORE

With this option GRAF ignores the given number of lines at the top of the
data file.  Its purpose is to bypass options that were written into the data
file, such as "lines=-1" for a plot label (see help topic DATA FORMAT), when
you want to plot the file without them.  The lines are simply skipped, and
normal processing begins right after them, so the rest of the file must still
be in the correct format.  Deleting those lines with an editor would do the
same, but an editor may not be able to handle a data file that is too large,
and /IGNORE leaves the file itself as it is, ready to be plotted with its
options another time.

Example of use:  GRAF /IGNORE 3 h.hdr d.dat

This skips the first three lines of the data file d.dat and then continues
normally, plotting the rest of the file with the header file h.hdr.
)");
}

// /DECIBELS takes no value and only overrides the header's decibel setting; /DBI, on the next
// page, carries its own parameters instead.
void GRAF_DECIBELS() {
    WRITE_TEXT(R"(

GRAF /DECIBELS

This option overrides the decibel option that the header file specifies.  It
may be abbreviated as "/dB" or "/d".

Example of use:  GRAF /dB Sine.hdr Sine.dat
)");
}

void GRAF_DBI() {
    WRITE_TEXT(R"(

GRAF /DBI

This option applies the decibel conversion with its parameters given inline,
on the command line.  The two fields after /DBI say whether 10*log or 20*log
is used for the conversion (10 or 20), and what the minimum dB value to allow
is.  Both fields are required and must follow /DBI in this order.

Example of use:  GRAF /dbi 20 -30 sinc.hdr sinc.dat

This plots sinc.dat, with the header file sinc.hdr, converted to a dB scale
by 20*log(value), and with -30 decibels as the minimum of the converted
data.
)");
}

// /LOGX and /LOGY share most of their text; /LOGX differs in applying only to scatter plots, the
// one plot type whose data file holds x values.
void GRAF_LOGX() {
    WRITE_TEXT(R"(

GRAF /LOGX

This option converts the x axis values of the data to a log scale: each x
value is replaced by its log as it is read from the data file.  Only scatter
plots have x values in the data file, so the option has no meaning for 2-D or
3-D plots.

Very small values have logs of very large negative size, so a parameter that
gives the minimum log value is required; it acts as a floor for the plot.
The parameter follows /LOGX immediately on the command line, with nothing in
between; the header and data file names come after it, as they always come
after the options.

Example of use:

  GRAF /LOGX -2.0 SCAT.HDR SCAT.DAT

This plots the data file SCAT.DAT with the header file SCAT.HDR.  The x
values are converted to a log scale as they are read, and the minimum log
value is set to -2.0, the floor of the plot.
)");
}

// The examples topic uses this same form, '/logy -5', with a floor of -5 written straight after
// the option.
void GRAF_LOGY() {
    WRITE_TEXT(R"(

GRAF /LOGY

This option does the same conversion for the Y axis values: each Y value is
replaced by its log as it is read.  Unlike /LOGX, it may be used with any
plot type.

As with /LOGX, very small values have logs of very large negative size, so a
parameter that gives the minimum log value is required; it acts as a floor
for the plot.  The parameter follows /LOGY immediately on the command line,
with nothing in between; the header and data file names come after it, as
they always come after the options.

Example of use:

  GRAF /LOGY -2.0 SINC.HDR SINC.DAT

This plots the data file SINC.DAT with the header file SINC.HDR.  The Y
values are converted to a log scale as they are read, and the minimum log
value is set to -2.0, the floor of the plot.
)");
}

// /NORMALIZE, like /DECIBELS, takes no value and only overrides a setting of the header file.
void GRAF_NORMALIZE() {
    WRITE_TEXT(R"(

GRAF /NORMALIZE

This option overrides the normalize option that the header file specifies.
It may be abbreviated to "/n".

Example of use:  GRAF /Norm Sine.hdr Sine.dat
)");
}

void GRAF_MAGNITUDE() {
    WRITE_TEXT(R"(

GRAF /MAGNITUDE

This option reads the data file as pairs of lines that hold complex data, and
it works only for 2-D or 3-D plots.  The first line of each pair is the real
component of a complex signal and the second line is its imaginary
component; GRAF plots the magnitudes of the pairs.  Since each real part
needs its imaginary part, the data file must contain an even number of lines.
When the zoom option is used as well, the zoom parameters count the plotted
lines, that is the magnitudes, not the lines as they stand in the data file:
plotted line 2, for example, is made from the third and fourth lines of the
file.

)");
}

// Worked through with a preset z axis from 0 to 10: a value of 12 becomes 10, -1 becomes 0 and 5
// stays 5, so clipped points sit on the floor or the ceiling.
void GRAF_FC() {
    WRITE_TEXT(R"(

GRAF /FC

This option puts a floor and a ceiling on the plotted data.  It is meant for
plots whose z axis is preset in the header file, and has no effect on any
other plot.  With /FC all input data are clipped to the range of the preset z
axis values: a value above the preset maximum is set to the maximum, a value
below the preset minimum is set to the minimum, and values inside the range
are left as they are.  This can make details visible that would otherwise be
obscured, but it can also mislead: points that belong off the screen are
drawn as if they lay just inside the plotted range, at the floor or at the
ceiling.  Like many options, /FC is best understood by experiment: plot your
own data with and without it, and compare the two plots before you rely on
the option for a finished plot.
)");
}

// /ZOOM asks for its ranges while GRAF runs; /ZI, on the next page, gives the same four numbers on
// the command line for use in batch files.
void GRAF_ZOOM() {
    WRITE_TEXT(R"(

GRAF /ZOOM

This option lets you enlarge part of the data.  GRAF shows the number of
lines and the number of points per line in the data file, and then asks which
line numbers, and which points of each line, you want to plot.  The option is
used only for 2D and 3D plots; for scatter diagrams, presetting the X and Z
axis to the desired range in the header file gives a similar capability, so
/ZOOM is not needed there.
)");
}

void GRAF_ZI() {
    WRITE_TEXT(R"(

GRAF /ZI

This option, zoom-inline, puts the zoom parameters on the command line.  The
next four fields are the starting and ending line numbers and the starting
and ending point numbers to plot.  Its main use is zooming from batch files,
where GRAF cannot stop to ask for the zoom parameters.

Example of use:  GRAF /zi 3 5 10 299 Sinc.hdr Sinc.dat

This plots points 10 through 299 of lines 3 through 5 of the data file
Sinc.dat, with the header file Sinc.hdr.
)");
}

}  // namespace grafdoc
