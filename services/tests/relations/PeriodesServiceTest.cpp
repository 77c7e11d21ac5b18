// Grading-period links of teaching services: an activity change carried over to the other
// periods by the class's scheme, to the sub-services and to the attachments; a deleted link
// takes its pupils' rows.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// Periods by index: 0 to 5 the predefined ones (T1, T2, T3, S1, S2, year), 6 the user period.
using TPeriodes = std::set<int>;

// Lets tests speak of a service's seven period links as a set of indices. Fixer writes the whole
// set, the service under test changes one link, and Actives reads the set back for comparison.
class PeriodesService : public testing::Test {
 protected:
  uint32_t Periode(int AIndice) {
    return AIndice < 6 ? FEcole.FEssai.FPredefinies[AIndice] : FEcole.FEssai.FPeriodeUtilisateur;
  }
  uint32_t Lien(uint32_t AService, int AIndice) {
    return FEcole.Table<TXiRelationPeriodeNotationService>().ChercherRelation(Periode(AIndice),
                                                                              AService);
  }
  // Writes all seven links, switching off those absent from the set. It uses the plain setter,
  // which touches one link at a time; a setter that carries over would disturb the links already
  // written.
  void Fixer(uint32_t AService, const TPeriodes& AActives) {
    for (int indice = 0; indice < 7; ++indice)
      FLiens->ModifierPeriodeActive(Lien(AService, indice), AActives.count(indice) != 0);
  }
  // Needs an existing link for each of the seven indices, since each row is read directly.
  TPeriodes Actives(uint32_t AService) {
    TPeriodes actives;
    for (int indice = 0; indice < 7; ++indice)
      if (FEcole.Table<TXiRelationPeriodeNotationService>()
              .Donnees(Lien(AService, indice))
              .PeriodeActive)
        actives.insert(indice);
    return actives;
  }

  essai::TServicesEnseignementEssai FEcole;
  // This initializer uses FEcole, and members are built in declaration order, so FEcole must stay
  // declared above it.
  TRef<IServiceRelationPeriodeNotationService> FLiens =
      FEcole.FListe.GetProxyParInterface<IServiceRelationPeriodeNotationService>();
};

// One change and its effect: from the links in Avant, with the periods in Closes closed, the link
// at Periode is set to Active and the service must end with exactly Apres.
struct TCasReport {
  // It also becomes the suffix of the test's name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* Nom;
  bool Semestrielle;  // the class's scheme, else trimestrial
  TPeriodes Avant;
  TPeriodes Closes;  // grades closed for the class
  int Periode;
  bool Active;
  TPeriodes Apres;
};

class ReportActivite : public PeriodesService, public testing::WithParamInterface<TCasReport> {};

TEST_P(ReportActivite, TheChangeFollowsTheSchemeOfTheClass) {
  const TCasReport& cas = GetParam();
  // The scheme is chosen by picking a class that already has it, not by changing one.
  const uint32_t classe = cas.Semestrielle ? FEcole.FEssai.F3B : FEcole.FEssai.F3A;
  const uint32_t service = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, classe, 0));
  uint32_t sousService = 0;
  FEcole.FService->CreerSousService(service, FEcole.FEssai.FAlgebre, 256, true, false,
                                    FEcole.FEssai.FAutre, sousService);
  Fixer(service, cas.Avant);
  // The sub-service starts from the same set as its parent, so a difference afterwards comes from
  // the change.
  Fixer(sousService, cas.Avant);
  for (const int close : cas.Closes) FEcole.Cloturer(classe, Periode(close));
  FLiens->ModifierActivitePeriodeEtServicesConnexes(Lien(service, cas.Periode), cas.Active);
  EXPECT_EQ(Actives(service), cas.Apres);
  // Only the changed period is compared for the sub-service; its other links are left unchecked.
  const bool sousServiceActif = Actives(sousService).count(cas.Periode) != 0;
  EXPECT_EQ(sousServiceActif, cas.Active) << "the sub-service follows the changed period";
}

// Switching on the second term brings in both semesters and the year, giving {1, 3, 4, 5}.
// Switching it off keeps them while the first term is active. Once no term is left they go out
// too, but the user period 6 stays, and so does semester 4 when its grades are closed. In a class
// on semesters, changing a term affects that link alone.
INSTANTIATE_TEST_SUITE_P(
    Cas, ReportActivite,
    testing::Values(
        TCasReport{"SecondTrimestreActiveAnneeEtSemestres", false, {}, {}, 1, true, {1, 3, 4, 5}},
        TCasReport{"UnTrimestreResteActif", false, {0, 1, 3, 4, 5}, {}, 1, false, {0, 3, 4, 5}},
        TCasReport{"DernierTrimestreEteintTout", false, {1, 3, 4, 5, 6}, {}, 1, false, {6}},
        TCasReport{"DernierTrimestreSemestreClos", false, {1, 3, 4, 5}, {4}, 1, false, {4}},
        TCasReport{"AutreSchemaSeulLeLien", true, {}, {}, 1, true, {1}}),
    [](const testing::TestParamInfo<TCasReport>& AInfo) { return AInfo.param.Nom; });

TEST_F(PeriodesService, PlainActivityAndItsInversionTouchOneLinkOrCarryOver) {
  const uint32_t service = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.FEssai.F3A, 0));
  Fixer(service, {});
  FLiens->ModifierPeriodeActive(Lien(service, 1), true);
  EXPECT_EQ(Actives(service), (TPeriodes{1}));
  // The link is switched off again so that the inversion has something to switch on. Unlike the
  // plain setter, the inversion carries over, hence the semesters and the year.
  FLiens->ModifierPeriodeActive(Lien(service, 1), false);
  FLiens->InverserActivitePeriode(Lien(service, 1));
  EXPECT_EQ(Actives(service), (TPeriodes{1, 3, 4, 5}));
  EXPECT_THROW(FLiens->ModifierActivitePeriodeEtServicesConnexes(4242, true),
               EExceptionArticleInexistant);
}

TEST_F(PeriodesService, AttachedPartsWithoutASharedActivePeriodAreDetached) {
  TypeClasse classe = FEcole.Table<TXiClasse>().Donnees(FEcole.F4A);
  // The test counts shared terms, so the class must be on the trimestrial scheme, whatever the
  // prepared school gave it.
  classe.GenreNotation = Trimestrielle;
  FEcole.Table<TXiClasse>().Modifier(FEcole.F4A, classe);
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  // Creating the group service also creates its parts as children. It is a part, not the group
  // service, that gets attached to the class's service.
  const uint32_t partie = FEcole.Table<TXiService>().ListerEnfants(groupe).front();
  const uint32_t cible = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FCoA, FEcole.F4A, 0));
  FEcole.FService->AffecterRattachement(partie, cible);
  ASSERT_NE(FEcole.Ligne(partie).IdentServiceRattachement, 0u);

  // Still one trimester in common: the part stays attached.
  Fixer(cible, {0, 1});
  // Term 1 is still active on both sides after term 0 goes, which is enough to keep the
  // attachment. The change also climbs from the part to its group service.
  FLiens->ModifierActivitePeriodeEtServicesConnexes(Lien(cible, 0), false);
  EXPECT_NE(FEcole.Ligne(partie).IdentServiceRattachement, 0u);
  EXPECT_EQ(Actives(groupe).count(0), 0u) << "the group service lost the period too";

  // A group's sub-service without the period's link is passed over, not refused.
  uint32_t sousService = 0;
  FEcole.FService->CreerSousService(groupe, FEcole.FEssai.FLecture, 256, true, false,
                                    FEcole.FEssai.FAutre, sousService);
  // Deleting this link makes the coming change meet a sub-service that has nothing to update for
  // the period.
  FEcole.Table<TXiRelationPeriodeNotationService>().Supprimer(Lien(sousService, 1));
  // This takes away the last shared term, so the part is detached and its attachment number
  // returns to zero.
  FLiens->ModifierActivitePeriodeEtServicesConnexes(Lien(cible, 1), false);
  EXPECT_EQ(FEcole.Ligne(partie).IdentServiceRattachement, 0u);
}

TEST_F(PeriodesService, ADeletedLinkTakesItsBonusAndCreditRows) {
  const uint32_t service = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.FEssai.F3A, 0));
  const uint32_t lien = Lien(service, 0);
  const uint32_t autre = Lien(service, 1);
  FEcole.Table<TXiRelationEleveService>().Creer(
      TypeRelationEleveService{0, FEcole.FEssai.FEleve3A, lien, 2});
  // Same pupil and same service, but on the other period's link. Its survival shows that the
  // cascade selects rows by link, not by pupil or service.
  const uint32_t bonusGarde = FEcole.Table<TXiRelationEleveService>().Creer(
      TypeRelationEleveService{0, FEcole.FEssai.FEleve3A, autre, 1});
  TypeECTSEleve ects;
  ects.NumeroEleve = FEcole.FEssai.FEleve3A;
  ects.NumeroRelationPeriodeNotationService = lien;
  ects.NbECTS = 3000;
  FEcole.Table<TXiECTSEleve>().Creer(ects);
  FLiens->Supprimer(lien);
  EXPECT_FALSE(FEcole.Table<TXiRelationPeriodeNotationService>().ArticleExiste(lien));
  // The rows are looked up by the number of the deleted link, so any left behind would still be
  // found.
  EXPECT_TRUE(FEcole.Table<TXiRelationEleveService>().ListerRelationsDeLaRelation(lien).empty());
  EXPECT_TRUE(FEcole.Table<TXiECTSEleve>().ECTSDeService(lien).empty());
  EXPECT_TRUE(FEcole.Table<TXiRelationEleveService>().ArticleExiste(bonusGarde));
  EXPECT_THROW(FLiens->Supprimer(0), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
