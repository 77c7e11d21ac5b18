#pragma once

// The head offices of the host companies: their own fields, and their address, telephones and
// e-mail, which live in the contact-details row they name and change through the contacts'
// service. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSiegeSocial(M)                                                  \
  M(void, CreerSurModele, (TypeSiegeSocial&, ASiegeSocial), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, ModifierSurModele, (uint32_t, ANumeroSiegeSocial),                                     \
    (const TypeSiegeSocial&, ASiegeSocial))                                                      \
  M(void, Creer, (const std::string&, ANom), (TSortie<uint32_t>, ANumeroCree))                   \
  M(void, ModifierNom, (uint32_t, ANumeroSiegeSocial), (const std::string&, ANom))               \
  M(void, ModifierNoSIRET, (uint32_t, ANumeroSiegeSocial), (const std::string&, ANoSIRET))       \
  M(void, ModifierNoURSSAF, (uint32_t, ANumeroSiegeSocial), (const std::string&, ANoURSSAF))     \
  M(void, ModifierNumeroCompagnieAssurance, (uint32_t, ANumeroSiegeSocial),                      \
    (uint32_t, ANumeroAssurance))                                                                \
  M(void, ModifierPoliceAssurance, (uint32_t, ANumeroSiegeSocial),                               \
    (const std::string&, ANumeroAssurance))                                                      \
  M(void, ModifierAdresse1, (uint32_t, ANumeroSiegeSocial), (const std::string&, AAdresse1))     \
  M(void, ModifierAdresse2, (uint32_t, ANumeroSiegeSocial), (const std::string&, AAdresse2))     \
  M(void, ModifierAdresse3, (uint32_t, ANumeroSiegeSocial), (const std::string&, AAdresse3))     \
  M(void, ModifierAdresse4, (uint32_t, ANumeroSiegeSocial), (const std::string&, AAdresse4))     \
  M(void, ModifierCodePostal, (uint32_t, ANumeroSiegeSocial), (const std::string&, ACodePostal)) \
  M(void, ModifierVille, (uint32_t, ANumeroSiegeSocial), (uint32_t, ANumeroVille))               \
  M(void, ModifierPays, (uint32_t, ANumeroSiegeSocial), (uint32_t, ANumeroPays))                 \
  M(void, ModifierTelFixe, (uint32_t, ANumeroSiegeSocial), (const std::string&, ATelFixe))       \
  M(void, ModifierTelMobile, (uint32_t, ANumeroSiegeSocial),                                     \
    (const TypeTelephonePortable&, ATelMobile))                                                  \
  M(void, ModifierFax, (uint32_t, ANumeroSiegeSocial), (const std::string&, AFax))               \
  M(void, ModifierEMail, (uint32_t, ANumeroSiegeSocial), (const std::string&, AEMail))           \
  M(void, ModifierCoordonnees, (uint32_t, ANumeroSiegeSocial),                                   \
    (const TypeCoordonnees&, ACoordonnee))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroSiegeSocial))                                             \
  M(void, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSiegeSocial),                 \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSiegeSocial, ::calvane::IInterface,
                            "{4BCD9F33-5361-41FC-A5BA-97CF8218EF8A}",
                            CALVANE_METHODES_IServiceSiegeSocial);

}  // namespace calvane
