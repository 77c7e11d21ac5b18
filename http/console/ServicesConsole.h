#pragma once

#include <string_view>

namespace calvane {

class TInvocateurSoap;

// The namespace of the console's remotable types, the WSDL's target namespace.
inline constexpr std::string_view KNamespaceConsole = "urn:CvAdminServeurHttp";
// The prefix of the console interfaces' namespaces and SOAP actions.
inline constexpr std::string_view KPrefixeServicesConsole = "urn:CvSvcAdminServeurHttp";

// Registers the console's SOAP services in their order (configuration, state, CAS, security,
// service connection, mail, automatic update, ENT publication, supervision). The publication
// service is registered by its own unit, before the supervision, through the callback.
void EnregistrerServicesConsole(TInvocateurSoap& AInvocateur,
                                void (*AEnregistrerPublication)(TInvocateurSoap&) = nullptr);

}  // namespace calvane
