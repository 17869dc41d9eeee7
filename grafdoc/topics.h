// The help topics that are code: those with keys or prompts of their own. Every other topic is
// a page file shown by the request loop; the catalogue (grafdoc/pages/catalogue.txt) names
// them all, these procedures included, and each plays its pages from the page files.
#pragma once

namespace grafdoc {

// Self-testing topics: called for every request, they test TOPIC against their own rows.
void SPLITSCR();
void ASF();

// The printers page, then one key that opens a printer's page.
void HELP_PRINTERS();

// The main plotting command's page, then the "Graf sub-topic?" prompt for an option page.
void MAINGRAFDOC();

}  // namespace grafdoc
