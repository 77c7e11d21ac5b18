#pragma once

#include <string>
#include <string_view>

namespace calvane {

class TInvocateurSoap;

// The placeholder of the service part, replaced by the request's host when served.
inline constexpr std::string_view KPlaceholderHoteWsdl = "{RequestHost}";

// The WSDL 1.1 document (UTF-8, without byte order mark) of every interface registered with
// the invoker: types, one message pair per operation, one portType, rpc/encoded binding and
// port per interface, in registration order. ANom names the definitions and the service.
std::string GenererWsdl(const TInvocateurSoap& AInvocateur, std::string_view ANom);

}  // namespace calvane
