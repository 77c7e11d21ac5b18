#pragma once

// A web entry that the data server refuses for a reason it tells its user: the stand-in answers
// the entry's refusal with that message, which the web server passes on to the page.

#include "platform/erreurs/Exception.h"

namespace calvane {

CALVANE_EXCEPTION(ERefusSaisieDemo, Exception);

}  // namespace calvane
