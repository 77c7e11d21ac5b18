/*
 * Keeps the observations of pupils and applies the rule on carnet defects. Creations and whole-row
 * edits pass through AppliquerRegleCarnet, which may refuse a row without an error or complete its
 * time, before the table is written. The array creations build a model row once and send a copy of
 * it per date or per pupil through CreerSurModele. Deletions go through Supprimer, which first
 * removes the convocation links of the observation. The class-register style operation and the
 * yearly purge only choose pupils or rows and then call these array operations.
 */
#include "services/viescolaire/ImplServiceMrv_ObservationIndividuEleve.h"

#include <array>
#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaireEvenement.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// The order matters: the text for one kept defect is at index 0 and the text for several, with %d
// for their count, at index 1. CreerOuSupprimerDefautCarnetPourLesElevesTableau picks them by
// position.
constexpr std::array<TChaineRessource, 2> kChainesObservation{{
    {"ImplServiceMrv_ObservationIndividuEleve_RS_SuppressionCarnetVerrouilleParUnAutre", 78600,
     "1 défaut de carnet n'a pas été supprimé car il a été saisi par une autre personne"},
    {"ImplServiceMrv_ObservationIndividuEleve_RS_SuppressionCarnetsVerrouilleParUnAutre", 78601,
     "%d défauts de carnet n'ont pas été supprimés car ils ont été saisi par une autre personne"},
}};

TXiObservationIndividuEleve& Observations(const TServiceBase& AService) {
  return TableDeBase<TXiObservationIndividuEleve>(AService.Base());
}

}  // namespace

// AModifiee is 0 for a new row, otherwise the number of the row being changed. A false result is a
// refusal without an exception, so callers must test it before writing. The row may be changed in
// place, but only its date and only when it is accepted.
bool TServiceObservationIndividuEleve::AppliquerRegleCarnet(
    TypeObservationIndividuEleve& AObservation, uint32_t AModifiee) {
  // Observations of another genre are accepted untouched, so a pupil may have several of them on
  // one day.
  if (TableDeBase<TXiObservation>(Base()).GenreObservation(AObservation.NumeroObservation) !=
      OVS_DefautCarnet)
    return true;
  // Gives 0 when the pupil has no defect that day. Suppose the day already holds defect 12: a new
  // row is refused, row 12 passes, and row 15 is refused. On a day without a defect a new row
  // passes, but row 12 is refused because 0 differs from 12.
  const uint32_t existant = Observations(*this).DefautDeCarnetDEleveAuJour(
      AObservation.NumeroEleve, AObservation.DTObservation);
  // One defect a pupil a day: a new one is refused, an old one cannot move onto another's day
  // nor leave its own.
  if (AModifiee == 0 ? existant != 0 : existant != AModifiee) return false;
  // A TDateTime counts days, with the time as the fraction. A whole value such as 45000.0 is read
  // as "no time given" and, with a first slot at 08:00, becomes 45000.3333, while 45000.5 keeps
  // its noon. An explicit midnight cannot be told from a missing time. Without the table of slot
  // times the value stays at midnight.
  const double jour = std::floor(AObservation.DTObservation);
  if (AObservation.DTObservation == jour)
    if (auto* libelles = TableDeBaseSiPresente<TXiLibelleHoraire>(Base()))
      AObservation.DTObservation = jour + libelles->GetHeure(TypePositionPlage::H_Debut, 0);
  return true;
}

void TServiceObservationIndividuEleve::CreerSurModele(
    TypeObservationIndividuEleve& AObservationIndividuEleve, uint32_t& ANumeroCree) {
  // A new observation starts without a punishment whatever the model holds; ModifierPunition
  // attaches one later.
  AObservationIndividuEleve.NumeroPunition = 0;
  // When the rule refuses the row, ANumeroCree is not written, so a caller that wants to detect
  // this should set it to 0 beforehand.
  if (AppliquerRegleCarnet(AObservationIndividuEleve, 0))
    ANumeroCree = Observations(*this).Creer(AObservationIndividuEleve);
}

TRef<IResultat> TServiceObservationIndividuEleve::CreerTableauDefautDeCarnetEleveAuxDates(
    uint32_t ANumeroEleve, TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
    const std::vector<TDateTime>& ADates, TypeOptionOperationTableau AOption) {
  TypeObservationIndividuEleve modele = Observations(*this).NouvelArticle();
  // The defect's observation type is looked up once for the whole array and carried by the model
  // row.
  modele.NumeroObservation = TableDeBase<TXiObservation>(Base()).ObservationDefautDeCarnet();
  modele.NumeroEleve = ANumeroEleve;
  modele.GenreIndividu = AGenreIndividu;
  modele.NumeroIndividu = ANumeroIndividu;
  // The loop helper works on numbers, not dates, so it is given the ranks: three dates give 0, 1
  // and 2, and the lambda reads the date back from its rank.
  std::vector<uint32_t> rangs(ADates.size());
  for (uint32_t rang = 0; rang < rangs.size(); ++rang) rangs[rang] = rang;
  return CreerTableauService(rangs, AOption, Observations(*this), [&](uint32_t ARang) {
    // A fresh copy per date, since CreerSurModele changes the row it receives and the next element
    // must not inherit that.
    TypeObservationIndividuEleve observation = modele;
    // Dropping the time lets the rule place the defect at the day's first slot.
    observation.DTObservation = std::floor(ADates[ARang]);
    uint32_t cree = 0;
    // A day that already has its defect leaves cree at 0 and throws nothing, so it is not a
    // failure for AOption. In the same way, two dates within one day give a single defect.
    CreerSurModele(observation, cree);
  });
}

TRef<IResultat> TServiceObservationIndividuEleve::CreerTableauDefautDeCarnetElevesALaDate(
    const std::vector<uint32_t>& ANumerosEleves, TypeGenreIndividuAuteur AGenreIndividu,
    uint32_t ANumeroIndividu, TDateTime ADate, TypeOptionOperationTableau AOption) {
  TypeObservationIndividuEleve modele = Observations(*this).NouvelArticle();
  modele.NumeroObservation = TableDeBase<TXiObservation>(Base()).ObservationDefautDeCarnet();
  modele.GenreIndividu = AGenreIndividu;
  modele.NumeroIndividu = ANumeroIndividu;
  // The day is the same for the whole array, so its time is dropped once, in the model.
  modele.DTObservation = std::floor(ADate);
  // The elements are pupils: the result names the failed ones by the pupils' Idents.
  return CreerTableauService(ANumerosEleves, AOption, TableDeBase<TXiEleve>(Base()),
                             [&](uint32_t AEleve) {
                               TypeObservationIndividuEleve observation = modele;
                               // The pupil is the one field that differs between the copies. A
                               // pupil who already has a defect that day is passed over without an
                               // error.
                               observation.NumeroEleve = AEleve;
                               uint32_t cree = 0;
                               CreerSurModele(observation, cree);
                             });
}

void TServiceObservationIndividuEleve::ModifierSurModele(
    uint32_t ANumeroObservationIndividuEleve,
    TypeObservationIndividuEleve& AObservationIndividuEleve) {
  // The stored row is read for its Ident alone, which replaces whatever the caller sent. The other
  // fields, the punishment included, come from the caller's row, so it must be complete.
  TypeObservationIndividuEleve stocke;
  Observations(*this).LireArticle(ANumeroObservationIndividuEleve, stocke);
  AObservationIndividuEleve.Ident = stocke.Ident;
  // A refusal leaves the stored row as it was and is not reported.
  if (AppliquerRegleCarnet(AObservationIndividuEleve, ANumeroObservationIndividuEleve))
    Observations(*this).Modifier(ANumeroObservationIndividuEleve, AObservationIndividuEleve);
}

void TServiceObservationIndividuEleve::ModifierPunition(uint32_t ANumeroObservationIndividuEleve,
                                                        uint32_t ANumeroPunition) {
  // The carnet rule is not run here, as a punishment number changes neither the genre, the pupil
  // nor the day it depends on. The same goes for ModifierDTVisuWeb.
  ModifierChampService(
      *this, Observations(*this), ANumeroObservationIndividuEleve,
      [&](TypeObservationIndividuEleve& ALigne) { ALigne.NumeroPunition = ANumeroPunition; }, true);
}

TRef<IResultat> TServiceObservationIndividuEleve::ModifierTableauObsProfElevePunitions(
    const std::vector<uint32_t>& ATableauObsProfEleves, uint32_t ANumeroPunition,
    TypeOptionOperationTableau AOption) {
  // Each observation goes through ModifierPunition with the same punishment number.
  return ModifierTableauService(
      ATableauObsProfEleves, AOption, Observations(*this),
      [&](uint32_t AObservation) { ModifierPunition(AObservation, ANumeroPunition); });
}

void TServiceObservationIndividuEleve::ModifierDTVisuWeb(uint32_t ANumeroObservationIndividuEleve,
                                                         TDateTime ADTVisuWeb) {
  ModifierChampService(
      *this, Observations(*this), ANumeroObservationIndividuEleve,
      [&](TypeObservationIndividuEleve& ALigne) { ALigne.DTVisuWeb = ADTVisuWeb; }, true);
}

TRef<IResultat> TServiceObservationIndividuEleve::SupprimerTableauObsProfEleve(
    const std::vector<uint32_t>& ATableauObsProfEleves, TypeOptionOperationTableau AOption) {
  // One transaction around the whole loop whatever AOption, committed once at its end; the
  // failures only reported under OOT_ContinuerSiErreur do not undo the others.
  return EnUneTransaction(*this, [&]() -> TRef<IResultat> {
    return SupprimerTableauService(ATableauObsProfEleves, AOption, Observations(*this),
                                   [&](uint32_t AObservation) { Supprimer(AObservation); });
  });
}

void TServiceObservationIndividuEleve::Supprimer(uint32_t ANumeroObservationIndividuEleve) {
  SupprimerArticleService(*this, Observations(*this), ANumeroObservationIndividuEleve, [&] {
    // A base without the table of convocation events has no links to remove, and the observation
    // is then deleted on its own.
    auto* evenements = TableDeBaseSiPresente<TXiConvocationVieScolaireEvenement>(Base());
    if (!evenements) return;
    // The genre CVS_Observation is part of the search because a link names its event by number and
    // genre: the number alone could also belong to another kind of event.
    const std::vector<uint32_t> liens =
        evenements->EvenementsDEvenement(ANumeroObservationIndividuEleve, CVS_Observation);
    if (!liens.empty())
      ServiceDe<IServiceConvocationVieScolaireEvenement>(*this)->SupprimerTableauEvenementVS(
          liens, OOT_AnnulerSiErreur);
  });
}

// ACreation chooses between adding the day's defect to the pupils who lack it and removing the
// defects the author may remove. The returned result is empty on each path, so AMessage is the
// only thing the caller learns, and only a removal fills it.
TRef<IResultat> TServiceObservationIndividuEleve::CreerOuSupprimerDefautCarnetPourLesElevesTableau(
    bool ACreation, bool AAdministrateur, TypeGenreIndividuAuteur AGenreIndividu,
    uint32_t ANumeroIndividu, const std::vector<uint32_t>& AEleves, TDateTime ADate,
    std::string& AMessage, TypeOptionOperationTableau AOption) {
  // Cleared before the early returns, so that a text from an earlier call cannot be taken for the
  // outcome of this one.
  AMessage.clear();
  // A date outside the school year does nothing, without an error or a message.
  if (!ParametresDeBase<TParametresAnnee>(Base()).DateDansAnnee(ADate)) return {};
  auto& observations = Observations(*this);
  if (ACreation) {
    std::vector<uint32_t> sansDefaut;
    // Pupils who already have their defect are left out beforehand. A pupil listed twice passes
    // this filter twice, but the rule in CreerSurModele refuses the second row.
    for (const uint32_t eleve : AEleves)
      if (!observations.ADefautDeCarnetAuJour(eleve, ADate)) sansDefaut.push_back(eleve);
    // The inner operation applies AOption; what it reports is not passed on.
    if (!sansDefaut.empty())
      CreerTableauDefautDeCarnetElevesALaDate(sansDefaut, AGenreIndividu, ANumeroIndividu, ADate,
                                              AOption);
    return {};
  }
  std::vector<uint32_t> aSupprimer;
  // Counts the defects that stay because the author may not remove them.
  int32_t gardes = 0;
  for (const uint32_t numero : observations.DefautsDeCarnetDElevesAuJour(AEleves, ADate).Items()) {
    uint8_t etat = 0;
    // An administrator removes any defect found, and the state is then not even asked for. For
    // another author the query must both succeed and give state 0; any other answer keeps the
    // defect and counts it.
    if (AAdministrateur ||
        (observations.EtatModification(numero, AGenreIndividu, ANumeroIndividu, etat) && etat == 0))
      aSupprimer.push_back(numero);
    else
      ++gardes;
  }
  if (!aSupprimer.empty()) SupprimerTableauObsProfEleve(aSupprimer, AOption);
  // With no defect kept the message stays empty, with one it is the singular text, and with three
  // the plural text receives 3. Failures of the deletion itself are not counted here.
  if (gardes == 1)
    AMessage = ChaineRessource(kChainesObservation[0]);
  else if (gardes > 1)
    AMessage = Formater(ChaineRessource(kChainesObservation[1]), {gardes});
  return {};
}

void TServiceObservationIndividuEleve::SupprimerToutesLesObservationsDePlusDUnAn() {
  // The clock can be replaced through SetMaintenant, which lets a caller fix the date of the
  // purge.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // The time is dropped, so a purge run in the morning and one run in the evening of the same day
  // work from the same date.
  const std::vector<uint32_t> anciennes =
      Observations(*this).ObservationsDePlusDUnAn(std::floor(maintenant)).Items();
  // One observation that cannot be deleted must not hold back the others, hence the option that
  // continues after an error.
  if (!anciennes.empty()) SupprimerTableauObsProfEleve(anciennes, OOT_ContinuerSiErreur);
}

void EnregistrerChainesObservationIndividuEleve() {
  DeclarerChainesRessources(kChainesObservation);
}

void TServiceObservationIndividuEleve::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "Observation"},
        {"CreerTableauDefautDeCarnetEleveAuxDates", "ANumeroEleve", "Eleve"},
        {"CreerTableauDefautDeCarnetElevesALaDate", "ANumerosEleves.Elements", "Eleve"},
        {"ModifierPunition", "ANumeroPunition", "Punition"},
        {"ModifierTableauObsProfElevePunitions", "ATableauObsProfEleves.Elements", "Observation"},
        {"ModifierTableauObsProfElevePunitions", "ANumeroPunition", "Punition"},
        {"SupprimerTableauObsProfEleve", "ATableauObsProfEleves.Elements", "Observation"},
        {"CreerOuSupprimerDefautCarnetPourLesElevesTableau", "AEleves.Elements", "Eleve"}};
    // ModifierPunition appears here and in the list above because it carries two numbers, the
    // observation's and the punishment's.
    for (const char* methode :
         {"ModifierSurModele", "ModifierPunition", "ModifierDTVisuWeb", "Supprimer"})
      liste.push_back({methode, "ANumeroObservationIndividuEleve", "Observation"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceObservationIndividuEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Observation", &Observations(*this)},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"Punition", TableDeBaseSiPresente<TXiPunition>(Base())}});
  // The author's number has no fixed table: the genre passed in AGenreIndividu decides which one
  // it belongs to. These parameters are therefore declared apart, each with the name of the
  // parameter that holds its genre.
  static const std::vector<TNumeroArticleParametre> auteurs = [] {
    std::vector<TNumeroArticleParametre> liste;
    for (const char* methode :
         {"CreerTableauDefautDeCarnetEleveAuxDates", "CreerTableauDefautDeCarnetElevesALaDate",
          "CreerOuSupprimerDefautCarnetPourLesElevesTableau"})
      liste.push_back({methode, "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"});
    return liste;
  }();
  DeclarerNumerosArticlesSelonGenre(description, auteurs, RuzBase(), "TypeGenreIndividuAuteur",
                                    TablesDuGenre<TypeGenreIndividuAuteur>(Base()));
  // The two operations that receive a whole row declare it against the observation table.
  DeclarerArticleService(description, "CreerSurModele", "AObservationIndividuEleve", RuzBase(),
                         &Observations(*this));
  DeclarerArticleService(description, "ModifierSurModele", "AObservationIndividuEleve", RuzBase(),
                         &Observations(*this));
}

}  // namespace calvane
