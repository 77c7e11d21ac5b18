#pragma once

#include "http/soap/DescriptionSoap.h"

namespace calvane {

class TInvocateurSoap;

// ISWGestionCAS: the single sign-on settings of the spaces (on the ENT settings component) and
// the CAS-related records of the current school base (IBaseCouranteCAS). A missing component
// is a SOAP fault and changes nothing.
TInterfaceSoap InterfaceSWGestionCAS();
void EnregistrerSWGestionCAS(TInvocateurSoap& AInvocateur);

}  // namespace calvane
