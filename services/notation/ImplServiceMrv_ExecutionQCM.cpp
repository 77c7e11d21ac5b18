#include "services/notation/ImplServiceMrv_ExecutionQCM.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

[[noreturn]] void NonApplicable(const char* AMethode) {
  throw EOperationNonApplicable(std::string("Opération non applicable : IServiceExecutionQCM.") +
                                AMethode);
}

// A run given as an assessment hangs on it, the others on their textbook element; the other
// number is not looked at.
void VerifierRattachementExecution(TBaseXi& ABase, TypeModeQuestionnaire AMode,
                                   uint32_t ANumeroDevoir, uint32_t ANumeroRelationCDTElement) {
  if (AMode == MQZ_NoteDevoir)
    TableDeBase<TXiDevoir>(ABase).VerifierArticleExiste(ANumeroDevoir, false);
  else
    TableDeBase<TXiRelationCahierDeTexteElement>(ABase).VerifierArticleExiste(
        ANumeroRelationCDTElement, false);
}

}  // namespace

TXiExecutionQCM& TServiceExecutionQCM::Executions() const {
  return TableDeBase<TXiExecutionQCM>(Base());
}

void TServiceExecutionQCM::Creer(
    uint32_t ANumeroQCM, TDateTime ADateDebutPublication, TDateTime ADateFinPublication,
    TypeModeQuestionnaire AModeQuestionnaire, bool AAutoriserLaNavigation,
    TypeModeDiffusionCorrige AModeDiffusionCorrige, const TypeDuree& ADureeMaxQCM,
    bool AMelangerLesQuestions, bool AMelangerLesReponses, bool ARessentiRepondant,
    int32_t ANombreQuestionsSoumises, bool APublierCorrige, uint32_t ANumeroDevoir,
    uint32_t ANumeroRelationCDTElement, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierRattachementExecution(Base(), AModeQuestionnaire, ANumeroDevoir,
                                  ANumeroRelationCDTElement);
    TypeExecutionQCM execution = Executions().NouvelArticle();
    execution.NumeroQCM = ANumeroQCM;
    execution.DateDebutPublication = ADateDebutPublication;
    execution.DateFinPublication = ADateFinPublication;
    execution.ModeQuestionnaire = AModeQuestionnaire;
    execution.NumeroDevoir = ANumeroDevoir;
    execution.NumeroRelationCDTElement = ANumeroRelationCDTElement;
    execution.AutoriserLaNavigation = AAutoriserLaNavigation;
    execution.ModeDiffusionCorrige = AModeDiffusionCorrige;
    execution.DureeMaxQCM = ADureeMaxQCM;
    execution.MelangerLesQuestions = AMelangerLesQuestions;
    execution.MelangerLesReponses = AMelangerLesReponses;
    execution.RessentiRepondant = ARessentiRepondant;
    execution.NombreQuestionsSoumises = ANombreQuestionsSoumises;
    execution.PublierCorrige = APublierCorrige;
    ANumeroCree = Executions().Creer(execution);
    return {};
  });
}

// The run takes the quiz's own settings, its correction unpublished.
void TServiceExecutionQCM::CreerDefault(uint32_t ANumeroQCM, TDateTime ADateDebutPublication,
                                        TDateTime ADateFinPublication,
                                        TypeModeQuestionnaire AModeQuestionnaire,
                                        uint32_t ANumeroDevoir, uint32_t ANumeroRelationCDTElement,
                                        uint32_t& ANumeroCree) {
  const auto& quiz = TableDeBase<TXiQCM>(Base());
  quiz.VerifierArticleExiste(ANumeroQCM, false);
  const TypeQCM questionnaire = quiz.Donnees(ANumeroQCM);
  Creer(ANumeroQCM, ADateDebutPublication, ADateFinPublication, AModeQuestionnaire,
        questionnaire.AutoriserLaNavigation, questionnaire.ModeDiffusionCorrige,
        questionnaire.DureeMaxQCM, questionnaire.MelangerLesQuestions,
        questionnaire.MelangerLesReponses, questionnaire.RessentiRepondant,
        questionnaire.NombreQuestionsSoumises, false, ANumeroDevoir, ANumeroRelationCDTElement,
        ANumeroCree);
}

void TServiceExecutionQCM::Modifier(uint32_t, TypeExecutionQCM&) {
  NonApplicable("Modifier");
}

void TServiceExecutionQCM::ModifierRessentiRepondant(uint32_t ANumeroExecutionQCM,
                                                     bool ARessentiRepondant) {
  ModifierChampService(*this, Executions(), ANumeroExecutionQCM, [&](TypeExecutionQCM& AExecution) {
    AExecution.RessentiRepondant = ARessentiRepondant;
  });
}

void TServiceExecutionQCM::Supprimer(uint32_t ANumeroExecutionQCM) {
  VerifierArticleSupprimable(*this, Executions(), ANumeroExecutionQCM);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> repondants =
        TableDeBase<TXiRelationExecutionQCMRepondant>(Base()).RelationsDExecution(
            ANumeroExecutionQCM);
    if (!repondants.empty())
      ServiceDe<IServiceRelationExecutionQCMRepondant>(*this)->SupprimerTableau(
          repondants, OOT_AnnulerSiErreur);
    Executions().Supprimer(ANumeroExecutionQCM);
    return {};
  });
}

TRef<IResultat> TServiceExecutionQCM::SupprimerTableau(
    const std::vector<uint32_t>& ATableauExecutionsQCM, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauExecutionsQCM, AOption, Executions(),
                                 [&](uint32_t AExecution) { Supprimer(AExecution); });
}

void TServiceExecutionQCM::RepondreALaQuestion(uint32_t, TypeGenreRepondantQuestionnaire, uint32_t,
                                               int32_t, const std::vector<std::string>&) {
  NonApplicable("RepondreALaQuestion");
}

void TServiceExecutionQCM::GenererJeuQuestionPourRepondant(uint32_t,
                                                           TypeGenreRepondantQuestionnaire,
                                                           uint32_t) {
  NonApplicable("GenererJeuQuestionPourRepondant");
}

void TServiceExecutionQCM::CloturerPourRepondant(uint32_t, TypeEtatExecutionQCMPourRepondant) {
  NonApplicable("CloturerPourRepondant");
}

void TServiceExecutionQCM::AttribuerUneNoteAuRepondantPourLeDevoir(uint32_t, uint32_t, bool) {
  NonApplicable("AttribuerUneNoteAuRepondantPourLeDevoir");
}

void TServiceExecutionQCM::ModifierNumeroDevoir(uint32_t ANumeroExecutionQCM,
                                                uint32_t ANumeroDevoir) {
  TableDeBase<TXiDevoir>(Base()).VerifierArticleExiste(ANumeroDevoir, false);
  ModifierChampService(*this, Executions(), ANumeroExecutionQCM, [&](TypeExecutionQCM& AExecution) {
    AExecution.NumeroDevoir = ANumeroDevoir;
  });
}

void TServiceExecutionQCM::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceExecutionQCM>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* executions = &Executions();
  const TXiClientServeur_* devoirs = TableDeBaseSiPresente<TXiDevoir>(Base());
  DeclarerArticleService(description, "Modifier", "AExecutionQCM", RuzBase(), executions);
  for (const char* methode : {"Creer", "CreerDefault"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), executions);
    DeclarerNumeroArticleService(description, methode, "ANumeroDevoir", RuzBase(), devoirs);
  }
  for (const char* methode :
       {"Modifier", "ModifierRessentiRepondant", "Supprimer", "RepondreALaQuestion",
        "GenererJeuQuestionPourRepondant", "ModifierNumeroDevoir"})
    DeclarerNumeroArticleService(description, methode, "ANumeroExecutionQCM", RuzBase(),
                                 executions);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauExecutionsQCM.Elements",
                               RuzBase(), executions);
  for (const char* methode : {"AttribuerUneNoteAuRepondantPourLeDevoir", "ModifierNumeroDevoir"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDevoir", RuzBase(), devoirs);
  const TXiClientServeur_* repondants =
      TableDeBaseSiPresente<TXiRelationExecutionQCMRepondant>(Base());
  for (const char* methode : {"CloturerPourRepondant", "AttribuerUneNoteAuRepondantPourLeDevoir"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationRepondant", RuzBase(),
                                 repondants);
}

}  // namespace calvane
