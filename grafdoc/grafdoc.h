// The help viewer's main program: the request loop and its dispatch.
#pragma once

#include <string>
#include <string_view>

namespace grafdoc {

// The first word of a command tail, words being separated by characters with codes up to 32.
std::string first_word(std::string_view command_tail);

// Offers the request in TOPIC to every topic, in catalogue order: each one it abbreviates is
// served. VALID tells whether any was.
void serve_request();

// Runs the viewer on the installed console: the title bar, then one request after another
// (or the single request of the command tail). Returns the exit code, which is always 0.
int run_grafdoc(std::string_view command_tail);

}  // namespace grafdoc
