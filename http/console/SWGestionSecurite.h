#pragma once

#include "http/soap/DescriptionSoap.h"

namespace calvane {

class TInvocateurSoap;

// ISWGestionSecurite: the console's view of the address blacklist (IBlackListServeurHttp from
// the registry at each call; its absence is a SOAP fault).
TInterfaceSoap InterfaceSWGestionSecurite();
void EnregistrerSWGestionSecurite(TInvocateurSoap& AInvocateur);

}  // namespace calvane
