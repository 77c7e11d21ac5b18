#pragma once

// The quiz runs. A run goes with its respondents' rows, all or none; the
// answering, drawing, closing and grading of a respondent's run, and the creation and change
// of runs, are not run in this process yet and refuse as not applicable. Main thread only.

#include "services/notation/ServiceMrv_ExecutionQCM.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceExecutionQCM : public TServiceMorvex, public virtual IServiceExecutionQCM {
  CALVANE_CLASSE(TServiceExecutionQCM, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceExecutionQCM)

 public:
  using TServiceMorvex::TServiceMorvex;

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
};

}  // namespace calvane
