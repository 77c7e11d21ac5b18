#pragma once

// The service of the contact-details rows that people and establishments reference. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCoordonnees(M)                                                  \
  M(void, CreerSurModele, (TypeCoordonnees&, ACoordonnees), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, ModifierSurModele, (uint32_t, ANumeroCoordonnees),                                     \
    (const TypeCoordonnees&, ACoordonnees))                                                      \
  M(void, ModifierAdresse1, (uint32_t, ANumeroCoordonnees), (const std::string&, AAdresse1))     \
  M(void, ModifierAdresse2, (uint32_t, ANumeroCoordonnees), (const std::string&, AAdresse2))     \
  M(void, ModifierAdresse3, (uint32_t, ANumeroCoordonnees), (const std::string&, AAdresse3))     \
  M(void, ModifierAdresse4, (uint32_t, ANumeroCoordonnees), (const std::string&, AAdresse4))     \
  M(void, ModifierCodePostal, (uint32_t, ANumeroCoordonnees), (const std::string&, ACodePostal)) \
  M(void, ModifierNumeroVille, (uint32_t, ANumeroCoordonnees), (uint32_t, ANumeroVille))         \
  M(TRef<IResultat>, ModifierNumeroVilleTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauCoordonnees), (uint32_t, ANumeroVille),               \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierNumeroDepartement, (uint32_t, ANumeroCoordonnees),                             \
    (uint32_t, ANumeroDepartement))                                                              \
  M(TRef<IResultat>, ModifierNumeroDepartementTableau,                                           \
    (const std::vector<uint32_t>&, ATableauCoordonnees), (uint32_t, ANumeroDepartement),         \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierNumeroPays, (uint32_t, ANumeroCoordonnees), (uint32_t, ANumeroPays))           \
  M(TRef<IResultat>, ModifierNumeroPaysTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauCoordonnees), (uint32_t, ANumeroPays),                \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierAdressePrivee, (uint32_t, ANumeroCoordonnees), (bool, AAdressePrivee))         \
  M(void, ModifierTelephoneFixe, (uint32_t, ANumeroCoordonnees),                                 \
    (const std::string&, ATelephoneFixe))                                                        \
  M(void, ModifierTelephonePortable, (uint32_t, ANumeroCoordonnees),                             \
    (const TypeTelephonePortable&, ATelephonePortable))                                          \
  M(void, ModifierSMSAutorise, (uint32_t, ANumeroCoordonnees), (bool, ASMSAutorise))             \
  M(void, ModifierAutreTelephone, (uint32_t, ANumeroCoordonnees),                                \
    (const std::string&, AAutreTelephone))                                                       \
  M(void, ModifierEmail, (uint32_t, ANumeroCoordonnees), (const std::string&, AEmail),           \
    (bool, ACorrDefautEmailAutorise))                                                            \
  M(void, ModifierEmailAutorise, (uint32_t, ANumeroCoordonnees), (bool, AEmailAutorise))         \
  M(void, ModifierCourrierPapierAutorise, (uint32_t, ANumeroCoordonnees),                        \
    (bool, ACourrierPapierAutorise))                                                             \
  M(void, ModifierSiteInternet, (uint32_t, ANumeroCoordonnees),                                  \
    (const std::string&, ASiteInternet))                                                         \
  M(TRef<IResultat>, MettreAJourIndicatifsTelephonique, (const std::string&, AAncienIndicatif),  \
    (const std::string&, ANouvelIndicatif), (TypeOptionOperationTableau, AOption))               \
  M(void, FaireSurChangement, (uint32_t, ANumeroOldCoordonnees),                                 \
    (uint32_t, ANumeroNewCoordonnees), (bool, AAvecSuppression))                                 \
  M(void, Supprimer, (uint32_t, ANumeroCoordonnees))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauCoordonnees),      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceCoordonnees, ::calvane::IInterface,
                            "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}",
                            CALVANE_METHODES_IServiceCoordonnees);

// Sets the e-mail of the contact row; with ACorrDefautEmailAutorise its consent follows an
// address that appears or goes, not one that is replaced.
void AppliquerEmailCoordonnees(TypeCoordonnees& ACoordonnees, const std::string& AEmail,
                               bool ACorrDefautEmailAutorise);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoordonnees();

}  // namespace calvane
