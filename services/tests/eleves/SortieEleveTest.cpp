// A pupil's exit: absences after the exit day go, one running past it ends with it; the pupil
// leaves its class after the exit and, a delegate, its duty; a later exit from the last class day
// reaches the class forward when asked; no exit clears the reason for leaving; a negative date
// or a missing pupil changes nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/tests/eleves/RessourcesEleveEssai.h"
#include "services/tests/structure/ClassesEssai.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"

namespace calvane {
namespace {

// Records the absence changes it is asked for.
class TAbsencesEssai : public TObjetInterfacable, public TServiceAbsenceEleveNonApplicable {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)

 public:
  void Supprimer(uint32_t AAbsence) override { Supprimees.push_back(AAbsence); }
  void ModifierPlaceFin(uint32_t AAbsence, uint32_t APlaceFin) override {
    Coupees.push_back({AAbsence, APlaceFin});
  }
  // Closing is asked for by pupil and date, not absence by absence, so only the date is kept.
  void FermerOuvertesDeEleveNumeroALaDate(uint32_t, TDateTime ADate) override {
    Fermetures.push_back(ADate);
  }
  TRef<IResultat> ModifierReglementTableau(const std::vector<uint32_t>& AAbsences, bool AReglee,
                                           TypeOptionOperationTableau) override {
    // The service is expected to ask for settling only; a request to unsettle fails the test at
    // once.
    EXPECT_TRUE(AReglee);
    Reglees = AAbsences;
    // An empty reference stands for a result with nothing to report.
    return {};
  }
  std::vector<uint32_t> Supprimees;
  std::vector<std::pair<uint32_t, uint32_t>> Coupees;
  std::vector<TDateTime> Fermetures;
  std::vector<uint32_t> Reglees;
};

// The pupil under test is MARTIN, a member of FClasse. The memberships and absences services are
// doubles that record the calls, so the tests check what FEleves asks for rather than its effect
// on those tables.
class SortieEleve : public essai::TClassesEssai {
 protected:
  SortieEleve() {
    Recenser<IServiceGestionRessourcesDeleve>(FRessources);
    Recenser<IServiceAbsenceEleve>(FAbsences);
    // The lambda reads FMaintenant at each call, so a test moves the clock by assigning the field.
    FEleves->SetMaintenant([this] { return FMaintenant; });
    FEleve = FEssai.NouvelEleve("MARTIN");
    // The membership is written by the fixture and not through FRessources, whose Appels is
    // therefore still empty when a test starts.
    FEssai.Membre(FEleve, TypeGenreRessource::Classe, FClasse);
  }
  template <class I, class T>
  void Recenser(const TRef<T>& AImplementation) {
    const TRef<essai::TProxyEssai<I>> proxy = calvane::Creer<essai::TProxyEssai<I>>();
    proxy->SetImplementation(AImplementation);
    FListe.SetProxy(I::IID, proxy);
  }
  // Gives the first place of a day. The last place of a day is therefore the first of the next day
  // minus one.
  uint32_t Place(TDateTime ADate) {
    return static_cast<uint32_t>(FEssai.Requetes<TRequetesPlaces>().PremierePlaceDeDate(ADate));
  }
  // Writes the row directly, bypassing the absences double, so that the lists there hold only what
  // FEleves asked for.
  uint32_t Absence(uint32_t APremiere, uint32_t ADerniere) {
    auto& absences = FEssai.Table<TXiAbsenceEleve>();
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.Ident = absences.NouvelIdent();
    absence.NumeroEleve = FEleve;
    absence.PlaceDebut = APremiere;
    absence.PlaceFin = ADerniere;
    return absences.TCustomXi::Creer(&absence);
  }
  const TypeEleve& Eleve() { return FEssai.Table<TXiEleve>().Donnees(FEleve); }

  const TDateTime FSortie = EncoderDate(2026, 2, 4);
  // The fraction is the time of day: 0.4 of 24 hours is 09:36. By default the clock is thus 26
  // days after the exit of 4 February.
  TDateTime FMaintenant = EncoderDate(2026, 3, 2) + 0.4;
  TRef<essai::TRessourcesEleveEssai> FRessources = calvane::Creer<essai::TRessourcesEleveEssai>();
  TRef<TAbsencesEssai> FAbsences = calvane::Creer<TAbsencesEssai>();
  uint32_t FEleve = 0;
};

TEST_F(SortieEleve, AfterTheExitDayAbsencesGoAndOneRunningPastItEndsWithIt) {
  Absence(Place(FSortie - 2), Place(FSortie - 1));  // over before the exit: left alone
  // From 3 to 7 February: it starts before the exit day and ends after it, so it is shortened and
  // not deleted.
  const uint32_t aCheval = Absence(Place(FSortie - 1), Place(FSortie + 3));
  const uint32_t apres = Absence(Place(FSortie + 2), Place(FSortie + 2) + 1);
  // Starts on the first place of the exit day and reaches the next day. It is expected among the
  // deleted ones, not the shortened ones.
  const uint32_t duJour = Absence(Place(FSortie), Place(FSortie + 1));
  // The first flag carries a later exit over to the class, the second deletes the absences. Only
  // the second is on here.
  FEleves->ModifierDateSortieEtablissement(FEleve, FSortie, false, true);
  EXPECT_EQ(Eleve().DateSortieEtablissement, FSortie);
  // The vectors are compared in order: duJour comes first though it was created last, because it
  // starts earlier.
  EXPECT_EQ(FAbsences->Supprimees, (std::vector<uint32_t>{duJour, apres}));
  ASSERT_EQ(FAbsences->Coupees.size(), 1u);
  EXPECT_EQ(FAbsences->Coupees[0].first, aCheval);
  // The first place of 5 February minus one is the last place of 4 February, so the exit day
  // itself still counts as absence.
  EXPECT_EQ(FAbsences->Coupees[0].second, Place(FSortie + 1) - 1) << "the end of the exit day";
  EXPECT_TRUE(FAbsences->Fermetures.empty()) << "no absence is open";

  ASSERT_EQ(FRessources->Appels.size(), 1u);
  EXPECT_EQ(FRessources->Appels[0].Ressource, 0u) << "no class after the exit";
  // The pupil still belongs to the class on the exit day. The period without a class runs from 5
  // February with no end.
  EXPECT_EQ(FRessources->Appels[0].Debut, FSortie + 1);
  EXPECT_EQ(FRessources->Appels[0].Fin, DateInfinie);
  EXPECT_FALSE(FRessources->Appels[0].Partiel);
}

TEST_F(SortieEleve, WithoutDeletionAbsencesStayAndAnOpenOneIsClosedAtTheExit) {
  // kPlaceFinOuverte in place of an end marks an absence that is still open.
  Absence(Place(FSortie + 2), TXiAbsenceEleve::kPlaceFinOuverte);
  FEleves->ModifierDateSortieEtablissement(FEleve, FSortie, false, false);
  EXPECT_TRUE(FAbsences->Supprimees.empty());
  EXPECT_TRUE(FAbsences->Coupees.empty());
  EXPECT_EQ(FAbsences->Fermetures, std::vector<TDateTime>{FSortie});
}

TEST_F(SortieEleve, TheUnsettledAbsencesAreSettledOnlyWhenTheSchoolSaysSo) {
  const uint32_t absence = Absence(Place(FSortie - 3), Place(FSortie - 3) + 1);
  FEleves->ModifierDateSortieEtablissement(FEleve, FSortie, false, false);
  EXPECT_TRUE(FAbsences->Reglees.empty());
  // The parameter is stored in the base after the service was created, so the service has to read
  // it when the exit changes.
  ParametresDeBase<TParametresAbsenceEleve>(*FEssai.FBase).SetReglerAdminAbsDElevesSortis(true);
  // Another day, 5 February, makes this second call a change of date again.
  FEleves->ModifierDateSortieEtablissement(FEleve, FSortie + 1, false, false);
  EXPECT_EQ(FAbsences->Reglees, std::vector<uint32_t>{absence});
}

TEST_F(SortieEleve, ADelegateStopsOnlyOnceItsExitIsPast) {
  FEleves->ModifierEstDelegue(FEleve, true);
  // The clock says 3 February and the exit is on the 4th: the duty stays.
  FMaintenant = FSortie - 1;
  FEleves->ModifierDateSortieEtablissement(FEleve, FSortie, false, false);
  EXPECT_TRUE(Eleve().EstDelegue) << "the exit is still to come";
  // At noon on the 4th an exit on the 5th is still to come, but one on the 4th already counts as
  // past: the exit is compared from its midnight, not from the end of its day.
  FMaintenant = FSortie + 0.5;
  FEleves->ModifierDateSortieEtablissement(FEleve, FSortie + 1, false, false);
  EXPECT_TRUE(Eleve().EstDelegue);
  FEleves->ModifierDateSortieEtablissement(FEleve, FSortie, false, false);
  EXPECT_FALSE(Eleve().EstDelegue);
}

TEST_F(SortieEleve, ALaterExitFromTheLastClassDayReachesTheClassForwardWhenAsked) {
  auto& relations = FEssai.Table<TXiRelationRessourceEleve>();
  // The at(0) raises if the fixture gave the pupil no class, where an index would read past the
  // end.
  const uint32_t relation =
      relations.RelationsDEleveDeGenre(FEleve, TypeGenreRessource::Classe, 0, DateInfinie).at(0);
  TypeRelationRessourceEleve ligne = relations.Donnees(relation);
  // Both the membership and the pupil's exit are set to 4 February directly in the tables. That is
  // the starting state this case needs, the last class day being the exit day, and it records no
  // call.
  ligne.DateFin = FSortie;
  relations.Modifier(relation, ligne);
  TypeEleve eleve = Eleve();
  eleve.DateSortieEtablissement = FSortie;
  FEssai.Table<TXiEleve>().Modifier(FEleve, eleve);

  const TDateTime plusTard = FSortie + 14;
  FEleves->ModifierDateSortieEtablissement(FEleve, plusTard, false, false);
  EXPECT_TRUE(FRessources->Appels.empty()) << "without repercussion the class stays";
  // Puts the exit back to 4 February so that the second attempt starts from the same date. The
  // calls this may record are dropped next.
  FEleves->ModifierDateSortieEtablissement(FEleve, FSortie, false, false);
  FRessources->Appels.clear();
  FEleves->ModifierDateSortieEtablissement(FEleve, plusTard, true, false);
  ASSERT_EQ(FRessources->Appels.size(), 1u);
  EXPECT_EQ(FRessources->Appels[0].Ressource, FClasse);
  // The class is prolonged from the day after its last day, 5 February, to the new exit, 18
  // February, both given as the bounds of one call.
  EXPECT_EQ(FRessources->Appels[0].Debut, FSortie + 1);
  EXPECT_EQ(FRessources->Appels[0].Fin, plusTard);
  EXPECT_TRUE(FRessources->Appels[0].Partiel);
}

TEST_F(SortieEleve, NoExitClearsTheReasonAndNothingHappensForANegativeDateOrAMissingPupil) {
  const uint32_t motif =
      FEssai.Table<TXiMotifDeSortie>().Creer(TypeMotifDeSortie{0, "Départ", "D", ""});
  // The exit comes first and the reason second, so that the reason is there to be cleared when the
  // exit is removed.
  FEleves->ModifierDateSortieEtablissement(FEleve, FSortie, false, false);
  FEleves->ModifierMotifDeSortie(FEleve, motif);
  FRessources->Appels.clear();
  // Zero is the date that means no exit.
  FEleves->ModifierDateSortieEtablissement(FEleve, 0, false, false);
  EXPECT_EQ(Eleve().DateSortieEtablissement, 0);
  EXPECT_EQ(Eleve().NumeroMotifDeSortie, 0u);
  EXPECT_TRUE(FRessources->Appels.empty()) << "no exit leaves the class where it is";

  // Neither call may raise: an exception here would end the test as a failure. Both must leave the
  // row and the memberships alone.
  FEleves->ModifierDateSortieEtablissement(FEleve, -1, false, false);
  FEleves->ModifierDateSortieEtablissement(4242, FSortie, false, false);
  EXPECT_EQ(Eleve().DateSortieEtablissement, 0);
  EXPECT_TRUE(FRessources->Appels.empty());
}

// The whole row: told to handle the exit, a row without one clears the reason for leaving; not
// told, the reason stays with the row as given. Its names are stored as they are given.
TEST_F(SortieEleve, AWholeRowWithoutAnExitClearsTheReasonOnlyWhenTheExitIsHandled) {
  TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
  const uint32_t motif =
      FEssai.Table<TXiMotifDeSortie>().Creer(TypeMotifDeSortie{0, "Départ", "D", ""});
  // Run before each case, because the previous one leaves the pupil without an exit. It returns a
  // copy of the row whose exit is removed, while the stored row keeps both exit and reason.
  const auto sortiAvecMotif = [&] {
    FEleves->ModifierDateSortieEtablissement(FEleve, FSortie, false, false);
    FEleves->ModifierMotifDeSortie(FEleve, motif);
    TypeEleve modele = Eleve();
    modele.DateSortieEtablissement = 0;
    // The blanks around the name would show any trimming on the way to the table.
    modele.Prenom = " Paul ";
    return modele;
  };
  TypeEleve modele = sortiAvecMotif();
  FEleves->ModifierSurModele(FEleve, modele, false, false, false, false, false);
  EXPECT_EQ(Eleve().DateSortieEtablissement, 0);
  EXPECT_EQ(Eleve().NumeroMotifDeSortie, motif);
  EXPECT_EQ(Eleve().Prenom, " Paul ");

  modele = sortiAvecMotif();
  // Only the second flag differs from the call above. It alone decides whether the reason is
  // cleared, since the date becomes zero in both cases.
  FEleves->ModifierSurModele(FEleve, modele, false, true, false, false, false);
  EXPECT_EQ(Eleve().DateSortieEtablissement, 0);
  EXPECT_EQ(Eleve().NumeroMotifDeSortie, 0u);
  EXPECT_EQ(Eleve().Prenom, " Paul ");
}

}  // namespace
}  // namespace calvane
