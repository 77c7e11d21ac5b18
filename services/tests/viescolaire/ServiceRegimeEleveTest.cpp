// The pupils' boarding and exit regimes: a deleted boarding regime leaves its pupils without
// one, a deleted exit regime gives its pupils the default one, and the default exit regime
// stays; each deletion is one transaction.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_RegimeEleve.h"
#include "services/viescolaire/ImplServiceMrv_RegimeSortie.h"

namespace calvane {
namespace {

// The pupils' service as far as the regimes use it; it records the calls it gets.
class TServiceEleveRegimeEssai : public TServiceInvocable, public TServiceEleveNonApplicable {
  CALVANE_CLASSE(TServiceEleveRegimeEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceEleve)

 public:
  TServiceEleveRegimeEssai(TListeProxiesServicesInvocables& AListe, TXiEleve& AEleves)
      : TServiceInvocable(AListe), FEleves(AEleves) {}
  // Sets the boarding regime in the active schooling of the listed pupils. ModifierTableauService
  // runs the lambda pupil by pupil under the given option; the lambda changes a copy of the row
  // and writes it back whole.
  TRef<IResultat> ModifierRegimeTableau(const std::vector<uint32_t>& ATableauEleves,
                                        uint32_t ANumeroRegimeEleve,
                                        bool ASupprimerPrevisionnelAbsenceRepas,
                                        TypeOptionOperationTableau AOption) override {
    // Recorded before any row is touched, so a call that fails later still counts.
    FAppels.push_back(AOption);
    FSuppressionsPrevisionnel.push_back(ASupprimerPrevisionnelAbsenceRepas);
    return ModifierTableauService(ATableauEleves, AOption, FEleves, [&](uint32_t AEleve) {
      TypeEleve eleve = FEleves.Donnees(AEleve);
      eleve.ScolariteActive.NumeroRegimeEleve = ANumeroRegimeEleve;
      FEleves.Modifier(AEleve, eleve);
    });
  }
  TRef<IResultat> ModifierRegimeSortieTableau(const std::vector<uint32_t>& ATableauEleves,
                                              uint32_t ANumeroRegimeSortie,
                                              TypeOptionOperationTableau AOption) override {
    // Both verbs add to FAppels, but this one adds nothing to FSuppressionsPrevisionnel. An index
    // therefore matches in both vectors only as long as no exit regime call came earlier.
    FAppels.push_back(AOption);
    // Throws once the call is recorded and before any pupil is written, so the double itself
    // leaves no partial change.
    if (FRefuser) throw Exception("refusé");
    return ModifierTableauService(ATableauEleves, AOption, FEleves, [&](uint32_t AEleve) {
      TypeEleve eleve = FEleves.Donnees(AEleve);
      eleve.ScolariteActive.NumeroRegimeSortie = ANumeroRegimeSortie;
      FEleves.Modifier(AEleve, eleve);
    });
  }

  std::vector<TypeOptionOperationTableau> FAppels;
  std::vector<bool> FSuppressionsPrevisionnel;
  bool FRefuser = false;

 protected:
  // Declares this object as the provider of IServiceEleve, the interface through which the regime
  // services change pupils.
  void DeclarerProxies() override { RecenserInterface<IServiceEleve>(false, 10); }

 private:
  TXiEleve& FEleves;
};

// Puts both regime services and the recording pupils' service on one list, so a deletion in either
// regime service ends in a call that the tests can count and inspect.
class RegimesEleves : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration: the school comes first, then the
  // pupil table taken from it, which the last service receives by reference. Moving a declaration
  // would break this.
  RegimesEleves()
      : FEleves(FEcole.FEssai.Table<TXiEleve>()),
        FRegimes(TServiceInvocable::CreerService<TServiceRegimeEleve>(
            FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base())),
        FSorties(TServiceInvocable::CreerService<TServiceRegimeSortie>(
            FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base())),
        FServiceEleves(
            TServiceInvocable::CreerService<TServiceEleveRegimeEssai>(FEcole.FListe, FEleves)) {}

  // Creates a pupil and writes the regimes straight to the table, so FAppels does not grow. The
  // two zeros differ: ARegime 0 is written and means no boarding regime, while ASortie 0 changes
  // nothing.
  uint32_t EleveAvec(const char* ANom, uint32_t ARegime, uint32_t ASortie) {
    const uint32_t numero = FEcole.Eleve(ANom);
    TypeEleve eleve = FEleves.Donnees(numero);
    eleve.ScolariteActive.NumeroRegimeEleve = ARegime;
    // Every pupil keeps an exit regime: 0 keeps the one he has.
    if (ASortie != 0) eleve.ScolariteActive.NumeroRegimeSortie = ASortie;
    FEleves.Modifier(numero, eleve);
    return numero;
  }

  essai::TEcoleVieScolaireEssai FEcole;
  TXiEleve& FEleves;
  TRef<TServiceRegimeEleve> FRegimes;
  TRef<TServiceRegimeSortie> FSorties;
  TRef<TServiceEleveRegimeEssai> FServiceEleves;
};

TEST_F(RegimesEleves, CreationKeepsTheDefaultShortLabelAndSettersWriteTheirField) {
  auto& regimes = FEcole.FEssai.Table<TXiRegimeEleve>();
  // Read from a blank row rather than written as a fixed text, so the test follows the table's own
  // default.
  const std::string courtParDefaut = regimes.NouvelArticle().LibelleCourt;
  uint32_t interne = 0;
  // The meals are a set of bits joined with |, here midday and evening. The short label is not
  // among the arguments, hence the default one expected below.
  FRegimes->Creer("Interne", RepasDe(RepasMidi) | RepasDe(RepasSoir), true, interne);
  TypeRegimeEleve lu = regimes.Donnees(interne);
  EXPECT_EQ(lu.LibelleLong, "Interne");
  EXPECT_EQ(lu.LibelleCourt, courtParDefaut);
  EXPECT_EQ(lu.GenreRegime, RepasDe(RepasMidi) | RepasDe(RepasSoir));
  EXPECT_TRUE(lu.Internat);

  FRegimes->ModifierLibelleCourt(interne, "INT");
  FRegimes->ModifierGenre(interne, RepasDe(RepasMidi));
  FRegimes->ModifierInternat(interne, false);
  FRegimes->ModifierCodeSconet(interne, "3");
  // Reads the row again: lu is a copy and does not show what the setters wrote.
  lu = regimes.Donnees(interne);
  EXPECT_EQ(lu.LibelleCourt, "INT");
  EXPECT_EQ(lu.GenreRegime, RepasDe(RepasMidi));
  EXPECT_FALSE(lu.Internat);
  EXPECT_EQ(lu.CodeSconet, "3");
  // Adding 1000 gives a number that no regime has here; the setter must throw rather than create
  // or ignore.
  EXPECT_THROW(FRegimes->ModifierInternat(interne + 1000, true), EExceptionArticleInexistant);
}

TEST_F(RegimesEleves, ADeletedBoardingRegimeLeavesItsPupilsWithout) {
  uint32_t demiPension = 0;
  FRegimes->Creer("Demi-pensionnaire", RepasDe(RepasMidi), false, demiPension);
  uint32_t externe = 0;
  FRegimes->Creer("Externe", 0, false, externe);
  const uint32_t lea = EleveAvec("Léa", demiPension, 0);
  const uint32_t noe = EleveAvec("Noé", demiPension, 0);
  // Inès has another regime and serves as the control: she must keep it.
  const uint32_t ines = EleveAvec("Inès", externe, 0);

  FRegimes->Supprimer(demiPension);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiRegimeEleve>().ArticleExiste(demiPension));
  EXPECT_EQ(FEleves.Donnees(lea).ScolariteActive.NumeroRegimeEleve, 0u);
  EXPECT_EQ(FEleves.Donnees(noe).ScolariteActive.NumeroRegimeEleve, 0u);
  EXPECT_EQ(FEleves.Donnees(ines).ScolariteActive.NumeroRegimeEleve, externe);
  // Léa and Noé are handled in one array call, not one call per pupil. With OOT_AnnulerSiErreur a
  // pupil that fails cancels the whole array, which keeps the deletion all or nothing.
  ASSERT_EQ(FServiceEleves->FAppels.size(), 1u);
  EXPECT_EQ(FServiceEleves->FAppels[0], OOT_AnnulerSiErreur);
  EXPECT_FALSE(FServiceEleves->FSuppressionsPrevisionnel[0]);

  // A regime no pupil has goes without calling the pupils' service.
  uint32_t inutilise = 0;
  FRegimes->Creer("Interne-externé", RepasDe(RepasSoir), true, inutilise);
  FRegimes->Supprimer(inutilise);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiRegimeEleve>().ArticleExiste(inutilise));
  // Still 1, the call made for the first deletion: the second one found no pupil to change.
  EXPECT_EQ(FServiceEleves->FAppels.size(), 1u);
  EXPECT_THROW(FRegimes->Supprimer(demiPension), EExceptionArticleInexistant);
}

TEST_F(RegimesEleves, ADeletedExitRegimeGivesItsPupilsTheDefaultOne) {
  auto& sorties = FEcole.FEssai.Table<TXiRegimeSortie>();
  // The base's default exit regime, the one with the empty code.
  const uint32_t parDefaut = sorties.RegimeSortieVide;
  ASSERT_TRUE(sorties.ArticleExiste(parDefaut));
  EXPECT_EQ(sorties.Donnees(parDefaut).Code, "");
  uint32_t libre = 0;
  FSorties->Creer("L", "Sortie libre", libre);
  const uint32_t lea = EleveAvec("Léa", 0, libre);
  // Noé already has the default regime, so the deletion of the other one must leave him as he is.
  const uint32_t noe = EleveAvec("Noé", 0, parDefaut);

  FSorties->ModifierDescription(libre, "Sortie libre entre les cours");
  EXPECT_EQ(sorties.Donnees(libre).Description, "Sortie libre entre les cours");
  // The empty code marks the default regime, so changing it is refused, and so is its deletion.
  // Both throw EResultat, and the row is read again to show that it did not change.
  EXPECT_THROW(FSorties->ModifierCode(parDefaut, "X"), EResultat);
  EXPECT_EQ(sorties.Donnees(parDefaut).Code, "");
  EXPECT_THROW(FSorties->Supprimer(parDefaut), EResultat);
  EXPECT_TRUE(sorties.ArticleExiste(parDefaut));

  FSorties->Supprimer(libre);
  EXPECT_FALSE(sorties.ArticleExiste(libre));
  // Unlike a boarding regime, which falls back to 0, a deleted exit regime is replaced, because a
  // pupil must have one.
  EXPECT_EQ(FEleves.Donnees(lea).ScolariteActive.NumeroRegimeSortie, parDefaut);
  EXPECT_EQ(FEleves.Donnees(noe).ScolariteActive.NumeroRegimeSortie, parDefaut);
}

TEST_F(RegimesEleves, APupilChangeRefusedKeepsTheExitRegime) {
  auto& sorties = FEcole.FEssai.Table<TXiRegimeSortie>();
  uint32_t libre = 0;
  FSorties->Creer("L", "Sortie libre", libre);
  const uint32_t lea = EleveAvec("Léa", 0, libre);
  // Makes the double throw on the next exit regime change. EleveAvec above was not concerned, as
  // it writes to the table directly.
  FServiceEleves->FRefuser = true;
  // The exception from the pupils' service comes out of Supprimer, and the regime must outlive it;
  // otherwise Léa would point to a missing row.
  EXPECT_THROW(FSorties->Supprimer(libre), Exception);
  EXPECT_TRUE(sorties.ArticleExiste(libre));
  EXPECT_EQ(FEleves.Donnees(lea).ScolariteActive.NumeroRegimeSortie, libre);
}

// The national-import copies of pupils lose a deleted boarding regime and take the default exit
// regime in place of a deleted one, through their own service.
TEST_F(RegimesEleves, TheNationalImportCopiesFollowTheDeletedRegimes) {
  // Created in this test alone. The deletions in the other tests work without it on the list, so
  // the copies' service is not required for them.
  auto miroirs = TServiceInvocable::CreerService<TServiceEleveGEPDirect>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  auto& sorties = FEcole.FEssai.Table<TXiRegimeSortie>();
  const uint32_t parDefaut = sorties.RegimeSortieVide;
  uint32_t demiPension = 0, externe = 0, libre = 0;
  FRegimes->Creer("Demi-pensionnaire", RepasDe(RepasMidi), false, demiPension);
  FRegimes->Creer("Externe", 0, false, externe);
  FSorties->Creer("L", "Sortie libre", libre);
  // Creates a copy through its service and returns the new number. The regimes go into
  // InfoAnneeEnCours, the part that the deletions must update.
  const auto miroir = [&](const char* ANom, uint32_t ARegime, uint32_t ASortie) {
    TypeEleveGEP ligne = FEcole.FEssai.Table<TXiEleveGEP>().NouvelArticle();
    ligne.Nom = ANom;
    ligne.InfoAnneeEnCours.NumeroRegimeEleve = ARegime;
    ligne.InfoAnneeEnCours.NumeroRegimeSortie = ASortie;
    uint32_t numero = 0;
    miroirs->CreerSurModele(ligne, numero);
    return numero;
  };
  // Léa's copy has both regimes about to be deleted; that of Inès has neither and must come out
  // unchanged.
  const uint32_t lea = miroir("LEA", demiPension, libre);
  const uint32_t ines = miroir("INES", externe, parDefaut);

  FRegimes->Supprimer(demiPension);
  FSorties->Supprimer(libre);
  auto& copies = FEcole.FEssai.Table<TXiEleveGEP>();
  // The same rules as for the pupils: 0 for the boarding regime, the default number for the exit
  // regime.
  EXPECT_EQ(copies.Donnees(lea).InfoAnneeEnCours.NumeroRegimeEleve, 0u);
  EXPECT_EQ(copies.Donnees(lea).InfoAnneeEnCours.NumeroRegimeSortie, parDefaut);
  EXPECT_EQ(copies.Donnees(ines).InfoAnneeEnCours.NumeroRegimeEleve, externe);
  EXPECT_EQ(copies.Donnees(ines).InfoAnneeEnCours.NumeroRegimeSortie, parDefaut);
}

TEST(InterfacesRegimes, SlotsAreInTheirOrder) {
  // The names are given in slot order, so adding, removing or moving a verb in the interface has
  // to be matched in this list. The test needs no school, only the static tables of the
  // interfaces.
  essai::VerifierEmplacements(
      IServiceRegimeEleve::Table(), "{6AF5678A-7F36-4C51-87B4-741374FD93A6}",
      {"CreerSurModele", "Creer", "ModifierLibelleLong", "ModifierLibelleCourt", "ModifierGenre",
       "ModifierCodeSconet", "ModifierInternat", "Supprimer", "SupprimerTableau"});
  essai::VerifierEmplacements(
      IServiceRegimeSortie::Table(), "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}",
      {"Creer", "ModifierCode", "ModifierDescription", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
