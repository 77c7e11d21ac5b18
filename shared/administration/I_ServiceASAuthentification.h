#pragma once

#include <cstdint>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// The super-user's authentication over the administration pipe: every operation may be called
// under the pipe's fixed key, before the session key is known.
#define CALVANE_METHODES_IServiceASAuthentification(M)                                          \
  M(std::vector<uint8_t>, AuthentificationSprNecessaire, (bool, ACasHeberge))                   \
  M(std::vector<uint8_t>, GetValeurAChiffrer)                                                   \
  M(uint32_t, GetNumeroUtilisateur, (const std::vector<uint8_t>&, AValeurAChiffrer),            \
    (const std::vector<uint8_t>&, AValeurChiffree), (TSortie<uint32_t>, AModeComparaisonLogin), \
    (TSortie<uint32_t>, AModeComparaisonMotDePasse))                                            \
  M(std::vector<uint8_t>, GetCleChiffrement, (uint32_t, ANumeroUtilisateur),                    \
    (const std::vector<uint8_t>&, AValeurAChiffrer),                                            \
    (const std::vector<uint8_t>&, AValeurChiffree))
CALVANE_INTERFACE_INVOCABLE(IServiceASAuthentification, ::calvane::IInterface,
                            "{35143BFD-4BAD-4E23-8AD2-11427289EE97}",
                            CALVANE_METHODES_IServiceASAuthentification);

void EnregistrerServiceASAuthentification();

}  // namespace calvane
