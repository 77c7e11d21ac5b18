/*
 * Checks that root folders of a progression whose order is 0 receive the numbers after the highest
 * existing one. The fixture stores three folders and registers a double that logs each requested
 * order before writing it or throwing. The tests then compare the log, the stored orders and the
 * report for the normal run, for folders placed under another one, and for refused changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "storage/tables/cahierdetexte/ServiceDossierProgression.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_DossierProgression.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

// Calls the second macro on the parenthesised type and name pair. For example (int32_t, AOrdre)
// yields ::calvane::TTypeDeclare<int32_t> and the name is dropped.
#define CALVANE_ESSAI_TYPE_PARAMETRE(donnee, parametre) CALVANE_ESSAI_TYPE_PARAMETRE_I parametre
#define CALVANE_ESSAI_TYPE_PARAMETRE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_ESSAI_REFUSER(Resultat, Nom, ...)                                         \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_ESSAI_TYPE_PARAMETRE, _, __VA_ARGS__)) override { \
    throw std::logic_error("appel inattendu : " #Nom);                                    \
  }

// Supplies throwing bodies for the interface's listed methods, so a call other than ModifierOrdre
// ends in a logic_error that names it.
struct TServiceDossierProgressionRefus : public virtual IServiceDossierProgression {
  CALVANE_METHODES_IServiceDossierProgression(CALVANE_ESSAI_REFUSER)
};

#undef CALVANE_ESSAI_REFUSER
#undef CALVANE_ESSAI_TYPE_PARAMETRE_I
#undef CALVANE_ESSAI_TYPE_PARAMETRE

// Writes a folder's order in its table, or refuses when asked to.
class TServiceDossiersEssai final : public TObjetInterfacable,
                                    public TServiceDossierProgressionRefus {
  CALVANE_CLASSE(TServiceDossiersEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceDossierProgression)

 public:
  explicit TServiceDossiersEssai(TXiDossierProgression& ADossiers) : FDossiers(ADossiers) {}
  void ModifierOrdre(uint32_t ADossier, int32_t AOrdre, bool AGestionContinuiteOrdre) override {
    // The check is expected to set an exact order without asking for continuity handling, which
    // this double does not carry out.
    EXPECT_FALSE(AGestionContinuiteOrdre);
    // Logged as "folder:order" ahead of the throw, so refused requests can be compared too.
    FAppels.push_back(std::to_string(ADossier) + ":" + std::to_string(AOrdre));
    if (FRefuser) throw std::runtime_error("refus");
    // Starts from the stored row, so title, progression and Ident are written back unchanged and
    // just the order differs.
    TypeDossierProgression dossier = FDossiers.Donnees(ADossier);
    dossier.Ordre = AOrdre;
    FDossiers.TCustomXi::Modifier(ADossier, &dossier);
  }
  std::vector<std::string> FAppels;
  bool FRefuser = false;

 private:
  TXiDossierProgression& FDossiers;
};

// One progression with root folders of orders 0, 0 and 5.
class DossiersDeProgression : public testing::Test {
 protected:
  // The body runs once the members below are built, so the school, the service list and the double
  // are ready to use here.
  DossiersDeProgression() {
    FListe.Ajouter<IServiceDossierProgression>(FFaux);
    TypeProgression progression;
    progression.Ident = FEcole.NouvelIdentBrut();
    progression.Titre = "Histoire 4e";
    FProgression = FEcole.Table<TXiProgression>().TCustomXi::Creer(&progression);
    // Two folders without an order and one at 5: the next free number is 6, and the storing order
    // decides which folder gets it first.
    for (const auto& [titre, ordre] : std::vector<std::pair<std::string, int32_t>>{
             {"Antiquité", 0}, {"Moyen Âge", 0}, {"Temps modernes", 5}})
      FDossiers.push_back(Dossier(titre, ordre));
  }
  uint32_t Dossier(const std::string& ATitre, int32_t AOrdre) {
    TypeDossierProgression dossier{FEcole.NouvelIdentBrut(), FProgression, ATitre, AOrdre};
    return FEcole.Table<TXiDossierProgression>().TCustomXi::Creer(&dossier);
  }
  int32_t Ordre(uint32_t ADossier) {
    return FEcole.Table<TXiDossierProgression>().Donnees(ADossier).Ordre;
  }
  // Starts from an empty error reference on each call, so a test can run the check twice and
  // compare separate reports.
  std::string Verifier() {
    TRef<IErreur> mere;
    TVerificateurDossierProgression::VerifierDossierProgressionRacineOrdreNonAssigne(*FEcole.FBase,
                                                                                     mere);
    return Messages(mere);
  }

  // Must stay declared before FListe and FFaux: members are initialised in declaration order and
  // both are built from this school.
  TEcoleVerifieeEssai FEcole{2, 2};
  essai::TServicesBaseEssai FListe{*FEcole.FBase};
  TRef<TServiceDossiersEssai> FFaux =
      Creer<TServiceDossiersEssai>(FEcole.Table<TXiDossierProgression>());
  uint32_t FProgression = 0;
  // Row numbers in creation order: indexes 0 and 1 have no order, index 2 has order 5.
  std::vector<uint32_t> FDossiers;
};

// The highest order rises as it is used: 5 gives 6 to the first folder, then 6 gives 7 to the
// second. The third folder keeps its 5.
TEST_F(DossiersDeProgression, RootFoldersWithoutOrderFollowTheHighestOneByOne) {
  const std::string rapport = Verifier();

  EXPECT_EQ(Ordre(FDossiers[0]), 6);
  EXPECT_EQ(Ordre(FDossiers[1]), 7);
  EXPECT_EQ(Ordre(FDossiers[2]), 5);
  EXPECT_EQ(FFaux->FAppels, (std::vector<std::string>{std::to_string(FDossiers[0]) + ":6",
                                                      std::to_string(FDossiers[1]) + ":7"}));
  EXPECT_THAT(rapport, HasSubstr("Progression Histoire 4e - Dossier Antiquité"));
  EXPECT_THAT(rapport, HasSubstr("Progression Histoire 4e - Dossier Moyen Âge"));
  // A second run has nothing left to say, which shows the first one cured the data.
  EXPECT_EQ(Verifier(), "");
}

TEST_F(DossiersDeProgression, ASubFolderWithoutOrderPasses) {
  for (uint32_t dossier : {FDossiers[0], FDossiers[1]}) {
    // Puts the first two folders under the third. They are then no longer roots, so their order of
    // 0 is accepted and the double is not called.
    TypeRelationDossierProgression relation{FEcole.NouvelIdentBrut(), FDossiers[2], dossier, 1};
    FEcole.Table<TXiRelationDossierProgression>().TCustomXi::Creer(&relation);
  }

  EXPECT_EQ(Verifier(), "");
  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{});
  EXPECT_EQ(Ordre(FDossiers[0]), 0);
}

TEST_F(DossiersDeProgression, ARefusedOrderIsSaidAndAskedOnce) {
  FFaux->FRefuser = true;

  const std::string rapport = Verifier();

  // Both requests carry 6, since a refused order does not raise the highest one, still 5. Each
  // folder appears once, so a refusal is not tried again.
  EXPECT_EQ(FFaux->FAppels, (std::vector<std::string>{std::to_string(FDossiers[0]) + ":6",
                                                      std::to_string(FDossiers[1]) + ":6"}));
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(FDossiers[0]) +
                                 "> Progression Histoire 4e - Dossier Antiquité\r\nOrdre du "
                                 "dossier de la progression non modifié"));
  EXPECT_EQ(Ordre(FDossiers[0]), 0);
}

}  // namespace
}  // namespace calvane
