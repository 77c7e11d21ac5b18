/*
 * Declares the calls that create, change and delete pupils' results on competence items, along
 * with the result class for a mismatch of pillars. One method list feeds both the interface
 * declaration here and its implementation in the source file. Calls on a single result return
 * nothing, whereas the bulk changes and deletions take a list of result numbers and an option, and
 * return a result object. Registration covers the interface and the result class together.
 */
#pragma once

// The service of the pupils' results on competence items. A validation at an acquired level
// locks once its period has passed: a locked result is changed by nothing and deleted only by a
// deletion that unlocks. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Slots follow from the order of the entries, since none is numbered, so moving one changes what a
// caller on the wire reaches. A bulk change takes one new value for the whole list: three result
// numbers and one date give all three that date. ADeverrouiller appears on the two deletions
// alone, so no change can ask for an unlock. An author is passed as a kind plus a number, and both
// must be changed together. CreerListe returns neither the numbers created nor a result object.
#define CALVANE_METHODES_IServiceRelationEleveCompetence(M)                                      \
  M(void, CreerSurModele, (TypeRelationEleveCompetence&, ARelationEleveCompetence),              \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroCompetence),                        \
    (uint32_t, ANumeroRelationElevePilier), (TDateTime, ADateEvaluation),                        \
    (uint32_t, ANumeroNiveauDAcquisition), (bool, AImportee),                                    \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierNiveauDAcquisition, (uint32_t, ANumeroRelationEleveCompetence),                \
    (uint32_t, ANumeroNiveauDAcquisition))                                                       \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau,                                          \
    (const std::vector<uint32_t>&, ATableauRelationsEleveCompetence),                            \
    (uint32_t, ANumeroNiveauDAcquisition), (TypeOptionOperationTableau, AOption))                \
  M(void, ModifierDateEvaluation, (uint32_t, ANumeroRelationEleveCompetence),                    \
    (TDateTime, ADateEvaluation))                                                                \
  M(TRef<IResultat>, ModifierDateEvaluationTableau,                                              \
    (const std::vector<uint32_t>&, ATableauRelationsEleveCompetence),                            \
    (TDateTime, ADateEvaluation), (TypeOptionOperationTableau, AOption))                         \
  M(void, ModifierDonneeImportee, (uint32_t, ANumeroRelationEleveCompetence), (bool, AImportee)) \
  M(void, ModifierIndividu, (uint32_t, ANumeroRelationEleveCompetence),                          \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                      \
  M(TRef<IResultat>, ModifierIndividuTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauRelationsEleveCompetence),                            \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu),                      \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierNumeroRelElevePilier, (uint32_t, ANumeroRelationEleveCompetence),              \
    (uint32_t, ANumeroRelationElevePilier))                                                      \
  M(void, CreerListe,                                                                            \
    (const std::vector<TypeRelationEleveCompetence>&, ATableauRelationsEleveCompetence))         \
  M(void, Supprimer, (uint32_t, ANumeroRelationEleveCompetence), (bool, ADeverrouiller))         \
  M(TRef<IResultat>, SupprimerTableau,                                                           \
    (const std::vector<uint32_t>&, ATableauRelationsEleveCompetence), (bool, ADeverrouiller),    \
    (TypeOptionOperationTableau, AOption))

// Uses the same method list as the implementing macro in the source file; both expansions have to
// stay in step.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationEleveCompetence, ::calvane::IInterface,
                            "{F6490704-911A-4759-8785-02A41875EBB1}",
                            CALVANE_METHODES_IServiceRelationEleveCompetence);

// Raised when an item's result would join the pupil's relation to another pillar than the
// item's.
class TResultatErreurLogiqueMetier : public TResultatBase {
  // Names the class and its direct base for serialisation; the registration function must also
  // declare its meta-information, so a renamed class or a new base touches both places.
  CALVANE_OBJET_SERIALISABLE(TResultatErreurLogiqueMetier, TResultatBase)

 public:
  // The text is constant and names neither the item nor the pillar, so a caller who needs to tell
  // this case from others should go by the class.
  std::string GetMessage() override { return "Erreur logique metier"; }
};

// Registers the interface's description and its result class; called at start-up.
void EnregistrerServiceRelationEleveCompetence();

}  // namespace calvane
