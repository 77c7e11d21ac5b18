#pragma once

// The internship offers of the companies: places of an internship type on a subject. Changing
// an offer's subject carries it to the internships made from the offer; deleting an offer
// detaches them. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceOffreDeStage(M)                                                  \
  M(void, CreerSurModele, (TypeOffreDeStage&, AOffreDeStage), (TSortie<uint32_t>, ANumeroCree))   \
  M(void, Creer, (uint32_t, ANumeroEntreprise), (uint32_t, ANumeroTypeDeStage),                   \
    (uint32_t, ANumeroSujetDeStage), (TSortie<uint32_t>, ANumeroCree))                            \
  M(void, ModifierSujetDeStage, (uint32_t, ANumeroOffreDeStage), (uint32_t, ANumeroSujetDeStage)) \
  M(void, ModifierSujetDetaille, (uint32_t, ANumeroOffreDeStage),                                 \
    (const std::string&, ASujetDetaille))                                                         \
  M(void, ModifierCommentaire, (uint32_t, ANumeroOffreDeStage),                                   \
    (const std::string&, ACommentaire))                                                           \
  M(void, ModifierTypeDeStage, (uint32_t, ANumeroOffreDeStage), (uint32_t, ANumeroTypeDeStage))   \
  M(void, ModifierNombre, (uint32_t, ANumeroOffreDeStage), (int32_t, ANombre))                    \
  M(void, Supprimer, (uint32_t, ANumeroOffreDeStage))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauOffresDeStage),     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceOffreDeStage, ::calvane::IInterface,
                            "{9FAE295B-341A-41B3-8470-1271532F83DE}",
                            CALVANE_METHODES_IServiceOffreDeStage);

}  // namespace calvane
