#pragma once

#include "platform/erreurs/Exception.h"

namespace calvane {

// A silent abort: ends an operation without any message being shown.
CALVANE_EXCEPTION(EAbort, Exception);
CALVANE_EXCEPTION(EListError, Exception);
CALVANE_EXCEPTION(ERangeError, Exception);
CALVANE_EXCEPTION(EConvertError, Exception);
CALVANE_EXCEPTION(EStreamError, Exception);
CALVANE_EXCEPTION(EReadError, EStreamError);
CALVANE_EXCEPTION(EWriteError, EStreamError);
CALVANE_EXCEPTION(EIntfCastError, Exception);
CALVANE_EXCEPTION(EInvalidCast, Exception);

}  // namespace calvane
