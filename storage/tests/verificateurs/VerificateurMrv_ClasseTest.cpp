#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Classe.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Creates the link in its table as the service does; raises for the periods
// of Refusees. Every call noted as "period class".
class TServiceRelationPeriodeEssai : public TObjetInterfacable,
                                     public TServiceRelationPeriodeNotationClasseNonApplicable {
  CALVANE_CLASSE(TServiceRelationPeriodeEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationPeriodeNotationClasse)

 public:
  explicit TServiceRelationPeriodeEssai(essai::TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  std::vector<std::string> Appels;
  std::set<uint32_t> Refusees;

  void Creer(uint32_t APeriode, uint32_t AClasse, uint32_t& ANumeroCree) override {
    Appels.push_back(std::to_string(APeriode) + " " + std::to_string(AClasse));
    if (Refusees.contains(APeriode)) throw Exception("Période close");
    ANumeroCree = Lier(FEcole, APeriode, AClasse);
  }
  static uint32_t Lier(essai::TEcoleVerifieeEssai& AEcole, uint32_t APeriode, uint32_t AClasse) {
    auto& relations = AEcole.Table<TXiRelationPeriodeNotationClasse>();
    TypeRelationPeriodeNotationClasse relation = relations.NouvelArticle();
    relation.Ident = AEcole.NouvelIdentBrut();
    relation.NumeroClasse = AClasse;
    relation.NumeroPeriodeNotation = APeriode;
    return relations.TCustomXi::Creer(&relation);
  }

 private:
  essai::TEcoleVerifieeEssai& FEcole;
};

// Five more grading periods, every class linked to every period but the
// first class, which lacks three of the five.
class VerificateurClasses : public testing::Test {
 protected:
  VerificateurClasses() {
    auto& periodes = FEcole.Table<TXiPeriodeNotation>();
    for (int32_t rang = 0; rang < 5; ++rang) {
      TypePeriodeNotation periode = periodes.NouvelArticle();
      periode.Ident = FEcole.NouvelIdentBrut();
      periode.Libelle = "Période " + std::to_string(rang);
      FPeriodes.push_back(periodes.TCustomXi::Creer(&periode));
    }
    auto& relations = FEcole.Table<TXiRelationPeriodeNotationClasse>();
    for (uint32_t classe : FEcole.Table<TXiClasse>().ListeNumeros()) {
      if (FClasse == 0) FClasse = classe;
      for (uint32_t periode : periodes.ListeNumeros())
        if (relations.ChercherParClasseEtPeriode(classe, periode) == 0 &&
            (classe != FClasse ||
             (periode != FPeriodes[1] && periode != FPeriodes[2] && periode != FPeriodes[4])))
          TServiceRelationPeriodeEssai::Lier(FEcole, periode, classe);
    }
    FServices.Ajouter<IServiceRelationPeriodeNotationClasse>(FService);
  }
  std::string Verifier() {
    TRef<IErreur> mere;
    TVerificateurClasse::VerifierRelationPeriodeNotationClasse(*FEcole.FBase, mere);
    return Messages(mere);
  }
  std::string Appel(int32_t ARang) const {
    return std::to_string(FPeriodes[ARang]) + " " + std::to_string(FClasse);
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
  essai::TServicesBaseEssai FServices{*FEcole.FBase};
  TRef<TServiceRelationPeriodeEssai> FService = Creer<TServiceRelationPeriodeEssai>(FEcole);
  std::vector<uint32_t> FPeriodes;
  uint32_t FClasse = 0;
};

TEST_F(VerificateurClasses, TheMissingPeriodsAreCountedAndLinked) {
  const std::string rapport = Verifier();
  const std::string classe = std::to_string(FClasse);
  EXPECT_THAT(rapport,
              HasSubstr("TVerificateurClassePeriodeNotationManquante>TXiClasse>" + classe +
                        "> RelationPeriodeNotationClasse manquante pour la classe " + classe +
                        " sur 3 période(s))\r\nComplétion des périodes pour la "
                        "classe " +
                        classe + "¤"));
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{Appel(1), Appel(2), Appel(4)}));
  auto& relations = FEcole.Table<TXiRelationPeriodeNotationClasse>();
  for (uint32_t periode : FPeriodes)
    EXPECT_NE(relations.ChercherParClasseEtPeriode(FClasse, periode), 0u);
  // Linked, nothing is left to say.
  EXPECT_EQ(Verifier(), "");
}

TEST_F(VerificateurClasses, APeriodThatCannotBeLinkedLeavesTheOthersLinked) {
  FService->Refusees = {FPeriodes[2]};
  Verifier();
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{Appel(1), Appel(2), Appel(4)}));
  auto& relations = FEcole.Table<TXiRelationPeriodeNotationClasse>();
  EXPECT_NE(relations.ChercherParClasseEtPeriode(FClasse, FPeriodes[1]), 0u);
  EXPECT_EQ(relations.ChercherParClasseEtPeriode(FClasse, FPeriodes[2]), 0u);
  EXPECT_NE(relations.ChercherParClasseEtPeriode(FClasse, FPeriodes[4]), 0u);
}

}  // namespace
}  // namespace calvane
