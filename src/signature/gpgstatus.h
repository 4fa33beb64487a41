#pragma once

#include "signaturestate.h"

#include <string>

namespace signature {

// The verdict that gpgv's machine-readable status lines ("[GNUPG:] GOODSIG ...") give; other
// lines of the text are skipped. Of several signatures a bad one wins, then the first good
// one by a trusted key. A text without any signature gives CannotCheck.
// Status lines are trusted as they come: the caller makes sure they are gpgv's.
Verdict verdictFromStatus(const std::string &statusText);

} // namespace signature
