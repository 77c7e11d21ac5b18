/*
 * Tests the smaller settings services, which mostly pass a value on to one setting of a block. The
 * tests call the service and read the block directly, and they look at the neighbouring setting
 * too, so that a value sent to the wrong place is noticed. The grading service has an extra step:
 * it reports the general average setting to a callback. A final table pins the identity and size
 * of ten service interfaces.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/parametres/ParametresRencontres.h"
#include "schooldata/parametres/ParametresStatistiques.h"
#include "schooldata/parametres/ServiceParametresBrevet.h"
#include "schooldata/parametres/ServiceParametresExportNotanet.h"
#include "schooldata/parametres/ServiceParametresGEP.h"
#include "schooldata/parametres/ServiceParametresIdentite.h"
#include "schooldata/parametres/ServiceParametresLibelle.h"
#include "schooldata/parametres/ServiceParametresNotation.h"
#include "schooldata/parametres/ServiceParametresPrevisionnel.h"
#include "schooldata/parametres/ServiceParametresPropriete.h"
#include "schooldata/parametres/ServiceParametresRencontres.h"
#include "schooldata/parametres/ServiceParametresStatistiques.h"
#include "schooldata/tests/parametres/ParametresBlocsEssai.h"

namespace calvane {
namespace {

using ServicesParametresSimples = essai::BlocsEssai;

// Each side of the meetings gets its own value; a side that names neither changes nothing.
TEST_F(ServicesParametresSimples, MeetingsChangeOnlyTheSideNamed) {
  auto& rencontres = Bloc<TParametresRencontres>();
  const auto service = Creer<TServiceParametresRencontres>(rencontres);
  // Both values are copied before any call. The test then asks for the opposite of what it found,
  // so it does not depend on the block's defaults.
  const bool parent = rencontres.GetAutoriserPasDeRencontreParent();
  const bool prof = rencontres.GetAutoriserPasDeRencontreProf();
  service->ModifierAutoriserPasDeRencontre(TypeParametresRencontre::Professeur, !prof);
  EXPECT_EQ(rencontres.GetAutoriserPasDeRencontreProf(), !prof);
  EXPECT_EQ(rencontres.GetAutoriserPasDeRencontreParent(), parent);
  // The same wish level has one legend for parents and another for teachers; the text must appear
  // on the parents' side only.
  service->ModifierLegendePourVoeu(TypeParametresRencontre::Parent, Souhaite, "Si possible");
  EXPECT_EQ(rencontres.GetLegendesParent(Souhaite), "Si possible");
  EXPECT_NE(rencontres.GetLegendesProf(Souhaite), "Si possible");

  // The changes above were recorded, so the list is emptied before the calls that must record
  // nothing.
  Oublier();
  // A value that is neither Professeur nor Parent, made by a cast. The service must ignore it
  // without an error and without falling back on one of the two sides.
  const auto autre = static_cast<TypeParametresRencontre>(2);
  // Asks for the opposite of the parents' current value, so that a fallback to that side would be
  // visible.
  service->ModifierAutoriserPasDeRencontre(autre, !parent);
  service->ModifierLegendePourVoeu(autre, Indispensable, "Jamais");
  EXPECT_EQ(rencontres.GetAutoriserPasDeRencontreParent(), parent);
  EXPECT_NE(rencontres.GetLegendesParent(Indispensable), "Jamais");
  EXPECT_NE(rencontres.GetLegendesProf(Indispensable), "Jamais");
  // Covers what the getters above leave out, such as the teachers' flag: no setting was saved at
  // all.
  EXPECT_TRUE(FPersistance->FModifications.empty());
}

// The two week names differ, so swapped operations would be caught. For the statistics, the class
// setting is read beforehand because changing the teachers' one must leave it alone.
TEST_F(ServicesParametresSimples, WeekNamesAndStatisticsReachTheirBlocks) {
  auto& libelles = Bloc<TParametresLibelle>();
  const auto libelle = Creer<TServiceParametresLibelle>(libelles);
  libelle->ModifierLibelleSemaineA("Q1");
  libelle->ModifierLibelleSemaineB("Q2");
  EXPECT_EQ(libelles.GetLibelleSemaineA(), "Q1");
  EXPECT_EQ(libelles.GetLibelleSemaineB(), "Q2");

  auto& statistiques = Bloc<TParametresStatistiques>();
  const auto statistique = Creer<TServiceParametresStatistiques>(statistiques);
  const bool classe = statistiques.GetCompterTrousAutourDPClasse();
  statistique->ModifierCompterTrousAutourDPProf(false);
  EXPECT_FALSE(statistiques.GetCompterTrousAutourDPProf());
  EXPECT_EQ(statistiques.GetCompterTrousAutourDPClasse(), classe);
}

// The templates receive the block's value once it is set.
TEST_F(ServicesParametresSimples, TheGeneralAverageIsCarriedToTheTemplates) {
  auto& notation = Bloc<TParametresNotation>();
  // Collects the values passed to the callback, in order. It is declared before the service
  // because the lambda refers to it.
  std::vector<bool> reportes;
  const auto service = Creer<TServiceParametresNotation>(
      notation, [&](bool AAfficher) { reportes.push_back(AAfficher); });
  service->ModifierAfficherMoyenneGenerale(true);
  service->ModifierAfficherMoyenneGenerale(false);
  EXPECT_FALSE(notation.GetAfficherMoyenneGenerale());
  // One report per call, with the value just set: true, then false. The parentheses keep the comma
  // in the braces from splitting the macro's argument.
  EXPECT_EQ(reportes, (std::vector<bool>{true, false}));
  // The annual average is another setting: changing it does not run the callback, so the count
  // stays at 2.
  service->ModifierAfficherMoyenneAnnuelleDesServices(true);
  EXPECT_EQ(reportes.size(), 2u);
}

// These GUIDs and counts are what a caller relies on to find a service and number its methods. The
// counts include the three leading entries: the week names service has two operations, hence 5.
// Adding or removing an operation means changing the number here.
TEST(ServicesParametresSimplesTables, GuidsAndMethodCounts) {
  struct TypeCasTable {
    const TTableServiceInvocable& Table;
    const char* Guid;
    size_t Methodes;
  };
  const TypeCasTable cas[] = {
      {IServiceParametresLibelle::Table(), "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}", 5},
      {IServiceParametresStatistiques::Table(), "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}", 5},
      {IServiceParametresRencontres::Table(), "{1A4A0368-BD53-4717-B0EE-99430773E375}", 5},
      {IServiceParametresGEP::Table(), "{38D736AF-920F-481D-974F-31558AC36F75}", 6},
      {IServiceParametresExportNotanet::Table(), "{4623A71E-AB61-4E32-9B3A-C884552D6D6C}", 5},
      {IServiceParametresPropriete::Table(), "{2C254B93-EB67-457B-B010-343F4A0621FB}", 7},
      {IServiceParametresNotation::Table(), "{9BB47BCC-C42B-4BE0-A691-3802D9705B43}", 18},
      {IServiceParametresIdentite::Table(), "{429CF447-69F2-4723-B47A-11E232D59507}", 6},
      {IServiceParametresPrevisionnel::Table(), "{0A05031C-6129-436D-A8FF-C2120B5E3B20}", 11},
      {IServiceParametresBrevet::Table(), "{A4269208-7A9A-4EDB-B1BA-C9D488A4BA24}", 7},
  };
  for (const TypeCasTable& c : cas) {
    // The GUID is attached to any failure, which tells which row of the table is at fault.
    SCOPED_TRACE(c.Guid);
    EXPECT_EQ(c.Table.Guid, TGUID::Depuis(c.Guid));
    EXPECT_EQ(c.Table.Methodes.size(), c.Methodes);
  }
}

}  // namespace
}  // namespace calvane
