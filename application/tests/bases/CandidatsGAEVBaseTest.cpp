// The parts that could join a GAEV course, on a server-made base: the support-group integrity
// tests of the base's list leave out those the course may not take.

#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "services/structure/ServiceMrv_GestionGAEV.h"
#include "timetable/candidats/MrvDiagnosticRessourcesDeCours.h"

namespace calvane {
namespace {

// Two support partitions of the class: languages (German, Spanish) and options (Latin,
// Greek); a GAEV course of German, and one of Latin that makes the options support too.
class CandidatsGAEVBase : public essai::TSuppressionRessourcesBase {
 protected:
  CandidatsGAEVBase() {
    TypeDateEffet toutesDates;
    toutesDates.InitAnnuel(true);
    const TRef<IServiceGestionGAEV> gaev = FLocale->GetProxyParInterface<IServiceGestionGAEV>();
    FLangues = Partition("Langues");
    FAllemand = Partie("Allemand", FLangues);
    FEspagnol = Partie("Espagnol", FLangues);
    FOptions = Partition("Options");
    FLatin = Partie("Latin", FOptions);
    FGrec = Partie("Grec", FOptions);
    FCours = Cours({{PartieDivision, FAllemand}});
    gaev->ModifierGAEVDuCours(FCours, toutesDates, true, false, true, {});
    gaev->ModifierGAEVDuCours(Cours({{PartieDivision, FLatin}}), toutesDates, true, false, true,
                              {});
  }
  ~CandidatsGAEVBase() override { TSetupBaseXi::SetServices(*FBase, nullptr); }

  std::unique_ptr<TDiagnosticsParCandidat> Parties() {
    TypeDomaine semaine;
    semaine.AjouterSemaine(3);
    TDiagnosticRessourcesDeCoursParSemaine diagnostic(dynamic_cast<TBaseXiMrv&>(*FBase), PartieEx,
                                                      semaine, TypeDateEffet{});
    return diagnostic.GetDiagsToutesCandidates(nullptr, FCours, 0);
  }

  uint32_t FLangues = 0, FAllemand = 0, FEspagnol = 0, FOptions = 0, FLatin = 0, FGrec = 0;
  uint32_t FCours = 0;
};

TEST_F(CandidatsGAEVBase, AnotherSupportPartOfTheCoursesClassIsLeftOutByTheIntegrityTests) {
  ASSERT_TRUE(Table<TXiPartition>().Donnees(FOptions).Gaev);
  // With a list that lacks them, only the course's mode chooses: support parts of another
  // partition.
  TListeProxiesServicesInvocables vide;
  TSetupBaseXi::SetServices(*FBase, &vide);
  const auto sansListe = Parties();
  ASSERT_TRUE(sansListe);
  EXPECT_TRUE(sansListe->count(FLatin));
  EXPECT_FALSE(sansListe->count(FEspagnol));

  TSetupBaseXi::SetServices(*FBase, FLocale);
  const auto avecListe = Parties();
  ASSERT_TRUE(avecListe);
  EXPECT_FALSE(avecListe->count(FLatin));
  EXPECT_FALSE(avecListe->count(FGrec));
  EXPECT_FALSE(avecListe->count(FEspagnol));
}

}  // namespace
}  // namespace calvane
