/*
 * Declares the remote interface of the links between teaching services and grading periods. Its
 * operations form one macro list, expanded below into the interface and in the .cpp into its
 * invocation code. Most entries set one field of one link and go through a short helper macro;
 * creations, whole-record changes, array operations and deletions are written out.
 */
#pragma once

// The service of the grading-period links of teaching services: whether a service is graded in
// a period and how its average is computed there. An activity change is carried over to the
// service's other periods, its sub-services and the attachments that follow it. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Expands to a void operation that takes the link's number and one new value. The type is given by
// each use, so fields of different widths share this form.
#define CALVANE_LIEN_PERIODE_CHAMP(M, Nom, Type, Valeur) \
  M(void, Nom, (uint32_t, ANumeroRelationPeriodeNotationService), (Type, Valeur))

// Positions count as slots, so a new operation placed before existing ones renumbers them on the
// wire. Activity can be changed in several ways: ModifierPeriodeActive and
// ModifierActivitePeriodeEtServicesConnexes take the wanted state, while InverserActivitePeriode
// takes only the link, so its outcome depends on the state found and repeating the call is not
// neutral. Coefficients and ASeuilAcquisitionECTS are uint16_t, from 0 to 65535, but ANombreECTS
// is a signed int32_t. The records of CreerSurModele and Modifier are non-const references, so an
// implementation may write to them.
#define CALVANE_METHODES_IServiceRelationPeriodeNotationService(M)                                \
  M(void, CreerSurModele, (TypeRelationPeriodeNotationService&, ARelationPeriodeNotationService), \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (uint32_t, ANumeroPeriodeNotation), (uint32_t, ANumeroService),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Modifier, (uint32_t, ANumeroRelationPeriodeNotationService),                            \
    (TypeRelationPeriodeNotationService&, ARelationPeriodeNotationService))                       \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierPeriodeActive, bool, APeriodeActive)                      \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierMoyenneParSousMatiere, bool, AMoyenneParSousMatiere)      \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierRefBulletinSurLaClasse, bool, ARefBulletinSurLaClasse)    \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierAvecBonus, bool, AAvecBonus)                              \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierUniquementNotesSupA10, bool, AUniquementNotesSupA10)      \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierCoefficientService, uint16_t, ACoefficientService)        \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierCoefficientNoteHaute, uint16_t, ACoefficientNoteHaute)    \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierCoefficientNoteBasse, uint16_t, ACoefficientNoteBasse)    \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierArrondi, TypeArrondiNote, AArrondi)                       \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierArrondiMoyClasseGroupe, TypeArrondiNote, AArrondi)        \
  M(void, InverserActivitePeriode, (uint32_t, ANumeroRelationPeriodeNotationService))             \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierActivitePeriodeEtServicesConnexes, bool, APeriodeActive)  \
  M(TRef<IResultat>, ModifierActiviteServiceConnexesPourTableau,                                  \
    (const std::vector<uint32_t>&, ATableauRelationsPeriodeNotationService),                      \
    (bool, APeriodeActive), (TypeOptionOperationTableau, AOption))                                \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierNombreECTS, int32_t, ANombreECTS)                         \
  CALVANE_LIEN_PERIODE_CHAMP(M, ModifierSeuilECTS, uint16_t, ASeuilAcquisitionECTS)               \
  M(void, Supprimer, (uint32_t, ANumeroRelationPeriodeNotationService))                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),         \
    (TypeOptionOperationTableau, AOption))
// Both this declaration and the implementing macro must receive the same list, or the interface
// and its invocation code would disagree on the operations.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationService, ::calvane::IInterface,
                            "{D730A6B9-2D9C-4518-9E06-EC304C4EE019}",
                            CALVANE_METHODES_IServiceRelationPeriodeNotationService);

}  // namespace calvane
