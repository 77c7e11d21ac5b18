#include "services/notation/ImplServiceMrv_ExecutionQCM.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/notation/TableMrv_Devoir.h"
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

}  // namespace

TXiExecutionQCM& TServiceExecutionQCM::Executions() const {
  return TableDeBase<TXiExecutionQCM>(Base());
}

void TServiceExecutionQCM::Creer(uint32_t, TDateTime, TDateTime, TypeModeQuestionnaire, bool,
                                 TypeModeDiffusionCorrige, const TypeDuree&, bool, bool, bool,
                                 int32_t, bool, uint32_t, uint32_t, uint32_t&) {
  NonApplicable("Creer");
}

void TServiceExecutionQCM::CreerDefault(uint32_t, TDateTime, TDateTime, TypeModeQuestionnaire,
                                        uint32_t, uint32_t, uint32_t&) {
  NonApplicable("CreerDefault");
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
