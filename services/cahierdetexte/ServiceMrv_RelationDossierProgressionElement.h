/*
 * Declares the service that fills progression folders with contents and homework and hands these
 * out to the homework book. One method list serves the declaration here and the implementation in
 * the .cpp. Creation returns a link number; ordering, visibility, moves, hand-out and deletion all
 * work on such numbers rather than on those of the elements.
 */
#pragma once

// The links between a progression folder and its course contents and homework, in their
// order, and the hand-out of a folder's elements to a course and week of the homework book.
// The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The order of the entries fixes the slots. Creer needs genre and number together to name an
// element, as contents and homework are numbered by kind. AffecterAuCoursEtSemaine receives the
// date of the next lesson from its caller, beside the course and week. It takes a list of links
// yet returns void, so unlike SupprimerTableau it has no IResultat through which to report on
// them.
#define CALVANE_METHODES_IServiceRelationDossierProgressionElement(M)                             \
  M(void, CreerSurModele,                                                                         \
    (TypeRelationDossierProgressionElement&, ARelationDossierProgressionElement),                 \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (uint32_t, ANumeroDossierProgression), (TypeGenreElementCDT, AGenreElementCDT),  \
    (uint32_t, ANumeroElementCDT), (uint32_t, ANumeroProfesseur),                                 \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierOrdre, (uint32_t, ANumeroRelationDossierProgressionElement), (int32_t, AOrdre), \
    (bool, AGestionContinuiteOrdre))                                                              \
  M(void, ModifierPublic, (uint32_t, ANumeroRelationDossierProgressionElement),                   \
    (bool, AEstPublic))                                                                           \
  M(void, ChangerNumeroDossierProgression, (uint32_t, ANumeroRelationDossierProgressionElement),  \
    (uint32_t, ANumeroNouveauDossierProgression))                                                 \
  M(void, EchangerOrdre, (uint32_t, ANumeroRelationSource), (uint32_t, ANumeroRelationTarget))    \
  M(void, AffecterAuCoursEtSemaine, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroCours),      \
    (int32_t, ANumeroSemaine), (TDateTime, ADateProchainCours),                                   \
    (TypeOptionTitreContenu, AOptionTitre),                                                       \
    (const std::vector<uint32_t>&, ATableauRelationsDossierProgressionElement))                   \
  M(void, Supprimer, (uint32_t, ANumeroRelationDossierProgressionElement))                        \
  M(TRef<IResultat>, SupprimerTableau,                                                            \
    (const std::vector<uint32_t>&, ATableauRelationsDossierProgressionElement),                   \
    (TypeOptionOperationTableau, AOption))
// The interface name, the list and the identifier go together: a copy of this block must change
// all three.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationDossierProgressionElement, ::calvane::IInterface,
                            "{C18E72F4-3F9F-455B-90F9-087BDD104E35}",
                            CALVANE_METHODES_IServiceRelationDossierProgressionElement);

void EnregistrerServiceRelationDossierProgressionElement();

}  // namespace calvane
