#pragma once

#include "http/soap/DescriptionSoap.h"

namespace calvane {

class TInvocateurSoap;

// ISWPublicationENT: the publication to a digital workspace, on the ENT settings component
// found at each call (its absence is a SOAP fault). The ENT's password is never sent back.
TInterfaceSoap InterfaceSWPublicationENT();
void EnregistrerSWPublicationENT(TInvocateurSoap& AInvocateur);

}  // namespace calvane
