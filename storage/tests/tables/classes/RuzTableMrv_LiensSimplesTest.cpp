#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/classes/RuzTableMrv_RelationClasseMatiere.h"
#include "storage/tables/gep/RuzTableMrv_RelationGroupeDivisionGEP.h"
#include "storage/tables/gep/RuzTableMrv_RelationGroupeEleveGEP.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationClassePrevMef.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationConseilCoursMaintenu.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiLiensSimples{'A', 'r', 'T', 'i'};

TBaseEtImage ImageLiensSimples(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONCLASSEMATIERE"),
                       InstanciateurTableMrv("RELATIONCLASSEPREVMEF"),
                       InstanciateurTableMrv("RELATIONGROUPEDIVISIONGEP"),
                       InstanciateurTableMrv("RELATIONGROUPEELEVEGEP"),
                       InstanciateurTableMrv("RELATIONCONSEILCOURSMAINTENU")});
}

template <class X>
uint32_t LigneLienSimple(X& ATable, uint32_t AIdent) {
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

struct TCasLecteurLiensSimples {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

class LecteursLiensSimples : public testing::TestWithParam<TCasLecteurLiensSimples> {};

TEST_P(LecteursLiensSimples, SelonProduitEtVersion) {
  const TCasLecteurLiensSimples& cas = GetParam();
  TBaseEtImage image = ImageLiensSimples(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursLiensSimples,
    testing::Values(
        TCasLecteurLiensSimples{
            "ClasseMatiereMorvex19", "RELATIONCLASSEMATIERE", PQS_MORVEX, {19, 0, 0, 0}, false},
        TCasLecteurLiensSimples{
            "ClasseMatiereZav19", "RELATIONCLASSEMATIERE", PQS_ZAV, {19, 0, 0, 0}, true},
        TCasLecteurLiensSimples{
            "ClasseMatiereCalvane20", "RELATIONCLASSEMATIERE", PQS_CALVANE, {20, 0, 0, 0}, true},
        TCasLecteurLiensSimples{
            "ClassePrevCalvane19", "RELATIONCLASSEPREVMEF", PQS_CALVANE, {19, 0, 0, 0}, false},
        TCasLecteurLiensSimples{
            "ClassePrevOv1", "RELATIONCLASSEPREVMEF", PQS_OV, {1, 0, 0, 0}, true},
        TCasLecteurLiensSimples{
            "GroupeEleveGEPZav1", "RELATIONGROUPEELEVEGEP", PQS_ZAV, {1, 0, 0, 0}, true},
        TCasLecteurLiensSimples{
            "ConseilZav23", "RELATIONCONSEILCOURSMAINTENU", PQS_ZAV, {23, 9, 9, 9}, false},
        TCasLecteurLiensSimples{
            "ConseilCalvane24", "RELATIONCONSEILCOURSMAINTENU", PQS_CALVANE, {24, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasLecteurLiensSimples>& AInfo) { return AInfo.param.Nom; });

// Ident, class, subject, then the weight as a signed 32-bit value.
TEST(LiensSimplesStockes, ClasseMatiereEcriteEnOctetsEtRelue) {
  TBaseEtImage source = ImageLiensSimples({24, 0, 0, 0}, PQS_CALVANE);
  ASSERT_EQ(LigneLienSimple(source.Base->Table<TXiClasse>(), 301), 1u);
  ASSERT_EQ(LigneLienSimple(source.Base->Table<TXiMatiere>(), 701), 1u);
  auto& liens = source.Base->Table<TXiRelationClasseMatiere>();
  TypeRelationClasseMatiere lien;
  lien.Ident = 0x10;
  lien.NumeroClasse = 1;
  lien.NumeroMatiere = 1;
  lien.Poids = -2;
  ASSERT_EQ(liens.TCustomXi::Creer(&lien), 1u);
  liens.SetDernierIdent(0x10);
  const std::string bloc = source.EcrireBloc("RELATIONCLASSEMATIERE");
  const Octets attendu = Entier(0x10) + Entier(1) + kArTiLiensSimples + Entier(0x10) + Entier(301) +
                         Entier(701) + Octets{0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  TBaseEtImage cible = ImageLiensSimples({24, 0, 0, 0}, PQS_CALVANE);
  ASSERT_EQ(LigneLienSimple(cible.Base->Table<TXiClasse>(), 301), 1u);
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONCLASSEMATIERE", bloc);
  // The subject is missing in this base: the link is kept without it.
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiMatiere - IDENT = 701"), std::string::npos)
      << Messages(erreur);
  auto& lus = cible.Base->Table<TXiRelationClasseMatiere>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroClasse, 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroMatiere, 0u);
  EXPECT_EQ(lus.Donnees(1).Poids, -2);
}

TEST(LiensSimplesStockes, ClassePrevMEFGardeSonEffectif) {
  TBaseEtImage source = ImageLiensSimples({24, 0, 0, 0}, PQS_CALVANE);
  ASSERT_EQ(LigneLienSimple(source.Base->Table<TXiClassePrev>(), 5), 1u);
  ASSERT_EQ(LigneLienSimple(source.Base->Table<TXiMEF>(), 6), 1u);
  auto& liens = source.Base->Table<TXiRelationClassePrevMEF>();
  TypeRelationClassePrevMEF lien;
  lien.Ident = 7;
  lien.NumeroClassePrev = 1;
  lien.NumeroMEF = 1;
  lien.Effectif = 28;
  ASSERT_EQ(liens.TCustomXi::Creer(&lien), 1u);
  liens.SetDernierIdent(7);
  const std::string bloc = source.EcrireBloc("RELATIONCLASSEPREVMEF");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(7) + Entier(1) + kArTiLiensSimples +
                                                  Entier(7) + Entier(5) + Entier(6) + Entier(28));
}

// Both references are required: 0 is reported, with the read class's name.
TEST(LiensSimplesStockes, ReferencesObligatoires) {
  TBaseEtImage image = ImageLiensSimples({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzRelationConseilCoursMaintenu*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONCONSEILCOURSMAINTENU"));
  ASSERT_NE(table, nullptr);
  TypeRuzRelationConseilCoursMaintenu ruz;
  ruz.Ident = 4;
  TypeRelationConseilCoursMaintenu article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Erreur conversion déserialisation TXiRelationConseilCoursMaintenu"),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("Article inexistant TXiConseilDeClasse - IDENT = 0"), std::string::npos)
      << messages;
  EXPECT_NE(messages.find("Article inexistant TXiCours - IDENT = 0"), std::string::npos)
      << messages;
  EXPECT_EQ(article.Ident, 4u);
}

// The group of a part relation is a division; of a component relation, a group.
TEST(LiensSimplesStockes, GroupeGEPSelonLeGenreDeRelation) {
  TBaseEtImage image = ImageLiensSimples({24, 0, 0, 0}, PQS_CALVANE);
  ASSERT_EQ(LigneLienSimple(image.Base->Table<TXiDivisionGEP>(), 11), 1u);
  ASSERT_EQ(LigneLienSimple(image.Base->Table<TXiGroupeGEP>(), 21), 1u);
  auto* table = dynamic_cast<TRuzRelationGroupeDivisionGEP*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONGROUPEDIVISIONGEP"));
  ASSERT_NE(table, nullptr);
  const struct {
    TypeGenreRelationRessourceGEP Genre;
    uint32_t Groupe;
    uint32_t Numero;
    const char* Message;
  } cas[] = {{tgr_ClassePartie, 11, 1, ""},
             {tgr_GroupeComposante, 21, 1, ""},
             {tgr_ClassePartie, 21, 0, "Article inexistant TXiDivisionGEP - IDENT = 21"},
             {tgr_GroupeComposante, 11, 0, "Article inexistant TXiGroupeGEP - IDENT = 11"}};
  for (const auto& un : cas) {
    TypeRuzRelationGroupeDivisionGEP ruz;
    ruz.GenreRelationRessourceGEP = un.Genre;
    ruz.IdentGroupe = un.Groupe;
    ruz.IdentDivision = 11;
    TypeRelationGroupeDivisionGEP article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroGroupe, un.Numero) << un.Groupe;
    EXPECT_EQ(article.NumeroDivision, 1u);
    if (*un.Message == 0) {
      EXPECT_FALSE(erreur) << Messages(erreur);
    } else {
      EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
    }
  }
  // Written back: the kind, then the Idents, from the same tables.
  TypeRelationGroupeDivisionGEP article;
  article.Ident = 3;
  article.GenreRelationRessourceGEP = tgr_GroupeComposante;
  article.NumeroGroupe = 1;
  article.NumeroDivision = 1;
  TypeRuzRelationGroupeDivisionGEP ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(ruz.IdentGroupe, 21u);
  EXPECT_EQ(ruz.IdentDivision, 11u);
}

}  // namespace
}  // namespace calvane
