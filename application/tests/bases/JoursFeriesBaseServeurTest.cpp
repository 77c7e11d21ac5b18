// In a base the server makes, the bank holidays change through the base's own holiday service.

#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "services/structure/ServiceMrv_JourFerie.h"

namespace calvane {
namespace {

using essai::TBaseRouteeEssai;

TEST(JoursFeriesBaseServeur, ARemovalInsideAHolidayCutsItInTwo) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServiceJourFerie> feries = serveur.FLocale->GetProxyParInterface<IServiceJourFerie>();
  ASSERT_TRUE(feries);
  // A new base has no school year yet: holidays are kept inside it.
  const TDateTime debut = EncoderDate(2025, 9, 1);
  ParametresDeBase<TParametresAnnee>(base).InitialiserDepuisDates(debut, EncoderDate(2026, 7, 3),
                                                                  true);
  bool partiel = true, semaines = false;
  feries->ModifierLesDatesFerieesSansRepercutionBase({}, {CreerIntervalle(debut + 8, debut + 15)},
                                                     false, partiel, semaines);
  feries->ModifierLesDatesFerieesSansRepercutionBase({CreerIntervalle(debut + 10, debut + 12)}, {},
                                                     false, partiel, semaines);
  EXPECT_FALSE(partiel);

  auto& table = TableDeBase<TXiJourFerie>(base);
  ASSERT_EQ(table.NombreArticles(), 2u);
  const uint32_t avant = table.JourFerieDeDateDebut(debut + 8);
  const uint32_t apres = table.JourFerieDeDateDebut(debut + 13);
  ASSERT_NE(avant, 0u);
  ASSERT_NE(apres, 0u);
  EXPECT_EQ(table.Donnees(avant).DateFin, debut + 9);
  EXPECT_EQ(table.Donnees(apres).DateFin, debut + 15);

  feries->ModifierLibelle(avant, "Pont");
  EXPECT_EQ(table.Donnees(avant).Libelle, "Pont");
}

}  // namespace
}  // namespace calvane
