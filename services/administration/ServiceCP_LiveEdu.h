#pragma once

// The service of the school base's accounts at the outside identity service:
// a row is made as a creation request, then marked created (with the
// account's GUID) or failed (with the error text); its address and
// enciphered password can be changed. Reached locally or across the link by
// the method numbers of its list below; the results are null, failures are
// raised.

#include <cstdint>
#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceLiveEdu(M)                                                   \
  M(void, Creer, (const std::string&, AEmail), (const TypeMotDePasseChiffre&, AMotDePasse),   \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(TRef<IResultat>, ModifierSurSuccesCreation, (uint32_t, ANumeroLiveEdu),                   \
    (const std::string&, AGuid))                                                              \
  M(TRef<IResultat>, ModifierSurEchecCreation, (uint32_t, ANumeroLiveEdu),                    \
    (const std::string&, AErreur))                                                            \
  M(TRef<IResultat>, ModifierEmail, (uint32_t, ANumeroLiveEdu), (const std::string&, AEmail)) \
  M(TRef<IResultat>, ModifierMotDePasse, (uint32_t, ANumeroLiveEdu),                          \
    (const TypeMotDePasseChiffre&, AMotDePasse))
CALVANE_INTERFACE_INVOCABLE(IServiceLiveEdu, ::calvane::IInterface,
                            "{F22501D4-FC89-4685-B4D1-AE613E5A7BC7}",
                            CALVANE_METHODES_IServiceLiveEdu);

// Declares the interface's description, which proxies and skeletons of the service are made
// from.
void EnregistrerServiceLiveEdu();

}  // namespace calvane
