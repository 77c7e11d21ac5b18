#pragma once

// Per resource and subject, a timetable diagnostic that is relaxed. The slot numbers travel on
// the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationAssouplissementMatiereRessource(M)                   \
  M(void, CreerSurModele,                                                                     \
    (TypeRelationAssouplissementMatiereRessource&, ARelationAssouplissementMatiereRessource), \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Creer, (TypeDiagnostic, ADiagnostic), (uint32_t, ANumeroRessource),                 \
    (TypeGenreRessource, AGenreRessource), (uint32_t, ANumeroMatiere),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroRelationAssouplissementMatiereRessource))              \
  M(TRef<IResultat>, SupprimerTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauRelationsAssoupMatRessources),                     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationAssouplissementMatiereRessource, ::calvane::IInterface,
                            "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}",
                            CALVANE_METHODES_IServiceRelationAssouplissementMatiereRessource);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>&
NumerosArticlesServiceRelationAssouplissementMatiereRessource();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationAssouplissementMatiereRessource();

}  // namespace calvane
