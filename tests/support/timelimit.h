#pragma once

#include <QtGlobal>

// A time the behaviour under test promises, in milliseconds. A build that runs many times
// slower by design (the sanitizer build) sets KESTRUNE_TEST_TIME_SCALE to stretch every
// such limit alike; an ordinary run checks the promised figure itself.
inline qint64 timeLimit(qint64 milliseconds)
{
    bool ok = false;
    const int scale = qEnvironmentVariableIntValue("KESTRUNE_TEST_TIME_SCALE", &ok);
    return ok && scale > 1 ? milliseconds * scale : milliseconds;
}
