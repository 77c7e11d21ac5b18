// A speciality's options and host establishments: the option is tested before the speciality,
// and an option link goes with the establishment links made from it, or not at all.

#include <gtest/gtest.h>

#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "services/relations/ServicesLiens.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/tests/relations/ServicesDecritsEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// The option–establishment links, one of which is refused deletion.
class TOptionsEtablissementsEssai : public TServiceRelationOptionEtablissement {
  CALVANE_CLASSE(TOptionsEtablissementsEssai, TServiceRelationOptionEtablissement)

 public:
  using TServiceRelationOptionEtablissement::TServiceRelationOptionEtablissement;
  // The number is compared before the base method runs, so the refused link is never touched by
  // this call. Every other number goes on to the real deletion, which lets one cascade meet both a
  // success and a failure.
  void Supprimer(uint32_t ANumeroRelationOptionEtablissement) override {
    if (ANumeroRelationOptionEtablissement == Refuse)
      throw EExceptionArticleInexistant(nullptr, Refuse);
    TServiceRelationOptionEtablissement::Supprimer(ANumeroRelationOptionEtablissement);
  }
  // Zero matches no link made by these tests, so the class behaves like its base until a test
  // stores a real number here. Putting zero back lifts the refusal.
  uint32_t Refuse = 0;
};

// Registers the real speciality services next to the refusing double and attaches their list to
// the base. Deleting an option link through FOptions can then reach the double, and a test steers
// that inner deletion through Refuse. The speciality and option rows made here are shared by the
// tests' links.
class LiensSpecialite : public essai::TServicesDecritsEssai {
 protected:
  LiensSpecialite() {
    FOptions = Service<TServiceRelationSpecialiteOption>();
    FEtablissements = Service<TServiceRelationSpecialiteEtablissement>();
    FOptionsEtablissements = Service<TOptionsEtablissementsEssai>();
    // The base must know the service list for a deletion in one service to find another. Without
    // this the refusal set on the double would have no effect on FOptions.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    TypeSpecialite specialite = FEssai.Table<TXiSpecialite>().NouvelArticle();
    specialite.Libelle = "Menuiserie";
    FSpecialite = essai::CreerSansControle(FEssai.Table<TXiSpecialite>(), specialite);
    TypeOption option = FEssai.Table<TXiOption>().NouvelArticle();
    option.Option1 = "Agencement";
    FOption = essai::CreerSansControle(FEssai.Table<TXiOption>(), option);
  }
  // The destructor body runs before members and base classes are destroyed, so the base drops its
  // pointer while the list still exists.
  ~LiensSpecialite() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  // Adds a new row at each call and returns its number. It does not look for an existing row with
  // the same name.
  uint32_t Etablissement(const std::string& ANom) {
    TypeEtablissement etablissement = FEssai.Table<TXiEtablissement>().NouvelArticle();
    etablissement.Nom = ANom;
    return essai::CreerSansControle(FEssai.Table<TXiEtablissement>(), etablissement);
  }

  TRef<TServiceRelationSpecialiteOption> FOptions;
  TRef<TServiceRelationSpecialiteEtablissement> FEtablissements;
  TRef<TOptionsEtablissementsEssai> FOptionsEtablissements;
  uint32_t FSpecialite = 0;
  uint32_t FOption = 0;
};

TEST_F(LiensSpecialite, TheOptionIsTestedBeforeTheSpeciality) {
  uint32_t lien = 0;
  FOptions->Creer(FOption, FSpecialite, lien);
  const TypeRelationSpecialiteOption& cree =
      FEssai.Table<TXiRelationSpecialiteOption>().Donnees(lien);
  EXPECT_EQ(cree.NumeroOption, FOption);
  EXPECT_EQ(cree.NumeroSpecialite, FSpecialite);
  // Both missing: the option's refusal names the option's number.
  try {
    // The two offsets differ so that FNumero tells which test came first. If both rows were
    // numbered 1, the option's refusal would carry 101 and the speciality's 201.
    FOptions->Creer(FOption + 100, FSpecialite + 200, lien);
    ADD_FAILURE() << "a missing option is refused";
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(std::string(e.what()), "Article inexistant");
    EXPECT_EQ(e.FNumero, FOption + 100);
  }
  // With a valid option the call gets as far as the speciality, where zero is refused like any
  // missing number.
  EXPECT_EQ(Message([&] { FOptions->Creer(FOption, 0, lien); }), "Article inexistant");
  // The one row left is the link made at the start, so neither refused call wrote anything.
  EXPECT_EQ(NombreLignes<TXiRelationSpecialiteOption>(), 1u);
}

TEST_F(LiensSpecialite, AnOptionLinkGoesWithItsEstablishmentLinksOrNotAtAll) {
  TypeOption autre = FEssai.Table<TXiOption>().NouvelArticle();
  autre.Option1 = "Ébénisterie";
  uint32_t seul = 0;
  // This link never receives an establishment. It covers deletion with nothing to cascade to, and
  // checks that deleting the other link leaves it alone.
  FOptions->Creer(essai::CreerSansControle(FEssai.Table<TXiOption>(), autre), FSpecialite, seul);
  uint32_t lien = 0;
  FOptions->Creer(FOption, FSpecialite, lien);
  uint32_t premier = 0;
  uint32_t second = 0;
  FOptionsEtablissements->Creer(lien, Etablissement("Lycée A"), premier);
  FOptionsEtablissements->Creer(lien, Etablissement("Lycée B"), second);

  // Refusing the later link matters: if links are taken in creation order, the first is already
  // deleted when the exception comes, and only a rollback can bring it back.
  FOptionsEtablissements->Refuse = second;
  EXPECT_NE(Message([&] { FOptions->Supprimer(lien); }), "");
  EXPECT_TRUE(FEssai.Table<TXiRelationSpecialiteOption>().ArticleExiste(lien));
  EXPECT_TRUE(FEssai.Table<TXiRelationOptionEtablissement>().ArticleExiste(premier))
      << "the refusal rolls back the first deletion";
  EXPECT_TRUE(FEssai.Table<TXiRelationOptionEtablissement>().ArticleExiste(second));

  // The same deletion now succeeds, which shows that the failed attempt left the data in a usable
  // state.
  FOptionsEtablissements->Refuse = 0;
  FOptions->Supprimer(lien);
  EXPECT_FALSE(FEssai.Table<TXiRelationSpecialiteOption>().ArticleExiste(lien));
  EXPECT_EQ(NombreLignes<TXiRelationOptionEtablissement>(), 0u);
  FOptions->Supprimer(seul);
  EXPECT_EQ(NombreLignes<TXiRelationSpecialiteOption>(), 0u);
  EXPECT_EQ(Message([&] { FOptions->Supprimer(seul); }), "Article inexistant");
}

TEST_F(LiensSpecialite, AHostEstablishmentIsTestedAfterTheSpeciality) {
  const uint32_t etablissement = Etablissement("Lycée A");
  uint32_t lien = 0;
  // The speciality comes first here, whereas the option service takes it second. All these
  // arguments are uint32_t, so the compiler would accept a swapped pair.
  FEtablissements->Creer(FSpecialite, etablissement, lien);
  EXPECT_EQ(FEssai.Table<TXiRelationSpecialiteEtablissement>().Donnees(lien).NumeroEtablissement,
            etablissement);
  try {
    FEtablissements->Creer(FSpecialite + 100, etablissement + 200, lien);
    ADD_FAILURE() << "a missing speciality is refused";
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.FNumero, FSpecialite + 100);
  }
  FEtablissements->Supprimer(lien);
  EXPECT_EQ(Message([&] { FEtablissements->Supprimer(lien); }), "Article inexistant");
}

}  // namespace
}  // namespace calvane
