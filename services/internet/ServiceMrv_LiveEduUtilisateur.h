#pragma once

// The accounts of teachers, pupils, guardians and staff at the outside identity service: each
// operation makes the account and links it to the person. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceLiveEduUtilisateur(M)                                           \
  M(void, CreerLiveEduProfesseur, (uint32_t, ANumeroProfesseur), (const std::string&, AEmail),   \
    (const TypeMotDePasseChiffre&, AMotDePasse))                                                 \
  M(void, CreerLiveEduEleve, (uint32_t, ANumeroEleve), (const std::string&, AEmail),             \
    (const TypeMotDePasseChiffre&, AMotDePasse))                                                 \
  M(void, CreerLiveEduResponsable, (uint32_t, ANumeroResponsable), (const std::string&, AEmail), \
    (const TypeMotDePasseChiffre&, AMotDePasse))                                                 \
  M(void, CreerLiveEduPersonnel, (uint32_t, ANumeroPersonnel), (const std::string&, AEmail),     \
    (const TypeMotDePasseChiffre&, AMotDePasse))
CALVANE_INTERFACE_INVOCABLE(IServiceLiveEduUtilisateur, ::calvane::IInterface,
                            "{A5E06334-A99D-44DD-B877-5A71E7A376F9}",
                            CALVANE_METHODES_IServiceLiveEduUtilisateur);

}  // namespace calvane
