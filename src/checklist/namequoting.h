#pragma once

#include <string>
#include <string_view>

namespace checklist {

// A name as the coreutils tools quote it in their messages: unchanged when it is plain,
// else in shell quotes that paste back into a shell as the same bytes (control bytes and
// bytes that are not UTF-8 as $'\ooo'). Colons are quoted too, as they separate the
// message's parts. Under a locale whose character set is not UTF-8 (LC_ALL=C) what that
// set does not print is quoted too: bytes above 127 in the C locale.
std::string quoteForMessage(std::string_view name);

} // namespace checklist
