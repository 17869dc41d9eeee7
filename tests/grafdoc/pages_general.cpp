#include "grafdoc/topics.h"
#include "grafdoc/graf_options.h"
#include "viewer_harness.h"

namespace grafdoc::test {

// The general subjects. Where a topic has a second page it goes on below the first, so the
// reader keeps the first page's last lines in view.
std::vector<TopicPages> general_pages() {
    return {
        {"OVERVIEW", HELP_OVERVIEW,
         {{21, true, "Overview:"}, {2, false, "   Header files   (what header files are for)"}}},
        {"COMMAND SUMMARY", HELP_SUMMARY,
         {{21, true, "Command Summary:"}, {6, false, " Pepr2Rad: Used to create polar plots."}}},
        {"FILE EXTENSIONS", HELP_FILE_EXT, {{15, true, "File extensions:"}}},
        {"DIRECTORIES", HELP_DIR, {{18, true, "Directories:"}}},
        {"DISK SPACE", HELP_DISK, {{8, true, "Disk space:"}}},
        {"BATCH FILES", HELP_BATCH, {{15, true, "Batch files:"}}},
        {"SPREADSHEETS", HELP_SPREADSHEETS, {{12, true, "Spreadsheets:"}}},
        {"WORD PROCESSORS", HELP_WORD, {{8, true, "WORD PROCESSORS:"}}},
    };
}

}  // namespace grafdoc::test
