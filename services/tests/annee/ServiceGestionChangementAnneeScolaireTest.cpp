// The change of school year: what goes and what stays under the options, the last date it
// computes, and a change that fails midway undone whole with one journal row in error.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/dep/ParametresDEP.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/administration/ImplServiceMrv_GestionDEP.h"
#include "services/annee/ImplServiceMrv_AnneePrecedente.h"
#include "services/annee/ImplServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/annee/ImplServiceMrv_ParametresAnnee.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/competences/ImplServiceMrv_RelationElevePilierDeCompetence.h"
#include "services/courriers/ImplServiceMrv_LettreEnvoyee.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "services/eleves/ImplServiceMrv_RelationClassePP.h"
#include "services/entreprises/ImplServiceMrv_OffreDeStage.h"
#include "services/internet/ImplServiceMrv_InternetEvenement.h"
#include "services/internet/ImplServiceMrv_InternetInfosDiverses.h"
#include "services/internet/ImplServiceMrv_InternetMenus.h"
#include "services/internet/ImplServiceMrv_InternetQuestionnaires.h"
#include "services/internet/ImplServiceMrv_InternetRelationActualitePublic.h"
#include "services/internet/ImplServiceMrv_StatsPageInternet.h"
#include "services/internet/ImplServiceMrv_StatsUtilisateurInternet.h"
#include "services/messages/ImplServiceMrv_SMSEnvoye.h"
#include "services/notation/ImplServiceMrv_AppreciationAnnuelle.h"
#include "services/notation/ImplServiceMrv_RelationPeriodeNotationEleve.h"
#include "services/professeurs/ImplServiceMrv_BasesProfesseurs.h"
#include "services/rencontres/ImplServiceMrv_Disponibilite.h"
#include "services/rencontres/ImplServiceMrv_DisponibiliteRencontre.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "services/rencontres/ImplServiceMrv_SessionRencontre.h"
#include "services/responsables/ImplServiceMrv_RelationEleveService.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "services/ressources/ImplServiceMrv_AbsenceRessource.h"
#include "services/structure/ImplServiceMrv_JourFerie.h"
#include "services/structure/ImplServiceMrv_PeriodeNotation.h"
#include "services/tests/annee/InstantaneLignesEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/viescolaire/ImplServiceMrv_Communication.h"
#include "services/viescolaire/ImplServiceMrv_Correspondance.h"
#include "services/viescolaire/ImplServiceMrv_Dispense.h"
#include "services/viescolaire/ImplServiceMrv_Dossier.h"
#include "services/viescolaire/ImplServiceMrv_MemoEleve.h"
#include "services/viescolaire/ImplServiceMrv_RelationSanctionSanctionsPrecedentes.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"
#include "services/viescolaire/ImplServiceMrv_Sanction.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// The course facade's deletion, as the change uses it: the rows go.
class TCoursSupprimes : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TCoursSupprimes, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  // Keeps a reference and owns nothing: the base must outlive this object, as it does in the
  // fixture, where it is declared first.
  explicit TCoursSupprimes(TBaseXi& ABase) : FBase(ABase) {}
  // Effect date and options are ignored, so whatever the change asks for, the listed courses go at
  // once. The empty result reports no refusal.
  TypeRefusMultiple Supprimer(const TypeDateEffet&, const std::vector<uint32_t>& AListeCours,
                              TypeOptionsSuppressionCours) override {
    auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
    for (const uint32_t cours : AListeCours) {
      // A course's resource links go before the course itself, so no link is left naming a deleted
      // row.
      for (const uint32_t lien : liens.NumerosDeCours(cours)) liens.Supprimer(lien);
      TableDeBase<TXiCours>(FBase).Supprimer(cours);
    }
    return {};
  }
  void VerrouillerCompactage() override {}
  void DeverrouillerCompactage() override {}
  void CompacterTousCours(bool) override {}

 private:
  TBaseXi& FBase;
};

// The pupil absences' array deletion.
class TAbsencesSupprimees : public TObjetInterfacable, public TServiceAbsenceEleveNonApplicable {
  CALVANE_CLASSE(TAbsencesSupprimees, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)

 public:
  explicit TAbsencesSupprimees(TXiAbsenceEleve& ATable) : FTable(ATable) {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ANumeros,
                                   TypeOptionOperationTableau) override {
    // Deletes row by row and ignores the operation option; the empty reference returned carries no
    // result to look at.
    for (const uint32_t numero : ANumeros) FTable.Supprimer(numero);
    return {};
  }

 private:
  TXiAbsenceEleve& FTable;
};

// Base fixture for the tests below. It seeds one room, one course with its resource link and memo,
// and one pupil absence, then lets a test add further real services before calling Changer.
// Courses and pupil absences go through the two small classes above, while the year parameters and
// the change itself are the real services. Derived fixtures reuse the seeded pupil through the
// absence row.
class ServiceGestionChangementAnneeScolaire : public testing::Test {
 protected:
  ServiceGestionChangementAnneeScolaire() {
    FAnnee = TServiceInvocable::CreerService<TServiceParametresAnnee>(FListe, *FImage.Ruz,
                                                                      *FEssai.FBase);
    FService = TServiceInvocable::CreerService<TServiceGestionChangementAnneeScolaire>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    // Services are registered under the interface they answer for. A test that needs another table
    // emptied registers that table's service in the same way before it runs the change.
    FServices.Ajouter<IServiceParametresAnnee>(FAnnee);
    FServices.Ajouter<IServiceCours>(Creer<TCoursSupprimes>(*FEssai.FBase));
    FServices.Ajouter<IServiceAbsenceEleve>(
        Creer<TAbsencesSupprimees>(FEssai.Table<TXiAbsenceEleve>()));

    FSalle = FEssai.NouvelleSalle("S1");
    // The course covers weeks 3 to 10 and its memo weeks 3 to 4, all in the old year; the test
    // that keeps courses compares the first range after the change.
    FCours = FEssai.NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(3, 10));
    FEssai.Lien(FCours, Salle, FSalle);
    auto& memos = FEssai.Table<TXiMemoCours>();
    TypeMemoCours memo = memos.NouvelArticle();
    memo.NumeroCours = FCours;
    memo.Domaine = SemainesBaseXiMrv(3, 4);
    memo.Libelle = "Sortie";
    FMemo = memos.Creer(memo);
    auto& motifs = FEssai.Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Maladie";
    const uint32_t numeroMotif = motifs.Creer(motif);
    auto& absences = FEssai.Table<TXiAbsenceEleve>();
    TypeAbsenceEleve absence = absences.NouvelArticle();
    // The pupil's number is not kept in a member: later tests read it back from this absence row,
    // so they must do so before a change deletes the row.
    absence.NumeroEleve = FEssai.NouvelEleve("Léa");
    absence.NumeroMotif = numeroMotif;
    // The reason is entered as its own parent, as no other reason exists in this base.
    absence.NumeroMotifParent = numeroMotif;
    absence.PlaceDebut = 150;
    absence.PlaceFin = 160;
    FAbsence = absences.Creer(absence);
  }
  ~ServiceGestionChangementAnneeScolaire() override { FListe.Vider(); }

  // Returns the base's own parameters by reference, so a value read after a change is the new one.
  // A test that needs the old value has to copy it first.
  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FEssai.FBase); }
  // Options for a plain change, with everything but the dates left at its default. The year starts
  // on the Monday of week 53 and ends 7 * 43 + 4 = 305 days later; tests then set the options they
  // are about.
  TypeChangementAnneeScolaire AnneeSuivante() {
    TypeChangementAnneeScolaire parametres;
    parametres.DateDebut = LundiBaseXiMrv(53);
    parametres.DateFin = LundiBaseXiMrv(53) + 7 * 43 + 4;
    return parametres;
  }
  void Changer(const TypeChangementAnneeScolaire& AParametres) {
    // Rows reported in error are dropped here: the tests judge a change by the tables and the
    // journal, or by the exception it throws.
    TypePartiesAvecDatesDEleveDynArray enErreur;
    FService->MettreAJourLaBaseSurChangementAnneeScolaire(AParametres, enErreur);
  }
  // Counts the live journal rows of a year change with the given result. Other operations may
  // write rows of their own, so the operation is compared as well, and a row number is checked for
  // existence before its data are read.
  int32_t Journal(TypeInfoBaseResultatOperation AResultat) {
    auto& journal = FEssai.Table<TXiInformationBase>();
    int32_t nombre = 0;
    for (const uint32_t numero : journal.ListeNumeros())
      if (journal.ArticleExiste(numero) &&
          journal.Donnees(numero).Operation == IBO_ChangementAnneeScolaire &&
          journal.Donnees(numero).ResultatOperation == AResultat)
        ++nombre;
    return nombre;
  }

  // The order of the members matters: image, list and services are built on the base and are
  // destroyed before it, in reverse order.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TRef<TServiceParametresAnnee> FAnnee;
  TRef<TServiceGestionChangementAnneeScolaire> FService;
  uint32_t FSalle = 0;
  uint32_t FCours = 0;
  uint32_t FMemo = 0;
  uint32_t FAbsence = 0;
};

// The widest change the options allow here: courses, memos and absences go, while the room, which
// carries no date, stays.
TEST_F(ServiceGestionChangementAnneeScolaire, WithNothingKeptTheDatedRowsAndCoursesGo) {
  TypeChangementAnneeScolaire parametres = AnneeSuivante();
  parametres.SupprimerService = true;
  parametres.SupprimerSousService = true;
  parametres.SupprimerCoursDeDomaineVide = true;
  parametres.SupprimerGroupes = true;
  // Read by nothing: a change with them set is the same change.
  parametres.NombreDeCalendriersActifs = 2;
  // Set together with the number of calendars to show that neither disturbs the result; the checks
  // below are those of a change without them.
  parametres.ArchiverMoyennes = true;
  Changer(parametres);

  EXPECT_EQ(Annee().GetPremiereDate(), LundiBaseXiMrv(53));
  // The label is worked out from the first date, so it must follow the new start.
  EXPECT_EQ(Annee().GetAnneeScolaire(), TMethodesCalendrier::StrAnneeScolaire(LundiBaseXiMrv(53)));
  EXPECT_FALSE(FEssai.Table<TXiCours>().ArticleExiste(FCours));
  EXPECT_FALSE(FEssai.Table<TXiMemoCours>().ArticleExiste(FMemo));
  EXPECT_FALSE(FEssai.Table<TXiAbsenceEleve>().ArticleExiste(FAbsence));
  EXPECT_TRUE(FEssai.Table<TXiSalle>().ArticleExiste(FSalle));
  // The fortnights deal out the new year's weeks.
  const TypeDomaine annee = Annee().GetDomaineAnneeScolaire();
  // H gets the whole new year. The two fortnights must add up to it without a missing week, week 1
  // falling in QZ1 and week 2 in QZ2.
  EXPECT_EQ(Annee().GetDomaineFrequence(H), annee);
  EXPECT_EQ(Annee().GetDomaineFrequence(QZ1) + Annee().GetDomaineFrequence(QZ2), annee);
  EXPECT_TRUE(Annee().GetDomaineFrequence(QZ1).Contient(1));
  EXPECT_TRUE(Annee().GetDomaineFrequence(QZ2).Contient(2));
  EXPECT_EQ(Journal(IBR_Ok), 1);
}

TEST_F(ServiceGestionChangementAnneeScolaire, KeptCoursesKeepTheirWeeks) {
  TypeChangementAnneeScolaire parametres = AnneeSuivante();
  parametres.ConserverLesCours = true;
  parametres.ConserverLesPeriodes = true;
  Changer(parametres);
  // Weeks are numbers within the year, so the kept course still reads 3 to 10 although the year
  // now starts elsewhere. The memo goes even when its course is kept.
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(FCours).DomainePotentiel, SemainesBaseXiMrv(3, 10));
  EXPECT_FALSE(FEssai.Table<TXiMemoCours>().ArticleExiste(FMemo));
}

TEST_F(ServiceGestionChangementAnneeScolaire, AForcedLastDateEndsFiftyTwoWeeksOn) {
  TypeChangementAnneeScolaire parametres = AnneeSuivante();
  // Starts two days after the Monday, to show that the end is counted from the Monday of the
  // starting week and not from the start date itself.
  parametres.DateDebut = LundiBaseXiMrv(53) + 2;
  parametres.ForcerDateFin = true;
  parametres.ConserverLesCours = true;
  Changer(parametres);
  // 7 * 51 + 6 is 363 days after that Monday, the last day of the 52nd week. The end date still
  // set in the options, 305 days after the Monday, is overridden.
  EXPECT_EQ(Annee().GetDerniereDate(), LundiBaseXiMrv(53) + 7 * 51 + 6);
  // Six days after a Monday is a Sunday, which this numbering counts as day 1.
  EXPECT_EQ(JourDeSemaine(Annee().GetDerniereDate()), 1);
}

TEST_F(ServiceGestionChangementAnneeScolaire, AChangeThatFailsMidwayIsUndoneWithOneJournalRow) {
  // Copies, taken before the change: the parameters are returned by reference and are rewritten
  // along the way.
  const TDateTime premiere = Annee().GetPremiereDate();
  const std::string libelle = Annee().GetAnneeScolaire();
  const essai::TInstantaneTables instantane = essai::InstantaneTables(*FEssai.FBase);
  // The hook throws close to the end of the change, when there is the most work to undo. A failure
  // near the start would leave little to check.
  FService->SetAvantFinChangement([] { throw Exception("panne"); });
  EXPECT_THROW(Changer(AnneeSuivante()), Exception);

  // The snapshot leaves the journal out, so the row that records the failure does not make the two
  // differ.
  EXPECT_EQ(essai::InstantaneTables(*FEssai.FBase), instantane);
  EXPECT_EQ(Annee().GetPremiereDate(), premiere);
  EXPECT_EQ(Annee().GetAnneeScolaire(), libelle);
  // The snapshot already covers these rows; checking them by name tells at once which of them was
  // lost.
  EXPECT_TRUE(FEssai.Table<TXiCours>().ArticleExiste(FCours));
  EXPECT_TRUE(FEssai.Table<TXiMemoCours>().ArticleExiste(FMemo));
  EXPECT_TRUE(FEssai.Table<TXiAbsenceEleve>().ArticleExiste(FAbsence));
  // The failure's row has to outlive the undoing of everything else, and there must be exactly
  // one, with no success row beside it.
  EXPECT_EQ(Journal(IBR_Echec), 1);
  EXPECT_EQ(Journal(IBR_Ok), 0);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The real lateness, exemption, evaluation and meeting-session services: the past year's
// lateness, exemptions and evaluations go, and so do the meeting sessions the new year does
// not hold, while one on a day of the new year stays.
TEST_F(ServiceGestionChangementAnneeScolaire, ThePastYearsSchoolLifeRowsAndMeetingsGo) {
  FServices.Ajouter<IServiceRetard>(
      TServiceInvocable::CreerService<TServiceRetard>(FListe, *FImage.Ruz, *FEssai.FBase));
  FServices.Ajouter<IServiceDispense>(
      TServiceInvocable::CreerService<TServiceDispense>(FListe, *FImage.Ruz, *FEssai.FBase));
  FServices.Ajouter<IServiceEvaluation>(
      TServiceInvocable::CreerService<TServiceEvaluation>(FListe, *FImage.Ruz, *FEssai.FBase));
  FServices.Ajouter<IServiceSessionRencontre>(
      TServiceInvocable::CreerService<TServiceSessionRencontre>(FListe, *FImage.Ruz,
                                                                *FEssai.FBase));
  // What a meeting session's deletion goes through.
  FServices.Ajouter<IServiceDisponibiliteRencontre>(
      TServiceInvocable::CreerService<TServiceDisponibiliteRencontre>(FListe, *FImage.Ruz,
                                                                      *FEssai.FBase));
  FServices.Ajouter<IServiceRencontreDirect>(
      TServiceInvocable::CreerService<TServiceRencontreDirect>(FListe, *FImage.Ruz, *FEssai.FBase));
  // Read before the change, which deletes the absence that leads to the pupil.
  const uint32_t eleve = FEssai.Table<TXiAbsenceEleve>().Donnees(FAbsence).NumeroEleve;
  auto& motifs = FEssai.Table<TXiMotifRetard>();
  TypeMotifRetard motif = motifs.NouvelArticle();
  motif.Libelle = "Bus";
  const uint32_t numeroMotif = motifs.Creer(motif);
  auto& retards = FEssai.Table<TXiRetard>();
  TypeRetard retard = retards.NouvelArticle();
  retard.NumeroEleve = eleve;
  retard.NumeroMotif = numeroMotif;
  retard.NumeroMotifParent = numeroMotif;
  retard.Place = 42;
  const uint32_t numeroRetard = retards.Creer(retard);
  auto& dispenses = FEssai.Table<TXiDispense>();
  TypeDispense dispense = dispenses.NouvelArticle();
  dispense.NumeroEleve = eleve;
  dispense.NumeroMatiere = FEssai.NouvelleMatiere("EPS");
  dispense.DateDebut = LundiBaseXiMrv(4);
  dispense.DateFin = LundiBaseXiMrv(6);
  const uint32_t numeroDispense = dispenses.Creer(dispense);
  auto& evaluations = FEssai.Table<TXiEvaluation>();
  TypeEvaluation evaluation = evaluations.NouvelArticle();
  evaluation.NumeroIndividu = essai::NouveauProfesseurCours(FEssai, "Martin");
  evaluation.GenreRessource = Classe;
  evaluation.NumeroRessource = FEssai.NouvelleClasse("5A");
  evaluation.DateValidation = LundiBaseXiMrv(5);
  const uint32_t numeroEvaluation = evaluations.Creer(evaluation);
  auto& periodes = FEssai.Table<TXiPeriodeCalendrier>();
  TypePeriodeCalendrier periode = periodes.NouvelArticle();
  // The period covers the 52 weeks and serves both sessions, so the day is what sets them apart.
  periode.DomainePeriode = SemainesBaseXiMrv(1, 52);
  const uint32_t numeroPeriode = periodes.Creer(periode);
  auto& sessions = FEssai.Table<TXiSessionRencontre>();
  const auto session = [&](TDateTime AJour) {
    TypeSessionRencontre article = sessions.NouvelArticle();
    article.NumeroPeriodeCalendrier = numeroPeriode;
    // The label takes in the day's number, so the two sessions do not share one.
    article.Libelle = "Rencontres " + std::to_string(static_cast<int32_t>(AJour));
    article.Jour = AJour;
    return sessions.Creer(article);
  };
  const uint32_t sessionPassee = session(LundiBaseXiMrv(20));
  // Week 53 opens the new year, so week 60 is its eighth and this day is its 51st: 7 * 7 + 1 = 50
  // days after the start. The session was entered beforehand for the coming year and must survive.
  const uint32_t sessionNouvelle = session(LundiBaseXiMrv(60) + 1);

  Changer(AnneeSuivante());

  EXPECT_FALSE(retards.ArticleExiste(numeroRetard));
  EXPECT_FALSE(dispenses.ArticleExiste(numeroDispense));
  EXPECT_FALSE(evaluations.ArticleExiste(numeroEvaluation));
  EXPECT_FALSE(sessions.ArticleExiste(sessionPassee));
  EXPECT_TRUE(sessions.ArticleExiste(sessionNouvelle));
  EXPECT_EQ(Journal(IBR_Ok), 1);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Last year's closed and published grading would keep the new year's grading shut: every
// class link opens again, published at its period's end; a period the school made loses its
// dates once its link has taken its old end.
TEST_F(ServiceGestionChangementAnneeScolaire, GradingPeriodsOpenAgainForTheNewYear) {
  FServices.Ajouter<IServicePeriodeNotation>(
      TServiceInvocable::CreerService<TServicePeriodeNotation>(FListe, *FImage.Ruz, *FEssai.FBase));
  auto& bulletins = FEssai.Table<TXiBulletin>();
  bulletins.SetBulletinStandard(bulletins.Creer(bulletins.NouvelArticle()));
  auto& periodes = FEssai.Table<TXiPeriodeNotation>();
  // The periods differ in origin and name alone: they share the dates of weeks 10 to 20, so any
  // difference after the change comes from the origin.
  const auto periode = [&](TypeOrigineCreationPeriodeNotation AOrigine, const std::string& AN) {
    TypePeriodeNotation article = periodes.NouvelArticle();
    article.OrigineCreation = AOrigine;
    article.Libelle = AN;
    article.Abreviation = AN;
    article.DateDebut = LundiBaseXiMrv(10);
    article.DateFin = LundiBaseXiMrv(20);
    return periodes.Creer(article);
  };
  const uint32_t trimestre = periode(OCPN_Pre_Trimestre1, "T1");
  const uint32_t propre = periode(OCPN_Utilisateur, "Stage");
  const uint32_t brevet = periode(OCPN_Expl_BrevetBlanc, "BB");
  // GetDateFin is not the same as the row's DateFin: after the change the first gives a new end,
  // while the second still holds the Monday of week 20, as the last checks show.
  const TDateTime ancienneFinTrimestre = periodes.GetDateFin(trimestre);
  const uint32_t classe = FEssai.NouvelleClasse("4B");
  auto& liens = FEssai.Table<TXiRelationPeriodeNotationClasse>();
  // Makes a link with grades, appraisals, council appraisals and B2I closed and with old dates, so
  // that a flag found open afterwards was opened by the change.
  const auto lien = [&](uint32_t APeriode) {
    TypeRelationPeriodeNotationClasse article = liens.NouvelArticle();
    article.NumeroClasse = classe;
    article.NumeroPeriodeNotation = APeriode;
    article.NoteCloturee = true;
    article.AppCloturee = true;
    article.AppConseilCloturee = true;
    article.B2ICloture = true;
    article.DateClotureVS = LundiBaseXiMrv(15);
    article.DateConseilSaisie = LundiBaseXiMrv(21);
    return liens.Creer(article);
  };
  const uint32_t lienTrimestre = lien(trimestre);
  const uint32_t lienPropre = lien(propre);

  Changer(AnneeSuivante());

  // A predefined period ends where the new year puts its end.
  const TDateTime finTrimestre = periodes.GetDateFin(trimestre);
  // If the end had not moved, the publication dates checked below could be last year's and still
  // match.
  EXPECT_NE(finTrimestre, ancienneFinTrimestre);
  // What each link should hold. The predefined period's link takes the new end for both
  // publication and school-life closing; the school's own period gives its old end, week 20, for
  // publication and no closing date.
  const struct {
    uint32_t Lien;
    TDateTime Fin;
    TDateTime ClotureVS;
  } cas[] = {{lienTrimestre, finTrimestre, finTrimestre}, {lienPropre, LundiBaseXiMrv(20), 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Lien);
    const TypeRelationPeriodeNotationClasse& relation = liens.Donnees(c.Lien);
    EXPECT_FALSE(relation.NoteCloturee);
    EXPECT_FALSE(relation.AppCloturee);
    EXPECT_FALSE(relation.B2ICloture);
    EXPECT_TRUE(relation.AppConseilCloturee) << "not the change's to reopen";
    EXPECT_EQ(relation.DateClotureVS, c.ClotureVS);
    EXPECT_EQ(relation.DatePublicationReleve, c.Fin);
    EXPECT_EQ(relation.DatePublicationBulletin, c.Fin);
    EXPECT_TRUE(relation.BulletinPublie);
    EXPECT_TRUE(relation.RelevePublie);
    // The council entry date, week 21 of last year, is cleared on both links.
    EXPECT_EQ(relation.DateConseilSaisie, 0);
  }
  // The mock-exam period has no class link, which shows that clearing the dates does not depend on
  // one. Both origins lose their dates, unlike the predefined term.
  for (const uint32_t numero : {propre, brevet}) {
    EXPECT_EQ(periodes.Donnees(numero).DateDebut, 0) << numero;
    EXPECT_EQ(periodes.Donnees(numero).DateFin, 0) << numero;
  }
  EXPECT_EQ(periodes.Donnees(trimestre).DateFin, LundiBaseXiMrv(20)) << "an official period";
  EXPECT_EQ(Journal(IBR_Ok), 1);
}

// The main teachers go only when asked, and never from the standard class.
TEST_F(ServiceGestionChangementAnneeScolaire, MainTeachersGoOnlyWhenAsked) {
  FServices.Ajouter<IServiceRelationClassePP>(
      TServiceInvocable::CreerService<TServiceRelationClassePP>(FListe, *FImage.Ruz,
                                                                *FEssai.FBase));
  auto& relations = FEssai.Table<TXiRelationClassePP>();
  const uint32_t professeur = essai::NouveauProfesseurCours(FEssai, "Durand");
  const uint32_t classe = FEssai.NouvelleClasse("3C");
  const uint32_t standard = FEssai.NouvelleClasse("");
  // This assignment is what makes the class the standard one for the table, and so what protects
  // its main teacher below.
  FEssai.Table<TXiClasse>().NumeroClasseVide = standard;
  const auto relation = [&](uint32_t AClasse) {
    TypeRelationClassePP article = relations.NouvelArticle();
    article.NumeroClasse = AClasse;
    article.NumeroProfesseur = professeur;
    return relations.Creer(article);
  };
  // Two changes run one after the other on the same base: the first keeps the main teachers, the
  // second deletes them. The second starts from a year already moved to the same dates, which must
  // make no difference.
  for (const bool supprimer : {false, true}) {
    SCOPED_TRACE(supprimer);
    const uint32_t pp = relation(classe);
    const uint32_t ppStandard = relation(standard);
    TypeChangementAnneeScolaire parametres = AnneeSuivante();
    parametres.SuppressionProfsPrincipaux = supprimer;
    Changer(parametres);
    EXPECT_EQ(relations.ArticleExiste(pp), !supprimer);
    EXPECT_TRUE(relations.ArticleExiste(ppStandard));
    // Clears what the pass left, at least the standard class's relation, so that the next pass
    // does not add the same pair of class and teacher again.
    for (const uint32_t numero : relations.ListeNumeros().Items())
      if (relations.ArticleExiste(numero)) relations.Supprimer(numero);
  }
}

// A teacher's wish on every week of the first fortnight holds the new year's first fortnight.
TEST_F(ServiceGestionChangementAnneeScolaire, UnavailabilitiesFollowTheNewFortnights) {
  FServices.Ajouter<IServiceDisponibilite>(
      TServiceInvocable::CreerService<TServiceDisponibilite>(FListe, *FImage.Ruz, *FEssai.FBase));
  // Last year the first fortnight held the even weeks; the change deals the odd ones to it.
  TypeDomaine anciennes, autres;
  const TypeDomaine annee = Annee().GetDomaineAnneeScolaire();
  // Deals the year's weeks out by parity, even ones to the first domain and odd ones to the
  // second. The conditional yields the domain itself and not a copy, so the week is added to the
  // one chosen.
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (annee.Contient(semaine)) (semaine % 2 == 0 ? anciennes : autres).AjouterSemaine(semaine);
  // Both fortnights are rewritten, so that they still share out the year between them with no week
  // in both.
  FAnnee->ModifierDomainesFrequences(QZ1, anciennes, false);
  FAnnee->ModifierDomainesFrequences(QZ2, autres, false);
  // Confirms the starting point: had the parameters not taken the even weeks, the wish below would
  // not match the first fortnight.
  ASSERT_EQ(Annee().GetDomaineFrequence(QZ1), anciennes);
  const uint32_t professeur = essai::NouveauProfesseurCours(FEssai, "Petit");
  auto& disponibilites = FEssai.Table<TXiDisponibilite>();
  TypeDisponibilite voeu = disponibilites.NouvelArticle();
  voeu.GenreArticle = GA_Professeur;
  voeu.NumeroArticle = professeur;
  voeu.GenreDisponibilite = GD_Voeu;
  voeu.PlaceDebut = 1;
  voeu.PlaceFin = 2;
  // Exactly the first fortnight's weeks. That equality is what lets the row be moved as a
  // fortnight instead of as a list of week numbers.
  voeu.DomaineDisponibilite = anciennes;
  const uint32_t ligne = disponibilites.Creer(voeu);
  TypeChangementAnneeScolaire parametres = AnneeSuivante();
  parametres.ConserverLesPeriodes = true;
  Changer(parametres);
  // The fortnight must really have changed; otherwise a row left untouched would pass the
  // comparison below.
  ASSERT_NE(Annee().GetDomaineFrequence(QZ1), anciennes);
  ASSERT_TRUE(disponibilites.ArticleExiste(ligne));
  // Compared with the fortnight as it stands now: the wish has gone from the even weeks to the odd
  // ones with it.
  EXPECT_EQ(disponibilites.Donnees(ligne).DomaineDisponibilite, Annee().GetDomaineFrequence(QZ1));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Last year's sanctions, communications and teachers' absences, each deleted through its
// service.
class ChangementAnneeSanctionsCommunications : public ServiceGestionChangementAnneeScolaire {
 protected:
  // The base fixture's constructor has already run, so its absence row exists and gives the pupil.
  // The three real services are registered first, then one row is made for each.
  ChangementAnneeSanctionsCommunications() {
    FServices.Ajouter<IServiceSanction>(
        TServiceInvocable::CreerService<TServiceSanction>(FListe, *FImage.Ruz, *FEssai.FBase));
    FServices.Ajouter<IServiceCommunication>(
        TServiceInvocable::CreerService<viescolaire::TServiceCommunication>(FListe, *FImage.Ruz,
                                                                            *FEssai.FBase));
    FServices.Ajouter<IServiceAbsenceRessource>(
        TServiceInvocable::CreerService<TServiceAbsenceRessource>(FListe, *FImage.Ruz,
                                                                  *FEssai.FBase));
    const uint32_t eleve = FEssai.Table<TXiAbsenceEleve>().Donnees(FAbsence).NumeroEleve;
    auto& sanctions = FEssai.Table<TXiSanction>();
    TypeSanction sanction = sanctions.NouvelArticle();
    sanction.NumeroEleve = eleve;
    TypeNatureSanction nature = FEssai.Table<TXiNatureSanction>().NouvelArticle();
    nature.Libelle = "Avertissement";
    // The nature and the subject are created before the sanction, which needs their row numbers.
    sanction.NumeroNatureSanction = FEssai.Table<TXiNatureSanction>().Creer(nature);
    TypeObjetDossier objet = FEssai.Table<TXiObjetDossier>().NouvelArticle();
    objet.Libelle = "Violence";
    sanction.NumeroObjetDossier = FEssai.Table<TXiObjetDossier>().Creer(objet);
    sanction.DateEffective = LundiBaseXiMrv(12);
    const uint32_t numeroSanction = sanctions.Creer(sanction);
    auto& communications = FEssai.Table<TXiCommunication>();
    TypeCommunication communication = communications.NouvelArticle();
    communication.NumeroEleve = eleve;
    communication.Date = LundiBaseXiMrv(8);
    const uint32_t numeroCommunication = communications.Creer(communication);
    auto& motifs = FEssai.Table<TXiMotifAbsenceRessource>();
    TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
    motif.Libelle = "Formation";
    auto& absences = FEssai.Table<TXiAbsenceRessource>();
    TypeAbsenceRessource absence = absences.NouvelArticle();
    // The absence is a teacher's, kept in a different table from the pupil absence of the base
    // fixture and deleted through a different service.
    absence.GenreRessource = Professeur;
    absence.NumeroRessource = essai::NouveauProfesseurCours(FEssai, "Martin");
    absence.NumeroMotif = motifs.Creer(motif);
    absence.PlaceDebut = 40;
    absence.PlaceFin = 45;
    const uint32_t numeroAbsence = absences.Creer(absence);
    // The numbers are kept in members because the two tests ask about the same rows after
    // different operations.
    FSanction = numeroSanction;
    FCommunication = numeroCommunication;
    FAbsenceRessource = numeroAbsence;
  }
  uint32_t FSanction = 0;
  uint32_t FCommunication = 0;
  uint32_t FAbsenceRessource = 0;
};

TEST_F(ChangementAnneeSanctionsCommunications, TheyGoWithTheYear) {
  Changer(AnneeSuivante());

  EXPECT_FALSE(FEssai.Table<TXiSanction>().ArticleExiste(FSanction));
  EXPECT_FALSE(FEssai.Table<TXiCommunication>().ArticleExiste(FCommunication));
  EXPECT_FALSE(FEssai.Table<TXiAbsenceRessource>().ArticleExiste(FAbsenceRessource));
  EXPECT_EQ(Journal(IBR_Ok), 1);
}

// The purge a move of the dates runs takes the sanctions and communications too; it leaves
// the resource absences, which the move itself re-dates.
TEST_F(ChangementAnneeSanctionsCommunications, ThePurgeTakesSanctionsAndCommunications) {
  // Calls the purge directly, without the change around it. The new year's options are passed, but
  // the year parameters are not what is checked here.
  FService->PurgerLesDonneesCALVANE(AnneeSuivante(), OOT_AnnulerSiErreur);

  EXPECT_FALSE(FEssai.Table<TXiSanction>().ArticleExiste(FSanction));
  EXPECT_FALSE(FEssai.Table<TXiCommunication>().ArticleExiste(FCommunication));
  // This is where the two operations part: the full change deletes this row, the purge alone must
  // not.
  EXPECT_TRUE(FEssai.Table<TXiAbsenceRessource>().ArticleExiste(FAbsenceRessource));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Last year's bank holidays all go, and so do the national survey's closed half-days outside
// the new dates; one inside them stays.
TEST_F(ServiceGestionChangementAnneeScolaire, BankHolidaysAndClosedHalfDaysOutsideTheYearGo) {
  FServices.Ajouter<IServiceJourFerie>(
      TServiceInvocable::CreerService<TServiceJourFerie>(FListe, *FImage.Ruz, *FEssai.FBase));
  // This service is built from the table, its settings, the year parameters and the base, unlike
  // the others, which take the base alone. The year is passed by reference, so it sees the new
  // dates once the change has set them.
  const TRef<TServiceGestionDEP> dep = TServiceInvocable::CreerService<TServiceGestionDEP>(
      FListe, *FImage.Ruz, FEssai.Table<TXiDemiJourneeFermeeDEP>(),
      static_cast<IParametresDEPRW&>(ParametresDeBase<TParametresDEP>(*FEssai.FBase)), Annee(),
      *FEssai.FBase);
  FServices.Ajouter<IServiceGestionDEP>(dep);
  auto& feries = FEssai.Table<TXiJourFerie>();
  TypeJourFerie ferie = feries.NouvelArticle();
  // A one-day holiday in week 8: start and end are the same date.
  ferie.DateDebut = LundiBaseXiMrv(8) + 2;
  ferie.DateFin = LundiBaseXiMrv(8) + 2;
  ferie.Libelle = "Armistice";
  feries.Creer(ferie);
  const TypeChangementAnneeScolaire parametres = AnneeSuivante();
  auto& fermees = FEssai.Table<TXiDemiJourneeFermeeDEP>();
  // Straight into the table: the service itself takes only days of the current year.
  const auto fermee = [&](TDateTime AJour, TypeDemiJournee ADemiJournee) {
    TypeDemiJourneeFermeeDEP ligne = fermees.NouvelArticle();
    ligne.Date = AJour;
    ligne.DemiJournee = ADemiJournee;
    return fermees.Creer(ligne);
  };
  // Three days around the new year: well before it, one day after its first day, and one day after
  // its last. The third shows that the upper bound counts too, not just the start.
  const uint32_t passee = fermee(LundiBaseXiMrv(9), Matin);
  const uint32_t nouvelle = fermee(parametres.DateDebut + 1, ApresMidi);
  const uint32_t apres = fermee(parametres.DateFin + 1, Matin);

  Changer(parametres);

  // No date is looked at here: the whole table has to be empty, where the half-days are sorted by
  // the new year's bounds.
  EXPECT_TRUE(feries.ListeNumeros().Items().empty());
  EXPECT_FALSE(fermees.ArticleExiste(passee));
  EXPECT_TRUE(fermees.ArticleExiste(nouvelle));
  EXPECT_FALSE(fermees.ArticleExiste(apres));
  EXPECT_EQ(Journal(IBR_Ok), 1);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The previous-year rows, the pupils' orientations and the timetable-product correspondences
// go, and no responsible person is a delegate any more.
TEST_F(ServiceGestionChangementAnneeScolaire, PreviousYearsGoAndDelegatesStepDown) {
  // Kept in a variable as well as registered, because the test uses it to create the orientation
  // it later expects to be gone.
  const TRef<TServiceOrientationEleve> orientationsService =
      TServiceInvocable::CreerService<TServiceOrientationEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
  FServices.Ajouter<IServiceOrientationEleve>(orientationsService);
  FServices.Ajouter<IServiceCorrespondance>(
      TServiceInvocable::CreerService<TServiceCorrespondance>(FListe, *FImage.Ruz, *FEssai.FBase));
  auto& orientations = FEssai.Table<TXiOrientationEleve>();
  uint32_t numeroOrientation = 0;
  orientationsService->Creer(FEssai.Table<TXiAbsenceEleve>().Donnees(FAbsence).NumeroEleve,
                             CO_AvisConseil, 1, OSO_Internet, numeroOrientation);
  auto& correspondances = FEssai.Table<TXiCorrespondance>();
  TypeCorrespondance correspondance = correspondances.NouvelArticle();
  correspondance.Libelle1Zav = "MATHS";
  correspondance.Genre = MatiereZav;
  // The correspondence names the subject by its Ident and not by its row number, so the subject
  // has to be created and read first.
  correspondance.IdentCVL =
      FEssai.Table<TXiMatiere>().Donnees(FEssai.NouvelleMatiere("Mathématiques")).Ident;
  const uint32_t numeroCorrespondance = correspondances.Creer(correspondance);
  FServices.Ajouter<IServiceAnneePrecedente>(
      TServiceInvocable::CreerService<TServiceAnneePrecedente>(FListe, *FImage.Ruz, *FEssai.FBase));
  FServices.Ajouter<IServiceResponsable>(
      TServiceInvocable::CreerService<TServiceResponsable>(FListe, *FImage.Ruz, *FEssai.FBase));
  auto& precedentes = FEssai.Table<TXiAnneePrecedente>();
  TypeAnneePrecedente precedente = precedentes.NouvelArticle();
  precedente.Libelle = "2024-2025";
  const uint32_t numeroPrecedente = precedentes.Creer(precedente);
  auto& responsables = FEssai.Table<TXiResponsable>();
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Nom = "Bernard";
  responsable.NumeroAuthentifiant = FEssai.FCompte;
  responsable.NumeroAuthentifiantENT = FEssai.FCompte;
  // The person's contact details are a row of their own, created first so that the person can
  // refer to it.
  responsable.NumeroCoordonnees =
      FEssai.Table<TXiCoordonnees>().Creer(FEssai.Table<TXiCoordonnees>().NouvelArticle());
  responsable.EstDelegue = true;
  const uint32_t delegue = responsables.Creer(responsable);

  Changer(AnneeSuivante());

  EXPECT_FALSE(precedentes.ArticleExiste(numeroPrecedente));
  EXPECT_FALSE(orientations.ArticleExiste(numeroOrientation));
  EXPECT_FALSE(correspondances.ArticleExiste(numeroCorrespondance));
  // An assertion and not an expectation, since the next line reads the row. The person must stay
  // and lose nothing but the delegate's role.
  ASSERT_TRUE(responsables.ArticleExiste(delegue));
  EXPECT_FALSE(responsables.Donnees(delegue).EstDelegue);
  EXPECT_EQ(Journal(IBR_Ok), 1);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The rest of the past year's rows: each table through its real service, a row of each made
// before, none left after; the purge also takes the history families, the sanctions' links to
// earlier sanctions and the pupil memos.
class ChangementAnneeDonneesRestantes : public ServiceGestionChangementAnneeScolaire {
 protected:
  // Registers the services the change and the purge delete through, then keeps the pupil's number
  // in a member, so that rows can still be built from it without going back to the absence.
  ChangementAnneeDonneesRestantes() {
    Ajouter<IServiceDossier, TServiceDossier>();
    Ajouter<IServiceOffreDeStage, TServiceOffreDeStage>();
    Ajouter<IServiceRelationElevePilierDeCompetence, TServiceRelationElevePilierDeCompetence>();
    // What a pillar link's deletion goes through.
    Ajouter<IServiceInfosBrevetEleve, TServiceInfosBrevetEleve>();
    Ajouter<IServiceRelationPeriodeNotationEleve, TServiceRelationPeriodeNotationEleve>();
    Ajouter<IServiceAppreciationAnnuelle, TServiceAppreciationAnnuelle>();
    Ajouter<IServiceBasesProfesseurs, TServiceBasesProfesseurs>();
    Ajouter<IServiceRelationEleveService, TServiceRelationEleveService>();
    Ajouter<IServiceMemoEleve, TServiceMemoEleve>();
    Ajouter<IServiceRelationSanctionSanctionsPrecedentes,
            TServiceRelationSanctionSanctionsPrecedentes>();
    Ajouter<IServiceHistorique, TServiceHistorique>();
    FEleve = FEssai.Table<TXiAbsenceEleve>().Donnees(FAbsence).NumeroEleve;
  }
  // Creates service S on the fixture's base and registers it under interface I, the two steps the
  // tests above write out in full.
  template <class I, class S>
  void Ajouter() {
    FServices.Ajouter<I>(TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase));
  }
  // A row written straight into table T, and how to tell whether it is still there.
  template <class T>
  std::pair<std::string, std::function<bool()>> Ligne(const std::string& ANom,
                                                      typename T::TypeArticle AArticle) {
    // The predicate returned captures the table, which belongs to FEssai and outlives this call,
    // and the number by value. It reads the table when called, so the same predicate can be made
    // before the change and asked afterwards.
    T& table = FEssai.Table<T>();
    // The row is written without the table's usual checks, which lets a test use records with
    // hardly any field filled in.
    const uint32_t numero = essai::CreerSansControle(table, AArticle);
    return {ANom, [&table, numero] { return table.ArticleExiste(numero); }};
  }
  // One row for each table that both tests share, paired with a name that a failure prints. A new
  // table is added here to be covered by the change and the purge together, and its service must
  // be registered in the constructor.
  std::vector<std::pair<std::string, std::function<bool()>>> LignesDuChangement() {
    std::vector<std::pair<std::string, std::function<bool()>>> lignes;
    TypeDossier dossier;
    dossier.NumeroEleve = FEleve;
    dossier.DateDossier = LundiBaseXiMrv(6);
    lignes.push_back(Ligne<TXiDossier>("school-life file", dossier));
    // An empty record is enough: the offer belongs to no pupil and its deletion does not depend on
    // a date.
    lignes.push_back(Ligne<TXiOffreDeStage>("internship offer", {}));
    TypeRelationElevePilierDeCompetence pilier;
    pilier.NumeroEleve = FEleve;
    lignes.push_back(Ligne<TXiRelationElevePilierDeCompetence>("pupil–pillar link", pilier));
    TypeRelationPeriodeNotationEleve periode;
    periode.NumeroEleve = FEleve;
    lignes.push_back(Ligne<TXiRelationPeriodeNotationEleve>("pupil–period link", periode));
    TypeAppreciationAnnuelle annuelle;
    annuelle.NumeroEleve = FEleve;
    annuelle.Libelle = "Bonne année";
    lignes.push_back(Ligne<TXiAppreciationAnnuelle>("annual appraisal", annuelle));
    TypeBasesProfesseurs bases;
    bases.NumeroProfesseur = essai::NouveauProfesseurCours(FEssai, "Roux");
    lignes.push_back(Ligne<TXiBasesProfesseurs>("teacher's base information", bases));
    TypeRelationEleveService service;
    service.NumeroEleve = FEleve;
    lignes.push_back(Ligne<TXiRelationEleveService>("pupil–service link", service));
    return lignes;
  }
  uint32_t FEleve = 0;
};

TEST_F(ChangementAnneeDonneesRestantes, TheChangeDeletesThemAndUnlocksSignedEntries) {
  auto& configuration = ParametresDeBase<TParametresConfiguration>(*FEssai.FBase);
  // Locked beforehand, so that finding it unlocked afterwards is the work of the change.
  configuration.SetVerrouillerCDTVises(true);
  // The service is built on the same parameters object the test holds, so what the change writes
  // through it can be read directly below.
  FServices.Ajouter<IServiceParametresConfiguration>(Creer<TServiceParametresConfiguration>(
      static_cast<IParametresConfigurationRW&>(configuration), Annee(),
      TConsequencesParametresConfiguration{}));
  const auto lignes = LignesDuChangement();

  Changer(AnneeSuivante());

  // The predicates look at the tables now, after the change; the names say which table still has
  // its row.
  for (const auto& [nom, existe] : lignes) EXPECT_FALSE(existe()) << nom;
  EXPECT_FALSE(configuration.GetVerrouillerCDTVises());
  EXPECT_EQ(Journal(IBR_Ok), 1);
}

TEST_F(ChangementAnneeDonneesRestantes, ThePurgeDeletesThemWithHistoriesLinksAndMemos) {
  // Not const, unlike in the test above, because the rows that the purge alone has to answer for
  // are added to the list.
  auto lignes = LignesDuChangement();
  TypeHistorique tete;
  // The identifier is drawn before the row is written, because the child refers to its head by it
  // and not by the row number.
  tete.Ident = FEssai.Table<TXiHistorique>().NouvelIdent();
  tete.EstPere = true;
  tete.NumeroEleve = FEleve;
  lignes.push_back(Ligne<TXiHistorique>("history head", tete));
  TypeHistorique fils;
  fils.IdentHistoriquePere = tete.Ident;
  fils.NumeroEleve = FEleve;
  lignes.push_back(Ligne<TXiHistorique>("history child", fils));
  TypeMemoEleve memo;
  memo.NumeroEleve = FEleve;
  memo.Date = LundiBaseXiMrv(9);
  memo.Texte = "Appeler la famille";
  lignes.push_back(Ligne<TXiMemoEleve>("pupil memo", memo));
  // Registered here because this is the test of this fixture that makes sanctions.
  Ajouter<IServiceSanction, TServiceSanction>();
  const auto sanction = [&](TDateTime ADebut) {
    TypeSanction article;
    article.NumeroEleve = FEleve;
    article.DateDebut = ADebut;
    article.DateFin = ADebut + 2;
    return essai::CreerSansControle(FEssai.Table<TXiSanction>(), article);
  };
  TypeRelationSanctionSanctionsPrecedentes lien;
  // Two sanctions of three days, in weeks 5 and 9, the earlier one entered as the predecessor. The
  // list follows the link between them and not the sanctions themselves.
  lien.NumeroSanctionPrecedente = sanction(LundiBaseXiMrv(5));
  lien.NumeroSanction = sanction(LundiBaseXiMrv(9));
  lignes.push_back(Ligne<TXiRelationSanctionSanctionsPrecedentes>("sanction link", lien));

  // The option asks to go on after an error, so one table that fails does not by itself keep the
  // others from being tried; the loop then names those with a row left.
  FService->PurgerLesDonneesCALVANE(AnneeSuivante(), OOT_ContinuerSiErreur);

  for (const auto& [nom, existe] : lignes) EXPECT_FALSE(existe()) << nom;
}

// Sent letters before the options' date and sent text messages go unless the options keep
// them; a letter's file mode is what it was before.
TEST_F(ServiceGestionChangementAnneeScolaire, SentLettersAndTextMessagesGoUnlessKept) {
  const TRef<TServiceLettreEnvoyee> lettresService =
      TServiceInvocable::CreerService<TServiceLettreEnvoyee>(FListe, *FImage.Ruz, *FEssai.FBase);
  FServices.Ajouter<IServiceLettreEnvoyee>(lettresService);
  FServices.Ajouter<IServiceSMSEnvoye>(
      TServiceInvocable::CreerService<TServiceSMSEnvoye>(FListe, *FImage.Ruz, *FEssai.FBase));
  auto& lettres = FEssai.Table<TXiLettreEnvoyee>();
  auto& sms = FEssai.Table<TXiSMSEnvoye>();
  // The four combinations show that the two options are independent: keeping letters does not keep
  // text messages, nor the other way round.
  const struct {
    bool ConserverLettres;
    bool ConserverSMS;
  } cas[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.ConserverLettres << c.ConserverSMS);
    const auto lettre = [&](TDateTime AEnvoi) {
      TypeLettreEnvoyeeCP article = lettres.NouvelArticle();
      article.DateEnvoi = AEnvoi;
      return essai::CreerSansControle(lettres, article);
    };
    // Weeks 10 and 40 lie on either side of the limit, week 30, and both before the new year at
    // week 53. So it is the limit and not the year that decides.
    const uint32_t ancienne = lettre(LundiBaseXiMrv(10));
    const uint32_t recente = lettre(LundiBaseXiMrv(40));
    TypeSMSEnvoyeCP message = sms.NouvelArticle();
    message.DateEnvoi = LundiBaseXiMrv(10);
    const uint32_t envoye = essai::CreerSansControle(sms, message);
    TypeChangementAnneeScolaire parametres = AnneeSuivante();
    parametres.ConserverLettresEnvoyes = c.ConserverLettres;
    parametres.ConserverSMSEnvoyes = c.ConserverSMS;
    // Set in the four cases, so a letter kept in the second and fourth owes it to the option and
    // not to a missing limit.
    parametres.DateLimiteSuppressionLettresEnvoyes = LundiBaseXiMrv(30);
    Changer(parametres);
    EXPECT_EQ(lettres.ArticleExiste(ancienne), c.ConserverLettres);
    // Stays whatever the option says, since it was sent after the limit.
    EXPECT_TRUE(lettres.ArticleExiste(recente));
    EXPECT_EQ(sms.ArticleExiste(envoye), c.ConserverSMS);
    // Starts as false, so the check fails if the call leaves it unset. The call sets the mode to
    // true and hands back the one before it, which must still be true after the change.
    bool precedent = false;
    lettresService->ChangeModeSuppressionFichierExterne(true, precedent);
    EXPECT_TRUE(precedent) << "the files' mode is given back";
    // Letters and messages left by one case are removed, so the next starts with its own rows
    // alone.
    for (const uint32_t numero : lettres.ListeNumeros().Items()) lettres.Supprimer(numero);
    for (const uint32_t numero : sms.ListeNumeros().Items()) sms.Supprimer(numero);
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The web spaces' content of the past year, each table through its real service: none of it
// is left after the change or the purge.
class ChangementAnneeEspacesWeb : public ChangementAnneeDonneesRestantes {
 protected:
  // The constructors of both base fixtures have run by now, so their services are registered too;
  // this one adds the web spaces' services through the same Ajouter.
  ChangementAnneeEspacesWeb() {
    Ajouter<IServiceInternetInfosDiverses, TServiceInternetInfosDiverses>();
    Ajouter<IServiceInternetReponseQuest, TServiceInternetReponseQuest>();
    Ajouter<IServiceInternetRelationActualitePublic, TServiceInternetRelationActualitePublic>();
    Ajouter<IServiceStatsUtilisateurInternet, TServiceStatsUtilisateurInternet>();
    Ajouter<IServiceStatsPageInternet, TServiceStatsPageInternet>();
    Ajouter<IServiceInternetRepas, TServiceInternetRepas>();
    Ajouter<IServiceInternetRelationRepasAliment, TServiceInternetRelationRepasAliment>();
    Ajouter<IServiceInternetEvenement, TServiceInternetEvenement>();
    Ajouter<IServiceInternetRelationEvenementPublic, TServiceInternetRelationEvenementPublic>();
  }
  // Works like LignesDuChangement, for the web tables. Most records are left empty: the rows have
  // to go whether or not they name a pupil or carry a date.
  std::vector<std::pair<std::string, std::function<bool()>>> LignesWeb() {
    std::vector<std::pair<std::string, std::function<bool()>>> lignes;
    TypeInternetInfosDiverses info;
    info.Titre = "Kermesse";
    info.DateCreation = LundiBaseXiMrv(20);
    lignes.push_back(Ligne<TXiInternetInfosDiverses>("news item", info));
    TypeInternetReponseQuest reponse;
    reponse.NumeroEleve = FEleve;
    lignes.push_back(Ligne<TXiInternetReponseQuest>("questionnaire answer", reponse));
    // The link names no news item, so it cannot go merely as a consequence of the item's deletion:
    // its own table has to be emptied.
    lignes.push_back(Ligne<TXiInternetRelationActualitePublic>("news audience", {}));
    lignes.push_back(Ligne<TXiStatsUtilisateurInternet>("user statistic", {}));
    lignes.push_back(Ligne<TXiStatsPageInternet>("page statistic", {}));
    lignes.push_back(Ligne<TXiInternetRepas>("menu", {}));
    lignes.push_back(Ligne<TXiInternetRelationRepasAliment>("menu dish", {}));
    lignes.push_back(Ligne<TXiInternetEvenement>("event", {}));
    lignes.push_back(Ligne<TXiInternetRelationEvenementPublic>("event audience", {}));
    return lignes;
  }
};

TEST_F(ChangementAnneeEspacesWeb, TheChangeEmptiesThem) {
  // Made before the change; the predicates are asked again afterwards.
  const auto lignes = LignesWeb();
  Changer(AnneeSuivante());
  for (const auto& [nom, existe] : lignes) EXPECT_FALSE(existe()) << nom;
  EXPECT_EQ(Journal(IBR_Ok), 1);
}

TEST_F(ChangementAnneeEspacesWeb, ThePurgeEmptiesThem) {
  const auto lignes = LignesWeb();
  // The purge alone must empty the same tables, without relying on the steps the full change runs
  // around it.
  FService->PurgerLesDonneesCALVANE(AnneeSuivante(), OOT_ContinuerSiErreur);
  for (const auto& [nom, existe] : lignes) EXPECT_FALSE(existe()) << nom;
}

}  // namespace
}  // namespace calvane
