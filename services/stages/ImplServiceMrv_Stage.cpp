/*
 * Manages internships and the follow-up events recorded on them. Simple columns are written by the
 * standard forms from what the two descriptors declare, whereas sessions, dates, interruptions and
 * deletions are coded here because they touch several tables. Assigning a session copies its
 * periods to the internship through RemplacerDates, which also keeps the pupil's planned meal
 * absences in step. Removing a session leads to SupprimerStage when the other kind of session is
 * missing too. That method clears the dependent rows before the internship, calling the follow-up
 * service below for its events.
 */
#include "services/stages/ImplServiceMrv_Stage.h"

#include <algorithm>
#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "services/interfaces/stages/ServiceRelationSessionDeStageRessource.h"
#include "services/interfaces/stages/ServiceRelationStageMaitreDeStage.h"
#include "services/interfaces/stages/ServiceRelationStageProfesseur.h"
#include "services/relations/FormesStandardLien.h"
#include "services/viescolaire/SuppressionEvenementVS.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/stages/ServiceRelationStagePeriodeNotation.h"

namespace calvane {

namespace {

using F = TypeFormeStandard;
using TFormesStage = TFormesStandardLien<TXiStage>;
using TFormesSuiviStage = TFormesStandardLien<TXiSuiviStage>;

// The rows of Xi that name the internship; their references are declared, so the index answers.
template <class Xi>
std::vector<uint32_t> LignesDeStage(TBaseXi& ABase, uint32_t AStage) {
  // A table that is not present in this base gives an empty list, so SupprimerStage treats it like
  // an internship with no such rows and goes on.
  auto* table = TableDeBaseSiPresente<Xi>(ABase);
  if (!table) return {};
  return TableDeBase<TXiStage>(ABase).ArticlesReferencantDepuisTable(AStage, table);
}

// Describes one parameter that holds a row number: its name, the column it goes to, the table it
// must point into and whether zero, meaning no row, is accepted. The last one decides if an
// operation can also clear the link.
TParametreLigneLien Ligne(std::string_view AParametre, std::string_view AChamp,
                          TFonctionTableLien ATable, bool AZeroAccepte) {
  return {AParametre, AChamp, ATable, AZeroAccepte};
}

// Describes an operation that writes a single column. ALignes stays empty for text, dates and
// flags, and holds one entry when the value is the number of a row in another table.
TOperationLien Champ(std::string_view ANom, std::string_view AArticle, std::string_view AChamp,
                     TypeTestArticle ATest, std::vector<TParametreLigneLien> ALignes = {}) {
  return {ANom, F::ModificationChamp, AArticle, std::move(ALignes), ATest, {AChamp}};
}

// Describes an operation on a list by naming the single-row operation it repeats. It asks for no
// test of its own on the rows, since AUnitaire brings its own for each number.
TOperationLien Tableau(std::string_view ANom, std::string_view AArticle, std::string_view AUnitaire,
                       TypeVerbeTableau AVerbe, std::vector<TParametreLigneLien> ALignes = {}) {
  return {ANom, F::Tableau, AArticle, std::move(ALignes), TypeTestArticle::Aucun,
          {},   AUnitaire,  AVerbe};
}

}  // namespace

const TDescripteurServiceLien& TServiceStage::DescripteurStatique() {
  using T = TypeTestArticle;
  using V = TypeVerbeTableau;
  // These three are shared by a single-row operation, a list operation or both, so that they
  // declare the same table and the same rule on zero.
  const auto session = Ligne("ANumeroSessionDeStage", "", &TableLien<TXiSessionDeStage>, true);
  const auto historique =
      Ligne("ANumeroSessionStageHistorique", "", &TableLien<TXiSessionDeStageHistorique>, true);
  const auto sujet =
      Ligne("ANumeroSujetDeStage", "NumeroSujetDeStage", &TableLien<TXiSujetDeStage>, false);
  // Most texts ask for the Modifiable test, while the signature, the offer, the subject and the
  // company do not. The subject and the company refuse zero here, so emptying them goes through
  // EnleverSujetDeStage and EnleverEntrepriseDeStage; the offer accepts zero and needs no such
  // twin.
  static const TDescripteurServiceLien descripteur{
      "TServiceStage",
      &IServiceStage::Table,
      &TableLien<TXiStage>,
      {{"CreerSurModele", F::CreationSurModele, "AStage"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroSessionDeStage", "NumeroSessionDeStage", &TableLien<TXiSessionDeStage>, true,
          false},
         {"ANumeroEleve", "NumeroEleve", &TableLien<TXiEleve>, false, false},
         {"ANumeroEntreprise", "NumeroEntreprise", &TableLien<TXiEntreprise>, true, false},
         {"ANumeroSujetDeStage", "NumeroSujetDeStage", &TableLien<TXiSujetDeStage>, true, false}},
        T::Aucun,
        {"NumeroSessionDeStage", "NumeroEleve", "NumeroEntreprise", "NumeroSujetDeStage"}},
       {"ModifierNumeroSessionDeStage", F::Propre, "ANumeroStage", {session}},
       Tableau("ModifierNumerosSessionDeStageTableau", "ATableauStage",
               "ModifierNumeroSessionDeStage", V::Modification, {session}),
       {"ModifierDates", F::Propre, "ANumeroStage"},
       Champ("ModifierSujetDetaille", "ANumeroStage", "SujetDetaille", T::Modifiable),
       Champ("ModifierModalitesConcertation", "ANumeroStage", "ModalitesConcertation",
             T::Modifiable),
       Champ("ModifierObjectifs", "ANumeroStage", "Objectifs", T::Modifiable),
       Champ("ModifierActivitesPrevues", "ANumeroStage", "ActivitesPrevues", T::Modifiable),
       Champ("ModifierCompetencesVisees", "ANumeroStage", "CompetencesVisees", T::Modifiable),
       Champ("ModifierModalitesEvaluation", "ANumeroStage", "ModalitesEvaluation", T::Modifiable),
       Champ("ModifierCommentaire", "ANumeroStage", "Commentaire", T::Modifiable),
       Champ("ModifierSignatureConvention", "ANumeroStage", "SignatureConvention", T::Aucun),
       Champ(
           "ModifierOffreDeStage", "ANumeroStage", "NumeroOffreDeStage", T::Aucun,
           {Ligne("ANumeroOffreDeStage", "NumeroOffreDeStage", &TableLien<TXiOffreDeStage>, true)}),
       Champ("ModifierSujetDeStage", "ANumeroStage", "NumeroSujetDeStage", T::Aucun, {sujet}),
       Champ("ModifierEntreprise", "ANumeroStage", "NumeroEntreprise", T::Aucun,
             {Ligne("ANumeroEntreprise", "NumeroEntreprise", &TableLien<TXiEntreprise>, false)}),
       {"ModifierDateInterruption", F::Propre, "ANumeroStage"},
       Tableau("ModifierSujetDeStageTableau", "ATableauStages", "ModifierSujetDeStage",
               V::Modification, {sujet}),
       {"ModifierNumeroSessionStageHistorique",
        F::ModificationChamp,
        "ANumeroStage",
        {{"ANumeroSessionStageHistorique", "NumeroSessionStageHistorique",
          &TableLien<TXiSessionDeStageHistorique>, true, false}},
        T::Modifiable,
        {"NumeroSessionStageHistorique"}},
       Tableau("ModifierNumeroSessionStageHistoriqueTableau", "ATableauStages",
               "ModifierNumeroSessionStageHistorique", V::Modification, {historique}),
       {"EnleverEntrepriseDeStage", F::Propre, "ANumeroStage"},
       {"EnleverSujetDeStage", F::Propre, "ANumeroStage"},
       {"EnleverSessionDeStage", F::Propre, "ANumeroStage"},
       Tableau("EnleverSessionDeTableauStages", "ATableauStages", "EnleverSessionDeStage",
               V::Modification),
       {"EnleverSessionDeStageHistorique", F::Propre, "ANumeroStage"},
       Tableau("EnleverSessionHistoriqueDeTableauStages", "ATableauStages",
               "EnleverSessionDeStageHistorique", V::Modification),
       {"Supprimer", F::Propre, "ANumeroStage"},
       Tableau("SupprimerTableau", "ATableauStages", "Supprimer", V::Suppression)}};
  return descripteur;
}

void TServiceStage::CreerSurModele(TypeStage& AStage, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesStage(*this, Descripteur()).CreerSurModele(AStage);
}

// The pupil is the one number that may not be zero. Session, company and subject may be, so an
// internship can start with a pupil alone. Giving a session here stores its number but copies none
// of its periods; that is done by ModifierNumeroSessionDeStage.
void TServiceStage::Creer(uint32_t ANumeroSessionDeStage, uint32_t ANumeroEleve,
                          uint32_t ANumeroEntreprise, uint32_t ANumeroSujetDeStage,
                          uint32_t& ANumeroCree) {
  // The values follow the column order of the Creer entry in the descriptor: session, pupil,
  // company, subject. All four are unsigned numbers, so the compiler would not notice two of them
  // swapped.
  ANumeroCree = TFormesStage(*this, Descripteur())
                    .Creer("Creer", ANumeroSessionDeStage, ANumeroEleve, ANumeroEntreprise,
                           ANumeroSujetDeStage);
}

// Moves an internship to another session and gives it that session's periods. With session 0 the
// list of periods stays empty, so the internship loses those that start from the first day of the
// year on, and its session is cleared. Unlike EnleverSessionDeStage, this never deletes the
// internship.
void TServiceStage::ModifierNumeroSessionDeStage(uint32_t ANumeroStage,
                                                 uint32_t ANumeroSessionDeStage,
                                                 bool AAvecGestionRelationsRessources) {
  TXiStage& stages = TableDeBase<TXiStage>(Base());
  VerifierArticleModifiable(*this, stages, ANumeroStage);
  TypeStage stage;
  stages.LireArticle(ANumeroStage, stage);
  EnTransaction([&]() -> TRef<IResultat> {
    std::vector<TypeIntervalDateTime> dates;
    if (ANumeroSessionDeStage != 0) {
      TXiDatesSession& periodes = TableDeBase<TXiDatesSession>(Base());
      for (const uint32_t periode : periodes.DatesDeSession(ANumeroSessionDeStage)) {
        // A period number without a row behind it is passed over, since the next line reads the
        // row directly.
        if (!periodes.ArticleExiste(periode)) continue;
        const TypeDatesSession& ligne = periodes.Donnees(periode);
        dates.push_back({ligne.DateDebut, ligne.DateFin});
      }
      // Sorts by end date, and the stable sort leaves periods with the same end in the order the
      // session gave them. For example 1 to 9, 2 to 5 and 6 to 9 become 2 to 5, 1 to 9 and 6 to 9.
      std::stable_sort(dates.begin(), dates.end(),
                       [](const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
                         return A.DateFin < B.DateFin;
                       });
    }
    // The first day of the year is the reference date, so periods that started in an earlier year
    // are kept and those of this year are replaced.
    RemplacerDates(ANumeroStage, dates,
                   ParametresDeBase<TParametresAnnee>(Base()).GetPremiereDate());
    // The row was read before the dates were replaced. Writing that copy back is sound because
    // RemplacerDates stores periods and meal absences and does not itself write the internship
    // row; a change there that did would be overwritten here.
    stage.NumeroSessionDeStage = ANumeroSessionDeStage;
    stages.Modifier(ANumeroStage, stage);
    // Comes last and only on request: the pupil's classes are added to the session's resources
    // when the link is missing. Classes linked for the former session are left alone.
    if (AAvecGestionRelationsRessources) LierSessionAuxClasses(ANumeroStage, ANumeroSessionDeStage);
    return {};
  });
}

TRef<IResultat> TServiceStage::ModifierNumerosSessionDeStageTableau(
    const std::vector<uint32_t>& ATableauStage, uint32_t ANumeroSessionDeStage,
    bool AAvecGestionRelationsRessources, TypeOptionOperationTableau AOption) {
  // Each internship runs the whole single change, dates and meals included. The function refers to
  // the parameters of this call, so it may be used only while the call lasts.
  return TFormesStage(*this, Descripteur())
      .Tableau("ModifierNumerosSessionDeStageTableau", ATableauStage, AOption,
               [&](uint32_t ANumero) {
                 ModifierNumeroSessionDeStage(ANumero, ANumeroSessionDeStage,
                                              AAvecGestionRelationsRessources);
               });
}

void TServiceStage::ModifierDates(uint32_t ANumeroStage,
                                  const std::vector<TypeIntervalDateTime>& ADates,
                                  TDateTime ADateReferente) {
  // Checked before the transaction opens, because RemplacerDates makes no such test and leaves it
  // to its callers.
  VerifierArticleModifiable(*this, TableDeBase<TXiStage>(Base()), ANumeroStage);
  EnTransaction([&]() -> TRef<IResultat> {
    RemplacerDates(ANumeroStage, ADates, ADateReferente);
    return {};
  });
}

// The periods from the reference date on are replaced, and the pupil's planned meal absences
// with them. A pupil who is gone leaves the internship as it is.
void TServiceStage::RemplacerDates(uint32_t AStage, const std::vector<TypeIntervalDateTime>& ADates,
                                   TDateTime ADateReferente) {
  TBaseXi& base = Base();
  TypeStage stage;
  TableDeBase<TXiStage>(base).LireArticle(AStage, stage);
  TXiEleve& eleves = TableDeBase<TXiEleve>(base);
  // Stops before any period is touched, since without the pupil there is no meal regime to plan
  // with. The caller still goes on: ModifierNumeroSessionDeStage stores the new session even then.
  if (!eleves.ArticleExiste(stage.NumeroEleve)) return;
  const uint32_t eleve = stage.NumeroEleve;
  const TXiRegimeEleve& regimes = TableDeBase<TXiRegimeEleve>(base);
  const uint32_t regime = eleves.NumeroRegimeEleve(eleve);
  TRequetesPlaces& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(base);
  const auto& grille = ParametresDeBase<TParametresGrille>(base);
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  // Adds or withdraws the pupil's planned absence from meals on each day of a period, both ends
  // included. Times are cut off, so a period from 10.75 to 12.25 covers days 10, 11 and 12.
  const auto planifier = [&](TDateTime ADebut, TDateTime AFin, TypeGenreActionEtatAbsenceRepas A,
                             bool ASelonSemaine) {
    // No day outside the year is a school day: walking the year's days only keeps a period whose
    // dates run to the ends of the calendar from walking without end.
    const TDateTime debut = std::max(std::floor(ADebut), std::floor(annee.GetPremiereDate()));
    // A period wholly outside the year gives a start later than its end, and the loop does not
    // run. With a year from day 100 to 400, a period from 20 to 50 becomes 100 to 50.
    const TDateTime fin = std::min(std::floor(AFin), std::floor(annee.GetDerniereDate()));
    for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
      // A meal the pupil's regime does not include is left out for the whole period, so a pupil
      // who takes lunch only gets no evening absence.
      if (!regimes.ARepas(regime, repas)) continue;
      for (TDateTime jour = debut; jour <= fin; jour += 1) {
        if (ASelonSemaine) {
          const int32_t indice = grille.IndiceJourDeDate(jour);
          // The weekly table has one entry per weekday, with a bit for each meal. The index is
          // tested against 0 to 6 before it is used, and a day without this meal's bit is skipped:
          // an entry holding only the midday bit passes for lunch and fails for the evening.
          const TypeEleve& donnees = eleves.Donnees(eleve);
          if (indice < 0 || indice >= 7 ||
              (donnees.RegimeHebdomadaire[indice] & RepasDe(repas)) == 0)
            continue;
        }
        // Closed days are skipped in both directions, so nothing is planned or withdrawn on them.
        if (!places.JourOuvre(true, jour)) continue;
        ServiceDe<IServiceAbsenceRepas>(*this)->CreerSupprimerOuModifierPourEleveNumeroALaDate(
            eleve, jour, repas, EAR_Prevue, A, true);
      }
    }
  };
  TXiDatesStage& periodes = TableDeBase<TXiDatesStage>(base);
  // All old periods are withdrawn before any new one is added. When 100 to 110 is replaced by 105
  // to 115, days 105 to 110 are first cleared and then planned again; the other order would leave
  // them without an absence.
  for (const uint32_t periode : periodes.DatesDeStage(AStage)) {
    const TypeDatesStage ligne = periodes.Donnees(periode);
    // Reference date 0 replaces every period. Otherwise the start decides, whatever the end: with
    // reference 100, a period from 90 to 110 is kept whole and one from 100 to 120 is replaced.
    if (ADateReferente != 0 && ligne.DateDebut < ADateReferente) continue;
    // The row's dates are still needed to know which days to clear, hence the copy taken above and
    // the withdrawal before the row goes. Here the weekly table is consulted, which is not the
    // case when absences are added.
    planifier(ligne.DateDebut, ligne.DateFin, tGEAR_Enleve, true);
    periodes.Supprimer(periode);
  }
  // The new periods are stored as received, without comparing them with the reference date or with
  // the periods that were kept. An empty list simply removes the old ones.
  for (const TypeIntervalDateTime& intervalle : ADates) {
    TypeDatesStage ligne = periodes.NouvelArticle();
    ligne.NumeroStage = AStage;
    ligne.DateDebut = intervalle.DateDebut;
    ligne.DateFin = intervalle.DateFin;
    periodes.Creer(ligne);
    planifier(intervalle.DateDebut, intervalle.DateFin, tGEAR_Ajoute, false);
  }
}

// Makes sure each class the pupil belongs to during the year is a resource of the session. It does
// nothing for session 0 or an internship that is not there. It only adds links, so a class the
// pupil has left stays linked.
void TServiceStage::LierSessionAuxClasses(uint32_t AStage, uint32_t ASession) {
  TBaseXi& base = Base();
  TXiStage& stages = TableDeBase<TXiStage>(base);
  if (!stages.ArticleExiste(AStage) || ASession == 0) return;
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  auto& liens = TableDeBase<TXiRelationSessionDeStageRessource>(base);
  // The classes are taken over the whole year and not only the internship's dates, so a pupil who
  // changed class during the year brings in both.
  const TypeEnsembleCardinal classes = RequetesExigeesDeBaseMrv<TRequetesEleve>(base).ClassesDEleve(
      stages.Donnees(AStage).NumeroEleve, annee.GetPremiereDate(), annee.GetDerniereDate());
  // The search for an existing link comes before the creation, so a second internship from the
  // same class does not add the link twice.
  for (const uint32_t classe : classes)
    if (liens.RelationSessionRessource(ASession, ::calvane::Classe, classe) == 0) {
      uint32_t cree = 0;
      // The service returns the new number through its last argument; it is required by the call
      // and not used afterwards.
      ServiceDe<IServiceRelationSessionDeStageRessource>(*this)->Creer(ASession, ::calvane::Classe,
                                                                       classe, cree);
    }
}

// This and the text and number setters below write one column each. The form finds the column, the
// test to make and the tables to check from the operation's name, so the name in quotes must be
// the one in the descriptor.
void TServiceStage::ModifierSujetDetaille(uint32_t ANumeroStage, const std::string& AValeur) {
  TFormesStage(*this, Descripteur()).ModifierChamp("ModifierSujetDetaille", ANumeroStage, AValeur);
}
void TServiceStage::ModifierModalitesConcertation(uint32_t ANumeroStage,
                                                  const std::string& AValeur) {
  TFormesStage(*this, Descripteur())
      .ModifierChamp("ModifierModalitesConcertation", ANumeroStage, AValeur);
}
void TServiceStage::ModifierObjectifs(uint32_t ANumeroStage, const std::string& AValeur) {
  TFormesStage(*this, Descripteur()).ModifierChamp("ModifierObjectifs", ANumeroStage, AValeur);
}
void TServiceStage::ModifierActivitesPrevues(uint32_t ANumeroStage, const std::string& AValeur) {
  TFormesStage(*this, Descripteur())
      .ModifierChamp("ModifierActivitesPrevues", ANumeroStage, AValeur);
}
void TServiceStage::ModifierCompetencesVisees(uint32_t ANumeroStage, const std::string& AValeur) {
  TFormesStage(*this, Descripteur())
      .ModifierChamp("ModifierCompetencesVisees", ANumeroStage, AValeur);
}
void TServiceStage::ModifierModalitesEvaluation(uint32_t ANumeroStage, const std::string& AValeur) {
  TFormesStage(*this, Descripteur())
      .ModifierChamp("ModifierModalitesEvaluation", ANumeroStage, AValeur);
}
void TServiceStage::ModifierCommentaire(uint32_t ANumeroStage, const std::string& AValeur) {
  TFormesStage(*this, Descripteur()).ModifierChamp("ModifierCommentaire", ANumeroStage, AValeur);
}
// Declared without a test on the row, unlike the texts above, so recording the signature does not
// ask whether the internship may be modified.
void TServiceStage::ModifierSignatureConvention(uint32_t ANumeroStage, bool AValeur) {
  TFormesStage(*this, Descripteur())
      .ModifierChamp("ModifierSignatureConvention", ANumeroStage, AValeur);
}
// Zero is accepted and detaches the internship from its offer.
void TServiceStage::ModifierOffreDeStage(uint32_t ANumeroStage, uint32_t ANumeroOffreDeStage) {
  TFormesStage(*this, Descripteur())
      .ModifierChamp("ModifierOffreDeStage", ANumeroStage, ANumeroOffreDeStage);
}
void TServiceStage::ModifierSujetDeStage(uint32_t ANumeroStage, uint32_t ANumeroSujetDeStage) {
  TFormesStage(*this, Descripteur())
      .ModifierChamp("ModifierSujetDeStage", ANumeroStage, ANumeroSujetDeStage);
}
// Needs an actual company, since zero is not accepted by the declaration; EnleverEntrepriseDeStage
// is the way to leave the internship without one.
void TServiceStage::ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) {
  TFormesStage(*this, Descripteur())
      .ModifierChamp("ModifierEntreprise", ANumeroStage, ANumeroEntreprise);
}

// Calendar days: the time of day of either date does not count.
void TServiceStage::ModifierDateInterruption(uint32_t ANumeroStage, TDateTime ADateInterruption) {
  TBaseXi& base = Base();
  TXiStage& stages = TableDeBase<TXiStage>(base);
  TXiDatesStage& periodes = TableDeBase<TXiDatesStage>(base);
  // The periods and the interruption date on the internship change together or not at all, since
  // one without the other would show dates that disagree with the interruption.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeStage stage;
    stages.LireArticle(ANumeroStage, stage);
    const TDateTime x = std::floor(ADateInterruption);
    // A positive date interrupts the internship; zero or less lifts the interruption and takes the
    // other branch.
    if (ADateInterruption > 0) {
      for (const uint32_t periode :
           periodes.DatesDeStageFinissantApres(ANumeroStage, ADateInterruption)) {
        TypeDatesStage ligne = periodes.Donnees(periode);
        // A period that starts on a later day never took place and is deleted. One that starts on
        // the day itself or before is cut short. Interrupting at 105.5 turns 103 to 110 into 103
        // to 105.5 and deletes 106 to 112.
        if (x < std::floor(ligne.DateDebut)) {
          periodes.Supprimer(periode);
        } else {
          ligne.DateFin = ADateInterruption;
          periodes.Modifier(periode, ligne);
        }
      }
    } else if (const uint32_t derniere = periodes.DerniereDateDeStage(ANumeroStage);
               derniere != 0 && stage.NumeroSessionDeStage != 0) {
      auto& periodesSession = TableDeBase<TXiDatesSession>(base);
      const uint32_t finSession = periodesSession.DerniereDateDeSession(stage.NumeroSessionDeStage);
      TypeDatesStage ligne = periodes.Donnees(derniere);
      // Lifting an interruption stretches the last period to the end of the session's last one,
      // but never shortens it: an end at 105 with a session ending at 120 becomes 120, and an end
      // at 125 stays. Without a session there is no end to go back to, and periods deleted earlier
      // are not created again here.
      if (finSession != 0 && ligne.DateFin < periodesSession.Donnees(finSession).DateFin) {
        ligne.DateFin = periodesSession.Donnees(finSession).DateFin;
        periodes.Modifier(derniere, ligne);
      }
    }
    // Stored in both branches, so a value of zero or less is also what marks the internship as no
    // longer interrupted. The original value goes in, with its time of day.
    stage.DateInterruption = ADateInterruption;
    stages.Modifier(ANumeroStage, stage);
    return {};
  });
}

TRef<IResultat> TServiceStage::ModifierSujetDeStageTableau(
    const std::vector<uint32_t>& ATableauStages, uint32_t ANumeroSujetDeStage,
    TypeOptionOperationTableau AOption) {
  // Repeats ModifierSujetDeStage, so zero is no more a valid subject for a list than for one
  // internship.
  return TFormesStage(*this, Descripteur())
      .Tableau("ModifierSujetDeStageTableau", ATableauStages, AOption,
               [&](uint32_t ANumero) { ModifierSujetDeStage(ANumero, ANumeroSujetDeStage); });
}

void TServiceStage::ModifierNumeroSessionStageHistorique(uint32_t ANumeroStage,
                                                         uint32_t ANumeroSessionStageHistorique) {
  // The right to modify is tested before the row is changed. Passing 0 clears the past session and
  // leaves the internship in place, even when it has no current session; the deletion in that case
  // belongs to EnleverSessionDeStageHistorique.
  VerifierArticleModifiable(*this, TableDeBase<TXiStage>(Base()), ANumeroStage);
  ModifierChampService(*this, TableDeBase<TXiStage>(Base()), ANumeroStage, [&](TypeStage& A) {
    A.NumeroSessionStageHistorique = ANumeroSessionStageHistorique;
  });
}

TRef<IResultat> TServiceStage::ModifierNumeroSessionStageHistoriqueTableau(
    const std::vector<uint32_t>& ATableauStages, uint32_t ANumeroSessionStageHistorique,
    TypeOptionOperationTableau AOption) {
  return TFormesStage(*this, Descripteur())
      .Tableau("ModifierNumeroSessionStageHistoriqueTableau", ATableauStages, AOption,
               [&](uint32_t ANumero) {
                 ModifierNumeroSessionStageHistorique(ANumero, ANumeroSessionStageHistorique);
               });
}

// The row is written only when the field named something.
void TServiceStage::EnleverChamp(uint32_t AStage, uint32_t TypeStage::*AChamp) {
  // Shared by the removal of the company and of the subject, which differ only in the column
  // passed as a pointer to member. The test for the right to modify runs first, so it applies even
  // when there is nothing to clear.
  TXiStage& stages = TableDeBase<TXiStage>(Base());
  VerifierArticleModifiable(*this, stages, AStage);
  TypeStage stage;
  stages.LireArticle(AStage, stage);
  if (stage.*AChamp == 0) return;
  stage.*AChamp = 0;
  stages.Modifier(AStage, stage);
}

void TServiceStage::EnleverEntrepriseDeStage(uint32_t ANumeroStage) {
  EnleverChamp(ANumeroStage, &TypeStage::NumeroEntreprise);
}

void TServiceStage::EnleverSujetDeStage(uint32_t ANumeroStage) {
  EnleverChamp(ANumeroStage, &TypeStage::NumeroSujetDeStage);
}

// An internship that would belong to no session any more goes.
void TServiceStage::EnleverSessionDeStage(uint32_t ANumeroStage) {
  TXiStage& stages = TableDeBase<TXiStage>(Base());
  VerifierArticleModifiable(*this, stages, ANumeroStage);
  TypeStage stage;
  stages.LireArticle(ANumeroStage, stage);
  // The past session decides. With current session 7 and past session 0 the internship is deleted
  // with all that depends on it; with past session 3 only the 7 is cleared. Its periods stay as
  // they are in the second case.
  if (stage.NumeroSessionStageHistorique == 0) return SupprimerStage(ANumeroStage);
  stage.NumeroSessionDeStage = 0;
  stages.Modifier(ANumeroStage, stage);
}

TRef<IResultat> TServiceStage::EnleverSessionDeTableauStages(
    const std::vector<uint32_t>& ATableauStages, TypeOptionOperationTableau AOption) {
  // Called when a session is deleted, with all its internships. The list may thus end with some
  // internships deleted and others merely detached.
  return TFormesStage(*this, Descripteur())
      .Tableau("EnleverSessionDeTableauStages", ATableauStages, AOption,
               [&](uint32_t ANumero) { EnleverSessionDeStage(ANumero); });
}

void TServiceStage::EnleverSessionDeStageHistorique(uint32_t ANumeroStage) {
  TXiStage& stages = TableDeBase<TXiStage>(Base());
  VerifierArticleModifiable(*this, stages, ANumeroStage);
  TypeStage stage;
  stages.LireArticle(ANumeroStage, stage);
  // The mirror of EnleverSessionDeStage: here the current session decides whether the internship
  // stays. Both methods must keep this pairing, as each relies on the column it does not clear.
  if (stage.NumeroSessionDeStage == 0) return SupprimerStage(ANumeroStage);
  stage.NumeroSessionStageHistorique = 0;
  stages.Modifier(ANumeroStage, stage);
}

TRef<IResultat> TServiceStage::EnleverSessionHistoriqueDeTableauStages(
    const std::vector<uint32_t>& ATableauStages, TypeOptionOperationTableau AOption) {
  return TFormesStage(*this, Descripteur())
      .Tableau("EnleverSessionHistoriqueDeTableauStages", ATableauStages, AOption,
               [&](uint32_t ANumero) { EnleverSessionDeStageHistorique(ANumero); });
}

void TServiceStage::Supprimer(uint32_t ANumeroStage) {
  SupprimerStage(ANumeroStage);
}

// The single way an internship is deleted, whether on request or because its last session was
// removed. Dependent rows go first and the internship last, all in one transaction, so a refusal
// by one of the services called does not leave a half-emptied internship.
void TServiceStage::SupprimerStage(uint32_t AStage) {
  TBaseXi& base = Base();
  TXiStage& stages = TableDeBase<TXiStage>(base);
  stages.VerifierArticleExiste(AStage, false);
  EnTransaction([&]() -> TRef<IResultat> {
    TXiDatesStage& periodes = TableDeBase<TXiDatesStage>(base);
    // Only the period rows go here; the meal absences planned for those days are handled in
    // RemplacerDates and are not touched by this loop.
    for (const uint32_t periode : periodes.DatesDeStage(AStage)) periodes.Supprimer(periode);
    // The links to tutors, teachers and grading periods are deleted by their own services, so the
    // rules of each still apply. The services are not called for an empty list.
    if (const auto liens = LignesDeStage<TXiRelationStageMaitreDeStage>(base, AStage);
        !liens.empty())
      ServiceDe<IServiceRelationStageMaitreDeStage>(*this)->SupprimerTableau(liens,
                                                                             OOT_AnnulerSiErreur);
    if (const auto liens = LignesDeStage<TXiRelationStageProfesseur>(base, AStage); !liens.empty())
      ServiceDe<IServiceRelationStageProfesseur>(*this)->SupprimerTableau(liens,
                                                                          OOT_AnnulerSiErreur);
    // The follow-up events have a query of their own and do not use LignesDeStage, but an absent
    // table is passed over in the same way.
    if (auto* suivis = TableDeBaseSiPresente<TXiSuiviStage>(base))
      if (const std::vector<uint32_t> liste = suivis->SuivisDeStage(AStage); !liste.empty())
        ServiceDe<IServiceSuiviStage>(*this)->SupprimerTableau(liste, OOT_AnnulerSiErreur);
    if (const auto liens = LignesDeStage<TXiRelationStagePeriodeNotation>(base, AStage);
        !liens.empty())
      ServiceDe<IServiceRelationStagePeriodeNotation>(*this)->SupprimerTableau(liens,
                                                                               OOT_AnnulerSiErreur);
    // Must run while the internship row still exists, since it prepares the deletion of that row
    // as a school-life event. The follow-up service makes the same call for its own rows, with its
    // own kind.
    AvantSuppressionEvenementVS(*this, GEVS_Stage, AStage);
    stages.Supprimer(AStage);
    return {};
  });
}

TRef<IResultat> TServiceStage::SupprimerTableau(const std::vector<uint32_t>& ATableauStages,
                                                TypeOptionOperationTableau AOption) {
  // Goes through Supprimer for each number, so every internship in the list loses its dependent
  // rows in the same way as a single one.
  return TFormesStage(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauStages, AOption,
               [&](uint32_t ANumero) { Supprimer(ANumero); });
}

const TDescripteurServiceLien& TServiceSuiviStage::DescripteurStatique() {
  using T = TypeTestArticle;
  using V = TypeVerbeTableau;
  // The letter and text-message templates accept zero, which is how a follow-up is left without
  // one. Each is used by a single-row operation and by its list form, so the two cannot differ on
  // this.
  const auto lettre =
      Ligne("ANumeroLettreType", "NumeroLettreType", &TableLien<TXiLettreType>, true);
  const auto sms = Ligne("ANumeroSMSType", "NumeroSMSType", &TableLien<TXiSMSType>, true);
  // Publication is the only single-column change here that asks for the Modifiable test. The kind
  // of event must be given, while the place, the templates and the tutor may be zero.
  static const TDescripteurServiceLien descripteur{
      "TServiceSuiviStage",
      &IServiceSuiviStage::Table,
      &TableLien<TXiSuiviStage>,
      {{"CreerSurModele", F::CreationSurModele, "ASuiviStage"},
       {"Creer",
        F::Propre,
        "",
        {Ligne("ANumeroStage", "NumeroStage", &TableLien<TXiStage>, false),
         Ligne("ANumeroObjetDossier", "NumeroObjetDossier", &TableLien<TXiObjetDossier>, false)}},
       Champ("ModifierDate", "ANumeroSuiviStage", "Date", T::Aucun),
       Champ("ModifierObjetDossier", "ANumeroSuiviStage", "NumeroObjetDossier", T::Aucun,
             {Ligne("ANumeroObjetDossier", "NumeroObjetDossier", &TableLien<TXiObjetDossier>,
                    false)}),
       Champ("ModifierLieuDossier", "ANumeroSuiviStage", "NumeroLieuDossier", T::Aucun,
             {Ligne("ANumeroLieuDossier", "NumeroLieuDossier", &TableLien<TXiLieuDossier>, true)}),
       Champ("ModifierCommentaire", "ANumeroSuiviStage", "Commentaire", T::Aucun),
       Champ("ModifierLettreType", "ANumeroSuiviStage", "NumeroLettreType", T::Aucun, {lettre}),
       Tableau("ModifierLettreTypeTableau", "ATableauSuivisStage", "ModifierLettreType",
               V::Modification, {lettre}),
       Champ("ModifierSMSType", "ANumeroSuiviStage", "NumeroSMSType", T::Aucun, {sms}),
       Tableau("ModifierSMSTypeTableau", "ATableauSuivisStage", "ModifierSMSType", V::Modification,
               {sms}),
       Champ("ModifierMaitreDeStage", "ANumeroSuiviStage", "NumeroMaitreDeStage", T::Aucun,
             {Ligne("ANumeroMaitreDeStage", "NumeroMaitreDeStage", &TableLien<TXiMaitreDeStage>,
                    true)}),
       {"ModifierIndividu", F::Propre, "ANumeroSuiviStage"},
       Champ("ModifierPublicationWeb", "ANumeroSuiviStage", "PublicationWeb", T::Modifiable),
       {"Supprimer", F::Propre, "ANumeroSuiviStage"},
       Tableau("SupprimerTableau", "ATableauSuiviStage", "Supprimer", V::Suppression)}};
  return descripteur;
}

void TServiceSuiviStage::CreerSurModele(TypeSuiviStage& ASuiviStage, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSuiviStage(*this, Descripteur()).CreerSurModele(ASuiviStage);
}

// Fills the row by hand because the author takes two values, a kind and a number, next to the
// internship, the kind of event and the date. Columns not set here keep what NouvelArticle gave
// them.
void TServiceSuiviStage::Creer(uint32_t ANumeroStage, uint32_t ANumeroObjetDossier, TDateTime ADate,
                               TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
                               uint32_t& ANumeroCree) {
  const TFormesSuiviStage formes(*this, Descripteur());
  TypeSuiviStage suivi = formes.Table().NouvelArticle();
  suivi.NumeroStage = ANumeroStage;
  suivi.NumeroObjetDossier = ANumeroObjetDossier;
  suivi.Date = ADate;
  suivi.GenreIndividu = AGenreIndividu;
  suivi.NumeroIndividu = ANumeroIndividu;
  // The internship and the kind of event are checked against the lines declared for Creer before
  // the row is stored, so a wrong number stops the creation with nothing written.
  formes.VerifierReferences(Descripteur().Operation("Creer"), suivi);
  ANumeroCree = formes.Table().Creer(suivi);
}

// The setters from here on follow the same pattern as those of the internship, with the follow-up
// table and its own descriptor; the same operation name, such as ModifierCommentaire, may appear
// in both services.
void TServiceSuiviStage::ModifierDate(uint32_t ANumeroSuiviStage, TDateTime ADate) {
  TFormesSuiviStage(*this, Descripteur()).ModifierChamp("ModifierDate", ANumeroSuiviStage, ADate);
}
void TServiceSuiviStage::ModifierObjetDossier(uint32_t ANumeroSuiviStage,
                                              uint32_t ANumeroObjetDossier) {
  TFormesSuiviStage(*this, Descripteur())
      .ModifierChamp("ModifierObjetDossier", ANumeroSuiviStage, ANumeroObjetDossier);
}
void TServiceSuiviStage::ModifierLieuDossier(uint32_t ANumeroSuiviStage,
                                             uint32_t ANumeroLieuDossier) {
  TFormesSuiviStage(*this, Descripteur())
      .ModifierChamp("ModifierLieuDossier", ANumeroSuiviStage, ANumeroLieuDossier);
}
void TServiceSuiviStage::ModifierCommentaire(uint32_t ANumeroSuiviStage,
                                             const std::string& ACommentaire) {
  TFormesSuiviStage(*this, Descripteur())
      .ModifierChamp("ModifierCommentaire", ANumeroSuiviStage, ACommentaire);
}
void TServiceSuiviStage::ModifierLettreType(uint32_t ANumeroSuiviStage,
                                            uint32_t ANumeroLettreType) {
  TFormesSuiviStage(*this, Descripteur())
      .ModifierChamp("ModifierLettreType", ANumeroSuiviStage, ANumeroLettreType);
}
TRef<IResultat> TServiceSuiviStage::ModifierLettreTypeTableau(
    const std::vector<uint32_t>& ATableauSuivisStage, uint32_t ANumeroLettreType,
    TypeOptionOperationTableau AOption) {
  // Calls the single change for each follow-up, so template 0 clears the letter on the whole list.
  return TFormesSuiviStage(*this, Descripteur())
      .Tableau("ModifierLettreTypeTableau", ATableauSuivisStage, AOption,
               [&](uint32_t ANumero) { ModifierLettreType(ANumero, ANumeroLettreType); });
}
void TServiceSuiviStage::ModifierSMSType(uint32_t ANumeroSuiviStage, uint32_t ANumeroSMSType) {
  TFormesSuiviStage(*this, Descripteur())
      .ModifierChamp("ModifierSMSType", ANumeroSuiviStage, ANumeroSMSType);
}
TRef<IResultat> TServiceSuiviStage::ModifierSMSTypeTableau(
    const std::vector<uint32_t>& ATableauSuivisStage, uint32_t ANumeroSMSType,
    TypeOptionOperationTableau AOption) {
  return TFormesSuiviStage(*this, Descripteur())
      .Tableau("ModifierSMSTypeTableau", ATableauSuivisStage, AOption,
               [&](uint32_t ANumero) { ModifierSMSType(ANumero, ANumeroSMSType); });
}
void TServiceSuiviStage::ModifierMaitreDeStage(uint32_t ANumeroSuiviStage,
                                               uint32_t ANumeroMaitreDeStage) {
  TFormesSuiviStage(*this, Descripteur())
      .ModifierChamp("ModifierMaitreDeStage", ANumeroSuiviStage, ANumeroMaitreDeStage);
}
void TServiceSuiviStage::ModifierIndividu(uint32_t ANumeroSuiviStage,
                                          TypeGenreIndividuAuteur AGenreIndividu,
                                          uint32_t ANumeroIndividu) {
  // Both halves of the author are written in one change. A number means nothing without its kind,
  // so writing them separately would for a moment name another person.
  ModifierChampService(
      *this, TableDeBase<TXiSuiviStage>(Base()), ANumeroSuiviStage,
      [&](TypeSuiviStage& A) {
        A.GenreIndividu = AGenreIndividu;
        A.NumeroIndividu = ANumeroIndividu;
      },
      true);
}
void TServiceSuiviStage::ModifierPublicationWeb(uint32_t ANumeroSuiviStage, bool APublicationWeb) {
  TFormesSuiviStage(*this, Descripteur())
      .ModifierChamp("ModifierPublicationWeb", ANumeroSuiviStage, APublicationWeb);
}

void TServiceSuiviStage::Supprimer(uint32_t ANumeroSuiviStage) {
  TXiSuiviStage& suivis = TableDeBase<TXiSuiviStage>(Base());
  suivis.VerifierArticleExiste(ANumeroSuiviStage, false);
  // The check comes first, so an unknown number stops here, and the call on the event comes before
  // the row goes, while it can still be read.
  AvantSuppressionEvenementVS(*this, GEVS_SuiviStage, ANumeroSuiviStage);
  suivis.Supprimer(ANumeroSuiviStage);
}

TRef<IResultat> TServiceSuiviStage::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSuiviStage, TypeOptionOperationTableau AOption) {
  // This is also the path SupprimerStage takes, so follow-ups deleted with their internship go
  // through the same steps as those deleted alone.
  return TFormesSuiviStage(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSuiviStage, AOption,
               [&](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
