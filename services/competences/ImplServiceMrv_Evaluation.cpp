/*
 * Writes evaluations of the year, evaluations kept in the history, the links from both to what
 * they assess, and the pupils' results on those links. The chain runs from evaluation to link to
 * result, and deletion follows it: an evaluation's service has its links deleted, and the link
 * service has their results deleted. Creation can run down it too, since a new link, or switching
 * on AcquiseParDefaut, fills in results for the pupils concerned. The services reach one another
 * through their interfaces with ServiceDe and share the tables of one base. Each one's
 * DeclarerProxies ties the number parameters of its calls to tables.
 */
#include "services/competences/ImplServiceMrv_Evaluation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/competences/TypeGenreEvaluation.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/AuteursSelonGenre.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// --- Evaluations of the year ---

TXiEvaluation& TServiceEvaluation::Evaluations() const {
  // Looked up from the base at each call; the service keeps no pointer of its own to the table.
  return TableDeBase<TXiEvaluation>(Base());
}

// Common path of the setters that change a row without a condition. The change comes as a function
// on the row, so a setter can also read the old value before it overwrites it, as
// ModifierAcquiseParDefaut and Antidater do.
void TServiceEvaluation::Modifier(uint32_t ANumero,
                                  const std::function<void(TypeEvaluation&)>& AChangement) {
  ModifierChampService(*this, Evaluations(), ANumero, AChangement, true);
}

// The caller's row goes to the table as it stands: no field is filled in here, and
// RendreGUIDUnique is not called as it is in the two creations that follow.
void TServiceEvaluation::CreerSurModele(TypeEvaluation& AEvaluation, uint32_t& ANumeroCree) {
  ANumeroCree = Evaluations().Creer(AEvaluation);
}

// Starts from NouvelArticle and sets the author, the service and the label. The resource and
// subject fields, which CreerDePersonnel fills, keep the values NouvelArticle gave them.
void TServiceEvaluation::CreerDeProfesseur(TypeGenreIndividuAuteur AGenreIndividu,
                                           uint32_t ANumeroIndividu, uint32_t ANumeroService,
                                           const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeEvaluation evaluation = Evaluations().NouvelArticle();
  evaluation.GenreIndividu = AGenreIndividu;
  evaluation.NumeroIndividu = ANumeroIndividu;
  evaluation.NumeroService = ANumeroService;
  evaluation.Libelle = ALibelle;
  // The row has no number until Creer returns one, so 0 is passed in its place. This must stay
  // before Creer, or the stored row would not carry the resulting GUID.
  Evaluations().RendreGUIDUnique(0, evaluation);
  ANumeroCree = Evaluations().Creer(evaluation);
}

// A staff member's evaluation is described by a resource and a subject instead of a service.
// NumeroService keeps its NouvelArticle value here and can be chosen later with
// ModifierServiceLVE. The resource number means nothing without AGenreRessource, so the two are
// stored together.
void TServiceEvaluation::CreerDePersonnel(TypeGenreIndividuAuteur AGenreIndividu,
                                          uint32_t ANumeroIndividu,
                                          TypeGenreRessource AGenreRessource,
                                          uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                          const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeEvaluation evaluation = Evaluations().NouvelArticle();
  evaluation.GenreIndividu = AGenreIndividu;
  evaluation.NumeroIndividu = ANumeroIndividu;
  evaluation.GenreRessource = AGenreRessource;
  evaluation.NumeroRessource = ANumeroRessource;
  evaluation.NumeroMatiere = ANumeroMatiere;
  evaluation.Libelle = ALibelle;
  Evaluations().RendreGUIDUnique(0, evaluation);
  ANumeroCree = Evaluations().Creer(evaluation);
}

void TServiceEvaluation::ModifierLibelle(uint32_t ANumeroEvaluation, const std::string& ALibelle) {
  Modifier(ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) { AEvaluation.Libelle = ALibelle; });
}

void TServiceEvaluation::ModifierDescriptif(uint32_t ANumeroEvaluation,
                                            const std::string& ADescriptif) {
  Modifier(ANumeroEvaluation,
           [&](TypeEvaluation& AEvaluation) { AEvaluation.Descriptif = ADescriptif; });
}

// Setting the date outright also forgets any antedating. For example, an evaluation validated on
// the 10th and antedated to the 3rd has the 10th as DateOrigine; setting the 20th here clears it,
// and a later Antidater will keep the 20th.
void TServiceEvaluation::ModifierDateValidation(uint32_t ANumeroEvaluation,
                                                TDateTime ADateValidation) {
  Modifier(ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
    AEvaluation.DateValidation = ADateValidation;
    // 0 is the mark for "not antedated" that Antidater tests. Left at its old value, it would make
    // the next antedating keep a date from before this change.
    AEvaluation.DateOrigine = 0;
  });
}

// Results are filled in only when the flag goes from false to true. Setting true again does
// nothing more, and going back to false leaves the results already created in place.
void TServiceEvaluation::ModifierAcquiseParDefaut(uint32_t ANumeroEvaluation,
                                                  bool AAcquiseParDefaut) {
  bool avant = false;
  Modifier(ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
    // Read before the next line overwrites it; the test after the write depends on this old value.
    avant = AEvaluation.AcquiseParDefaut;
    AEvaluation.AcquiseParDefaut = AAcquiseParDefaut;
  });
  // Must follow the write: PostTraitementSurAcquisParDefaut reads the evaluation again from the
  // table and returns at once if the flag is still false there. The final 0 asks for all the links
  // of the evaluation instead of a single one.
  if (!avant && AAcquiseParDefaut)
    ServiceDe<IServiceRelationEvaluationSousItem>(*this)->PostTraitementSurAcquisParDefaut(
        tGE_Evaluation, ANumeroEvaluation, 0);
}

// Does not go through Modifier, because whether to write depends on the row's author. For an
// author of another kind the call ends without writing and without an exception, so the caller
// gets no sign that the service was left alone.
void TServiceEvaluation::ModifierServiceLVE(uint32_t ANumeroEvaluation,
                                            uint32_t ANumeroServiceLVE) {
  VerifierArticleModifiable(*this, Evaluations(), ANumeroEvaluation);
  TypeEvaluation evaluation;
  Evaluations().LireArticle(ANumeroEvaluation, evaluation);
  // Only a staff member's evaluation chooses its service; a teacher's keeps his own.
  if (evaluation.GenreIndividu != GIA_Personnel) return;
  evaluation.NumeroService = ANumeroServiceLVE;
  Evaluations().Modifier(ANumeroEvaluation, evaluation);
}

void TServiceEvaluation::ModifierDatePublication(uint32_t ANumeroEvaluation,
                                                 TDateTime ADatePublication) {
  Modifier(ANumeroEvaluation,
           [&](TypeEvaluation& AEvaluation) { AEvaluation.DatePublication = ADatePublication; });
}

void TServiceEvaluation::ModifierPrive(uint32_t ANumeroEvaluation, bool APrive) {
  Modifier(ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) { AEvaluation.Prive = APrive; });
}

// Sets the service whatever the kind of author; the restriction to staff belongs to
// ModifierServiceLVE alone.
void TServiceEvaluation::ModifierService(uint32_t ANumeroEvaluation, uint32_t ANumeroService) {
  Modifier(ANumeroEvaluation,
           [&](TypeEvaluation& AEvaluation) { AEvaluation.NumeroService = ANumeroService; });
}

// Moves an evaluation from one group to another; it cannot turn a class evaluation into a group
// one. Asking for the group it already has ends without a write.
void TServiceEvaluation::ModifierGroupe(uint32_t ANumeroEvaluation, uint32_t ANumeroGroupe) {
  VerifierArticleModifiable(*this, Evaluations(), ANumeroEvaluation);
  TypeEvaluation evaluation;
  Evaluations().LireArticle(ANumeroEvaluation, evaluation);
  // The kind is tested before the numbers are compared, because a class and a group can bear the
  // same number. An evaluation on class 12 asked to move to group 12 must be refused, not taken as
  // already there.
  if (evaluation.GenreRessource != TypeGenreRessource::Groupe)
    throw TExceptionMauvaisGenreDeRessource("");
  if (evaluation.NumeroRessource == ANumeroGroupe) return;
  evaluation.NumeroRessource = ANumeroGroupe;
  Evaluations().Modifier(ANumeroEvaluation, evaluation);
}

// The option is given both to the transaction wrapper and to the loop over the numbers, so the two
// must receive the same value. One evaluation whose resource is not a group makes ModifierGroupe
// throw for that element.
void TServiceEvaluation::ModifierGroupeTableau(const std::vector<uint32_t>& ATableauEvaluation,
                                               uint32_t ANumeroGroupe,
                                               TypeOptionOperationTableau AOption) {
  EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauEvaluation, AOption, Evaluations(),
        [&](uint32_t AEvaluation) { ModifierGroupe(AEvaluation, ANumeroGroupe); });
  });
}

// Can be called several times without losing the first date. Validated on the 10th, then antedated
// to the 5th: DateOrigine becomes the 10th and DateValidation the 5th. Antedated again to the 3rd:
// DateOrigine is no longer 0, so it stays at the 10th and only DateValidation moves.
void TServiceEvaluation::Antidater(uint32_t ANumeroEvaluation, TDateTime ADate) {
  Modifier(ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
    // The date of before the first antedating is the one kept.
    if (AEvaluation.DateOrigine == 0) AEvaluation.DateOrigine = AEvaluation.DateValidation;
    // Must come after the line that saves DateOrigine, which would otherwise record the new date
    // as the original one.
    AEvaluation.DateValidation = ADate;
  });
}

// Goes through Antidater for each number, so each evaluation keeps its own first date even though
// all receive the same new one.
void TServiceEvaluation::AntidaterTableau(const std::vector<uint32_t>& ATableauEvaluations,
                                          TDateTime ADate, TypeOptionOperationTableau AOption) {
  ModifierTableauService(
      ATableauEvaluations, AOption, Evaluations(),
      [&](uint32_t AEvaluation) { Antidater(AEvaluation, ADate); }, false);
}

// The links are removed by the function handed to SupprimerArticleService, through the link
// service and not directly in the table, because that service also removes the pupils' results
// attached to each link.
void TServiceEvaluation::Supprimer(uint32_t ANumeroEvaluation) {
  SupprimerArticleService(*this, Evaluations(), ANumeroEvaluation, [&] {
    // The kind is part of the search: links of the year and of the history share one table, and
    // evaluation 7 of the year is not evaluation 7 of the history.
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationEvaluationSousItem>(Base()).ListerRelationsDeLEvaluation(
            tGE_Evaluation, ANumeroEvaluation);
    // With no links the other service is not called at all. Otherwise OOT_AnnulerSiErreur is used
    // here whatever option the caller of SupprimerTableau chose for the evaluations themselves.
    if (!liens.empty())
      ServiceDe<IServiceRelationEvaluationSousItem>(*this)->SupprimerTableau(liens,
                                                                             OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceEvaluation::SupprimerTableau(
    const std::vector<uint32_t>& ATableauEvaluations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauEvaluations, AOption, Evaluations(),
                                 [&](uint32_t AEvaluation) { Supprimer(AEvaluation); });
}

// Ties each parameter that carries an evaluation, service, subject, group, author or resource to
// its table. Methods and parameters are named by strings, which the compiler does not check
// against the interface: after a rename there, the string here must be changed by hand.
void TServiceEvaluation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEvaluation>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* evaluations = &Evaluations();
  // Here the parameter is a whole row, hence DeclarerArticleService; the other declarations in
  // this method concern parameters that hold only numbers.
  DeclarerArticleService(description, "CreerSurModele", "AEvaluation", RuzBase(), evaluations);
  for (const char* methode : {"CreerSurModele", "CreerDeProfesseur", "CreerDePersonnel"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), evaluations);
  for (const char* methode :
       {"ModifierLibelle", "ModifierDescriptif", "ModifierDateValidation",
        "ModifierAcquiseParDefaut", "ModifierServiceLVE", "ModifierDatePublication",
        "ModifierPrive", "ModifierGroupe", "Antidater", "Supprimer", "ModifierService"})
    DeclarerNumeroArticleService(description, methode, "ANumeroEvaluation", RuzBase(), evaluations);
  // The ".Elements" suffix designates the numbers inside the array parameter, as opposed to a
  // single number passed on its own.
  DeclarerNumeroArticleService(description, "ModifierGroupeTableau", "ATableauEvaluation.Elements",
                               RuzBase(), evaluations);
  // ANumeroService and ANumeroServiceLVE are two parameter names for numbers of the same table,
  // TXiService.
  const TXiClientServeur_* services = &TableDeBase<TXiService>(Base());
  for (const char* methode : {"CreerDeProfesseur", "ModifierService"})
    DeclarerNumeroArticleService(description, methode, "ANumeroService", RuzBase(), services);
  DeclarerNumeroArticleService(description, "ModifierServiceLVE", "ANumeroServiceLVE", RuzBase(),
                               services);
  DeclarerNumeroArticleService(description, "CreerDePersonnel", "ANumeroMatiere", RuzBase(),
                               &TableDeBase<TXiMatiere>(Base()));
  for (const char* methode : {"ModifierGroupe", "ModifierGroupeTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroGroupe", RuzBase(),
                                 &TableDeBase<TXiGroupe>(Base()));
  for (const char* methode : {"AntidaterTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauEvaluations.Elements", RuzBase(),
                                 evaluations);
  // The author and a staff member's class or group travel in the table of their kind.
  DeclarerAuteursSelonGenre(description, RuzBase(), Base(),
                            {"CreerDeProfesseur", "CreerDePersonnel"});
  // No fixed table can be given for ANumeroRessource: it is chosen by the value of AGenreRessource
  // in the same call, from the tables listed by kind.
  DeclarerNumerosArticlesSelonGenre(
      description,
      {{"CreerDePersonnel", "ANumeroRessource", "TypeGenreRessource", "AGenreRessource"}},
      RuzBase(), "TypeGenreRessource", TablesDuGenre<TypeGenreRessource>(Base()));
}

// --- Evaluations kept from past years ---

TXiEvaluationHistorique& TServiceEvaluationHistorique::Evaluations() const {
  return TableDeBase<TXiEvaluationHistorique>(Base());
}

void TServiceEvaluationHistorique::CreerSurModele(TypeEvaluationHistorique& AEvaluationHistorique,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Evaluations().Creer(AEvaluationHistorique);
}

// Takes a whole row from the caller, unlike ModifierNumeroIndividu, which touches only the author.
// The caller must therefore fill in the fields it wants kept as well as those it changes.
void TServiceEvaluationHistorique::ModifierSurModele(
    uint32_t ANumeroEvaluationHistorique, TypeEvaluationHistorique& AEvaluationHistorique) {
  ModifierArticleService(*this, Evaluations(), ANumeroEvaluationHistorique, AEvaluationHistorique,
                         false);
}

// The number and the kind of the author change in the same write. An author number is only
// meaningful in the table of its kind, so a row with one changed and not the other would point to
// a different person.
void TServiceEvaluationHistorique::ModifierNumeroIndividu(uint32_t ANumeroEvaluationHistorique,
                                                          uint32_t ANumeroIndividu,
                                                          TypeGenreIndividuAuteur AGenreIndividu) {
  ModifierChampService(
      *this, Evaluations(), ANumeroEvaluationHistorique,
      [&](TypeEvaluationHistorique& AEvaluation) {
        AEvaluation.NumeroIndividu = ANumeroIndividu;
        AEvaluation.GenreIndividu = AGenreIndividu;
      },
      true);
}

// One author, number and kind together, is given to all the listed evaluations; each passes
// through ModifierNumeroIndividu.
TRef<IResultat> TServiceEvaluationHistorique::ModifierNumeroIndividuTableau(
    const std::vector<uint32_t>& ATableauEvaluationHistorique, uint32_t ANumeroIndividu,
    TypeGenreIndividuAuteur AGenreIndividu, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEvaluationHistorique, AOption, Evaluations(), [&](uint32_t AEvaluation) {
        ModifierNumeroIndividu(AEvaluation, ANumeroIndividu, AGenreIndividu);
      });
}

// Same cascade as for an evaluation of the year, with tGE_EvaluationHistorique as the kind. With
// the other kind, the links of an evaluation of the year bearing the same number would be deleted.
void TServiceEvaluationHistorique::Supprimer(uint32_t ANumeroEvaluationHistorique) {
  SupprimerArticleService(*this, Evaluations(), ANumeroEvaluationHistorique, [&] {
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationEvaluationSousItem>(Base()).ListerRelationsDeLEvaluation(
            tGE_EvaluationHistorique, ANumeroEvaluationHistorique);
    if (!liens.empty())
      ServiceDe<IServiceRelationEvaluationSousItem>(*this)->SupprimerTableau(liens,
                                                                             OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceEvaluationHistorique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauEvaluationsHistoriques,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauEvaluationsHistoriques, AOption, Evaluations(),
                                 [&](uint32_t AEvaluation) { Supprimer(AEvaluation); });
}

// The history has its own table, so the numbers here are tied to TXiEvaluationHistorique and not
// to the evaluations of the year. The author parameters again depend on the kind passed beside
// them.
void TServiceEvaluationHistorique::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEvaluationHistorique>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* evaluations = &Evaluations();
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AEvaluationHistorique", RuzBase(), evaluations);
  DeclarerNumeroArticleService(description, "CreerSurModele", "ANumeroCree", RuzBase(),
                               evaluations);
  for (const char* methode : {"ModifierSurModele", "ModifierNumeroIndividu", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroEvaluationHistorique", RuzBase(),
                                 evaluations);
  DeclarerNumeroArticleService(description, "ModifierNumeroIndividuTableau",
                               "ATableauEvaluationHistorique.Elements", RuzBase(), evaluations);
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauEvaluationsHistoriques.Elements", RuzBase(), evaluations);
  DeclarerAuteursSelonGenre(description, RuzBase(), Base(),
                            {"ModifierNumeroIndividu", "ModifierNumeroIndividuTableau"});
}

// --- Links from an evaluation to what it assesses ---

TXiRelationEvaluationSousItem& TServiceRelationEvaluationSousItem::Relations() const {
  return TableDeBase<TXiRelationEvaluationSousItem>(Base());
}

// All link creations of this service that write a row pass here, so that a new link on an
// evaluation acquired by default gets its results. A link added directly to the table would miss
// them.
uint32_t TServiceRelationEvaluationSousItem::CreerLien(TypeRelationEvaluationSousItem& ALien) {
  const uint32_t numero = Relations().Creer(ALien);
  // A null number means that no link was created, so there is nothing to fill in. The new number
  // is passed on to limit the work to this link: the evaluation's other links are not gone through
  // again.
  if (numero != 0 && ALien.GenreEvaluation == tGE_Evaluation)
    PostTraitementSurAcquisParDefaut(tGE_Evaluation, ALien.NumeroEvaluation, numero);
  return numero;
}

// Sets the sub-item only; NumeroCompetence keeps what NouvelArticle gave. CreerAvecCompetence does
// the reverse, so a link made by either method receives one target.
void TServiceRelationEvaluationSousItem::CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation,
                                                           uint32_t ANumeroEvaluation,
                                                           uint32_t ANumeroSousItem,
                                                           uint32_t& ANumeroCree) {
  TypeRelationEvaluationSousItem lien = Relations().NouvelArticle();
  lien.GenreEvaluation = AGenreEvaluation;
  lien.NumeroEvaluation = ANumeroEvaluation;
  lien.NumeroSousItem = ANumeroSousItem;
  ANumeroCree = CreerLien(lien);
}

void TServiceRelationEvaluationSousItem::CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation,
                                                             uint32_t ANumeroEvaluation,
                                                             uint32_t ANumeroCompetence,
                                                             uint32_t& ANumeroCree) {
  TypeRelationEvaluationSousItem lien = Relations().NouvelArticle();
  lien.GenreEvaluation = AGenreEvaluation;
  lien.NumeroEvaluation = ANumeroEvaluation;
  lien.NumeroCompetence = ANumeroCompetence;
  ANumeroCree = CreerLien(lien);
}

void TServiceRelationEvaluationSousItem::CreerAvecElementPilier(TypeGenreEvaluation, uint32_t,
                                                                uint32_t, uint32_t& ANumeroCree) {
  // No link to a pillar element is made; the caller is told so by the null number.
  ANumeroCree = 0;
}

// Each link goes through CreerLien, so default results are filled in link by link. The numbers
// created are not handed back, and a link for which CreerLien returns 0 does not stop the
// following ones.
void TServiceRelationEvaluationSousItem::CreerListe(
    const std::vector<TypeRelationEvaluationSousItem>& ATableauRelationsEvaluationSousItem) {
  for (const TypeRelationEvaluationSousItem& modele : ATableauRelationsEvaluationSousItem) {
    // CreerLien takes a row it may modify, while the list is const: the copy keeps the caller's
    // rows unchanged.
    TypeRelationEvaluationSousItem lien = modele;
    CreerLien(lien);
  }
}

// Gives the acquired level to each pupil of the evaluation's class or group who has no result yet
// on the links concerned. With 2 links, 3 pupils and 1 result already present, 6 pairs are
// examined and 5 results created. ANumeroRelationESI limits the work to one link; 0 takes all
// those of the evaluation.
void TServiceRelationEvaluationSousItem::PostTraitementSurAcquisParDefaut(
    TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation, uint32_t ANumeroRelationESI) {
  // Evaluations of the history are left out without an error, so callers may pass either kind.
  if (AGenreEvaluation != tGE_Evaluation || ANumeroEvaluation == 0) return;
  auto& evaluations = TableDeBase<TXiEvaluation>(Base());
  TypeEvaluation evaluation;
  evaluations.LireArticle(ANumeroEvaluation, evaluation);
  // The flag is read from the stored row, which is why ModifierAcquiseParDefaut writes it before
  // calling here.
  if (!evaluation.AcquiseParDefaut) return;
  // Both are asked for because the evaluation may be on a class or on a group; 0 means there is
  // none of that sort. If both were given, the class would win in the choice of pupils further
  // down.
  const uint32_t classe = evaluations.ClasseDeLEvaluation(ANumeroEvaluation);
  const uint32_t groupe = evaluations.GroupeDeLEvaluation(ANumeroEvaluation);
  const std::vector<uint32_t> liens =
      ANumeroRelationESI != 0
          ? std::vector<uint32_t>{ANumeroRelationESI}
          : Relations().ListerRelationsDeLEvaluation(tGE_Evaluation, ANumeroEvaluation);
  // Leaves before the pupil queries are needed: an evaluation without links, or without class and
  // group, raises no exception even where those queries are absent.
  if (liens.empty() || (classe == 0 && groupe == 0)) return;
  // The cast is on a reference, so a base of another type throws std::bad_cast. The null pointer
  // tested next covers only a base that has no pupil queries.
  auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesEleve>();
  if (!requetes) throw Exception("Requêtes des élèves absentes");
  // Used as both start and end of the period, so the pupils are those present on the day of
  // validation, not those of today. A pupil who joined the class after that day gets no default
  // result.
  const TDateTime date = evaluation.DateValidation;
  const std::vector<uint32_t> eleves =
      classe != 0
          ? requetes->ElevesDeRessource(TypeGenreRessource::Classe, classe, date, date, 0).Items()
          : requetes->ElevesDesComposantesDeGroupe(groupe, 0, date, date).Items();
  // FMaintenant, when set, replaces the system clock. The floor drops the time of day and keeps
  // the whole day: 45000.75 becomes 45000.
  const TDateTime aujourdhui =
      std::floor(FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
  // The results bear today's date brought within the school year, not the evaluation's validation
  // date. The two dates have separate roles: one chooses the pupils, the other dates the results.
  const TDateTime dateResultat =
      ParametresDeBase<TParametresAnnee>(Base()).DateBorneeDansAnnee(aujourdhui);
  const uint32_t acquis = TableDeBase<TXiNiveauDAcquisition>(Base()).NiveauAcquis();
  auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(Base());
  std::vector<TypeRelationEvaluationEleve> nouveaux;
  for (const uint32_t lien : liens)
    for (const uint32_t eleve : eleves) {
      // A result already present is kept whatever its level, so a level entered by hand is not
      // replaced by the default one. It also lets this method be run again without doubling
      // results.
      if (resultats.ChercherRelation(lien, eleve) != 0) continue;
      TypeRelationEvaluationEleve resultat;
      resultat.NumeroRelationEvaluationSousItem = lien;
      resultat.NumeroEleve = eleve;
      resultat.NumeroNiveauDAcquisition = acquis;
      resultat.DateEvaluation = dateResultat;
      nouveaux.push_back(resultat);
    }
  // The results are created together at the end, through the results service, and it is not called
  // when there is nothing new.
  if (!nouveaux.empty()) ServiceDe<IServiceRelationEvaluationEleve>(*this)->CreerListe(nouveaux);
}

// The pupils' results on a link have no meaning without it, so they are deleted with it, in the
// function handed to SupprimerArticleService. This is the step on which the deletion of an
// evaluation relies to reach the results.
void TServiceRelationEvaluationSousItem::Supprimer(uint32_t ANumeroRelationEvaluationSousItem) {
  SupprimerArticleService(*this, Relations(), ANumeroRelationEvaluationSousItem, [&] {
    const std::vector<uint32_t> resultats =
        TableDeBase<TXiRelationEvaluationEleve>(Base()).ListerRelationsDeLaRelationESI(
            ANumeroRelationEvaluationSousItem);
    if (!resultats.empty())
      ServiceDe<IServiceRelationEvaluationEleve>(*this)->SupprimerTableau(resultats,
                                                                          OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceRelationEvaluationSousItem::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEvaluationSousItem,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsEvaluationSousItem, AOption, Relations(),
                                 [&](uint32_t ALien) { Supprimer(ALien); });
}

// Deletes links, then the evaluations that this leaves without any link. If links 4 and 5 belong
// to evaluation 9 and it has no other, 9 is deleted too; if it also has link 6, it stays. All the
// steps run in one transaction.
TRef<IResultat> TServiceRelationEvaluationSousItem::SupprimerRelationsEtNettoyerEvaluations(
    const std::vector<uint32_t>& ATableauRelationsEvaluationSousItem) {
  EnTransaction([&]() -> TRef<IResultat> {
    if (ATableauRelationsEvaluationSousItem.empty()) return {};
    // Two sets, because an evaluation of the year and one of the history may bear the same number.
    // Being sets, they hold an evaluation once however many of its links are listed.
    std::set<uint32_t> annee;
    std::set<uint32_t> historiques;
    // The evaluations must be noted before the deletion: afterwards the link rows that name them
    // are gone.
    for (const uint32_t lien : ATableauRelationsEvaluationSousItem) {
      // A number without a row has no evaluation to note and is passed over here. It nevertheless
      // stays in the list given to SupprimerTableau.
      if (!Relations().ArticleExiste(lien)) continue;
      // A reference to the table's row, not a copy: it is used only inside this turn of the loop,
      // before any link is deleted. Any kind other than tGE_Evaluation goes into the history set.
      const TypeRelationEvaluationSousItem& ligne = Relations().Donnees(lien);
      (ligne.GenreEvaluation == tGE_Evaluation ? annee : historiques)
          .insert(ligne.NumeroEvaluation);
    }
    // Must come before the two searches for evaluations without links, which would otherwise still
    // find these links and leave the evaluations in place.
    SupprimerTableau(ATableauRelationsEvaluationSousItem, OOT_AnnulerSiErreur);
    // The absence of the queries is an error only when there is an evaluation to examine. With
    // both sets empty the pointer is not used.
    auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesCompetence>();
    if (!requetes && (!annee.empty() || !historiques.empty()))
      throw Exception("Requêtes des compétences absentes");
    // Only the evaluations touched by this call are examined, so one that had no links beforehand
    // is not deleted in passing. Those found empty have no links left for their own Supprimer to
    // pass on.
    if (!annee.empty()) {
      const std::vector<uint32_t> vides = requetes->ListerEvaluationsSansRelation(
          tGE_Evaluation, std::vector<uint32_t>(annee.begin(), annee.end()));
      if (!vides.empty())
        ServiceDe<IServiceEvaluation>(*this)->SupprimerTableau(vides, OOT_AnnulerSiErreur);
    }
    // Same search with the history's kind, and deletion by the history's service, since the
    // numbers belong to its table.
    if (!historiques.empty()) {
      const std::vector<uint32_t> vides = requetes->ListerEvaluationsSansRelation(
          tGE_EvaluationHistorique, std::vector<uint32_t>(historiques.begin(), historiques.end()));
      if (!vides.empty())
        ServiceDe<IServiceEvaluationHistorique>(*this)->SupprimerTableau(vides,
                                                                         OOT_AnnulerSiErreur);
    }
    return {};
  });
  return {};
}

// The links themselves have one table, but what they point to is spread over several: sub-item,
// competence, pillar element, and the evaluation tables. Each parameter must be tied to the right
// one, as the numbers alone do not tell them apart.
void TServiceRelationEvaluationSousItem::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationEvaluationSousItem>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* liens = &Relations();
  for (const char* methode : {"CreerAvecSousItem", "CreerAvecCompetence", "CreerAvecElementPilier"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), liens);
  // CreerListe receives whole rows, so its elements are declared as articles; the arrays of the
  // two deletions hold link numbers only.
  DeclarerArticleService(description, "CreerListe", "ATableauRelationsEvaluationSousItem.Elements",
                         RuzBase(), liens);
  DeclarerNumeroArticleService(description, "PostTraitementSurAcquisParDefaut",
                               "ANumeroRelationESI", RuzBase(), liens);
  DeclarerNumeroArticleService(description, "Supprimer", "ANumeroRelationEvaluationSousItem",
                               RuzBase(), liens);
  for (const char* methode : {"SupprimerTableau", "SupprimerRelationsEtNettoyerEvaluations"})
    DeclarerNumeroArticleService(description, methode,
                                 "ATableauRelationsEvaluationSousItem.Elements", RuzBase(), liens);
  DeclarerNumeroArticleService(description, "CreerAvecSousItem", "ANumeroSousItem", RuzBase(),
                               &TableDeBase<TXiSousItem>(Base()));
  DeclarerNumeroArticleService(description, "CreerAvecCompetence", "ANumeroCompetence", RuzBase(),
                               &TableDeBase<TXiCompetence>(Base()));
  DeclarerNumeroArticleService(description, "CreerAvecElementPilier", "ANumeroElementPilier",
                               RuzBase(), &TableDeBase<TXiElementPilierDeCompetence>(Base()));
  // The evaluation of a link, of the year or of the history, travels in the table of its kind.
  std::vector<TNumeroArticleParametre> evaluations;
  for (const char* methode : {"CreerAvecSousItem", "CreerAvecCompetence", "CreerAvecElementPilier",
                              "PostTraitementSurAcquisParDefaut"})
    evaluations.push_back(
        {methode, "ANumeroEvaluation", "TypeGenreEvaluation", "AGenreEvaluation"});
  DeclarerNumerosArticlesSelonGenre(description, evaluations, RuzBase(), "TypeGenreEvaluation",
                                    TablesDuGenre<TypeGenreEvaluation>(Base()));
}

// --- Pupils' results ---

TXiRelationEvaluationEleve& TServiceRelationEvaluationEleve::Resultats() const {
  return TableDeBase<TXiRelationEvaluationEleve>(Base());
}

// Stores the date as received. Bringing it within the school year is done in
// PostTraitementSurAcquisParDefaut, not here, so a caller that wants it must do it beforehand. No
// search is made here for a result of the same pupil on the same link.
void TServiceRelationEvaluationEleve::Creer(uint32_t ANumeroRelationEvaluationSousItem,
                                            uint32_t ANumeroEleve,
                                            uint32_t ANumeroNiveauDAcquisition,
                                            TDateTime ADateEvaluation, uint32_t& ANumeroCree) {
  TypeRelationEvaluationEleve resultat = Resultats().NouvelArticle();
  resultat.NumeroRelationEvaluationSousItem = ANumeroRelationEvaluationSousItem;
  resultat.NumeroEleve = ANumeroEleve;
  resultat.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
  resultat.DateEvaluation = ADateEvaluation;
  ANumeroCree = Resultats().Creer(resultat);
}

// Changes the level alone: the date of the result stays as it was and has its own setter.
void TServiceRelationEvaluationEleve::ModifierNiveauDAcquisition(
    uint32_t ANumeroRelationEvaluationEleve, uint32_t ANumeroNiveauDAcquisition) {
  ModifierChampService(
      *this, Resultats(), ANumeroRelationEvaluationEleve,
      [&](TypeRelationEvaluationEleve& AResultat) {
        AResultat.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
      },
      true);
}

// The same level is applied to all the listed results, one by one through the single setter, and
// the outcome goes back to the caller in the returned IResultat.
TRef<IResultat> TServiceRelationEvaluationEleve::ModifierNiveauDAcquisitionTableau(
    const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
    uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauRelationsEvaluationEleve, AOption, Resultats(),
                                [&](uint32_t AResultat) {
                                  ModifierNiveauDAcquisition(AResultat, ANumeroNiveauDAcquisition);
                                });
}

void TServiceRelationEvaluationEleve::ModifierDateEvaluation(
    uint32_t ANumeroRelationEvaluationEleve, TDateTime ADateEvaluation) {
  ModifierChampService(
      *this, Resultats(), ANumeroRelationEvaluationEleve,
      [&](TypeRelationEvaluationEleve& AResultat) { AResultat.DateEvaluation = ADateEvaluation; },
      true);
}

TRef<IResultat> TServiceRelationEvaluationEleve::ModifierDateEvaluationTableau(
    const std::vector<uint32_t>& ATableauRelationsEvaluationEleve, TDateTime ADateEvaluation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelationsEvaluationEleve, AOption, Resultats(),
      [&](uint32_t AResultat) { ModifierDateEvaluation(AResultat, ADateEvaluation); });
}

// Replaces the whole observation; an empty text therefore erases the previous one.
void TServiceRelationEvaluationEleve::ModifierObservation(uint32_t ANumeroRelationEvaluationEleve,
                                                          const std::string& AObservation) {
  ModifierChampService(
      *this, Resultats(), ANumeroRelationEvaluationEleve,
      [&](TypeRelationEvaluationEleve& AResultat) { AResultat.Observation = AObservation; }, true);
}

TRef<IResultat> TServiceRelationEvaluationEleve::ModifierObservationTableau(
    const std::vector<uint32_t>& ATableauRelationsEvaluationEleve, const std::string& AObservation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelationsEvaluationEleve, AOption, Resultats(),
      [&](uint32_t AResultat) { ModifierObservation(AResultat, AObservation); });
}

// Does not check whether a pupil already has a result on the link:
// PostTraitementSurAcquisParDefaut does so with ChercherRelation before calling. A new caller must
// do its own filtering.
void TServiceRelationEvaluationEleve::CreerListe(
    const std::vector<TypeRelationEvaluationEleve>& ATableauRelationsEvaluationEleve) {
  for (const TypeRelationEvaluationEleve& modele : ATableauRelationsEvaluationEleve) {
    // Creer is given a copy because the rows of the list are const.
    TypeRelationEvaluationEleve resultat = modele;
    Resultats().Creer(resultat);
  }
}

// End of the deletion chain: nothing further is deleted with a result, so the check and the
// deletion are called directly, without a function for dependent rows. The check must come first.
void TServiceRelationEvaluationEleve::Supprimer(uint32_t ANumeroRelationEvaluationEleve) {
  VerifierArticleSupprimable(*this, Resultats(), ANumeroRelationEvaluationEleve);
  Resultats().Supprimer(ANumeroRelationEvaluationEleve);
}

TRef<IResultat> TServiceRelationEvaluationEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsEvaluationEleve, AOption, Resultats(),
                                 [&](uint32_t AResultat) { Supprimer(AResultat); });
}

// A result refers to a link, a pupil and a level, each in its own table, and so "Creer" is
// declared once for each of them besides the number it returns.
void TServiceRelationEvaluationEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationEvaluationEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* resultats = &Resultats();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), resultats);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroRelationEvaluationSousItem", RuzBase(),
                               &TableDeBase<TXiRelationEvaluationSousItem>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               &TableDeBase<TXiEleve>(Base()));
  for (const char* methode :
       {"Creer", "ModifierNiveauDAcquisition", "ModifierNiveauDAcquisitionTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveauDAcquisition", RuzBase(),
                                 &TableDeBase<TXiNiveauDAcquisition>(Base()));
  for (const char* methode :
       {"ModifierNiveauDAcquisition", "ModifierDateEvaluation", "ModifierObservation", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationEvaluationEleve", RuzBase(),
                                 resultats);
  for (const char* methode : {"ModifierNiveauDAcquisitionTableau", "ModifierDateEvaluationTableau",
                              "ModifierObservationTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauRelationsEvaluationEleve.Elements",
                                 RuzBase(), resultats);
  // Whole rows once more, and so not among the arrays of numbers declared in the loop above.
  DeclarerArticleService(description, "CreerListe", "ATableauRelationsEvaluationEleve.Elements",
                         RuzBase(), resultats);
}

}  // namespace calvane
