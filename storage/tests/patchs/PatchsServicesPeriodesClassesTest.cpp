// The repair patch that gives the classes their missing links to the grading
// periods: which bases get it and which links it makes.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The class-link service, each creation noted; the classes of Refusees are
// refused.
class TServicePeriodesClassesEssai : public TObjetInterfacable,
                                     public TServiceRelationPeriodeNotationClasseNonApplicable {
  CALVANE_CLASSE(TServicePeriodesClassesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationPeriodeNotationClasse)

 public:
  std::vector<std::string> Appels;
  // Holds class numbers, so every link asked for a listed class is refused, whichever period it
  // concerns.
  std::set<uint32_t> Refusees;

  void Creer(uint32_t APeriode, uint32_t AClasse, uint32_t& ANumeroCree) override {
    // Period first, then class; the refusal test relies on the class number being the last word.
    Appels.push_back("Creer " + std::to_string(APeriode) + " " + std::to_string(AClasse));
    if (Refusees.contains(AClasse)) throw std::runtime_error("refus");
    // Set only when the class is accepted. The fake stores no link, so the base keeps exactly the
    // links the fixture gave it.
    ANumeroCree = 1;
  }
};

// The grading periods the base holds, and two of the school's own; a class
// with every link, one with the first period's link only and one with none.
class PatchsServicesPeriodesClasses : public testing::Test {
 protected:
  // Creates periods and classes and, for each class and period, either stores the link or notes
  // the creation the patch should ask for. The expected list thus follows from the data, even if
  // the base brings periods of its own.
  PatchsServicesPeriodesClasses() {
    FServices.Ajouter<IServiceRelationPeriodeNotationClasse>(FFaux);
    auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
    for (const char* libelle : {"Periode A", "Periode B"}) {
      TypePeriodeNotation periode = periodes.NouvelArticle();
      periode.Ident = FIdent++;
      periode.Libelle = libelle;
      periode.Abreviation = libelle;
      EXPECT_NE(periodes.TCustomXi::Creer(&periode), 0u);
    }
    // Period 0 is added by hand ahead of the listed periods: the patch must link classes to it as
    // well.
    std::vector<uint32_t> toutes{0};
    for (uint32_t periode : periodes.ListeNumeros()) toutes.push_back(periode);
    // Period 0 and the two created above. With fewer, the link counts used below would no longer
    // tell the three classes apart.
    EXPECT_GE(toutes.size(), 3u);

    // The number of links each class starts with: all, one, none.
    for (const size_t liens : {toutes.size(), size_t{1}, size_t{0}}) {
      auto& classes = TableDeBase<TXiClasse>(*FBase);
      TypeClasse classe = classes.NouvelArticle();
      classe.Ident = FIdent++;
      classe.Nom = "C" + std::to_string(classe.Ident);
      const uint32_t numero = classes.TCustomXi::Creer(&classe);
      EXPECT_NE(numero, 0u);
      // The one link of the second class is the first period's.
      for (size_t rang = 0; rang < toutes.size(); ++rang) {
        // Index 1 is the first listed period, since index 0 holds period 0. With periods {0, 5,
        // 6}, the second class is linked to 5 only and lacks 0 and 6, and the third lacks all
        // three: five creations expected.
        const bool lie = liens == toutes.size() || (liens == 1 && rang == 1);
        if (lie)
          Lien(numero, toutes[rang]);
        else
          FAppels.push_back("Creer " + std::to_string(toutes[rang]) + " " + std::to_string(numero));
      }
    }
  }

  // Writes the link straight to its table, not through the service, so it never shows up among the
  // noted calls.
  void Lien(uint32_t AClasse, uint32_t APeriode) {
    auto& liens = TableDeBase<TXiRelationPeriodeNotationClasse>(*FBase);
    TypeRelationPeriodeNotationClasse lien = liens.NouvelArticle();
    // The counter is shared with the periods and classes, so the keys do not repeat within a test.
    lien.Ident = FIdent++;
    lien.NumeroClasse = AClasse;
    lien.NumeroPeriodeNotation = APeriode;
    EXPECT_NE(liens.TCustomXi::Creer(&lien), 0u);
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    // Leaves the report empty when nothing is reported, which the tests check with EXPECT_FALSE.
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServicePeriodesClassesEssai> FFaux = Creer<TServicePeriodesClassesEssai>();
  uint32_t FIdent = 901;
  // The creations expected, class by class, period 0 first.
  std::vector<std::string> FAppels;
};

// Applique chooses between the full list of creations and none at all; there is no partial case.
struct TCasPatchsServicesPeriodesClasses {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Applique;
};

class PatchsServicesPeriodesClassesSelonLaBase
    : public PatchsServicesPeriodesClasses,
      public testing::WithParamInterface<TCasPatchsServicesPeriodesClasses> {};

TEST_P(PatchsServicesPeriodesClassesSelonLaBase, RunOnConvertedBasesOfTheirProducts) {
  const TCasPatchsServicesPeriodesClasses& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  // The order counts: classes as they were created and, within each class, periods in the order of
  // the table's list.
  EXPECT_EQ(FFaux->Appels, cas.Applique ? FAppels : std::vector<std::string>{});
}

// The first two cases differ only by the conversion flag, which shows that the version alone does
// not trigger the patch.
INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesPeriodesClassesSelonLaBase,
    testing::Values(
        TCasPatchsServicesPeriodesClasses{
            "Calvane24_0_6_0Converti", PQS_CALVANE, {24, 0, 6, 0}, true, true},
        TCasPatchsServicesPeriodesClasses{
            "Calvane24_0_6_0", PQS_CALVANE, {24, 0, 6, 0}, false, false},
        TCasPatchsServicesPeriodesClasses{
            "Morvex24_0_6_0Converti", PQS_MORVEX, {24, 0, 6, 0}, true, true},
        // A first-product base of 22.0 is patched as the second product's.
        TCasPatchsServicesPeriodesClasses{
            "Morvex22_0_3_1Converti", PQS_MORVEX, {22, 0, 3, 1}, true, false},
        TCasPatchsServicesPeriodesClasses{"Produit16", 16, {24, 0, 6, 0}, true, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesPeriodesClasses>& AInfo) {
      return AInfo.param.Nom;
    });

// A refused link stops nothing and is not reported.
TEST_F(PatchsServicesPeriodesClasses, ARefusedLinkStopsNothingAndIsNotReported) {
  // Guards the front() below, which is undefined on an empty vector; three periods already give
  // five entries.
  ASSERT_GE(FAppels.size(), 4u);
  // Takes the text after the last space: "Creer 0 12" gives class 12. The first class has all its
  // links, so the first entry belongs to the second class, and refusing it leaves the third class
  // to show that the patch goes on.
  FFaux->Refusees = {
      static_cast<uint32_t>(std::stoul(FAppels.front().substr(FAppels.front().rfind(' ') + 1)))};
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 6, 0}, true));
  // Every creation is still asked for, including the later ones of the refused class.
  EXPECT_EQ(FFaux->Appels, FAppels);
}

}  // namespace
}  // namespace calvane
