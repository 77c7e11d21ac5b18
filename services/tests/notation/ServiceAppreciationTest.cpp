// Appraisals: the evolution mark of rank 8, the copy of a service's appraisals to another
// (closed classes, a group's pupils, a destination that has some already), and a copy of every
// period that goes whole or not at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "services/notation/ImplServiceMrv_Appreciation.h"
#include "services/tests/notation/ServicesNotationEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Forwards to the appraisal service, and fails the paste of the second period it is asked for.
class TAppreciationsDefaillantesEssai : public TObjetInterfacable,
                                        public virtual IServiceAppreciation {
  CALVANE_CLASSE(TAppreciationsDefaillantesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAppreciation)

 public:
  // AService does the real work; apart from the failing paste, each method hands its arguments on
  // unchanged.
  explicit TAppreciationsDefaillantesEssai(TRef<IServiceAppreciation> AService)
      : FService(std::move(AService)) {}

  void CreerSurModele(TypeAppreciation& AAppreciation, uint32_t& ANumeroCree) override {
    FService->CreerSurModele(AAppreciation, ANumeroCree);
  }
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroService, uint32_t ARang,
             uint32_t ANumeroPeriode, const std::string& AIntitule,
             uint32_t& ANumeroCree) override {
    FService->Creer(ANumeroEleve, ANumeroClasse, ANumeroService, ARang, ANumeroPeriode, AIntitule,
                    ANumeroCree);
  }
  void Modifier(uint32_t ANumero, TypeAppreciation& AAppreciation) override {
    FService->Modifier(ANumero, AAppreciation);
  }
  void ModifierIntitule(uint32_t ANumero, const std::string& AIntitule) override {
    FService->ModifierIntitule(ANumero, AIntitule);
  }
  void ModifierEvolution(uint32_t ANumero, TypeEvolution AEvolution) override {
    FService->ModifierEvolution(ANumero, AEvolution);
  }
  void Supprimer(uint32_t ANumero) override { FService->Supprimer(ANumero); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableau,
                                   TypeOptionOperationTableau AOption) override {
    return FService->SupprimerTableau(ATableau, AOption);
  }
  void CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
      uint32_t ASource, uint32_t APeriodeSource, uint32_t ADestination,
      uint32_t APeriodeDestination) override {
    // The count goes up before the comparison, so the first paste is forwarded, the second throws
    // before anything is written for it, and a third would be forwarded again.
    if (++FCollages == 2) throw Exception("panne");
    FService->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
        ASource, APeriodeSource, ADestination, APeriodeDestination);
  }
  void CopieAppreciationsDeServiceVersService(uint32_t ASource, uint32_t ADestination) override {
    FService->CopieAppreciationsDeServiceVersService(ASource, ADestination);
  }

 private:
  TRef<IServiceAppreciation> FService;
  // Counts the pastes over the life of the object, so a test that needs the failure again needs a
  // new double.
  int FCollages = 0;
};

class ServiceAppreciation : public testing::Test, protected essai::TServicesNotationEssai {
 protected:
  // Creates the real service and a dated autumn period. The dates matter: a paste in a dated
  // period looks at the pupil's membership, which a period without a start date does not.
  ServiceAppreciation() {
    FAppreciations =
        TServiceInvocable::CreerService<TServiceAppreciation>(FListe, *FImage.Ruz, *FEssai.FBase);
    TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = "Automne";
    periode.DateDebut = EncoderDate(2025, 9, 1);
    periode.DateFin = EncoderDate(2025, 12, 20);
    FAutomne = Table<TXiPeriodeNotation>().Creer(periode);
  }

  // Writes through the service and not the table, so the service's own rules apply, such as
  // reading the text of rank 8 as a mark. ARang is 1, an ordinary text, unless a test says
  // otherwise.
  uint32_t Appreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode,
                        const std::string& ATexte, uint32_t ARang = 1) {
    uint32_t numero = 0;
    FAppreciations->Creer(AEleve, AClasse, AService, ARang, APeriode, ATexte, numero);
    return numero;
  }
  std::vector<uint32_t> DuService(uint32_t AService) {
    return Table<TXiAppreciation>().ListerAppreciationsDuService(AService);
  }
  // Closes the appraisals of a class for one period by setting AppCloturee on the relation between
  // them.
  void Cloturer(uint32_t AClasse, uint32_t APeriode) {
    auto& relations = Table<TXiRelationPeriodeNotationClasse>();
    // 0 means that the pair has no relation yet. An existing row is edited, which keeps its other
    // fields and avoids a second row for the same class and period.
    const uint32_t relation = relations.ChercherParClasseEtPeriode(AClasse, APeriode);
    TypeRelationPeriodeNotationClasse ligne =
        relation == 0 ? relations.NouvelArticle() : relations.Donnees(relation);
    ligne.NumeroClasse = AClasse;
    ligne.NumeroPeriodeNotation = APeriode;
    ligne.AppCloturee = true;
    if (relation == 0)
      relations.Creer(ligne);
    else
      relations.Modifier(relation, ligne);
  }

  TRef<TServiceAppreciation> FAppreciations;
  uint32_t FAutomne = 0;
};

TEST_F(ServiceAppreciation, RankEightReadsItsTextAsAnEvolutionMark) {
  // "x" and "" are both expected to give Vide: a text that is no mark is neither kept as text nor
  // refused.
  const struct {
    const char* Texte;
    TypeEvolution Evolution;
  } cas[] = {{"+", Hausse}, {"=", sTable}, {"-", Baisse}, {"x", Vide}, {"", Vide}};
  // Declared outside the loop because the checks after it use the last pupil again.
  uint32_t eleve = 0;
  for (const auto& c : cas) {
    // A new pupil for each text, so no case meets the appraisal left by the one before.
    eleve = FEssai.NouvelEleve(std::string("E") + c.Texte);
    const uint32_t numero = Appreciation(eleve, FEssai.F3A, FEssai.FServiceT, T1(), c.Texte,
                                         KRangEvolutionAppreciation);
    EXPECT_EQ(Table<TXiAppreciation>().Donnees(numero).Evolution, c.Evolution) << c.Texte;
    EXPECT_EQ(Table<TXiAppreciation>().Donnees(numero).Intitule, "") << c.Texte;
  }
  // The same "=" at rank 1 stays text, so it is the rank and not the content that decides.
  const uint32_t texte = Appreciation(eleve, FEssai.F3A, FEssai.FServiceT, T1(), "=", 1);
  EXPECT_EQ(Table<TXiAppreciation>().Donnees(texte).Intitule, "=");
  uint32_t numero = 0;
  // Class 0 does not exist, and the creation throws instead of making an appraisal without a
  // class.
  EXPECT_THROW(FAppreciations->Creer(eleve, 0, FEssai.FServiceT, 1, T1(), "x", numero),
               EExceptionArticleInexistant);
}

TEST_F(ServiceAppreciation, NothingIsCopiedIntoAClassClosedForThePeriod) {
  Appreciation(FEssai.FEleve3A, FEssai.F3A, FEssai.FServiceT, FAutomne, "Bien");
  // Closed only after the source appraisal is written, so the closing bears on the paste and not
  // on the preparation.
  Cloturer(FEssai.F3A, FAutomne);
  FAppreciations->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
      FEssai.FServiceT, FAutomne, FEssai.FServiceA, FAutomne);
  EXPECT_TRUE(DuService(FEssai.FServiceA).empty());
  // Into a period that is open, the same paste copies.
  FAppreciations->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
      FEssai.FServiceT, FAutomne, FEssai.FServiceA, FEssai.FPeriodeUtilisateur);
  // One source appraisal gives one copy. The closed autumn period is still the source here, so it
  // is the destination period that has to be open.
  EXPECT_EQ(DuService(FEssai.FServiceA).size(), 1u);
}

TEST_F(ServiceAppreciation, AGroupServiceGetsOnlyTheAppraisalsOfItsPupils) {
  const uint32_t dansGroupe = FEssai.NouvelEleve("GROUPE");
  // She belongs to 3A like the other pupil, so the class alone cannot tell the two apart; only the
  // part, and through it the group, does.
  FEssai.Membre(dansGroupe, TypeGenreRessource::Classe, FEssai.F3A);
  // The group is made of a part of 3A, which she alone is in.
  const uint32_t partie = FEssai.NouvellePartie(FEssai.F3A, "Option");
  FEssai.Composante(FEssai.FGroupe, TypeGenreRessource::PartieDivision, partie);
  FEssai.Membre(dansGroupe, TypeGenreRessource::PartieDivision, partie);
  Appreciation(FEssai.FEleve3A, FEssai.F3A, FEssai.FServiceT, FAutomne, "Hors du groupe");
  Appreciation(dansGroupe, FEssai.F3A, FEssai.FServiceT, FAutomne, "Dans le groupe");
  // FPart3A is passed as the number of the destination service. The source holds two appraisals
  // for 3A in the same period, and only the one of the group's pupil may arrive.
  FAppreciations->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
      FEssai.FServiceT, FAutomne, FEssai.FPart3A, FAutomne);
  const std::vector<uint32_t> copiees = DuService(FEssai.FPart3A);
  ASSERT_EQ(copiees.size(), 1u);
  EXPECT_EQ(Table<TXiAppreciation>().Donnees(copiees[0]).NumeroEleve, dansGroupe);
  EXPECT_EQ(Table<TXiAppreciation>().Donnees(copiees[0]).Intitule, "Dans le groupe");
  // Pasted again, the text replaces the copy's.
  FAppreciations->ModifierIntitule(Table<TXiAppreciation>().ChercherAppreciation(
                                       dansGroupe, FEssai.F3A, FEssai.FServiceT, FAutomne, 1),
                                   "Très bien");
  FAppreciations->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
      FEssai.FServiceT, FAutomne, FEssai.FPart3A, FAutomne);
  // Read by the number found after the first paste, so the second paste has to update that same
  // row.
  EXPECT_EQ(Table<TXiAppreciation>().Donnees(copiees[0]).Intitule, "Très bien");
}

// Without a start date a period names no membership to look at: the class alone decides.
TEST_F(ServiceAppreciation, APeriodWithoutStartDateCopiesForAPupilOutsideTheClassList) {
  TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
  periode.Libelle = "Sans dates";
  const uint32_t sansDates = Table<TXiPeriodeNotation>().Creer(periode);
  // A pupil who never was in 3A.
  const uint32_t ailleurs = FEssai.NouvelEleve("AILLEURS");
  // The same steps run with and without dates, so the start date is the difference between the
  // copy that is made and the one that is not.
  for (const uint32_t unePeriode : {sansDates, FAutomne}) {
    Appreciation(ailleurs, FEssai.F3A, FEssai.FServiceT, unePeriode, "Texte");
    FAppreciations->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
        FEssai.FServiceT, unePeriode, FEssai.FServiceA, unePeriode);
  }
  auto& appreciations = Table<TXiAppreciation>();
  EXPECT_NE(
      appreciations.ChercherAppreciation(ailleurs, FEssai.F3A, FEssai.FServiceA, sansDates, 1), 0u);
  // The pupil was never in 3A, so the autumn appraisal is skipped without an exception, and the
  // search answers 0.
  EXPECT_EQ(appreciations.ChercherAppreciation(ailleurs, FEssai.F3A, FEssai.FServiceA, FAutomne, 1),
            0u)
      << "a dated period asks for the pupil to be in the class";
}

TEST_F(ServiceAppreciation, ACopyToAServiceThatHasAppraisalsDoesNothing) {
  Appreciation(FEssai.FEleve3A, FEssai.F3A, FEssai.FServiceT, FAutomne, "Source");
  // The appraisal already there is in another period than the source's, so the two would not
  // collide. Its mere presence in the destination service stops the copy.
  Appreciation(FEssai.FEleve3A, FEssai.F3A, FEssai.FServiceA, T2(), "Déjà là");
  FAppreciations->CopieAppreciationsDeServiceVersService(FEssai.FServiceT, FEssai.FServiceA);
  // The one left is "Déjà là"; a copy that had run would make two.
  EXPECT_EQ(DuService(FEssai.FServiceA).size(), 1u);
}

// A failure in the second period leaves no appraisal of the first behind: a later copy, which
// does nothing to a service that has some, can then still make the whole copy.
TEST_F(ServiceAppreciation, ACopyOfEveryPeriodGoesWholeOrNotAtAll) {
  // Two periods with an appraisal each make the copy paste twice, which is what it takes to reach
  // the double's failure on the second call.
  Appreciation(FEssai.FEleve3A, FEssai.F3A, FEssai.FServiceT, FAutomne, "Automne");
  Appreciation(FEssai.FEleve3A, FEssai.F3A, FEssai.FServiceT, FEssai.FPeriodeUtilisateur,
               "Printemps");
  const TRef<TAppreciationsDefaillantesEssai> defaillant =
      Creer<TAppreciationsDefaillantesEssai>(TRef<IServiceAppreciation>(FAppreciations));
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceAppreciation::IID);
  proxy->SetImplementation(defaillant);
  // The copy is called on the real service, but its pastes go through the service that FListe
  // holds for this interface, so they arrive at the double.
  FListe.SetProxy(IServiceAppreciation::IID, proxy);
  EXPECT_THROW(
      FAppreciations->CopieAppreciationsDeServiceVersService(FEssai.FServiceT, FEssai.FServiceA),
      Exception);
  // The autumn paste had been forwarded and had succeeded before the failure, so an empty
  // destination means that it was undone.
  EXPECT_TRUE(DuService(FEssai.FServiceA).empty());

  // The proxy stays registered and now leads to the real service, so the same copy can run to its
  // end.
  proxy->SetImplementation(FAppreciations);
  FAppreciations->CopieAppreciationsDeServiceVersService(FEssai.FServiceT, FEssai.FServiceA);
  // One copy for each period. Had the autumn one been left behind by the failure, this second copy
  // would have done nothing and the count would be 1.
  EXPECT_EQ(DuService(FEssai.FServiceA).size(), 2u);
}

}  // namespace
}  // namespace calvane
