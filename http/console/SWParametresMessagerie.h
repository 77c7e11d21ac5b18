#pragma once

#include "http/soap/DescriptionSoap.h"

namespace calvane {

class TInvocateurSoap;

// ISWParametresMessagerie: the mail settings of the stored SMTP settings. The password is never
// sent back: it reads empty, and an empty one written back keeps the stored one.
TInterfaceSoap InterfaceSWParametresMessagerie();
void EnregistrerSWParametresMessagerie(TInvocateurSoap& AInvocateur);

}  // namespace calvane
