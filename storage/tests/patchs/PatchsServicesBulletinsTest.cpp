// The repair patches through the report-card model service: which bases get
// them and which models they change.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/releves/ServiceBulletin.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The model service, each call noted.
class TServiceBulletinPatchsEssai : public TObjetInterfacable, public virtual IServiceBulletin {
  CALVANE_CLASSE(TServiceBulletinPatchsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceBulletin)

 public:
  // The calls in the order they came. The tests compare the whole list, so an extra call, a
  // missing one or a swapped pair fails them.
  std::vector<std::string> Appels;

  // Notes the row, the model's name and its number of general appraisals as received. The table is
  // not written here, so the rows keep the values the fixture gave them.
  void Modifier(uint32_t ABulletin, TypeBulletin& AArticle) override {
    Appels.push_back("Modifier " + std::to_string(ABulletin) + " " + AArticle.Nom + " " +
                     std::to_string(AArticle.NombreAppreciationsGenerales));
  }
  void ModifierNumeroEntete(uint32_t ABulletin, uint32_t AEntete) override {
    Appels.push_back("Entete " + std::to_string(ABulletin) + " " + std::to_string(AEntete));
  }
  // The bodies from here on are empty: a call to one of them leaves no entry in Appels.
  void CreerSurModele(TypeBulletin&, uint32_t&) override {}
  void Creer(const std::string&, uint32_t&) override {}
  void ModifierNom(uint32_t, const std::string&) override {}
  void ModifierPublicationStage(uint32_t, TypeBulletin&) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return {};
  }
};

// The principal letterhead; models with it and 2 general appraisals, with no
// letterhead and 5, with a letterhead that is gone and 3.
class PatchsServicesBulletins : public testing::Test {
 protected:
  PatchsServicesBulletins() {
    FServices.Ajouter<IServiceBulletin>(FFaux);
    auto& entetes = TableDeBase<TXiEntete>(*FBase);
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Ident = FIdent++;
    entete.Libelle = "Principal";
    // The qualified name picks TCustomXi's own Creer. It gives back the row number, and 0 is taken
    // as a failed creation.
    FPrincipal = entetes.TCustomXi::Creer(&entete);
    EXPECT_NE(FPrincipal, 0u);
    entetes.SetEntetePrincipal(FPrincipal);

    auto& bulletins = TableDeBase<TXiBulletin>(*FBase);
    // The u suffixes give the three pairs one type, without which the braced list could not be
    // deduced. Inside the loop entete is the letterhead number and hides the article above.
    for (const auto& [entete, appreciations] :
         {std::pair{FPrincipal, 2u}, std::pair{0u, 5u}, std::pair{999u, 3u}}) {
      TypeBulletin bulletin = bulletins.NouvelArticle();
      bulletin.Ident = FIdent++;
      // The letterhead took Ident 1101, so the models get 1102, 1103 and 1104 and are named B1102,
      // B1103 and B1104.
      bulletin.Nom = "B" + std::to_string(bulletin.Ident);
      bulletin.NumeroEntete = entete;
      bulletin.NombreAppreciationsGenerales = appreciations;
      FBulletins.push_back(bulletins.TCustomXi::Creer(&bulletin));
      EXPECT_NE(FBulletins.back(), 0u);
    }
  }

  // Builds the patch list for the given product and version, then runs it on the fixture's base.
  // The report starts null and is still null when nothing was reported, which is what EXPECT_FALSE
  // checks in the callers.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // Models 1 and 2, without a letterhead or with a missing one, are both given the principal;
  // model 0 already has it and must cause no call.
  std::vector<std::string> AppelsEntetes() const {
    return {"Entete " + std::to_string(FBulletins[1]) + " " + std::to_string(FPrincipal),
            "Entete " + std::to_string(FBulletins[2]) + " " + std::to_string(FPrincipal)};
  }
  // Only the model with 5 appraisals is expected, brought down to 3: "Modifier", its row, "B1103
  // 3". The models with 2 and with exactly 3 are left alone.
  std::string AppelAppreciations() const {
    const auto& bulletins = TableDeBase<TXiBulletin>(*FBase);
    return "Modifier " + std::to_string(FBulletins[1]) + " " +
           bulletins.Donnees(FBulletins[1]).Nom + " 3";
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  // Built on *FBase, so it must stay declared after it: members are initialised in declaration
  // order and destroyed in reverse.
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceBulletinPatchsEssai> FFaux = Creer<TServiceBulletinPatchsEssai>();
  uint32_t FIdent = 1101;
  // 0 until the constructor has created the row; in a model's NumeroEntete, 0 means no letterhead.
  uint32_t FPrincipal = 0;
  std::vector<uint32_t> FBulletins;
};

// A base to patch, by product, version and conversion, then the two patches expected to make calls
// on it.
struct TCasPatchsServicesBulletins {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Entetes;
  bool Appreciations;
};

class PatchsServicesBulletinsSelonLaBase
    : public PatchsServicesBulletins,
      public testing::WithParamInterface<TCasPatchsServicesBulletins> {};

TEST_P(PatchsServicesBulletinsSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesBulletins& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  std::vector<std::string> attendus;
  if (cas.Entetes) attendus = AppelsEntetes();
  // Appended after the letterhead calls, though no case below expects both patches at once.
  if (cas.Appreciations) attendus.push_back(AppelAppreciations());
  EXPECT_EQ(FFaux->Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesBulletinsSelonLaBase,
    testing::Values(
        // Letterheads: the second product from 20 to before 22; general
        // appraisals: the third product before 23.0.0.13.
        TCasPatchsServicesBulletins{"Zav21_0_0_0", PQS_ZAV, {21, 0, 0, 0}, false, true, false},
        TCasPatchsServicesBulletins{"Zav19_9_9_9", PQS_ZAV, {19, 9, 9, 9}, false, false, false},
        TCasPatchsServicesBulletins{"Zav22Converti", PQS_ZAV, {22}, true, false, false},
        TCasPatchsServicesBulletins{
            "Calvane23_0_0_12", PQS_CALVANE, {23, 0, 0, 12}, false, false, true},
        TCasPatchsServicesBulletins{
            "Calvane23_0_0_13", PQS_CALVANE, {23, 0, 0, 13}, false, false, false},
        TCasPatchsServicesBulletins{
            "Morvex23_0_0_4", PQS_MORVEX, {23, 0, 0, 4}, false, false, true}),
    [](const testing::TestParamInfo<TCasPatchsServicesBulletins>& AInfo) {
      // Becomes the test's suffix, so each Nom must be unique and use only letters, digits and
      // underscores.
      return AInfo.param.Nom;
    });

// Without a principal letterhead no model is given one.
TEST_F(PatchsServicesBulletins, WithoutAPrincipalLetterheadNoModelChanges) {
  // Undoes the constructor's choice; the letterhead row itself remains. With a principal, this
  // same product and version gives two calls, as the case Zav21_0_0_0 shows.
  TableDeBase<TXiEntete>(*FBase).SetEntetePrincipal(0);
  EXPECT_FALSE(Appliquer(PQS_ZAV, {21, 0, 0, 0}, false));
  EXPECT_TRUE(FFaux->Appels.empty());
}

}  // namespace
}  // namespace calvane
