/*
 * Declares, through one macro list, how observations are created, changed and deleted, singly or
 * in batches. Operations on one observation use its number as key and return nothing, whereas the
 * batch forms return an IResultat reference and take an option for the operation. The interface is
 * generated from the list here, and the source file expands the same list to implement it.
 */
#pragma once

// The service of the observations of pupils (carnet defects, remarks to the parents...), found
// in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"

namespace calvane {

// The two batch creations vary different things: CreerTableauDefautDeCarnetEleveAuxDates takes one
// pupil and several dates, CreerTableauDefautDeCarnetElevesALaDate several pupils and one date.
// Pupil 12 with three dates belongs to the first, pupils 12 and 15 on one day to the second.
// CreerOuSupprimerDefautCarnetPourLesElevesTableau starts with two adjacent bools, ACreation then
// AAdministrateur, which the compiler cannot tell apart if swapped. It also returns text through
// AMessage, placed before AOption, while CreerSurModele has its output last.
#define CALVANE_METHODES_IServiceObservationIndividuEleve(M)                                       \
  M(void, CreerSurModele, (TypeObservationIndividuEleve&, AObservationIndividuEleve),              \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(TRef<IResultat>, CreerTableauDefautDeCarnetEleveAuxDates, (uint32_t, ANumeroEleve),            \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu),                        \
    (const std::vector<TDateTime>&, ADates), (TypeOptionOperationTableau, AOption))                \
  M(TRef<IResultat>, CreerTableauDefautDeCarnetElevesALaDate,                                      \
    (const std::vector<uint32_t>&, ANumerosEleves), (TypeGenreIndividuAuteur, AGenreIndividu),     \
    (uint32_t, ANumeroIndividu), (TDateTime, ADate), (TypeOptionOperationTableau, AOption))        \
  M(void, ModifierSurModele, (uint32_t, ANumeroObservationIndividuEleve),                          \
    (TypeObservationIndividuEleve&, AObservationIndividuEleve))                                    \
  M(void, ModifierPunition, (uint32_t, ANumeroObservationIndividuEleve),                           \
    (uint32_t, ANumeroPunition))                                                                   \
  M(TRef<IResultat>, ModifierTableauObsProfElevePunitions,                                         \
    (const std::vector<uint32_t>&, ATableauObsProfEleves), (uint32_t, ANumeroPunition),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDTVisuWeb, (uint32_t, ANumeroObservationIndividuEleve), (TDateTime, ADTVisuWeb)) \
  M(TRef<IResultat>, SupprimerTableauObsProfEleve,                                                 \
    (const std::vector<uint32_t>&, ATableauObsProfEleves), (TypeOptionOperationTableau, AOption))  \
  M(void, Supprimer, (uint32_t, ANumeroObservationIndividuEleve))                                  \
  M(TRef<IResultat>, CreerOuSupprimerDefautCarnetPourLesElevesTableau, (bool, ACreation),          \
    (bool, AAdministrateur), (TypeGenreIndividuAuteur, AGenreIndividu),                            \
    (uint32_t, ANumeroIndividu), (const std::vector<uint32_t>&, AEleves), (TDateTime, ADate),      \
    (TSortie<std::string>, AMessage), (TypeOptionOperationTableau, AOption))                       \
  M(void, SupprimerToutesLesObservationsDePlusDUnAn)
// Changing a signature in the list changes the interface under the same GUID, so callers and
// implementers must be rebuilt together.
CALVANE_INTERFACE_INVOCABLE(IServiceObservationIndividuEleve, ::calvane::IInterface,
                            "{656BE2E2-EBAB-493C-AABA-0A08FAE34BD7}",
                            CALVANE_METHODES_IServiceObservationIndividuEleve);

// Registers the interface's description; called at start-up.
void EnregistrerServiceObservationIndividuEleve();

}  // namespace calvane
