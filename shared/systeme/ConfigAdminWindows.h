#pragma once

#include "shared/internet/SessionWinHttp.h"

namespace calvane {

// The machine's default proxy of outgoing requests, kept in the machine's registry
// store (key "SOFTWARE\Quelm\ProxyHttp"); all zero when never set. Raises
// EExceptionWinhttp when the store cannot be read or written.
void LireProxyWinHttp(TypeInfoProxyHttp& AInfoProxy);
bool EcrireProxyWinHttp(const TypeInfoProxyHttp& AInfoProxy);

}  // namespace calvane
