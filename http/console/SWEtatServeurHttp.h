/*
 * Declares the server state service's SOAP description and its registration with an invoker.
 */
#pragma once

#include "http/soap/DescriptionSoap.h"

namespace calvane {

class TInvocateurSoap;

TInterfaceSoap InterfaceSWEtatServeurHttp();
void EnregistrerSWEtatServeurHttp(TInvocateurSoap& AInvocateur);

}  // namespace calvane
