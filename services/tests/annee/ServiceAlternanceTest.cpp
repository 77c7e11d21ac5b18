// The alternation and previous-year services: predefined alternations refuse recoding and
// deletion, a deleted alternation leaves the empty one wherever it was used, and the weekly
// calendar's alternations go only when nothing refers to them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/annee/ImplServiceMrv_Alternance.h"
#include "services/annee/ImplServiceMrv_AnneePrecedente.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Checks the alternation service and the previous-year service on a test base, through their calls
// and the rows these leave. This helper turns an exception into its message, so that a refusal can
// be compared with the exact text expected. The fixture makes the service and looks up the
// predefined empty alternation; its helpers create alternations through the service but write
// courses straight into their table. Tests then delete and compare the rows left with control rows
// that had to stay. The last test stands outside the fixture and builds its own base, image and
// service list.
std::string MessageAlternance(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const std::exception& e) {
    // Catches what derives from std::exception; anything else passes through and fails the test.
    return e.what();
  }
  return "";
}

class ServiceAlternance : public testing::Test {
 protected:
  ServiceAlternance() {
    FService =
        TServiceInvocable::CreerService<TServiceAlternance>(FListe, *FImage.Ruz, *FEssai.FBase);
    // The lookup gives 0 when there is no such row, which is why the first test asserts a non-zero
    // number before relying on it.
    FVide = Alternances().AlternancePredefinie(OCA_Vide);
  }
  // Runs before the members are destroyed, so the list is emptied while the base and the image
  // still exist.
  ~ServiceAlternance() override { FListe.Vider(); }

  TXiAlternance& Alternances() { return FEssai.Table<TXiAlternance>(); }
  uint32_t Alternance(TypeOrigineCreationAlternance AOrigine, const std::string& ACode) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 10);
    uint32_t numero = 0;
    // The new row's number comes back through the last argument. The 2 is the numerator, which the
    // first test later changes to 3.
    FService->Creer(AOrigine, ACode, 2, TypeChoixFrequencePlace{H}, semaines, numero);
    return numero;
  }
  uint32_t Cours(uint32_t AAlternance) {
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.NouvelArticle();
    ligne.NumeroAlternance = AAlternance;
    return cours.Creer(ligne);
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceAlternance> FService;
  uint32_t FVide = 0;
};

TEST_F(ServiceAlternance, APredefinedAlternationIsNeitherRecodedNorDeleted) {
  ASSERT_NE(FVide, 0u);
  const std::string refus = "Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(MessageAlternance([&] { FService->ModifierCode(FVide, "X"); }), refus);
  EXPECT_EQ(MessageAlternance([&] { FService->Supprimer(FVide); }), refus);
  EXPECT_TRUE(Alternances().ArticleExiste(FVide));
  const uint32_t a = Alternance(OCA_Utilisateur, "A");
  // The same service accepts the change on a user's alternation, so the refusals above come from
  // the row being predefined.
  FService->ModifierCode(a, "B");
  FService->ModifierNumerateur(a, 3);
  EXPECT_EQ(Alternances().Donnees(a).Code, "B");
  EXPECT_EQ(Alternances().Donnees(a).Numerateur, 3u);
  // Week 10 is the upper bound given at creation: it is included, and changing the code and the
  // numerator has left the weeks alone.
  EXPECT_TRUE(Alternances().Donnees(a).DomaineAlternance.Contient(10));
}

TEST_F(ServiceAlternance, ADeletedAlternationLeavesTheEmptyOneOnItsCourses) {
  const uint32_t a = Alternance(OCA_Utilisateur, "A");
  const uint32_t b = Alternance(OCA_Utilisateur, "B");
  const uint32_t coursA = Cours(a), coursB = Cours(b);
  FService->Supprimer(a);
  EXPECT_FALSE(Alternances().ArticleExiste(a));
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(coursA).NumeroAlternance, FVide);
  // The course on the other alternation is the control: only references to the deleted row move to
  // the empty one.
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(coursB).NumeroAlternance, b);
}

TEST_F(ServiceAlternance, OnlyTheUnusedWeeklyCalendarAlternationsGo) {
  const uint32_t libre = Alternance(OCA_Expl_Hebdo, "S1");
  const uint32_t tenue = Alternance(OCA_Expl_Hebdo, "S2");
  // Unused like the first one, but of user origin: it shows that being unused is not enough to be
  // deleted.
  const uint32_t utilisateur = Alternance(OCA_Utilisateur, "U");
  Cours(tenue);
  FService->SupprimerpourCalendrierhebdoInutilisees();
  EXPECT_FALSE(Alternances().ArticleExiste(libre));
  EXPECT_TRUE(Alternances().ArticleExiste(tenue));
  EXPECT_TRUE(Alternances().ArticleExiste(utilisateur));
}

TEST(ServiceAnneePrecedente, CreatesFromTheRecordAndDeletes) {
  essai::TBaseXiMrvEssai essai;
  essai::TBaseEtImageDemo image{*essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables liste;
  {
    // The inner block ends the service's reference before the list is emptied.
    const TRef<TServiceAnneePrecedente> service =
        TServiceInvocable::CreerService<TServiceAnneePrecedente>(liste, *image.Ruz, *essai.FBase);
    TypeAnneePrecedente annee{0, "2024-2025", EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4)};
    uint32_t numero = 0;
    service->CreerSurModele(annee, numero);
    auto& annees = essai.Table<TXiAnneePrecedente>();
    EXPECT_EQ(annees.AnneeDeLibelle("2024-2025"), numero);
    service->Supprimer(numero);
    EXPECT_FALSE(annees.ArticleExiste(numero));
    // The row is already gone, so a second deletion has to be refused with a message rather than
    // pass silently.
    EXPECT_EQ(MessageAlternance([&] { service->Supprimer(numero); }), "Article inexistant");
  }
  liste.Vider();
}

}  // namespace
}  // namespace calvane
