#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_InfosLivretScolaireEleve.h"
#include "storage/tables/notation/RuzTableMrv_ItemLivretScolaire.h"
#include "storage/tables/notation/RuzTableMrv_JeuCoefficient.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiJeuCoefficientEtLivret{'A', 'r', 'T', 'i'};

TBaseEtImage ImageJeuCoefficientEtLivret(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("JEUCOEFFICIENT"), InstanciateurTableMrv("ITEMLIVRETSCOLAIRE"),
       InstanciateurTableMrv("INFOSLIVRETSCOLAIREELEVE")});
}

struct TCasPremiereVersionJeuCoefficientEtLivret {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Jeu, Item, Infos;
};

class PremieresVersionsJeuCoefficientEtLivret
    : public testing::TestWithParam<TCasPremiereVersionJeuCoefficientEtLivret> {};

TEST_P(PremieresVersionsJeuCoefficientEtLivret, TablesPresentes) {
  const auto& cas = GetParam();
  TBaseEtImage image = ImageJeuCoefficientEtLivret(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("JEUCOEFFICIENT") != nullptr, cas.Jeu);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("ITEMLIVRETSCOLAIRE") != nullptr, cas.Item);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("INFOSLIVRETSCOLAIREELEVE") != nullptr, cas.Infos);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PremieresVersionsJeuCoefficientEtLivret,
    testing::Values(
        TCasPremiereVersionJeuCoefficientEtLivret{
            "Morvex19", PQS_MORVEX, {19, 0, 0, 0}, false, false, false},
        TCasPremiereVersionJeuCoefficientEtLivret{
            "Morvex22", PQS_MORVEX, {22, 9, 0, 0}, true, false, false},
        TCasPremiereVersionJeuCoefficientEtLivret{
            "Zav23", PQS_ZAV, {23, 0, 0, 0}, true, true, true},
        TCasPremiereVersionJeuCoefficientEtLivret{
            "Calvane1", PQS_CALVANE, {1, 0, 0, 0}, true, false, false},
        TCasPremiereVersionJeuCoefficientEtLivret{
            "Calvane23", PQS_CALVANE, {23, 0, 0, 0}, true, true, true}),
    [](const testing::TestParamInfo<TCasPremiereVersionJeuCoefficientEtLivret>& AInfo) {
      return AInfo.param.Nom;
    });

// A negative display rank is kept as it is, both ways.
TEST(ItemsLivretScolaireStockes, RangNegatifRelu) {
  TBaseEtImage image = ImageJeuCoefficientEtLivret({24, 0, 0, 0}, PQS_CALVANE);
  TypeEnseignementLivretScolaire enseignement;
  enseignement.Ident = 0x31;
  ASSERT_NE(image.Base->Table<TXiEnseignementLivretScolaire>().TCustomXi::Creer(&enseignement), 0u);
  const Octets ligne = Entier(0x40) + Entier(0x31) + Entier(-3) + Chaine("Oral");
  const Octets bloc = Entier(0x40) + Entier(1) + kArTiJeuCoefficientEtLivret + ligne;
  const TRef<IErreur> erreur = image.LireBloc("ITEMLIVRETSCOLAIRE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& items = image.Base->Table<TXiItemLivretScolaire>();
  const TypeItemLivretScolaire& item = items.Donnees(items.NumeroDIdent(0x40));
  EXPECT_EQ(item.RangAffichage, -3);
  EXPECT_EQ(item.NumeroEnseignementLivretScolaire,
            image.Base->Table<TXiEnseignementLivretScolaire>().NumeroDIdent(0x31));
  const std::string ecrit = image.EcrireBloc("ITEMLIVRETSCOLAIRE");
  ASSERT_EQ(ecrit.size(), 12 + ligne.size());
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.end()), ligne);
}

// The class and the grading period of a coefficient set are both required.
TEST(JeuxCoefficientStockes, ClasseEtPeriodeObligatoires) {
  TBaseEtImage image = ImageJeuCoefficientEtLivret({24, 0, 0, 0}, PQS_MORVEX);
  const Octets ligne = Entier(0x41) + Entier(0) + Entier(0x77) + Chaine("Trimestre");
  const Octets bloc = Entier(0x41) + Entier(1) + kArTiJeuCoefficientEtLivret + ligne;
  const TRef<IErreur> erreur = image.LireBloc("JEUCOEFFICIENT", std::string(Vue(bloc)));
  ASSERT_TRUE(erreur);
}

// The head's opinion is optional, the pupil and the level are not.
TEST(InfosLivretScolaireElevesStockees, AvisFacultatif) {
  const struct {
    int32_t Niveau;
    int32_t Avis;
    bool Erreur;
  } cas[] = {{0x33, 0, false}, {0x33, 0x99, true}, {0, 0, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageJeuCoefficientEtLivret({24, 0, 0, 0}, PQS_CALVANE);
    TypeEleve eleve;
    eleve.Ident = 0x32;
    eleve.Nom = "BERNARD";
    ASSERT_NE(image.Base->Table<TXiEleve>().TCustomXi::Creer(&eleve), 0u);
    TypeNiveau niveau;
    niveau.Ident = 0x33;
    niveau.Libelle = "5e";
    ASSERT_NE(image.Base->Table<TXiNiveau>().TCustomXi::Creer(&niveau), 0u);
    const Octets ligne =
        Entier(0x42) + Entier(0x32) + Entier(un.Niveau) + Entier(un.Avis) + Chaine("Bon trimestre");
    const Octets bloc = Entier(0x42) + Entier(1) + kArTiJeuCoefficientEtLivret + ligne;
    const TRef<IErreur> erreur = image.LireBloc("INFOSLIVRETSCOLAIREELEVE", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    if (un.Erreur) continue;
    auto& infos = image.Base->Table<TXiInfosLivretScolaireEleve>();
    const TypeInfosLivretScolaireEleve& info = infos.Donnees(infos.NumeroDIdent(0x42));
    EXPECT_EQ(info.NumeroNiveau, image.Base->Table<TXiNiveau>().NumeroDIdent(0x33));
    EXPECT_EQ(info.Commentaire, "Bon trimestre");
    const std::string ecrit = image.EcrireBloc("INFOSLIVRETSCOLAIREELEVE");
    ASSERT_EQ(ecrit.size(), 12 + ligne.size());
    EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.end()), ligne);
  }
}

}  // namespace
}  // namespace calvane
