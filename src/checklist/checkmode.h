#pragma once

namespace checklist {

// True for the first arguments that start the list mode: "--check" (or an abbreviation
// of it) and short option clusters holding "-c", such as "-c" and "-cw".
bool isCheckSwitch(const char *argument);

} // namespace checklist
