#pragma once

#include <QStringList>

#include <cstdio>

namespace checklist {

// Runs `ksv --check [OPTION]... [LIST]...`: arguments follow the program's name, the first
// being a check switch. Verifies every list as coreutils' md5sum -c and its siblings do,
// with their output on out and err, and returns the exit status: 0 when every listed file
// matched, else 1. Needs no application object and no display.
int runCheck(const QStringList &arguments, std::FILE *out = stdout, std::FILE *err = stderr);

} // namespace checklist
