/*
 * Declares a function that builds a SOAP interface description and another that registers it.
 */
#pragma once

#include "http/soap/DescriptionSoap.h"

namespace calvane {

class TInvocateurSoap;

TInterfaceSoap InterfaceSWParametresMiseAJourAutomatique();
void EnregistrerSWParametresMiseAJourAutomatique(TInvocateurSoap& AInvocateur);

}  // namespace calvane
