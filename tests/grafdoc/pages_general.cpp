#include "viewer_harness.h"

namespace grafdoc::test {

// The general subjects. Where a topic has a second page it goes on below the first, so the
// reader keeps the first page's last lines in view.
std::vector<TopicPages> general_pages() {
    return {
        {"OVERVIEW", topic("OVERVIEW"),
         {{21, true, "Overview:"}, {2, false, "   Header files   (what header files are for)"}}},
        {"COMMAND SUMMARY", topic("COMMAND SUMMARY"),
         {{21, true, "Command Summary:"}, {6, false, " Pepr2Rad: Used to create polar plots."}}},
        {"FILE EXTENSIONS", topic("FILE EXTENSIONS"), {{15, true, "File extensions:"}}},
        {"DIRECTORIES", topic("DIRECTORIES"), {{18, true, "Directories:"}}},
        {"DISK SPACE", topic("DISK SPACE"), {{8, true, "Disk space:"}}},
        {"BATCH FILES", topic("BATCH FILES"), {{15, true, "Batch files:"}}},
        {"SPREADSHEETS", topic("SPREADSHEETS"), {{12, true, "Spreadsheets:"}}},
        {"WORD PROCESSORS", topic("WORD PROCESSORS"), {{8, true, "WORD PROCESSORS:"}}},
    };
}

}  // namespace grafdoc::test
