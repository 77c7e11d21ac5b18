#pragma once

// The service of the base's login accounts, one row per login of a person, which the person
// rows reference by one field per kind of account. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Modifier: the record replaces the account under the account's identifier; AActualiserDate:
// its password's date becomes now. A missing account raises.
#define CALVANE_METHODES_IServiceAuthentifiant(M)                                                  \
  M(void, Creer, (TypeAuthentifiant&, AAuthentifiant), (TSortie<uint32_t>, ANumeroCree))           \
  M(void, Modifier, (uint32_t, ANumeroAuthentifiant), (const TypeAuthentifiant&, AAuthentifiant),  \
    (bool, AActualiserDate))                                                                       \
  M(void, ModifierLogin, (uint32_t, ANumeroAuthentifiant), (const TypeLoginChiffre&, ALogin))      \
  M(void, ModifierMotDePasse, (uint32_t, ANumeroAuthentifiant),                                    \
    (const TypeMotDePasseChiffre&, AMotDePasse))                                                   \
  M(void, ModifierMasquerMotDePasse, (uint32_t, ANumeroAuthentifiant), (bool, AMasquerMotDePasse)) \
  M(void, ModifierDateModifMDP, (uint32_t, ANumeroAuthentifiant), (TDateTime, ADate))              \
  M(void, FaireSurChangement, (uint32_t, ANumeroOldAuthentifiant),                                 \
    (uint32_t, ANumeroNewAuthentifiant))                                                           \
  M(void, Supprimer, (uint32_t, ANumeroAuthentifiant))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAuthentifiant),      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceAuthentifiant, ::calvane::IInterface,
                            "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}",
                            CALVANE_METHODES_IServiceAuthentifiant);

// Registers the interface's description; called at start-up.
void EnregistrerServiceAuthentifiant();

}  // namespace calvane
