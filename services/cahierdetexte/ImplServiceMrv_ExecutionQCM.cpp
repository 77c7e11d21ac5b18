/*
 * Manages the runs of a questionnaire: creating one, changing two of its fields, and deleting it
 * together with its respondents' rows. A run is attached either to a graded test or to an element
 * link, and the questionnaire mode decides which. Creation goes through Creer, which checks that
 * attachment before writing; CreerDefault only supplies the settings found on the questionnaire.
 * The general Modifier and the operations that answer, draw questions, close or grade for a
 * respondent throw EOperationNonApplicable, yet DeclarerProxies still describes their parameters.
 */
#include "services/cahierdetexte/ImplServiceMrv_ExecutionQCM.h"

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

// The message names the refused operation, for example "Opération non applicable :
// IServiceExecutionQCM.Modifier". The name is passed by hand, so it has to follow the method if
// that is renamed.
[[noreturn]] void NonApplicable(const char* AOperation) {
  throw EOperationNonApplicable(std::string("Opération non applicable : IServiceExecutionQCM.") +
                                AOperation);
}

}  // namespace

TXiExecutionQCM& TServiceExecutionQCM::Executions() const {
  return TableDeBase<TXiExecutionQCM>(Base());
}

// Only the number that the mode points to has to exist. With MQZ_NoteDevoir that is the test, and
// ALien is not looked at; with every other mode it is the link, and ADevoir is not looked at. A
// new mode would fall into the second case unless it gets its own branch.
void TServiceExecutionQCM::VerifierRattachement(TypeModeQuestionnaire AMode, uint32_t ADevoir,
                                                uint32_t ALien) const {
  if (AMode == MQZ_NoteDevoir)
    TableDeBase<TXiDevoir>(Base()).VerifierArticleExiste(ADevoir, false);
  else
    TableDeBase<TXiRelationCahierDeTexteElement>(Base()).VerifierArticleExiste(ALien, false);
}

void TServiceExecutionQCM::Creer(
    uint32_t ANumeroQCM, TDateTime ADateDebutPublication, TDateTime ADateFinPublication,
    TypeModeQuestionnaire AModeQuestionnaire, bool AAutoriserLaNavigation,
    TypeModeDiffusionCorrige AModeDiffusionCorrige, const TypeDuree& ADureeMaxQCM,
    bool AMelangerLesQuestions, bool AMelangerLesReponses, bool ARessentiRepondant,
    int32_t ANombreQuestionsSoumises, bool APublierCorrige, uint32_t ANumeroDevoir,
    uint32_t ANumeroRelationCDTElement, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The attachment is checked before the row is prepared, so a failed check comes before any
    // write.
    VerifierRattachement(AModeQuestionnaire, ANumeroDevoir, ANumeroRelationCDTElement);
    TypeExecutionQCM execution = Executions().NouvelArticle();
    execution.NumeroQCM = ANumeroQCM;
    execution.DateDebutPublication = ADateDebutPublication;
    execution.DateFinPublication = ADateFinPublication;
    execution.ModeQuestionnaire = AModeQuestionnaire;
    execution.AutoriserLaNavigation = AAutoriserLaNavigation;
    execution.ModeDiffusionCorrige = AModeDiffusionCorrige;
    execution.DureeMaxQCM = ADureeMaxQCM;
    execution.MelangerLesQuestions = AMelangerLesQuestions;
    execution.MelangerLesReponses = AMelangerLesReponses;
    execution.RessentiRepondant = ARessentiRepondant;
    execution.NombreQuestionsSoumises = ANombreQuestionsSoumises;
    execution.PublierCorrige = APublierCorrige;
    // Both numbers are stored as received, including the one that the mode does not use. Code that
    // reads a run has to look at ModeQuestionnaire to know which of them was checked.
    execution.NumeroDevoir = ANumeroDevoir;
    execution.NumeroRelationCDTElement = ANumeroRelationCDTElement;
    ANumeroCree = Executions().Creer(execution);
    return {};
  });
}

void TServiceExecutionQCM::CreerDefault(uint32_t ANumeroQCM, TDateTime ADateDebutPublication,
                                        TDateTime ADateFinPublication,
                                        TypeModeQuestionnaire AModeQuestionnaire,
                                        uint32_t ANumeroDevoir, uint32_t ANumeroRelationCDTElement,
                                        uint32_t& ANumeroCree) {
  // The run receives its own copy of the questionnaire's settings, so one of them can later be
  // changed for this run alone, as ModifierRessentiRepondant does.
  TypeQCM qcm;
  TableDeBase<TXiQCM>(Base()).LireArticle(ANumeroQCM, qcm);
  // The literal false is APublierCorrige: a run made this way starts with its correction
  // unpublished, whatever ModeDiffusionCorrige the questionnaire carries.
  Creer(ANumeroQCM, ADateDebutPublication, ADateFinPublication, AModeQuestionnaire,
        qcm.AutoriserLaNavigation, qcm.ModeDiffusionCorrige, qcm.DureeMaxQCM,
        qcm.MelangerLesQuestions, qcm.MelangerLesReponses, qcm.RessentiRepondant,
        qcm.NombreQuestionsSoumises, false, ANumeroDevoir, ANumeroRelationCDTElement, ANumeroCree);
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
  SupprimerArticleService(*this, Executions(), ANumeroExecutionQCM, [&] {
    // The respondents' rows hang on the run only.
    auto& repondants = TableDeBase<TXiRelationExecutionQCMRepondant>(Base());
    // Each respondent's row passes its own deletion check just before it goes, in addition to what
    // is asked for the run itself.
    for (const uint32_t repondant : repondants.RelationsDExecution(ANumeroExecutionQCM)) {
      VerifierArticleSupprimable(*this, repondants, repondant);
      repondants.Supprimer(repondant);
    }
  });
}

// Each number goes through Supprimer, so the respondents' rows are deleted along with every run in
// the list.
TRef<IResultat> TServiceExecutionQCM::SupprimerTableau(
    const std::vector<uint32_t>& ATableauExecutionsQCM, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauExecutionsQCM, AOption, Executions(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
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
  // The new test has to exist before the run is pointed at it. The mode and the element link stay
  // as they are, so this call alone does not turn a run attached to an element into a graded one.
  TableDeBase<TXiDevoir>(Base()).VerifierArticleExiste(ANumeroDevoir, false);
  ModifierChampService(*this, Executions(), ANumeroExecutionQCM, [&](TypeExecutionQCM& AExecution) {
    AExecution.NumeroDevoir = ANumeroDevoir;
  });
}

// Links each parameter that holds a row number to its table. The strings have to match the names
// in the interface, and the compiler does not check them.
void TServiceExecutionQCM::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceExecutionQCM>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  // The two creation methods share these parameter names, so one loop serves both. The other
  // tables are fetched as pointers because the base may not have them.
  for (const char* methode : {"Creer", "CreerDefault"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, &Executions());
    DeclarerNumeroArticleService(description, methode, "ANumeroQCM", image,
                                 TableDeBaseSiPresente<TXiQCM>(Base()));
    DeclarerNumeroArticleService(description, methode, "ANumeroDevoir", image,
                                 TableDeBaseSiPresente<TXiDevoir>(Base()));
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationCDTElement", image,
                                 TableDeBaseSiPresente<TXiRelationCahierDeTexteElement>(Base()));
  }
  // Refused methods are listed as well. Their definitions above leave the parameters unnamed, so
  // the names used here can only be compared with the interface.
  for (const char* methode :
       {"Modifier", "ModifierRessentiRepondant", "Supprimer", "RepondreALaQuestion",
        "GenererJeuQuestionPourRepondant", "ModifierNumeroDevoir"})
    DeclarerNumeroArticleService(description, methode, "ANumeroExecutionQCM", image, &Executions());
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauExecutionsQCM.Elements",
                               image, &Executions());
  // These two take the number of a respondent's row, not that of the run, hence the other table.
  for (const char* methode : {"CloturerPourRepondant", "AttribuerUneNoteAuRepondantPourLeDevoir"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationRepondant", image,
                                 TableDeBaseSiPresente<TXiRelationExecutionQCMRepondant>(Base()));
  for (const char* methode : {"AttribuerUneNoteAuRepondantPourLeDevoir", "ModifierNumeroDevoir"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDevoir", image,
                                 TableDeBaseSiPresente<TXiDevoir>(Base()));
  DeclarerArticleService(description, "Modifier", "AExecutionQCM", image, &Executions());
}

}  // namespace calvane
