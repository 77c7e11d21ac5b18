/*
 * Declares the server configuration service's SOAP description and its registration with an
 * invoker.
 */
#pragma once

#include "http/soap/DescriptionSoap.h"

namespace calvane {

class TInvocateurSoap;

TInterfaceSoap InterfaceSWConfigurationServeur();
void EnregistrerSWConfigurationServeur(TInvocateurSoap& AInvocateur);

}  // namespace calvane
