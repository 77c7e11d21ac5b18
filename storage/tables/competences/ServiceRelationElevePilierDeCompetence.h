/*
 * Holds the contract of the pupil and pillar relation service as one macro list, from which the
 * interface, its description and a refusing base class are all expanded. Changing an entry thus
 * changes the three together, and a concrete class that does not follow stops compiling or
 * inherits the refusal, depending on which of the two it derives from.
 */
#pragma once

// The service of the pupils' pillar relations: the anchor of a pupil's results on a pillar at a
// stage, through one service for the modern-language pillar. The loading code finds it in the
// base's list of service proxies; the slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives M a result type, a name and parenthesised (type, name) pairs. Slots can only
// follow from the order of the entries, so existing ones must keep their place and their
// parameters for callers on the wire. The forms ending in Tableau apply one value or one deletion
// to a vector of relation numbers, with an option for the whole batch, and report through an
// IResultat; their single-row counterparts return void. The numbers are uint32_t throughout, so
// the compiler will not notice two of them swapped, for instance the pupil and the pillar in
// Creer.
#define CALVANE_METHODES_IServiceRelationElevePilierDeCompetence(M)                              \
  M(void, CreerSurModele,                                                                        \
    (TypeRelationElevePilierDeCompetence&, ARelationElevePilierDeCompetence),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroPilierDeCompetence),                \
    (uint32_t, ANumeroPalier), (uint32_t, ANumeroService), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, ModifierService, (uint32_t, ANumeroRelationElevePilierDeCompetence),                   \
    (uint32_t, ANumeroService))                                                                  \
  M(void, ModifierNiveauDAcquisition, (uint32_t, ANumeroRelationElevePilierDeCompetence),        \
    (uint32_t, ANumeroNiveauDAcquisition))                                                       \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau,                                          \
    (const std::vector<uint32_t>&, ATableauRelations), (uint32_t, ANumeroNiveauDAcquisition),    \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse, (uint32_t, ANumeroEleve),     \
    (uint32_t, ANumeroNouvelleClasse), (uint32_t, ANumeroAncienneClasse))                        \
  M(void, ModifierObservation, (uint32_t, ANumeroRelationElevePilierDeCompetence),               \
    (const std::string&, AObservation))                                                          \
  M(void, ModifierDate, (uint32_t, ANumeroRelationElevePilierDeCompetence), (TDateTime, ADate))  \
  M(TRef<IResultat>, ModifierDateTableau, (const std::vector<uint32_t>&, ATableauRelations),     \
    (TDateTime, ADate), (TypeOptionOperationTableau, AOption))                                   \
  M(void, AjouterLVE, (uint32_t, ANumeroEleve))                                                  \
  M(void, AjouterLVESurChangementStickerLVE, (uint32_t, ANumeroMatiere),                         \
    (bool, AAncienneValeurLVE), (bool, ANouvelleValeurLVE))                                      \
  M(void, Supprimer, (uint32_t, ANumeroRelationElevePilierDeCompetence), (bool, ADeverrouiller)) \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),        \
    (bool, ADeverrouiller), (TypeOptionOperationTableau, AOption))

// Once published, the identifier has to stay as it is, since it is what distinguishes this
// interface from the others.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationElevePilierDeCompetence, ::calvane::IInterface,
                            "{1851F5E9-3102-4322-BED1-89C3B71EFADB}",
                            CALVANE_METHODES_IServiceRelationElevePilierDeCompetence);

// Turns an entry into an overriding declaration: Supprimer becomes a void method taking the
// relation number and the bool ADeverrouiller. Its body comes from the companion macro in the
// source file, which must produce the same parameter types or the definition would match no
// declaration.
#define CALVANE_PP_DECLARER_SURCHARGE_ELEVE_PILIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceRelationElevePilierDeCompetenceNonApplicable
    : public virtual IServiceRelationElevePilierDeCompetence {
 public:
  // The refusals are declared from the full list, so an operation added to it is refused by
  // default in the classes derived from this one until they override it.
  CALVANE_METHODES_IServiceRelationElevePilierDeCompetence(
      CALVANE_PP_DECLARER_SURCHARGE_ELEVE_PILIER)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_ELEVE_PILIER

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationElevePilierDeCompetence();

}  // namespace calvane
