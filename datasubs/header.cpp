// The header record of a plot data file: INIT_HEADER, READ_HEADER, WRITE_HEADER.
#include "datasubs/datasubs.h"

#include <string>

namespace {

// The end of the file inside a header reads as 0 or as an empty text: a file
// cut short then fails the line-count test with its own message instead of a
// read error.
std::int32_t INT_FIELD(TEXT_INPUT& file) {
    std::int32_t value = 0;
    if (READ_INT_FIELD(file, value) == FIELD_STATUS::MALFORMED) RUN_ERROR(ERR_MALFORMED_NUMBER, file.WHERE());
    return value;
}

std::int16_t INT16_FIELD(TEXT_INPUT& file) {
    std::int16_t value = 0;
    if (READ_INT16_FIELD(file, value) == FIELD_STATUS::MALFORMED) RUN_ERROR(ERR_MALFORMED_NUMBER, file.WHERE());
    return value;
}

double REAL_FIELD(TEXT_INPUT& file) {
    double value = 0.0;
    if (READ_REAL_FIELD(file, value) == FIELD_STATUS::MALFORMED) RUN_ERROR(ERR_MALFORMED_NUMBER, file.WHERE());
    return value;
}

std::string TEXT_FIELD(TEXT_INPUT& file) {
    std::string text;
    READ_TEXT_FIELD(file, text);
    return text;
}

// Refusals stop with exit code 1: a header that cannot be used is no success.
[[noreturn]] void REFUSE(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) WRITE_ERROR_LINE(line);
    HALT(1);
}

}  // namespace

void INIT_HEADER(DATA_HEADER& header) {
    header = DATA_HEADER{};
}

void READ_HEADER(TEXT_INPUT& file, DATA_HEADER& header) {
    header.HAS_TITLE = false;
    header.HAS_ICONS = false;
    header.HAS_LIMITS = false;
    header.HAS_COMMANDS = false;

    header.LINE_COUNT = INT_FIELD(file);

    if (header.LINE_COUNT == -1) {
        header.HAS_TITLE = true;
        header.TITLE_1 = TEXT_FIELD(file);
        header.TITLE_2 = TEXT_FIELD(file);
        header.LINE_COUNT = INT_FIELD(file);
    }

    if (header.LINE_COUNT == -2) {
        header.HAS_ICONS = true;
        header.ICON_COUNT = INT16_FIELD(file);
        if (header.ICON_COUNT > MAX_ICONS) {
            REFUSE({"", "The data file specifies more than the allowed 16 icon specifiers."});
        }
        for (int k = 0; k < header.ICON_COUNT; ++k) header.ICON_SPEC[static_cast<std::size_t>(k)] = TEXT_FIELD(file);
        header.LINE_COUNT = INT_FIELD(file);
    }

    if (header.LINE_COUNT == -3) {
        header.HAS_LIMITS = true;
        header.X_MIN = REAL_FIELD(file);
        header.X_MAX = REAL_FIELD(file);
        header.Y_MIN = REAL_FIELD(file);
        header.Y_MAX = REAL_FIELD(file);
        header.LINE_COUNT = INT_FIELD(file);
    }

    header.TEXT_COUNT = 0;
    if (header.LINE_COUNT == -4) {
        const std::int16_t count = INT16_FIELD(file);
        // The record holds 25; more would be stored beyond it.
        if (count > MAX_TEXT_FIELDS) {
            REFUSE({"", "The data file " + file.NAME() + " specifies more than the allowed 25 text fields."});
        }
        header.TEXT_COUNT = count;
        for (int k = 0; k < count; ++k) {
            TEXT_FIELD_REC& field = header.TEXT_FIELD[static_cast<std::size_t>(k)];
            field.FIELD_X = REAL_FIELD(file);
            field.FIELD_Y = REAL_FIELD(file);
            field.FIELD_TEXT = TEXT_FIELD(file);
        }
        header.LINE_COUNT = INT_FIELD(file);
    }

    if (header.LINE_COUNT == -5) {
        header.HAS_COMMANDS = true;
        // Past the end every read would give another empty line, never END.
        std::string_view line;
        for (;;) {
            if (!file.READ_LINE(line)) {
                REFUSE({"", "The data file " + file.NAME() +
                                " ends inside its drawing commands; the closing END line is missing."});
            }
            if (!line.empty() && (line[0] == 'E' || line[0] == 'e')) break;
        }
        header.LINE_COUNT = INT_FIELD(file);
    }

    if (header.LINE_COUNT < 1) {
        REFUSE({"The data file contains erroneous information; the number of lines is less",
                "than 1, and is not a valid plot file \"flag\"."});
    }

    header.POINT_COUNT = INT_FIELD(file);
}

void WRITE_HEADER(TEXT_OUTPUT& file, const DATA_HEADER& header) {
    if (header.HAS_TITLE) {
        file.WRITE_INT_LINE(-1);
        file.WRITE_LINE(header.TITLE_1);
        file.WRITE_LINE(header.TITLE_2);
    }
    if (header.HAS_ICONS) {
        file.WRITE_INT_LINE(-2);
        file.WRITE_INT_LINE(header.ICON_COUNT);
        if (header.ICON_COUNT > MAX_ICONS) {
            REFUSE({"", "The data file record specifies more than the allowed 16 icon specifiers."});
        }
        for (int k = 0; k < header.ICON_COUNT; ++k) file.WRITE_LINE(header.ICON_SPEC[static_cast<std::size_t>(k)]);
    }
    if (header.HAS_LIMITS) {
        file.WRITE_INT_LINE(-3);
        file.WRITE_REAL23_LINE(header.X_MIN);
        file.WRITE_REAL23_LINE(header.X_MAX);
        file.WRITE_REAL23_LINE(header.Y_MIN);
        file.WRITE_REAL23_LINE(header.Y_MAX);
    }
    if (header.TEXT_COUNT > 0) {
        file.WRITE_INT_LINE(-4);
        file.WRITE_INT_LINE(header.TEXT_COUNT);
        if (header.TEXT_COUNT > MAX_TEXT_FIELDS) {
            REFUSE({"", "The data file record specifies more than the allowed 25 text fields."});
        }
        for (int k = 0; k < header.TEXT_COUNT; ++k) {
            const TEXT_FIELD_REC& field = header.TEXT_FIELD[static_cast<std::size_t>(k)];
            file.WRITE_REAL23_LINE(field.FIELD_X);
            file.WRITE_REAL23_LINE(field.FIELD_Y);
            file.WRITE_LINE(field.FIELD_TEXT);
        }
    }
    file.WRITE_INT_LINE(header.LINE_COUNT);
    file.WRITE_INT_LINE(header.POINT_COUNT);
}
