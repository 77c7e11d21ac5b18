/*
 * Checks two orders that a school base image depends on: which converters are chosen after
 * reading, given the product and version of the base, and in what sequence its data are registered
 * and written. The image under test is instantiated with the real table steps, plus a parameters'
 * holder registered through CreerElements and converter factories that build a dummy object. The
 * last part registers one small table from a first version on, and compares versions of different
 * lengths around that limit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/cadre/ConvertisseursPostLectureMrv.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

TEST(ConvertisseursPostLectureMrv, FollowTheProductAndVersionOfTheBase) {
  const std::vector<std::string_view> tous(
      {"SuppressionArticlesVidesObsoletes", "ConvertisseurGestionAbsenceEleveOuverte",
       "SousItemB2ISelonConsignesNov2010", "MiseAJourBrevet2013", "MiseAJourBrevet2014",
       "CreerFichiersExternesPourPhotosAvant22_0_0", "C_Cvt_AbsenceFormatGEPAvant24",
       "C_Cvt_ReconstruireViolations"});
  // Ranks count from one, in the order of tous: choisis({1, 2}) gives tous[0] and tous[1]. A rank
  // of 0 would index out of range.
  const auto choisis = [&](std::initializer_list<size_t> ARangs) {
    std::vector<std::string_view> noms;
    for (size_t rang : ARangs) noms.push_back(tous[rang - 1]);
    return noms;
  };
  struct {
    uint8_t Produit;
    TypeVersion Version;
    std::vector<std::string_view> Attendus;
  } cas[] = {
      {PQS_MORVEX, {23, 2, 0, 0}, choisis({1, 2, 4, 5, 7, 8})},
      {PQS_MORVEX, {24, 0, 5, 14}, choisis({1, 2})},
      {PQS_CALVANE, {12, 0, 0, 10}, tous},
      {PQS_CALVANE, {12, 0, 0, 11}, choisis({1, 2, 4, 5, 6, 7, 8})},
      {PQS_MORVEX, {12, 0, 0, 10}, choisis({1, 2, 4, 5, 6, 7, 8})},
      // 24.0.0.0 is not before 24: a shorter version that begins another is smaller.
      {PQS_MORVEX, {24, 0, 0, 0}, choisis({1, 2, 5})},
      {PQS_MORVEX, {21, 9, 9, 9}, choisis({1, 2, 4, 5, 6, 7, 8})},
      {PQS_MORVEX, {22, 0, 0, 0}, choisis({1, 2, 4, 5, 7, 8})},
  };
  for (const auto& c : cas)
    EXPECT_EQ(NomsConvertisseursPostLecture(c.Produit, c.Version), c.Attendus)
        << int(c.Produit) << " " << c.Version.EnChaine();
}

class TDonneeVideOrdreEssai : public TCustomRuzDonnee {
  CALVANE_CLASSE(TDonneeVideOrdreEssai, TCustomRuzDonnee)

 public:
  using TCustomRuzDonnee::TCustomRuzDonnee;

 protected:
  void LireEntete(IFormatter&, TRef<IErreur>&) override {}
  void LireDonnees(IFormatter&, TRef<IErreur>&) override {}
  void EcrireEntete(IFormatter&, TRef<IErreur>&) override {}
  void EcrireDonnees(IFormatter&, TRef<IErreur>&) override {}
};

// A school base image whose parameters' holder is registered first.
class TRuzBaseMrvOrdreEssai : public TRuzBaseMrv {
  CALVANE_CLASSE(TRuzBaseMrvOrdreEssai, TRuzBaseMrv)

 public:
  using TRuzBaseMrv::TRuzBaseMrv;

 protected:
  void CreerElements() override {
    EnregistrerRuzDonnee(CreerPossede<TDonneeVideOrdreEssai>("PARAMBASE"));
  }
};

// One factory serves all the names, because the test looks only at which keys end up in the
// dictionary and not at the converters behind them.
std::unique_ptr<TObjetInterfacable> CreerConvertisseurOrdreEssai(TRuzBaseMrv&) {
  return CreerPossede<TTranslateurCardinal>();
}

TEST(RuzBaseMrvOrdre, RegistersTheHolderTheTablesInLoadOrderThenTheNotifications) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto ruz =
      CreerPossede<TRuzBaseMrvOrdreEssai>(*base, 0, Creer<essai::TListeFormatsVide>(),
                                          TypeVersion{24, 0, 0, 0}, InstanciateursTablesMrv());
  std::vector<TFabriqueConvertisseurPostLecture> fabriques;
  for (const TConvertisseurPostLectureMrv& convertisseur : ConvertisseursPostLectureMrv())
    fabriques.push_back({convertisseur.Nom, &CreerConvertisseurOrdreEssai});
  ruz->SetFabriquesConvertisseurs(fabriques);
  // The product and the factories are set before InstancierPourVersion, whose result is checked
  // for the converters chosen from them.
  ruz->SetProduitLu(PQS_MORVEX);
  ruz->InstancierPourVersion(TypeVersion{23, 2, 0, 0}, true);

  const auto& donnees = ruz->GetDonneesParEnregistrement();
  ASSERT_GE(donnees.size(), 3u);
  EXPECT_EQ(donnees.front()->GetNom(), "PARAMBASE");
  EXPECT_EQ(donnees.back()->GetNom(), "NOTIFICATIONS");
  const auto& ordre = InstanciateursTablesMrv();
  // Gives the position of a table in the load list, or ordre.size() for a name that is not there,
  // which the EXPECT_LT below then reports.
  const auto rangChargement = [&](const std::string& ANom) {
    return static_cast<size_t>(std::find_if(ordre.begin(), ordre.end(),
                                            [&](const TInstanciateurTable& AInstanciateur) {
                                              return AInstanciateur.Nom == ANom;
                                            }) -
                               ordre.begin());
  };
  size_t rangPrecedent = 0;
  // Leaves out the first and last data, already checked as the holder and the notifications. What
  // lies between must have strictly rising ranks, so a table registered twice fails too; gaps are
  // allowed, as a step may register nothing for this version.
  for (size_t i = 1; i + 1 < donnees.size(); ++i) {
    const size_t rang = rangChargement(donnees[i]->GetNom());
    EXPECT_LT(rang, ordre.size()) << donnees[i]->GetNom();
    if (i > 1) {
      EXPECT_GT(rang, rangPrecedent) << donnees[i]->GetNom();
    }
    rangPrecedent = rang;
  }
  EXPECT_EQ(ruz->DonneesAEcrire(), donnees);

  TDictionnaireConvertisseurs* convertisseurs = ruz->Convertisseurs();
  ASSERT_NE(convertisseurs, nullptr);
  for (size_t i = 0; i < ConvertisseursPostLectureMrv().size(); ++i) {
    const std::string nom(ConvertisseursPostLectureMrv()[i].Nom);
    // Indexes here count from zero: 2 and 5 are ranks 3 and 6 of the previous test, the two left
    // out for PQS_MORVEX at 23.2.0.0.
    const bool attendu = i != 2 && i != 5;
    EXPECT_EQ(convertisseurs->ContainsKey(nom), attendu) << nom;
  }
  ruz.reset();
}

struct TypeRuzMatiereOrdreEssai {
  uint32_t Ident = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMatiereOrdreEssai, (), (Ident))

class TRuzMatiereOrdreEssai : public TRuzXiMrvType<TXiMatiere, TypeRuzMatiereOrdreEssai> {
  CALVANE_CLASSE(TRuzMatiereOrdreEssai, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMatiereOrdreEssai& ARuz, TypeMatiere& AArticle, uint8_t,
                      TRef<IErreur>&) override {
    AArticle.Ident = ARuz.Ident;
  }
  void ArticleVersRuz(const TypeMatiere& AArticle, TypeRuzMatiereOrdreEssai& ARuz, uint8_t,
                      uint32_t, TRef<IErreur>&) override {
    ARuz.Ident = AArticle.Ident;
  }
};

TRuzXi* InstancierMatiereDepuis22(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzMatiereOrdreEssai, TXiMatiere>(TypeVersion{22, 0, 0, 0},
                                                                  "MATIERE");
}

// A first version of four parts: a base 22 is before it, a shorter version
// that begins another being the smaller.
TEST(RuzBaseMrvOrdre, RegistersATableFromItsFirstVersionComparedPartByPart) {
  struct {
    TypeVersion Version;
    bool Registree;
  } cas[] = {
      {{21, 5, 0, 0}, false}, {{22}, false},         {{22, 0, 0}, false},
      {{22, 0, 0, 0}, true},  {{22, 0, 0, 1}, true}, {{24}, true},
  };
  for (const auto& c : cas) {
    essai::TBaseEtImage image(c.Version, PQS_MORVEX, {{"MATIERE", &InstancierMatiereDepuis22}});
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("MATIERE") != nullptr, c.Registree)
        << c.Version.EnChaine();
  }
  EXPECT_TRUE(VersionAvant(TypeVersion{21, 5, 0, 0}, TypeVersion{22}));
  EXPECT_FALSE(VersionAvant(TypeVersion{22}, TypeVersion{22}));
  EXPECT_FALSE(VersionAvant(TypeVersion{22, 0, 0, 0}, TypeVersion{22}));
}

}  // namespace
}  // namespace calvane
