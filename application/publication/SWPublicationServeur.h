#pragma once

#include "http/soap/DescriptionSoap.h"

namespace calvane {

class TInvocateurSoap;

// ISWPublicationServeur: the console's publication settings of the web spaces. Each operation
// forwards to the component that owns the setting, found in the interface registry at each
// call (its absence is a SOAP fault): the publication management of the spaces and their
// publication parameters, the web-spaces server manager and the console's publication
// assistant. The private port cannot change while the spaces are published.
TInterfaceSoap InterfaceSWPublicationServeur();
void EnregistrerSWPublicationServeur(TInvocateurSoap& AInvocateur);

}  // namespace calvane
