/*
 * Carries a quiz run from its creation to the respondents' grades. An execution row holds the
 * settings; a relation row ties it to one respondent and carries the state, the start and stop
 * times and a compressed XML document of questions and answers. GenererJeuQuestionPourRepondant
 * writes that document, RepondreALaQuestion changes it one question at a time, and
 * CloturerPourRepondant ends the run and hands a pupil on to grading. An answer therefore needs a
 * drawn set first, and a grade needs a state other than EQR_EnCours. Deletion and closing group
 * their writes in a transaction.
 */
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"

#include <optional>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "shared/texte/DecompositionTexte.h"

namespace calvane {

namespace {

// A run given as an assessment hangs on it, the others on their textbook element; the other
// number is not looked at.
void VerifierRattachementExecution(TBaseXi& ABase, TypeModeQuestionnaire AMode,
                                   uint32_t ANumeroDevoir, uint32_t ANumeroRelationCDTElement) {
  // With MQZ_NoteDevoir, assessment 12 and element 0, the lookup is for 12 alone; in another mode
  // the same pair would have element 0 looked up instead.
  if (AMode == MQZ_NoteDevoir)
    TableDeBase<TXiDevoir>(ABase).VerifierArticleExiste(ANumeroDevoir, false);
  else
    TableDeBase<TXiRelationCahierDeTexteElement>(ABase).VerifierArticleExiste(
        ANumeroRelationCDTElement, false);
}

// A new child element of AParent, holding the text when one is given.
TNoeudXml AjouterElement(TNoeudXml& AParent, std::string_view ANom, std::string_view ATexte = {}) {
  // Creating a node does not place it in the tree; AjouterFils does. The returned handle still
  // designates the attached node, which lets callers set attributes on it afterwards. An empty
  // text gives an element without a text child, not a missing element.
  TNoeudXml element = AParent.CreerElement(ANom);
  if (!ATexte.empty()) element.AjouterFils(element.CreerTexte(ATexte));
  AParent.AjouterFils(element);
  return element;
}

}  // namespace

TServiceExecutionQCM::TServiceExecutionQCM(TListeProxiesServicesInvocables& AListe,
                                           TRuzBase& ARuzBase, TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase),
      FMaintenant(&TUtilitaireDateTime::Maintenant),
      FTirage(TirageAleatoireSysteme()) {}

TXiExecutionQCM& TServiceExecutionQCM::Executions() const {
  return TableDeBase<TXiExecutionQCM>(Base());
}

TXiRelationExecutionQCMRepondant& TServiceExecutionQCM::Repondants() const {
  return TableDeBase<TXiRelationExecutionQCMRepondant>(Base());
}

// A returned new row is not stored yet. ARelation tells the two cases apart: with 0 the caller has
// to use Creer to keep the row, otherwise Modifier with that number.
TypeRelationExecutionQCMRepondant TServiceExecutionQCM::Repondant(
    uint32_t AExecution, TypeGenreRepondantQuestionnaire AGenre, uint32_t ANumero,
    uint32_t& ARelation) const {
  ARelation = Repondants().RelationDeRepondant(AExecution, AGenre, ANumero);
  if (ARelation != 0) return Repondants().Donnees(ARelation);
  TypeRelationExecutionQCMRepondant cle = Repondants().NouvelArticle();
  cle.NumeroExecutionQCM = AExecution;
  cle.GenreRepondant = AGenre;
  cle.NumeroRepondant = ANumero;
  return cle;
}

void TServiceExecutionQCM::Creer(
    uint32_t ANumeroQCM, TDateTime ADateDebutPublication, TDateTime ADateFinPublication,
    TypeModeQuestionnaire AModeQuestionnaire, bool AAutoriserLaNavigation,
    TypeModeDiffusionCorrige AModeDiffusionCorrige, const TypeDuree& ADureeMaxQCM,
    bool AMelangerLesQuestions, bool AMelangerLesReponses, bool ARessentiRepondant,
    int32_t ANombreQuestionsSoumises, bool APublierCorrige, uint32_t ANumeroDevoir,
    uint32_t ANumeroRelationCDTElement, uint32_t& ANumeroCree) {
  // The attachment check and the insertion share one transaction, and a failed check throws before
  // a row exists. ANumeroCree is assigned once the table has accepted the row.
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
  // The check has to precede the read below, which takes the number as valid.
  quiz.VerifierArticleExiste(ANumeroQCM, false);
  const TypeQCM questionnaire = quiz.Donnees(ANumeroQCM);
  // The settings are copied into the run's own row, so a later change to the quiz's settings
  // leaves this run's values as they are. The literal false is APublierCorrige.
  Creer(ANumeroQCM, ADateDebutPublication, ADateFinPublication, AModeQuestionnaire,
        questionnaire.AutoriserLaNavigation, questionnaire.ModeDiffusionCorrige,
        questionnaire.DureeMaxQCM, questionnaire.MelangerLesQuestions,
        questionnaire.MelangerLesReponses, questionnaire.RessentiRepondant,
        questionnaire.NombreQuestionsSoumises, false, ANumeroDevoir, ANumeroRelationCDTElement,
        ANumeroCree);
}

void TServiceExecutionQCM::Modifier(uint32_t ANumeroExecutionQCM, TypeExecutionQCM& AExecutionQCM) {
  // The attachment is checked against the incoming values, because the mode itself may be changing
  // and with it the number that counts.
  VerifierRattachementExecution(Base(), AExecutionQCM.ModeQuestionnaire, AExecutionQCM.NumeroDevoir,
                                AExecutionQCM.NumeroRelationCDTElement);
  // The stored row is needed twice: to compare the settings of a locked run, and to give back its
  // Ident. On a locked run, going from 10 to 12 questions submitted is refused, while changing
  // PublierCorrige or the publication dates passes, since those fields are not compared. The
  // maximum durations are compared as plain double values, so the slightest difference counts as a
  // change.
  TypeExecutionQCM actuelle;
  Executions().LireArticle(ANumeroExecutionQCM, actuelle);
  // Once answered, the settings that shaped the respondents' sets stay as they were.
  if (RequetesExigeesDeBaseMrv<TRequetesExecutionQCM>(Base()).ExecutionVerrouillee(
          ANumeroExecutionQCM) &&
      (AExecutionQCM.AutoriserLaNavigation != actuelle.AutoriserLaNavigation ||
       AExecutionQCM.ModeDiffusionCorrige != actuelle.ModeDiffusionCorrige ||
       static_cast<double>(AExecutionQCM.DureeMaxQCM) !=
           static_cast<double>(actuelle.DureeMaxQCM) ||
       AExecutionQCM.MelangerLesQuestions != actuelle.MelangerLesQuestions ||
       AExecutionQCM.MelangerLesReponses != actuelle.MelangerLesReponses ||
       AExecutionQCM.NombreQuestionsSoumises != actuelle.NombreQuestionsSoumises))
    throw EErreurQCMVerrouille();
  // The stored Ident overrides whatever the caller sent, so an edit cannot give the row another
  // identity. This writes into the caller's own article, which is passed by reference.
  AExecutionQCM.Ident = actuelle.Ident;
  Executions().Modifier(ANumeroExecutionQCM, AExecutionQCM);
}

void TServiceExecutionQCM::ModifierRessentiRepondant(uint32_t ANumeroExecutionQCM,
                                                     bool ARessentiRepondant) {
  // This setting is not among those frozen by the lock in Modifier, so no lock test is made here.
  ModifierChampService(*this, Executions(), ANumeroExecutionQCM, [&](TypeExecutionQCM& AExecution) {
    AExecution.RessentiRepondant = ARessentiRepondant;
  });
}

void TServiceExecutionQCM::Supprimer(uint32_t ANumeroExecutionQCM) {
  // Whether the run may be deleted is settled before the transaction opens, so a refusal leaves
  // the respondents' rows untouched.
  VerifierArticleSupprimable(*this, Executions(), ANumeroExecutionQCM);
  EnTransaction([&]() -> TRef<IResultat> {
    // The relation numbers are held in a local list because the deletion below changes the table
    // they come from. The respondents' rows go before the run, so that none is left naming a run
    // that no longer exists. OOT_AnnulerSiErreur asks for the whole list to be cancelled on an
    // error, in keeping with the all-or-none rule.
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
  // Each run of the list passes through Supprimer, so its respondents' rows go with it.
  return SupprimerTableauService(ATableauExecutionsQCM, AOption, Executions(),
                                 [&](uint32_t AExecution) { Supprimer(AExecution); });
}

void TServiceExecutionQCM::RepondreALaQuestion(uint32_t ANumeroExecutionQCM,
                                               TypeGenreRepondantQuestionnaire AGenreRepondant,
                                               uint32_t ANumeroRepondant, int32_t AIndiceQuestion,
                                               const std::vector<std::string>& AReponse) {
  // The settings are read before the respondent's row because they decide further down whether an
  // earlier answer may be replaced.
  TypeExecutionQCM execution;
  Executions().LireArticle(ANumeroExecutionQCM, execution);
  uint32_t relation = 0;
  TypeRelationExecutionQCMRepondant repondant =
      Repondant(ANumeroExecutionQCM, AGenreRepondant, ANumeroRepondant, relation);
  // The order of the tests picks the refusal: a run closed for time reports the time limit,
  // another closed state reports an answered question, and a run still open is then measured
  // against the clock.
  if (relation != 0) {
    // A closed respondent's answers are graded and may show the correction: they stay.
    if (repondant.EtatExecutionQCM == EQR_DureeMaxDepassee) throw EErreurTempsDepasse();
    if (repondant.EtatExecutionQCM != EQR_EnCours) throw EErreurQuestionDejaRepondu();
    if (RequetesExigeesDeBaseMrv<TRequetesExecutionQCM>(Base()).DureeDepasseeA(relation,
                                                                               FMaintenant())) {
      // The late run is closed, and graded for a pupil of an assessment, before the refusal is
      // thrown. This happens ahead of the transaction below, so the throw does not pass through
      // it. The next attempt finds the stored state and stops at the first test.
      CloturerPourRepondant(relation, EQR_DureeMaxDepassee);
      throw EErreurTempsDepasse();
    }
  }
  EnTransaction([&]() -> TRef<IResultat> {
    // An answer may be replaced when the respondent can move between questions and the correction
    // is either absent or held until the end. With a correction given earlier, a second answer
    // could be copied from it.
    const bool remplacable =
        execution.AutoriserLaNavigation && (execution.ModeDiffusionCorrige == FBQ_CorrigeSans ||
                                            execution.ModeDiffusionCorrige == FBQ_CorrigeALaFin);
    std::optional<TDocumentXml> document = LireDocumentXMLCompresse(repondant.Reponses);
    if (!document || !document->ElementDocument()) return {};
    // The index is the position shown to the respondent, counted from 0, not the rank in the quiz
    // file: index 2 finds the third question drawn, wherever it sits in the file.
    TNoeudXml question = document->ElementDocument().SelectionnerNoeud(
        "question[@idpresente=\"" + std::to_string(AIndiceQuestion) + "\"]");
    if (!question) throw EErreurEcritureReponse();
    // The old answers are collected before any is removed, so the removal loop does not walk a
    // list it is changing. A question counts as answered when its state is not 0 and it holds at
    // least one answer element. An empty AReponse sets the state to 1 but leaves no such element,
    // so the question can still be answered later, even when replacement is not allowed.
    const std::vector<TNoeudXml> anciennes = question.SelectionnerNoeuds("reponse");
    if (!remplacable && question.Attribut("etat") != "0" && !anciennes.empty())
      throw EErreurQuestionDejaRepondu();
    for (const TNoeudXml& ancienne : anciennes) question.RetirerFils(ancienne);
    // One element is written per value, so a multiple choice with two ticks gives two. A value
    // left empty by the trimming still gives an element, and so counts as an answer.
    for (const std::string& valeur : AReponse)
      AjouterElement(question, "reponse", SansBlancsNiControles(valeur));
    question.SetAttribut("etat", "1");
    // The document is a decoded copy: without writing it back into Reponses, and then the row into
    // the table, the answer would be lost.
    EcrireDocumentXMLCompresse(repondant.Reponses, *document);
    if (relation != 0) Repondants().Modifier(relation, repondant);
    return {};
  });
}

void TServiceExecutionQCM::GenererJeuQuestionPourRepondant(
    uint32_t ANumeroExecutionQCM, TypeGenreRepondantQuestionnaire AGenreRepondant,
    uint32_t ANumeroRepondant) {
  // Only a school base holds the quiz model: elsewhere an empty draw would be stored.
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  if (!base)
    throw EOperationNonApplicable(
        "Opération non applicable : IServiceExecutionQCM.GenererJeuQuestionPourRepondant");
  EnTransaction([&]() -> TRef<IResultat> {
    TypeExecutionQCM execution;
    Executions().LireArticle(ANumeroExecutionQCM, execution);
    uint32_t relation = 0;
    TypeRelationExecutionQCMRepondant repondant =
        Repondant(ANumeroExecutionQCM, AGenreRepondant, ANumeroRepondant, relation);
    // An existing row means a set was already drawn. A revision run may be drawn again, and its
    // row is then reused with a fresh document; other runs refuse, which protects the answers
    // already given.
    if (relation != 0 &&
        !RequetesExigeesDeBaseMrv<TRequetesExecutionQCM>(Base()).EstDeRevision(ANumeroExecutionQCM))
      throw EErreurQCMDejaRepondu();
    // One reading of the clock serves both times, so they are equal at the start; closing later
    // moves DTArret alone.
    repondant.DTDemarrage = repondant.DTArret = FMaintenant();
    repondant.EtatExecutionQCM = EQR_EnCours;
    std::vector<TQuestion> originales, questions;
    TQuestionnaire questionnaire(*base);
    // The draw function has to be set before the shuffle below, which uses it to choose and order
    // the questions.
    questionnaire.SetTirage(FTirage);
    questionnaire.GenererUnBrassageDeLExecutionQCM(ANumeroExecutionQCM, originales, questions);
    TDocumentXml document;
    document.SetElementDocument(document.Noeud().CreerElement("reponses"));
    TNoeudXml racine = document.ElementDocument();
    // The document keeps both orders. If the questions drawn have file ranks 4, 0 and 2,
    // idpresente runs 0, 1, 2 while idfichier holds 4, 0, 2. State 0 marks a question not yet
    // answered, and RepondreALaQuestion turns it to 1.
    for (size_t indice = 0; indice < questions.size(); ++indice) {
      const TQuestion& presentee = questions[indice];
      TNoeudXml question = AjouterElement(racine, "question");
      question.SetAttribut("idpresente", std::to_string(indice));
      question.SetAttribut("idfichier", std::to_string(presentee.FRangFichier));
      question.SetAttribut("etat", "0");
      // For choice questions the order of the proposed items is stored too, counted from 1 unlike
      // the question ranks: elements of file ranks 2, 0, 1 give items 3, 1, 2. Other types get no
      // item.
      if (presentee.FType == GEQ_SingleChoice || presentee.FType == GEQ_MultiChoice)
        for (const TElementQuestion& element : presentee.FElements)
          AjouterElement(question, "item", std::to_string(element.FRangFichier + 1));
    }
    // On a new draw the field still holds the previous document, which is cleared before the new
    // one is written.
    repondant.Reponses.Clear();
    EcrireDocumentXMLCompresse(repondant.Reponses, document);
    if (relation != 0)
      Repondants().Modifier(relation, repondant);
    else
      Repondants().Creer(repondant);
    return {};
  });
}

void TServiceExecutionQCM::CloturerPourRepondant(
    uint32_t ANumeroRelationRepondant, TypeEtatExecutionQCMPourRepondant AEtatExecutionQCM) {
  // Closing and grading share one transaction, so that a failure to grade does not leave a closed
  // run without its grade.
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Repondants(), ANumeroRelationRepondant);
    TypeRelationExecutionQCMRepondant repondant;
    Repondants().LireArticle(ANumeroRelationRepondant, repondant);
    repondant.EtatExecutionQCM = AEtatExecutionQCM;
    repondant.DTArret = FMaintenant();
    // The new state must be stored before grading, which reads the row again and does nothing
    // while it finds EQR_EnCours.
    Repondants().Modifier(ANumeroRelationRepondant, repondant);
    // A respondent who is not a pupil, or a run whose assessment number is 0, is closed without a
    // grade.
    if (repondant.GenreRepondant == GRQ_Eleve) {
      TypeExecutionQCM execution;
      Executions().LireArticle(repondant.NumeroExecutionQCM, execution);
      if (execution.NumeroDevoir != 0)
        AttribuerUneNoteAuRepondantPourLeDevoir(ANumeroRelationRepondant, execution.NumeroDevoir,
                                                true);
    }
    return {};
  });
}

void TServiceExecutionQCM::AttribuerUneNoteAuRepondantPourLeDevoir(
    uint32_t ANumeroRelationRepondant, uint32_t ANumeroDevoir, bool AMettreAJourDevoir) {
  TypeRelationExecutionQCMRepondant repondant;
  Repondants().LireArticle(ANumeroRelationRepondant, repondant);
  // This method can also be called directly, so it checks for itself that the respondent is a
  // pupil and the run no longer open; otherwise it returns without an error.
  if (repondant.GenreRepondant != GRQ_Eleve || repondant.EtatExecutionQCM == EQR_EnCours) return;
  const TypeNote note = RequetesExigeesDeBaseMrv<TRequetesExecutionQCM>(Base()).NoteRepondant(
      ANumeroRelationRepondant);
  // No display mask on the grade.
  constexpr TypeNote kSansMasque = 0xFFFE;
  // Looking for the pupil's grade on this assessment first makes a second call update that grade
  // instead of adding another. The assessment is the one passed in, not the number held by the
  // run.
  const uint32_t existante =
      TableDeBase<TXiNoteDEleve>(Base()).ChercherNote(ANumeroDevoir, repondant.NumeroRepondant);
  const TRef<IServiceNoteDEleve> notes = ServiceDe<IServiceNoteDEleve>(*this);
  if (existante != 0) {
    notes->ModifierValeur(existante, note, kSansMasque, AMettreAJourDevoir);
  } else {
    uint32_t creee = 0;
    notes->Creer(note, kSansMasque, repondant.NumeroRepondant, ANumeroDevoir, AMettreAJourDevoir,
                 creee);
  }
}

void TServiceExecutionQCM::ModifierNumeroDevoir(uint32_t ANumeroExecutionQCM,
                                                uint32_t ANumeroDevoir) {
  // The assessment must exist before the run is pointed at it. The new number takes effect for
  // later closings, since CloturerPourRepondant reads it at that moment; grades already given are
  // not moved here.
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
  // Tables other than the runs' own are asked for with the "if present" lookup, since a base may
  // lack them and the service can still be declared.
  const TXiClientServeur_* devoirs = TableDeBaseSiPresente<TXiDevoir>(Base());
  DeclarerArticleService(description, "Modifier", "AExecutionQCM", RuzBase(), executions);
  for (const char* methode : {"Creer", "CreerDefault"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), executions);
    DeclarerNumeroArticleService(description, methode, "ANumeroDevoir", RuzBase(), devoirs);
    DeclarerNumeroArticleService(description, methode, "ANumeroQCM", RuzBase(),
                                 TableDeBaseSiPresente<TXiQCM>(Base()));
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationCDTElement", RuzBase(),
                                 TableDeBaseSiPresente<TXiRelationCahierDeTexteElement>(Base()));
  }
  // The names are strings that must match the interface's parameters exactly; a method added there
  // with a run number needs its entry here.
  for (const char* methode :
       {"Modifier", "ModifierRessentiRepondant", "Supprimer", "RepondreALaQuestion",
        "GenererJeuQuestionPourRepondant", "ModifierNumeroDevoir"})
    DeclarerNumeroArticleService(description, methode, "ANumeroExecutionQCM", RuzBase(),
                                 executions);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauExecutionsQCM.Elements",
                               RuzBase(), executions);
  for (const char* methode : {"AttribuerUneNoteAuRepondantPourLeDevoir", "ModifierNumeroDevoir"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDevoir", RuzBase(), devoirs);
  // The respondent is a row of the table his kind names, in the kinds' order.
  static const std::vector<TNumeroArticleParametre> repondantsSelonGenre = {
      {"RepondreALaQuestion", "ANumeroRepondant", "TypeGenreRepondantQuestionnaire",
       "AGenreRepondant"},
      {"GenererJeuQuestionPourRepondant", "ANumeroRepondant", "TypeGenreRepondantQuestionnaire",
       "AGenreRepondant"}};
  // The position in this list is the link between kind and table: pupils first, then the adults
  // responsible. Swapping them would have a pupil's number looked up in the wrong table.
  DeclarerNumerosArticlesSelonGenre(
      description, repondantsSelonGenre, RuzBase(), "TypeGenreRepondantQuestionnaire",
      {TableDeBaseSiPresente<TXiEleve>(Base()), TableDeBaseSiPresente<TXiResponsable>(Base())});
  const TXiClientServeur_* repondants =
      TableDeBaseSiPresente<TXiRelationExecutionQCMRepondant>(Base());
  for (const char* methode : {"CloturerPourRepondant", "AttribuerUneNoteAuRepondantPourLeDevoir"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationRepondant", RuzBase(),
                                 repondants);
}

// A refusal class added to the header needs its line here as well, or it is not declared for
// serialisation.
void EnregistrerErreursExecutionQCM() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurTempsDepasse>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurEcritureReponse>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurQuestionDejaRepondu>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurQCMDejaRepondu>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurQCMVerrouille>();
}

}  // namespace calvane
