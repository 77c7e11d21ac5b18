#pragma once

// The signatures printed under letters and documents: a CP interface over any signature table,
// and the school's, which inherits it and adds the deletion by its own name. The default
// signatures and the repair of their pictures go through them too. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/courriers/TableMrv_Signature.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSignatureCP(M)                                             \
  M(void, Creer, (const std::string&, ALibelle), (const std::vector<uint8_t>&, ALogo),      \
    (TSortie<uint32_t>, ANumeroCree))                                                       \
  M(void, ModifierLibelle, (uint32_t, ANumeroSignature), (const std::string&, ALibelle))    \
  M(void, ModifierLogo, (uint32_t, ANumeroSignature), (const std::vector<uint8_t>&, ALogo)) \
  M(void, _Supprimer, (uint32_t, ANumeroSignature))
CALVANE_INTERFACE_INVOCABLE(IServiceSignatureCP, ::calvane::IInterface,
                            "{A2C9D622-B412-4945-A4A3-DEA8C567CACB}",
                            CALVANE_METHODES_IServiceSignatureCP);

#define CALVANE_METHODES_IServiceSignature(M) M(void, Supprimer, (uint32_t, ANumeroSignature))
#define CALVANE_METHODES_COMPLETES_IServiceSignature(M) \
  CALVANE_METHODES_IServiceSignatureCP(M) CALVANE_METHODES_IServiceSignature(M)
CALVANE_INTERFACE_INVOCABLE(IServiceSignature, IServiceSignatureCP,
                            "{14BFDC82-D5A8-4160-B899-66FEB389E6B5}",
                            CALVANE_METHODES_IServiceSignature);

// Registers both interfaces' descriptions; called at start-up, more than once without harm.
void EnregistrerServiceSignature();

}  // namespace calvane
