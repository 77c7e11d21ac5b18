#pragma once

#include <string_view>

#include "foundation/texte/Ressources.h"

namespace calvane {

// The name of the raw-data resource that holds the WSDL document of the ENT web service.
inline constexpr std::string_view KRessourceWSDLSvcW = "SvcWDocumentWSDL";

// The WSDL document: RPC binding of ICvSvcWPage and its three operations; "{RequestHost}" and
// "{DateCopyright}" are filled in when it is served.
std::string_view DocumentWSDLSvcW();

// Adds the document to the module's resources under KRessourceWSDLSvcW.
void EnregistrerDocumentWSDLSvcW(TypeModule AModule = TRessources::ModulePrincipal());

}  // namespace calvane
