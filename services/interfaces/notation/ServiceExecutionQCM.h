/*
 * Declares two remote interfaces that work on linked rows: one for a quiz run as a whole, the
 * other for the row tying a respondent to a run. A run is created first, since question sets and
 * answers are addressed by its number. Closing a run for one respondent and giving a grade go
 * through the first interface but take the number of the respondent's row. Each interface comes
 * from a macro list that the .cpp expands again.
 */
#pragma once

// The runs of quizzes given to pupils or parents, as homework, revision or a graded assessment,
// and the rows of their respondents. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
// Where a duration is described for remote calls.
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Respondents are named in two ways. RepondreALaQuestion and GenererJeuQuestionPourRepondant take
// the run, the kind of respondent and the respondent's number; CloturerPourRepondant and
// AttribuerUneNoteAuRepondantPourLeDevoir take the relation row's number instead. All these
// numbers are uint32_t, so the compiler does not catch one passed for another. CreerDefault takes
// six of Creer's fourteen inputs, leaving out the eight settings from navigation to publishing the
// answers.
#define CALVANE_METHODES_IServiceExecutionQCM(M)                                                   \
  M(void, Creer, (uint32_t, ANumeroQCM), (TDateTime, ADateDebutPublication),                       \
    (TDateTime, ADateFinPublication), (TypeModeQuestionnaire, AModeQuestionnaire),                 \
    (bool, AAutoriserLaNavigation), (TypeModeDiffusionCorrige, AModeDiffusionCorrige),             \
    (const TypeDuree&, ADureeMaxQCM), (bool, AMelangerLesQuestions), (bool, AMelangerLesReponses), \
    (bool, ARessentiRepondant), (int32_t, ANombreQuestionsSoumises), (bool, APublierCorrige),      \
    (uint32_t, ANumeroDevoir), (uint32_t, ANumeroRelationCDTElement),                              \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerDefault, (uint32_t, ANumeroQCM), (TDateTime, ADateDebutPublication),                \
    (TDateTime, ADateFinPublication), (TypeModeQuestionnaire, AModeQuestionnaire),                 \
    (uint32_t, ANumeroDevoir), (uint32_t, ANumeroRelationCDTElement),                              \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Modifier, (uint32_t, ANumeroExecutionQCM), (TypeExecutionQCM&, AExecutionQCM))           \
  M(void, ModifierRessentiRepondant, (uint32_t, ANumeroExecutionQCM), (bool, ARessentiRepondant))  \
  M(void, Supprimer, (uint32_t, ANumeroExecutionQCM))                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauExecutionsQCM),      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, RepondreALaQuestion, (uint32_t, ANumeroExecutionQCM),                                    \
    (TypeGenreRepondantQuestionnaire, AGenreRepondant), (uint32_t, ANumeroRepondant),              \
    (int32_t, AIndiceQuestion), (const std::vector<std::string>&, AReponse))                       \
  M(void, GenererJeuQuestionPourRepondant, (uint32_t, ANumeroExecutionQCM),                        \
    (TypeGenreRepondantQuestionnaire, AGenreRepondant), (uint32_t, ANumeroRepondant))              \
  M(void, CloturerPourRepondant, (uint32_t, ANumeroRelationRepondant),                             \
    (TypeEtatExecutionQCMPourRepondant, AEtatExecutionQCM))                                        \
  M(void, AttribuerUneNoteAuRepondantPourLeDevoir, (uint32_t, ANumeroRelationRepondant),           \
    (uint32_t, ANumeroDevoir), (bool, AMettreAJourDevoir))                                         \
  M(void, ModifierNumeroDevoir, (uint32_t, ANumeroExecutionQCM), (uint32_t, ANumeroDevoir))
// The expansion needs the complete list above and the headers that declare its parameter types,
// TypeDuree included.
CALVANE_INTERFACE_INVOCABLE(IServiceExecutionQCM, ::calvane::IInterface,
                            "{5E8514B0-81BC-4BAE-A082-83E803905CFF}",
                            CALVANE_METHODES_IServiceExecutionQCM);

// ModifierRessenti stores an int32_t on one respondent's row, whereas ModifierRessentiRepondant in
// the list above sets a bool on the whole run; the close names are easy to confuse. This list has
// its own slots, independent of the run's.
#define CALVANE_METHODES_IServiceRelationExecutionQCMRepondant(M)                         \
  M(void, CreerSurModele, (TypeRelationExecutionQCMRepondant&, ARelation),                \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, ModifierRessenti, (uint32_t, ANumeroRelationExecutionQCMRepondant),             \
    (int32_t, ARessenti))                                                                 \
  M(void, Supprimer, (uint32_t, ANumeroRelationExecutionQCMRepondant))                    \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationExecutionQCMRepondant, ::calvane::IInterface,
                            "{68409FEE-8C27-4AA2-AA90-E11533E2AFD8}",
                            CALVANE_METHODES_IServiceRelationExecutionQCMRepondant);

// Registers the two interfaces' descriptions; called at start-up.
void EnregistrerServicesExecutionQCM();

}  // namespace calvane
