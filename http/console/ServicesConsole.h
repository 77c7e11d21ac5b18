#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calvane {

class TInvocateurSoap;

// The namespace of the console's remotable types, the WSDL's target namespace.
inline constexpr std::string_view KNamespaceConsole = "urn:CvAdminServeurHttp";
// The prefix of the console interfaces' namespaces and SOAP actions.
inline constexpr std::string_view KPrefixeServicesConsole = "urn:CvSvcAdminServeurHttp";

// The elements of the console's messages whose text is a secret (the mail server's and the
// service connection's passwords, the ENT identifier's password): the console's traces mask
// them.
const std::vector<std::string>& ElementsSecretsConsole();

// Registers the console's SOAP services in their order (configuration, state, CAS, security,
// service connection, mail, automatic update, ENT publication, supervision). The publication
// service is registered by its own unit, before the supervision, through the callback.
void EnregistrerServicesConsole(TInvocateurSoap& AInvocateur,
                                void (*AEnregistrerPublication)(TInvocateurSoap&) = nullptr);

}  // namespace calvane
