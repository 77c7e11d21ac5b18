#pragma once

// The service recording the exchanges of each teacher's grade-book base with the teachers' own
// program, found in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceBasesProfesseurs(M)                                              \
  M(void, CreerBaseDalvarinProfesseurSurModele, (TypeBasesProfesseurs&, ABaseDalvarinProfesseur), \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, CreerInfosBaseProf, (uint32_t, ANumeroProfesseur), (uint32_t, ANoGeneration),           \
    (TypeVecteurBaseProfesseur, AVecteur), (TypeGenreImportExport, AGenreAction),                 \
    (uint32_t, ANbDevoirs), (uint32_t, ANbNotes), (uint32_t, ANbAppreciations),                   \
    (uint32_t, ANbOrientationsEleve), (const std::string&, ANomExecuteur), (TDateTime, ADate),    \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierInfosBaseProf, (uint32_t, ANumeroBasesProfesseurs),                             \
    (TypeBasesProfesseurs&, ABaseDalvarinProfesseur))                                             \
  M(void, SupprimerInfosBaseProf, (uint32_t, ANumeroBasesProfesseurs))                            \
  M(TRef<IResultat>, SupprimerTableauInfosBaseProf,                                               \
    (const std::vector<uint32_t>&, ATableauBasesProfesseurs),                                     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceBasesProfesseurs, ::calvane::IInterface,
                            "{47BAA4F7-1517-4B44-82EA-9DF3C68B8FC3}",
                            CALVANE_METHODES_IServiceBasesProfesseurs);

// Registers the interface's description; called at start-up.
void EnregistrerServiceBasesProfesseurs();

}  // namespace calvane
