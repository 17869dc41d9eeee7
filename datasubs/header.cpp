// The header record of a plot data file: INIT_HEADER, READ_HEADER, WRITE_HEADER.
#include "datasubs/datasubs.h"

#include <string>

namespace {

// The end of the file inside a header reads as 0 or as an empty text: a file
// cut short then fails the line-count test with its own message instead of a
// read error.
std::int32_t int_field(TextInput& file) {
    // Only Malformed stops the run; at the end of the file the value stays 0, so a file holding
    // just "-1" and two titles leaves LINE_COUNT at 0 and meets the count refusal below.
    std::int32_t value = 0;
    if (read_int_field(file, value) == FieldStatus::Malformed) run_error(kErrMalformedNumber, file.where());
    return value;
}

std::int16_t int16_field(TextInput& file) {
    std::int16_t value = 0;
    if (read_int16_field(file, value) == FieldStatus::Malformed) run_error(kErrMalformedNumber, file.where());
    return value;
}

double real_field(TextInput& file) {
    double value = 0.0;
    if (read_real_field(file, value) == FieldStatus::Malformed) run_error(kErrMalformedNumber, file.where());
    return value;
}

// The false result of read_text_field is not needed, since the text it leaves at the end of the
// file is already empty.
std::string TEXT_FIELD(TextInput& file) {
    std::string text;
    read_text_field(file, text);
    return text;
}

// Refusals stop with exit code 1: a header that cannot be used is no success.
[[noreturn]] void refuse(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) write_error_line(line);
    halt(1);
}

}  // namespace

// Assigning a value-initialized record clears every field at once, all 16 icon specifiers and 25
// text fields included.
void INIT_HEADER(DATA_HEADER& header) { header = DATA_HEADER{}; }

void READ_HEADER(TextInput& file, DATA_HEADER& header) {
    // Only the four flags are reset here, and TEXT_COUNT further down; titles, icons, limits and
    // text fields keep what they held unless their own block is read.
    header.HAS_TITLE = false;
    header.HAS_ICONS = false;
    header.HAS_LIMITS = false;
    header.HAS_COMMANDS = false;

    header.LINE_COUNT = int_field(file);

    // Each block is tested once, in the order -1 to -5, and reads the next count when it ends, so
    // blocks can come only in that order: "-1, two titles, -3, four limits, 12" skips icons and
    // text fields.
    if (header.LINE_COUNT == -1) {
        header.HAS_TITLE = true;
        header.TITLE_1 = TEXT_FIELD(file);
        header.TITLE_2 = TEXT_FIELD(file);
        header.LINE_COUNT = int_field(file);
    }

    if (header.LINE_COUNT == -2) {
        header.HAS_ICONS = true;
        header.ICON_COUNT = int16_field(file);
        // The refusal comes before the specifiers are read, so k stays below 16; a negative count
        // reads none.
        if (header.ICON_COUNT > kMaxIcons) {
            refuse({"", "The data file specifies more than the allowed 16 icon specifiers."});
        }
        for (int k = 0; k < header.ICON_COUNT; ++k) header.ICON_SPEC[static_cast<std::size_t>(k)] = TEXT_FIELD(file);
        header.LINE_COUNT = int_field(file);
    }

    if (header.LINE_COUNT == -3) {
        header.HAS_LIMITS = true;
        header.X_MIN = real_field(file);
        header.X_MAX = real_field(file);
        header.Y_MIN = real_field(file);
        header.Y_MAX = real_field(file);
        header.LINE_COUNT = int_field(file);
    }

    header.TEXT_COUNT = 0;
    if (header.LINE_COUNT == -4) {
        // TEXT_COUNT has no flag of its own: a -4 block with count 0 is read but leaves nothing
        // that WRITE_HEADER writes back.
        const std::int16_t count = int16_field(file);
        // The record holds 25; more would be stored beyond it.
        if (count > kMaxTextFields) {
            refuse({"", "The data file " + file.name() + " specifies more than the allowed 25 text fields."});
        }
        header.TEXT_COUNT = count;
        for (int k = 0; k < count; ++k) {
            TEXT_FIELD_REC& field = header.TEXT_FIELD[static_cast<std::size_t>(k)];
            // In each text field the two coordinates come before the text.
            field.FIELD_X = real_field(file);
            field.FIELD_Y = real_field(file);
            field.FIELD_TEXT = TEXT_FIELD(file);
        }
        header.LINE_COUNT = int_field(file);
    }

    if (header.LINE_COUNT == -5) {
        header.HAS_COMMANDS = true;
        // Past the end every read would give another empty line, never END.
        std::string_view line;
        for (;;) {
            if (!file.read_line(line)) {
                refuse({"", "The data file " + file.name() +
                                " ends inside its drawing commands; the closing END line is missing."});
            }
            // Any line starting with E or e closes the commands; they are skipped, not kept, so
            // only HAS_COMMANDS records them.
            if (!line.empty() && (line[0] == 'E' || line[0] == 'e')) break;
        }
        header.LINE_COUNT = int_field(file);
    }

    // A flag out of order, such as -2 after -3, is also still negative here and is refused with
    // this message.
    if (header.LINE_COUNT < 1) {
        refuse({"The data file contains erroneous information; the number of lines is less",
                "than 1, and is not a valid plot file \"flag\"."});
    }

    // The point count is taken as read, with no range test.
    header.POINT_COUNT = int_field(file);
}

void WRITE_HEADER(TextOutput& file, const DATA_HEADER& header) {
    if (header.HAS_TITLE) {
        // Blocks are written in the order READ_HEADER expects them, each flag value before its
        // contents.
        file.write_int_line(-1);
        file.write_line(header.TITLE_1);
        file.write_line(header.TITLE_2);
    }
    if (header.HAS_ICONS) {
        file.write_int_line(-2);
        file.write_int_line(header.ICON_COUNT);
        if (header.ICON_COUNT > kMaxIcons) {
            refuse({"", "The data file record specifies more than the allowed 16 icon specifiers."});
        }
        for (int k = 0; k < header.ICON_COUNT; ++k) file.write_line(header.ICON_SPEC[static_cast<std::size_t>(k)]);
    }
    if (header.HAS_LIMITS) {
        file.write_int_line(-3);
        // These calls throw std::invalid_argument for a limit that is not finite.
        file.write_real23_line(header.X_MIN);
        file.write_real23_line(header.X_MAX);
        file.write_real23_line(header.Y_MIN);
        file.write_real23_line(header.Y_MAX);
    }
    // The text block is written only for a positive count, which stands in for a flag.
    if (header.TEXT_COUNT > 0) {
        file.write_int_line(-4);
        file.write_int_line(header.TEXT_COUNT);
        if (header.TEXT_COUNT > kMaxTextFields) {
            refuse({"", "The data file record specifies more than the allowed 25 text fields."});
        }
        for (int k = 0; k < header.TEXT_COUNT; ++k) {
            const TEXT_FIELD_REC& field = header.TEXT_FIELD[static_cast<std::size_t>(k)];
            file.write_real23_line(field.FIELD_X);
            file.write_real23_line(field.FIELD_Y);
            file.write_line(field.FIELD_TEXT);
        }
    }
    // The two counts come last, after all optional blocks, as READ_HEADER reads them.
    file.write_int_line(header.LINE_COUNT);
    file.write_int_line(header.POINT_COUNT);
}
