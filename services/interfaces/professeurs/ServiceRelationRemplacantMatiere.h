/*
 * Declares the remote interface that links replacement teachers to subjects. Links are made one by
 * one with Creer or in bulk with the Affecter methods, for one teacher or for several. No method
 * modifies a link: to change its subject, delete it and create another.
 */
#pragma once

// The subjects in which a teacher can replace an absent colleague. The slot numbers travel on
// the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The Affecter methods return no link numbers, so a caller that wants to delete one of the links
// has to read its number first. AffecterMatieresAuxProfesseurs takes two vectors of the same type,
// subjects first: 2 subjects and 3 teachers concern 6 pairs, and swapping the arguments still
// compiles.
#define CALVANE_METHODES_IServiceRelationRemplacantMatiere(M)                                   \
  M(void, Creer, (uint32_t, ANumeroRemplacant), (uint32_t, ANumeroMatiere),                     \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Supprimer, (uint32_t, ANumeroRelationRemplacantMatiere))                              \
  M(TRef<IResultat>, SupprimerTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauRelationsRemplacantMatiere),                         \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, AffecterToutesLesMatieresAuProfesseur, (uint32_t, ANumeroProfesseur))                 \
  M(TRef<IResultat>, AffecterToutesLesMatieresAuxProfesseurs,                                   \
    (const std::vector<uint32_t>&, ANumerosProfesseurs), (TypeOptionOperationTableau, AOption)) \
  M(void, AffecterLesMatieresEnseigneesAuProfesseur, (uint32_t, ANumeroProfesseur))             \
  M(TRef<IResultat>, AffecterLesMatieresEnseigneesAuxProfesseurs,                               \
    (const std::vector<uint32_t>&, ANumerosProfesseurs), (TypeOptionOperationTableau, AOption)) \
  M(void, AffecterMatieresAuProfesseur, (const std::vector<uint32_t>&, ANumerosMatieres),       \
    (uint32_t, ANumeroProfesseur))                                                              \
  M(TRef<IResultat>, AffecterMatieresAuxProfesseurs,                                            \
    (const std::vector<uint32_t>&, ANumerosMatieres),                                           \
    (const std::vector<uint32_t>&, ANumerosProfesseurs), (TypeOptionOperationTableau, AOption))
// Changing the method list changes what both ends of a call must agree on, so they have to be
// built from the same list.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationRemplacantMatiere, ::calvane::IInterface,
                            "{A9B3630B-3273-4658-A68B-BFA5606D4382}",
                            CALVANE_METHODES_IServiceRelationRemplacantMatiere);

}  // namespace calvane
