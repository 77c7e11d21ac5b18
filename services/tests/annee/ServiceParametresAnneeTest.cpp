// Moving the school year: refusals that change nothing, the courses' and absences' weeks and
// places following the new numbering, the choice of the last date, and a move that fails
// midway undone whole with one journal row in error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/annee/ImplServiceMrv_ParametresAnnee.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/rencontres/ImplServiceMrv_DisponibiliteRencontre.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "services/rencontres/ImplServiceMrv_SessionRencontre.h"
#include "services/stages/ImplServiceMrv_Stage.h"
#include "services/tests/annee/InstantaneLignesEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/viescolaire/ImplServiceMrv_Dispense.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// A place is the day's rank times 10 plus a position in the day. Days are counted from 0 at the
// Monday of the year's first week, seven to a week, so the Monday of week 3 is day 14 and starts
// at place 140. A two-week move therefore takes 140 off a place.
constexpr uint32_t kPlacesParJour = 10;

class ServiceParametresAnnee : public testing::Test {
 protected:
  ServiceParametresAnnee() {
    FService = TServiceInvocable::CreerService<TServiceParametresAnnee>(FListe, *FImage.Ruz,
                                                                        *FEssai.FBase);
  }
  // The list is emptied before the members are destroyed, so the services, including those a test
  // adds to it, are released while the base still exists.
  ~ServiceParametresAnnee() override { FListe.Vider(); }

  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FEssai.FBase); }
  // Moves both ends of the year with every option off. The list of pupil parts in error is
  // dropped, and a refusal reaches the caller as an exception.
  void Deplacer(TDateTime APremiere, TDateTime ADerniere) {
    TypePartiesAvecDatesDEleveDynArray enErreur;
    FService->AffecterPremiereDateEtDerniere(APremiere, ADerniere, false, false, false, false,
                                             enErreur);
  }
  // Creates an absence between two places of the current numbering; 0xFFFFFFFF as the end leaves
  // it open. The pupil and the reason are created by the first call and shared by the later ones.
  uint32_t Absence(uint32_t APlaceDebut, uint32_t APlaceFin) {
    auto& absences = FEssai.Table<TXiAbsenceEleve>();
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.PlaceDebut = APlaceDebut;
    absence.PlaceFin = APlaceFin;
    // 0 stands for "not created yet".
    if (FEleve == 0) {
      FEleve = FEssai.NouvelEleve("Léa");
      auto& motifs = FEssai.Table<TXiMotifAbsenceEleve>();
      TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
      motif.Libelle = "Maladie";
      FMotif = motifs.Creer(motif);
    }
    absence.NumeroEleve = FEleve;
    absence.NumeroMotif = FMotif;
    absence.NumeroMotifParent = FMotif;
    return absences.Creer(absence);
  }
  // The rows of the journal for the year move, by result.
  int32_t Journal(TypeInfoBaseResultatOperation AResultat) {
    auto& journal = FEssai.Table<TXiInformationBase>();
    int32_t nombre = 0;
    for (const uint32_t numero : journal.ListeNumeros())
      if (journal.ArticleExiste(numero) &&
          journal.Donnees(numero).Operation == IBO_ModificationAnneeScolaire &&
          journal.Donnees(numero).ResultatOperation == AResultat)
        ++nombre;
    return nombre;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceParametresAnnee> FService;
  // Stays 0 until the first call of Absence. A test that needs a pupil or a reason for its own
  // rows must make that call first.
  uint32_t FEleve = 0;
  uint32_t FMotif = 0;
};

// Message is compared word for word with the exception's text.
struct TCasRefus {
  const char* Nom;
  TDateTime Premiere;
  TDateTime Derniere;
  const char* Message;
};

class RefusDeplacementAnnee : public ServiceParametresAnnee,
                              public testing::WithParamInterface<TCasRefus> {};

// The try block is there for the message, which EXPECT_THROW would not compare. An exception of
// another type is not caught here and fails the test.
TEST_P(RefusDeplacementAnnee, IsRefusedBeforeAnythingChanges) {
  // A course serves as witness: its weeks would be renumbered if the move had started.
  const uint32_t cours = FEssai.NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(3, 10));
  const TDateTime premiere = Annee().GetPremiereDate();
  const TDateTime derniere = Annee().GetDerniereDate();
  try {
    Deplacer(GetParam().Premiere, GetParam().Derniere);
    FAIL() << "le déplacement aurait dû être refusé";
  } catch (const EOperationNonApplicable& e) {
    EXPECT_STREQ(e.what(), GetParam().Message);
  }
  EXPECT_EQ(Annee().GetPremiereDate(), premiere);
  EXPECT_EQ(Annee().GetDerniereDate(), derniere);
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(cours).DomainePotentiel, SemainesBaseXiMrv(3, 10));
  // A refused move changes no date and no course, but it does leave its row in the journal.
  EXPECT_EQ(Journal(IBR_Echec), 1);
}

// The first case ends the year a week before it starts. In the second, the Monday of week 53 comes
// 364 days after that of week 1, so the year would touch 53 weeks, one more than is accepted.
const TCasRefus kCasRefus[] = {
    {"DebutApresFin", LundiBaseXiMrv(5), LundiBaseXiMrv(4),
     "Date de début d'année postérieure à la date de fin d'année"},
    {"CinquanteTroisSemaines", LundiBaseXiMrv(1), LundiBaseXiMrv(53),
     "Plage de dates pour l'année scolaire trop grande"},
};
INSTANTIATE_TEST_SUITE_P(Cas, RefusDeplacementAnnee, testing::ValuesIn(kCasRefus),
                         [](const testing::TestParamInfo<TCasRefus>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST_F(ServiceParametresAnnee, ATwoWeekMoveShiftsTheCoursesAndTheirLinks) {
  const uint32_t cours = FEssai.NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(3, 10));
  TypeCours hebdomadaire = FEssai.Table<TXiCours>().Donnees(cours);
  hebdomadaire.Periode = SemaineAB;
  FEssai.Table<TXiCours>().Modifier(cours, hebdomadaire);
  const uint32_t lien = FEssai.Lien(cours, Salle, FEssai.NouvelleSalle("S1"));
  // A course placed on the whole year is the exception to the shift: its domain is full before the
  // move and must still be full after it.
  const uint32_t annuel = FEssai.NouveauCours(essai::kLundiBaseXiMrv + 4, TypeDomaine::Plein());
  // Both ends move by 14 days, so the year keeps its length and each week number drops by two.
  Deplacer(LundiBaseXiMrv(3), Annee().GetDerniereDate() + 14);

  EXPECT_EQ(Annee().GetDateDebutPremiereSemaine(), LundiBaseXiMrv(3));
  const TypeCours& decale = FEssai.Table<TXiCours>().Donnees(cours);
  // Weeks 3 to 10 of the old numbering are weeks 1 to 8 of the new one: the same calendar weeks.
  // The placed weeks and the room's link must follow in the same way, or the room would be held on
  // other dates than its course.
  EXPECT_EQ(decale.DomainePotentiel, SemainesBaseXiMrv(1, 8));
  EXPECT_EQ(decale.DomaineCours, SemainesBaseXiMrv(1, 8));
  EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>().Donnees(lien).DomaineRelation,
            SemainesBaseXiMrv(1, 8));
  // Shifting the weeks here, as for the first course, would take two of them away from a full
  // domain.
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(annuel).DomainePotentiel, TypeDomaine::Plein());
  EXPECT_EQ(Journal(IBR_Echec), 0);
}

TEST_F(ServiceParametresAnnee, AbsencesKeepTheirDaysAndAnOpenOneStaysOpen) {
  // Tuesday of week 3 to Wednesday of week 4, in the old numbering.
  const uint32_t fermee = Absence(15 * kPlacesParJour + 1, 23 * kPlacesParJour + 4);
  // Starts on the Wednesday of week 3, day 16. Its end is the open mark and not a place.
  const uint32_t ouverte = Absence(16 * kPlacesParJour, 0xFFFFFFFF);
  // Wholly within the two weeks the year loses.
  const uint32_t perdue = Absence(2 * kPlacesParJour, 3 * kPlacesParJour);
  Deplacer(LundiBaseXiMrv(3), Annee().GetDerniereDate() + 14);

  auto& absences = FEssai.Table<TXiAbsenceEleve>();
  // Place 151 less 140 gives 11, and 234 less 140 gives 94: the same Tuesday and Wednesday, now in
  // weeks 1 and 2.
  EXPECT_EQ(absences.Donnees(fermee).PlaceDebut, 1 * kPlacesParJour + 1);
  EXPECT_EQ(absences.Donnees(fermee).PlaceFin, 9 * kPlacesParJour + 4);
  EXPECT_EQ(absences.Donnees(ouverte).PlaceDebut, 2 * kPlacesParJour);
  // The mark must not be shifted like a place: 140 less would give 4294967155, and the absence
  // would no longer read as open.
  EXPECT_EQ(absences.Donnees(ouverte).PlaceFin, 0xFFFFFFFF);
  // Places 20 to 30 lie below 140, so no day of this absence has a number in the new year.
  EXPECT_FALSE(absences.ArticleExiste(perdue));
}

// When the two years share no week, the courses keep their week numbers instead of following the
// dates, and so carry over to the new year. The memo and the absence belong to days of the old one
// and go.
TEST_F(ServiceParametresAnnee, ADisjointMoveKeepsTheCoursesAndDropsThePastYear) {
  const uint32_t cours = FEssai.NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(3, 10));
  auto& memos = FEssai.Table<TXiMemoCours>();
  TypeMemoCours memo = memos.NouvelArticle();
  memo.NumeroCours = cours;
  memo.Domaine = SemainesBaseXiMrv(3, 4);
  memo.Libelle = "Sortie";
  const uint32_t numeroMemo = memos.Creer(memo);
  const uint32_t absence = Absence(15 * kPlacesParJour, 16 * kPlacesParJour);
  // 52 weeks after the first Monday.
  const TDateTime premiere = LundiBaseXiMrv(53);
  // 43 weeks and 4 days after a Monday is the Friday of week 44, well within the length accepted.
  Deplacer(premiere, premiere + 7 * 43 + 4);

  EXPECT_EQ(Annee().GetPremiereDate(), premiere);
  // Still weeks 3 to 10, now of another calendar year.
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(cours).DomainePotentiel, SemainesBaseXiMrv(3, 10));
  EXPECT_FALSE(memos.ArticleExiste(numeroMemo));
  EXPECT_FALSE(FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absence));
}

TEST_F(ServiceParametresAnnee, AMoveThatFailsMidwayIsUndoneWithOneJournalRowInError) {
  const uint32_t cours = FEssai.NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(3, 10));
  const uint32_t absence = Absence(15 * kPlacesParJour, 16 * kPlacesParJour);
  const TDateTime premiere = Annee().GetPremiereDate();
  const TypeDomaine frequence = Annee().GetDomaineFrequence(H);
  // Taken once the rows are created and before the move, so it holds exactly what the undo must
  // bring back.
  const essai::TInstantaneTables instantane = essai::InstantaneTables(*FEssai.FBase);
  // The hook throws from inside the move, which makes it fail after the checks on the dates have
  // passed. This is what tells the test from the refusals above.
  FService->SetAvantFinDeplacement([] { throw Exception("panne"); });
  EXPECT_THROW(Deplacer(LundiBaseXiMrv(3), Annee().GetDerniereDate() + 14), Exception);

  // Compares the tables as a whole. The checks that follow look again at the year's own settings
  // and at one row of each kind, which makes a failure easier to read.
  EXPECT_EQ(essai::InstantaneTables(*FEssai.FBase), instantane);
  EXPECT_EQ(Annee().GetPremiereDate(), premiere);
  EXPECT_EQ(Annee().GetDomaineFrequence(H), frequence);
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(cours).DomainePotentiel, SemainesBaseXiMrv(3, 10));
  EXPECT_EQ(FEssai.Table<TXiAbsenceEleve>().Donnees(absence).PlaceDebut, 15 * kPlacesParJour);
  // The row in error outlives the undo: writing it within the work being undone would lose it. No
  // successful row may remain either.
  EXPECT_EQ(Journal(IBR_Echec), 1);
  EXPECT_EQ(Journal(IBR_Ok), 0);
}

// The absence service as a pupil's other absence in the way makes it: each rewrite refuses
// a number of times before it goes through.
class TAbsencesReticentes : public TObjetInterfacable, public TServiceAbsenceEleveNonApplicable {
  CALVANE_CLASSE(TAbsencesReticentes, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)

 public:
  TAbsencesReticentes(TXiAbsenceEleve& ATable, int32_t ARefus) : FTable(ATable), FRefus(ARefus) {}
  void Modifier(uint32_t ANumero, TypeAbsenceEleve& AAbsence) override {
    // The test comes before the decrement: with 1, the first call throws and the second writes.
    // The count belongs to the service and is shared by all the absences, not kept for each.
    if (FRefus-- > 0) throw EOperationNonApplicable("Absence en chevauchement");
    FTable.Modifier(ANumero, AAbsence);
  }

 private:
  TXiAbsenceEleve& FTable;
  int32_t FRefus;
};

// Refus is the number of calls turned down before one goes through, and Reussit says whether the
// move must then succeed.
struct TCasReecriture {
  const char* Nom;
  int32_t Refus;
  bool Reussit;
};

class ReecritureAbsences : public ServiceParametresAnnee,
                           public testing::WithParamInterface<TCasReecriture> {};

TEST_P(ReecritureAbsences, IsRetriedWhileItProgressesAndFailsTheMoveOtherwise) {
  const uint32_t absence = Absence(15 * kPlacesParJour, 16 * kPlacesParJour);
  // Registered after the absence is created, straight through the table, so that creation uses up
  // none of the refusals.
  essai::TServicesBaseEssai services(*FEssai.FBase);
  services.Ajouter<IServiceAbsenceEleve>(
      Creer<TAbsencesReticentes>(FEssai.Table<TXiAbsenceEleve>(), GetParam().Refus));
  const TDateTime premiere = Annee().GetPremiereDate();
  if (GetParam().Reussit) {
    Deplacer(LundiBaseXiMrv(3), Annee().GetDerniereDate() + 14);
    // The absence began on day 15 and the shift is 14 days, so it now begins on day 1: place 150
    // has become 10.
    EXPECT_EQ(FEssai.Table<TXiAbsenceEleve>().Donnees(absence).PlaceDebut, 1 * kPlacesParJour);
    return;
  }
  // The absence service's own refusal reaches the caller with its type, after the move has been
  // undone: the first date and the absence's place are back and the journal holds one row in
  // error.
  EXPECT_THROW(Deplacer(LundiBaseXiMrv(3), Annee().GetDerniereDate() + 14),
               EOperationNonApplicable);
  EXPECT_EQ(Annee().GetPremiereDate(), premiere);
  EXPECT_EQ(FEssai.Table<TXiAbsenceEleve>().Donnees(absence).PlaceDebut, 15 * kPlacesParJour);
  EXPECT_EQ(Journal(IBR_Echec), 1);
}

// One refusal is overcome by trying again. A thousand stands for a service that never gives way:
// the move must stop by itself rather than go on calling.
const TCasReecriture kCasReecriture[] = {
    {"RefuseeUneFois", 1, true},
    {"RefuseeToujours", 1000, false},
};
INSTANTIATE_TEST_SUITE_P(Cas, ReecritureAbsences, testing::ValuesIn(kCasReecriture),
                         [](const testing::TestParamInfo<TCasReecriture>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

// The punishment and canteen-absence services as a move uses them: rows deleted or moved.
class TPunitionsEtRepas : public TObjetInterfacable,
                          public TServicePunitionNonApplicable,
                          public TServiceAbsenceRepasNonApplicable {
  CALVANE_CLASSE(TPunitionsEtRepas, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePunition, IServiceAbsenceRepas)

 public:
  explicit TPunitionsEtRepas(TBaseXi& ABase) : FBase(ABase) {}
  // Rewrites the place alone. The date of the request stays as it was, since the day itself does
  // not move, only its number.
  void ModifierPlaceDemandee(uint32_t ANumero, uint32_t APlace) override {
    auto& punitions = TableDeBase<TXiPunition>(FBase);
    TypePunition punition = punitions.Donnees(ANumero);
    punition.PlaceDemandee = APlace;
    punitions.Modifier(ANumero, punition);
  }
  // Deleting a single row applies to punishments; the array deletion below applies to canteen
  // absences.
  void Supprimer(uint32_t ANumero) override { TableDeBase<TXiPunition>(FBase).Supprimer(ANumero); }
  // The option is ignored and an empty reference is returned, so this fake reports no result of
  // its own.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ANumeros,
                                   TypeOptionOperationTableau) override {
    for (const uint32_t numero : ANumeros) TableDeBase<TXiAbsenceRepas>(FBase).Supprimer(numero);
    return {};
  }

 private:
  TBaseXi& FBase;
};

TEST_F(ServiceParametresAnnee, PunishmentsAndCanteenAbsencesFollowTheMove) {
  essai::TServicesBaseEssai services(*FEssai.FBase);
  // One object answers for both interfaces and is registered once under each.
  const TRef<TPunitionsEtRepas> faux = Creer<TPunitionsEtRepas>(*FEssai.FBase);
  services.Ajouter<IServicePunition>(faux);
  services.Ajouter<IServiceAbsenceRepas>(faux);
  // Called for the pupil and the reason it creates, which the rows below reuse.
  Absence(0, 1);
  auto& natures = FEssai.Table<TXiNaturePunition>();
  TypeNaturePunition nature = natures.NouvelArticle();
  nature.Libelle = "Retenue";
  const uint32_t numeroNature = natures.Creer(nature);
  auto& punitions = FEssai.Table<TXiPunition>();
  // Takes a date and a place because a punishment carries both. They have to agree: the Monday of
  // week 5 is day 28, hence place 280 and the positions after it.
  const auto punition = [&](TDateTime ADate, uint32_t APlace) {
    TypePunition article = punitions.NouvelArticle();
    article.NumeroEleve = FEleve;
    article.NumeroNaturePunition = numeroNature;
    article.DateDemande = ADate;
    article.PlaceDemandee = APlace;
    return punitions.Creer(article);
  };
  const uint32_t perdue = punition(LundiBaseXiMrv(1), 0);
  const uint32_t deplacee = punition(LundiBaseXiMrv(5), 28 * kPlacesParJour + 3);
  auto& repas = FEssai.Table<TXiAbsenceRepas>();
  // A canteen absence is given a date and no place, so the move has nothing to renumber in it: it
  // is either kept or deleted.
  const auto absenceRepas = [&](TDateTime ADate) {
    TypeAbsenceRepas article = repas.NouvelArticle();
    article.NumeroEleve = FEleve;
    article.NumeroMotif = FMotif;
    article.DateRepas = ADate;
    return repas.Creer(article);
  };
  const uint32_t repasPerdu = absenceRepas(LundiBaseXiMrv(2));
  const uint32_t repasGarde = absenceRepas(LundiBaseXiMrv(5));
  Deplacer(LundiBaseXiMrv(3), Annee().GetDerniereDate() + 14);

  EXPECT_FALSE(punitions.ArticleExiste(perdue));
  // Place 283 less 140 gives 143: the same day, now the Monday of week 3, at the same position.
  EXPECT_EQ(punitions.Donnees(deplacee).PlaceDemandee, 14 * kPlacesParJour + 3);
  EXPECT_FALSE(repas.ArticleExiste(repasPerdu));
  // Week 5 is still in the year after the move, while week 2 comes before the new first date.
  EXPECT_TRUE(repas.ArticleExiste(repasGarde));
}

TEST_F(ServiceParametresAnnee, ChoosingTheLastDateFromAWednesdayStartOnAMondayGrid) {
  TypePartiesAvecDatesDEleveDynArray enErreur;
  // The old year ends more than 52 weeks after the Monday before: a year of 52 weeks.
  const TDateTime mercredi = EncoderDate(2024, 9, 4);
  // Unlike in Deplacer, no last date is given: the service chooses it.
  FService->AffecterPremiereDate(mercredi, false, false, true, false, false, enErreur);
  EXPECT_EQ(Annee().GetPremiereDate(), mercredi);
  // The 52 weeks are counted from Monday 2 September 2024 and not from the Wednesday asked for: 51
  // weeks and 6 days later is Sunday 31 August 2025. Counted from the Wednesday, the year would
  // touch a 53rd week of the grid.
  EXPECT_EQ(Annee().GetDerniereDate(), EncoderDate(2024, 9, 2) + 7 * 51 + 6);
  // Days are numbered from Sunday, so 1 confirms that the last week is a whole one.
  EXPECT_EQ(JourDeSemaine(Annee().GetDerniereDate()), 1);
}

TEST_F(ServiceParametresAnnee, ChoosingTheLastDateKeepsOneStillWithinTheYear) {
  TypePartiesAvecDatesDEleveDynArray enErreur;
  const TDateTime derniere = Annee().GetDerniereDate();
  // Starts on the Wednesday of week 3. The year only gets shorter at its beginning and its old end
  // still fits, so there is no reason to choose another.
  FService->AffecterPremiereDate(LundiBaseXiMrv(3) + 2, false, false, true, false, false, enErreur);
  EXPECT_EQ(Annee().GetDerniereDate(), derniere);
}

// A start after the end is not refused. The old end becomes the start and the date asked for
// becomes the end, so the two bounds stay in order.
TEST_F(ServiceParametresAnnee, GradingStartAfterTheEndSwapsTheBounds) {
  const TDateTime fin = Annee().GetDateNotationFin();
  FService->ModifierDateNotationDebut(fin + 10);
  EXPECT_EQ(Annee().GetDateNotationDebut(), fin);
  EXPECT_EQ(Annee().GetDateNotationFin(), fin + 10);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A two-week move through the real lateness, exemption and evaluation services: a lateness
// moves by the shift or goes when the year no longer holds its day; an exemption wholly
// before the new first date goes, one straddling it starts there; an evaluation validated in
// the weeks the year lost is validated on the new first date.
TEST_F(ServiceParametresAnnee, LatenessExemptionsAndEvaluationsFollowTheMove) {
  // The services are the real ones this time, so their own checks apply to each row the move
  // rewrites or deletes, and the rows below have to be complete enough to pass them.
  essai::TServicesBaseEssai services(*FEssai.FBase);
  services.Ajouter<IServiceRetard>(
      TServiceInvocable::CreerService<TServiceRetard>(FListe, *FImage.Ruz, *FEssai.FBase));
  services.Ajouter<IServiceDispense>(
      TServiceInvocable::CreerService<TServiceDispense>(FListe, *FImage.Ruz, *FEssai.FBase));
  services.Ajouter<IServiceEvaluation>(
      TServiceInvocable::CreerService<TServiceEvaluation>(FListe, *FImage.Ruz, *FEssai.FBase));
  // Makes the shared pupil, needed by the lateness and exemption rows.
  Absence(0, 1);
  auto& motifs = FEssai.Table<TXiMotifRetard>();
  TypeMotifRetard motif = motifs.NouvelArticle();
  motif.Libelle = "Bus";
  const uint32_t numeroMotif = motifs.Creer(motif);
  auto& retards = FEssai.Table<TXiRetard>();
  const auto retard = [&](uint32_t APlace) {
    TypeRetard article = retards.NouvelArticle();
    article.NumeroEleve = FEleve;
    article.NumeroMotif = numeroMotif;
    article.NumeroMotifParent = numeroMotif;
    article.Place = APlace;
    return retards.Creer(article);
  };
  // Day 4 is the Friday of week 1, which the year loses.
  const uint32_t retardPerdu = retard(4 * kPlacesParJour + 2);
  // Day 28 is the Monday of week 5, which the year keeps.
  const uint32_t retardDeplace = retard(28 * kPlacesParJour + 3);
  const uint32_t matiere = FEssai.NouvelleMatiere("EPS");
  auto& dispenses = FEssai.Table<TXiDispense>();
  const auto dispense = [&](TDateTime ADebut, TDateTime AFin) {
    TypeDispense article = dispenses.NouvelArticle();
    article.NumeroEleve = FEleve;
    article.NumeroMatiere = matiere;
    article.DateDebut = ADebut;
    article.DateFin = AFin;
    return dispenses.Creer(article);
  };
  // The three exemptions cover the three positions around the new first date: over before it,
  // begun before and ending after, and wholly after.
  const uint32_t dispensePerdue = dispense(LundiBaseXiMrv(1), LundiBaseXiMrv(1) + 4);
  const uint32_t dispenseRognee = dispense(LundiBaseXiMrv(2), LundiBaseXiMrv(6));
  const uint32_t dispenseGardee = dispense(LundiBaseXiMrv(8), LundiBaseXiMrv(9));
  auto& evaluations = FEssai.Table<TXiEvaluation>();
  const uint32_t professeur = essai::NouveauProfesseurCours(FEssai, "Martin");
  const uint32_t classe = FEssai.NouvelleClasse("5A");
  const auto evaluation = [&](TDateTime ADate) {
    TypeEvaluation article = evaluations.NouvelArticle();
    article.NumeroIndividu = professeur;
    article.GenreRessource = Classe;
    article.NumeroRessource = classe;
    article.DateValidation = ADate;
    return evaluations.Creer(article);
  };
  // The Tuesday of week 2 falls in the weeks lost, so its validation has to be brought forward;
  // week 7 stays within the year.
  const uint32_t evaluationAvancee = evaluation(LundiBaseXiMrv(2) + 1);
  const uint32_t evaluationGardee = evaluation(LundiBaseXiMrv(7));

  const TDateTime premiere = LundiBaseXiMrv(3);
  Deplacer(premiere, Annee().GetDerniereDate() + 14);

  EXPECT_FALSE(retards.ArticleExiste(retardPerdu));
  // Fatal on purpose: reading the row below makes sense only if it still exists.
  ASSERT_TRUE(retards.ArticleExiste(retardDeplace));
  // 283 less 140, that is day 14 at the same position.
  EXPECT_EQ(retards.Donnees(retardDeplace).Place, 14 * kPlacesParJour + 3);
  EXPECT_FALSE(dispenses.ArticleExiste(dispensePerdue));
  ASSERT_TRUE(dispenses.ArticleExiste(dispenseRognee));
  // Only the start is cut; the end, still within the year, is checked next to be unchanged.
  EXPECT_EQ(dispenses.Donnees(dispenseRognee).DateDebut, premiere);
  EXPECT_EQ(dispenses.Donnees(dispenseRognee).DateFin, LundiBaseXiMrv(6));
  EXPECT_EQ(dispenses.Donnees(dispenseGardee).DateDebut, LundiBaseXiMrv(8));
  // Only the day is compared, since the validation date may carry a time of day as its fraction.
  EXPECT_EQ(std::floor(evaluations.Donnees(evaluationAvancee).DateValidation), premiere);
  EXPECT_EQ(evaluations.Donnees(evaluationGardee).DateValidation, LundiBaseXiMrv(7));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A move two weeks later drops the meeting sessions of the two weeks the year lost.
TEST_F(ServiceParametresAnnee, AMoveDropsTheMeetingSessionsOutsideTheNewDates) {
  // The session, availability and meeting services are all registered, though the test creates
  // only sessions.
  essai::TServicesBaseEssai services(*FEssai.FBase);
  services.Ajouter<IServiceSessionRencontre>(
      TServiceInvocable::CreerService<TServiceSessionRencontre>(FListe, *FImage.Ruz,
                                                                *FEssai.FBase));
  services.Ajouter<IServiceDisponibiliteRencontre>(
      TServiceInvocable::CreerService<TServiceDisponibiliteRencontre>(FListe, *FImage.Ruz,
                                                                      *FEssai.FBase));
  services.Ajouter<IServiceRencontreDirect>(
      TServiceInvocable::CreerService<TServiceRencontreDirect>(FListe, *FImage.Ruz, *FEssai.FBase));
  auto& periodes = FEssai.Table<TXiPeriodeCalendrier>();
  TypePeriodeCalendrier periode = periodes.NouvelArticle();
  // The period covers weeks 1 to 52, so both sessions belong to it and what separates them is
  // their day alone.
  periode.DomainePeriode = SemainesBaseXiMrv(1, 52);
  const uint32_t numeroPeriode = periodes.Creer(periode);
  auto& sessions = FEssai.Table<TXiSessionRencontre>();
  const auto session = [&](TDateTime AJour) {
    TypeSessionRencontre article = sessions.NouvelArticle();
    article.NumeroPeriodeCalendrier = numeroPeriode;
    // The whole number of the day goes into the label, which gives the two sessions different
    // names.
    article.Libelle = "Rencontres " + std::to_string(static_cast<int32_t>(AJour));
    article.Jour = AJour;
    return sessions.Creer(article);
  };
  // The Tuesday of week 2 comes before the new first date, the Monday of week 3; week 10 is well
  // inside the year.
  const uint32_t perdue = session(LundiBaseXiMrv(2) + 1);
  const uint32_t gardee = session(LundiBaseXiMrv(10));
  Deplacer(LundiBaseXiMrv(3), Annee().GetDerniereDate() + 14);
  EXPECT_FALSE(sessions.ArticleExiste(perdue));
  EXPECT_TRUE(sessions.ArticleExiste(gardee));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A move two weeks later: the internship periods that held the old first weeks start on the
// new first date, those running past the new last date end on it, through their services.
TEST_F(ServiceParametresAnnee, InternshipPeriodsAreCutToTheNewDates) {
  // Internships and their sessions each have their own service, and the move has to cut the dates
  // of both.
  essai::TServicesBaseEssai services(*FEssai.FBase);
  services.Ajouter<IServiceStage>(
      TServiceInvocable::CreerService<TServiceStage>(FListe, *FImage.Ruz, *FEssai.FBase));
  services.Ajouter<IServiceSessionDeStage>(
      TServiceInvocable::CreerService<TServiceSessionDeStage>(FListe, *FImage.Ruz, *FEssai.FBase));
  const uint32_t type =
      FEssai.Table<TXiTypeDeStage>().Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, "Découverte"});
  TypeSessionDeStage session;
  session.Libelle = "Stage";
  session.NumeroTypeDeStage = type;
  const uint32_t numeroSession = FEssai.Table<TXiSessionDeStage>().Creer(session);
  TypeStage stage;
  stage.NumeroEleve = FEssai.NouvelEleve("Léo");
  stage.NumeroSessionDeStage = numeroSession;
  const uint32_t numeroStage = FEssai.Table<TXiStage>().Creer(stage);
  // Read before the move, because the year's settings give the new date afterwards.
  const TDateTime ancienneDerniere = Annee().GetDerniereDate();
  const TDateTime nouvelleDerniere = ancienneDerniere + 14;
  // Held by the new first date, one inside the year, one past the new last date.
  const TypeIntervalDateTime periodes[] = {{LundiBaseXiMrv(2), LundiBaseXiMrv(4) + 4},
                                           {LundiBaseXiMrv(10), LundiBaseXiMrv(11)},
                                           {ancienneDerniere - 3, nouvelleDerniere + 10}};
  // The same three periods are given to the session and to the pupil's internship, so a single
  // expected list serves for both tables.
  for (const TypeIntervalDateTime& periode : periodes) {
    FEssai.Table<TXiDatesSession>().Creer(
        TypeDatesSession{0, numeroSession, periode.DateDebut, periode.DateFin});
    FEssai.Table<TXiDatesStage>().Creer(
        TypeDatesStage{0, numeroStage, periode.DateDebut, periode.DateFin});
  }

  Deplacer(LundiBaseXiMrv(3), nouvelleDerniere);

  // The first period loses week 2 and keeps its end, the second does not change, and the third
  // keeps its start and ends ten days earlier. The last date is rounded down to its day, as it may
  // carry a time.
  const std::vector<TypeIntervalDateTime> attendues = {
      {LundiBaseXiMrv(3), LundiBaseXiMrv(4) + 4},
      {LundiBaseXiMrv(10), LundiBaseXiMrv(11)},
      {ancienneDerniere - 3, std::floor(nouvelleDerniere)}};
  // Works for either table, both having DateDebut and DateFin. The dates are sorted by start, so
  // the comparison does not depend on the order in which a table returns its numbers.
  const auto lues = [](auto& ATable, const std::vector<uint32_t>& ANumeros) {
    std::vector<TypeIntervalDateTime> dates;
    for (const uint32_t numero : ANumeros)
      dates.push_back({ATable.Donnees(numero).DateDebut, ATable.Donnees(numero).DateFin});
    std::sort(dates.begin(), dates.end(),
              [](const auto& A, const auto& B) { return A.DateDebut < B.DateDebut; });
    return dates;
  };
  auto& datesSessions = FEssai.Table<TXiDatesSession>();
  auto& datesStages = FEssai.Table<TXiDatesStage>();
  // The numbers are asked for again after the move rather than kept from the creation, so a period
  // lost or added would show in the comparison too.
  EXPECT_EQ(lues(datesSessions, datesSessions.DatesDeSession(numeroSession)), attendues);
  EXPECT_EQ(lues(datesStages, datesStages.DatesDeStage(numeroStage)), attendues);
}

}  // namespace
}  // namespace calvane
