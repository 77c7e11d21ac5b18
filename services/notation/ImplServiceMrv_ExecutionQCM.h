#pragma once

// The quiz runs and their respondents' runs: a run goes with its respondents' rows, all or
// none; a respondent gets a drawn question set, answers it question by question, is closed
// (at the end or past the time limit) and, for a pupil of an assessment run, graded. The
// refusals travel back as their own classes, without text. Main thread only.

#include <functional>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "schooldata/collections/PermutationAleatoire.h"
#include "services/interfaces/notation/ServiceExecutionQCM.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

#define CALVANE_ERREUR_EXECUTION_QCM(Nom)                       \
  class Nom : public EExceptionSerialisable {                   \
    CALVANE_EXCEPTION_SERIALISABLE(Nom, EExceptionSerialisable) \
                                                                \
   public:                                                      \
    using EExceptionSerialisable::EExceptionSerialisable;       \
  };
// The respondent's time limit is past.
CALVANE_ERREUR_EXECUTION_QCM(EErreurTempsDepasse)
// The question is not in the respondent's document.
CALVANE_ERREUR_EXECUTION_QCM(EErreurEcritureReponse)
// The question was answered and may not be changed, or the respondent's run is closed.
CALVANE_ERREUR_EXECUTION_QCM(EErreurQuestionDejaRepondu)
// The respondent already has a question set for this run.
CALVANE_ERREUR_EXECUTION_QCM(EErreurQCMDejaRepondu)
// A locked run's quiz settings may not change.
CALVANE_ERREUR_EXECUTION_QCM(EErreurQCMVerrouille)
#undef CALVANE_ERREUR_EXECUTION_QCM

class TServiceExecutionQCM : public TServiceMorvex, public virtual IServiceExecutionQCM {
  CALVANE_CLASSE(TServiceExecutionQCM, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceExecutionQCM)

 public:
  using THorloge = std::function<TDateTime()>;

  TServiceExecutionQCM(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase);

  // The local date and time of starts, stops and the time limit; the system's by default.
  void FixerMaintenant(THorloge AMaintenant) { FMaintenant = std::move(AMaintenant); }
  // The draw of the question sets; the system's random by default.
  void FixerTirage(TTirageAleatoire ATirage) { FTirage = std::move(ATirage); }

  void Creer(uint32_t ANumeroQCM, TDateTime ADateDebutPublication, TDateTime ADateFinPublication,
             TypeModeQuestionnaire AModeQuestionnaire, bool AAutoriserLaNavigation,
             TypeModeDiffusionCorrige AModeDiffusionCorrige, const TypeDuree& ADureeMaxQCM,
             bool AMelangerLesQuestions, bool AMelangerLesReponses, bool ARessentiRepondant,
             int32_t ANombreQuestionsSoumises, bool APublierCorrige, uint32_t ANumeroDevoir,
             uint32_t ANumeroRelationCDTElement, uint32_t& ANumeroCree) override;
  void CreerDefault(uint32_t ANumeroQCM, TDateTime ADateDebutPublication,
                    TDateTime ADateFinPublication, TypeModeQuestionnaire AModeQuestionnaire,
                    uint32_t ANumeroDevoir, uint32_t ANumeroRelationCDTElement,
                    uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroExecutionQCM, TypeExecutionQCM& AExecutionQCM) override;
  void ModifierRessentiRepondant(uint32_t ANumeroExecutionQCM, bool ARessentiRepondant) override;
  void Supprimer(uint32_t ANumeroExecutionQCM) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauExecutionsQCM,
                                   TypeOptionOperationTableau AOption) override;
  void RepondreALaQuestion(uint32_t ANumeroExecutionQCM,
                           TypeGenreRepondantQuestionnaire AGenreRepondant,
                           uint32_t ANumeroRepondant, int32_t AIndiceQuestion,
                           const std::vector<std::string>& AReponse) override;
  void GenererJeuQuestionPourRepondant(uint32_t ANumeroExecutionQCM,
                                       TypeGenreRepondantQuestionnaire AGenreRepondant,
                                       uint32_t ANumeroRepondant) override;
  void CloturerPourRepondant(uint32_t ANumeroRelationRepondant,
                             TypeEtatExecutionQCMPourRepondant AEtatExecutionQCM) override;
  void AttribuerUneNoteAuRepondantPourLeDevoir(uint32_t ANumeroRelationRepondant,
                                               uint32_t ANumeroDevoir,
                                               bool AMettreAJourDevoir) override;
  void ModifierNumeroDevoir(uint32_t ANumeroExecutionQCM, uint32_t ANumeroDevoir) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiExecutionQCM& Executions() const;
  TXiRelationExecutionQCMRepondant& Repondants() const;
  // The respondent's row (its number, 0 when none) or a new one of that key.
  TypeRelationExecutionQCMRepondant Repondant(uint32_t AExecution,
                                              TypeGenreRepondantQuestionnaire AGenre,
                                              uint32_t ANumero, uint32_t& ARelation) const;

  THorloge FMaintenant;
  TTirageAleatoire FTirage;
};

// The refusals' classes, so that they travel; called at start-up.
void EnregistrerErreursExecutionQCM();

}  // namespace calvane
