#pragma once

namespace orln7a {

// Reads the system's font configuration on a worker thread, so that the window's first caption
// finds it loaded instead of parsing it on the GUI thread. Meant for the start of the program;
// a second call does nothing.
void LoadFontConfigurationAhead();

} // namespace orln7a
