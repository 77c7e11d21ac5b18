/*
 * Four stored link tables are checked for the products and versions in which they exist, and three
 * of them also for what their rows become in memory. A row holds the idents of the two rows it
 * joins, and reading turns them into row numbers. The tests therefore create the joined rows
 * first, then read a block made by hand and query the links by number. Where the block is written
 * back, it must give the same bytes again.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursEtiquette.h"
#include "storage/tables/entreprises/RuzTableMrv_RelationEntrepriseMetier.h"
#include "storage/tables/etablissements/RuzTableMrv_RelationEtablissementLV1.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationClasseSessionRencontre.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiLiensRencontre{'A', 'r', 'T', 'i'};

// All four link tables are registered, so one image suits each test here. The tables they point to
// have no stored reader in it and are filled in memory.
TBaseEtImage ImageLiensRencontre(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONCLASSESESSIONRENCONTRE"),
                       InstanciateurTableMrv("RELATIONETABLISSEMENTLV1"),
                       InstanciateurTableMrv("RELATIONENTREPRISEMETIER"),
                       InstanciateurTableMrv("RELATIONCOURSETIQUETTE")});
}

// A raw row of ident AIdent, references left unchecked.
template <class X>
uint32_t LigneLienRencontre(X& ATable, uint32_t AIdent) {
  // The article type follows from the table, so the same helper serves classes, sessions,
  // companies, courses and labels. The value returned is the row number, which the links hold in
  // memory, while AIdent is what the stored bytes contain.
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

struct TCasLecteurLiensRencontre {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // False when GetRuzDonneeParNom must return null for this product and version.
  bool Existe;
};

class LecteursLiensRencontre : public testing::TestWithParam<TCasLecteurLiensRencontre> {};

TEST_P(LecteursLiensRencontre, SelonProduitEtVersion) {
  const TCasLecteurLiensRencontre& cas = GetParam();
  TBaseEtImage image = ImageLiensRencontre(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursLiensRencontre,
    testing::Values(
        TCasLecteurLiensRencontre{
            "SessionZav1", "RELATIONCLASSESESSIONRENCONTRE", PQS_ZAV, {1}, true},
        TCasLecteurLiensRencontre{"SessionCalvane19",
                                  "RELATIONCLASSESESSIONRENCONTRE",
                                  PQS_CALVANE,
                                  {19, 9, 9, 9},
                                  false},
        TCasLecteurLiensRencontre{
            "LV1Zav19", "RELATIONETABLISSEMENTLV1", PQS_ZAV, {19, 9, 9, 9}, false},
        TCasLecteurLiensRencontre{
            "LV1Calvane1", "RELATIONETABLISSEMENTLV1", PQS_CALVANE, {1}, true},
        TCasLecteurLiensRencontre{
            "MetierCalvane19", "RELATIONENTREPRISEMETIER", PQS_CALVANE, {19, 9, 9, 9}, false},
        TCasLecteurLiensRencontre{
            "MetierAutre20", "RELATIONENTREPRISEMETIER", 4, {20, 0, 0, 0}, true},
        TCasLecteurLiensRencontre{
            "EtiquetteCalvane9", "RELATIONCOURSETIQUETTE", PQS_CALVANE, {9, 9, 9, 9}, false},
        TCasLecteurLiensRencontre{"EtiquetteZav1", "RELATIONCOURSETIQUETTE", PQS_ZAV, {1}, true}),
    [](const testing::TestParamInfo<TCasLecteurLiensRencontre>& AInfo) { return AInfo.param.Nom; });

// Ident, class, session: mapped and written back byte for byte; a session
// that is gone is an error and 0, the row still loaded.
TEST(RelationClasseSessionRencontreStockee, LueEtEcrite) {
  TBaseEtImage image = ImageLiensRencontre({24, 0, 0, 0}, PQS_CALVANE);
  // Class and session must be in place before LireBloc, because the idents 5 and 6 are looked up
  // during the read.
  const uint32_t classe = LigneLienRencontre(image.Base->Table<TXiClasse>(), 5);
  const uint32_t session = LigneLienRencontre(image.Base->Table<TXiSessionRencontre>(), 6);
  // Last ident 1, one row, the marker, then link 1 joining class 5 to session 6.
  const Octets ligne =
      Entier(1) + Entier(1) + kArTiLiensRencontre + Entier(1) + Entier(5) + Entier(6);
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONCLASSESESSIONRENCONTRE", std::string(Vue(ligne)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& liens = image.Base->Table<TXiRelationClasseSessionRencontre>();
  const std::vector<uint32_t> deSession = liens.RelationsDeSession(session);
  ASSERT_EQ(deSession.size(), 1u);
  EXPECT_EQ(liens.Donnees(deSession.front()).NumeroClasse, classe);
  const std::string bloc = image.EcrireBloc("RELATIONCLASSESESSIONRENCONTRE");
  // The row holds numbers in memory, so equal bytes show that both were turned back into the
  // idents 5 and 6.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), ligne);

  // A fresh image with the class but no session, so that a single reference is missing.
  TBaseEtImage autre = ImageLiensRencontre({24, 0, 0, 0}, PQS_CALVANE);
  LigneLienRencontre(autre.Base->Table<TXiClasse>(), 5);
  const Octets sansSession =
      Entier(1) + Entier(1) + kArTiLiensRencontre + Entier(1) + Entier(5) + Entier(9);
  const TRef<IErreur> manque =
      autre.LireBloc("RELATIONCLASSESESSIONRENCONTRE", std::string(Vue(sansSession)));
  // The message must name the ident that was not found, 9, and not merely report a failure.
  EXPECT_NE(Messages(manque).find("IDENT = 9"), std::string::npos) << Messages(manque);
  auto& autresLiens = autre.Base->Table<TXiRelationClasseSessionRencontre>();
  ASSERT_EQ(autresLiens.NombreArticles(), 1u);
  // The row number is taken from the table's list and not assumed to be 1.
  EXPECT_EQ(autresLiens.Donnees(autresLiens.ListeNumeros().Items().front()).NumeroSession, 0u);
}

// Two trades of one company, listed in trade order.
TEST(RelationEntrepriseMetierStockee, MetiersDeLEntreprise) {
  TBaseEtImage image = ImageLiensRencontre({24, 0, 0, 0}, PQS_CALVANE);
  const uint32_t entreprise = LigneLienRencontre(image.Base->Table<TXiEntreprise>(), 3);
  auto& metiers = image.Base->Table<TXiMetier>();
  // Trade names are unique.
  TypeMetier boulanger{7, "Boulanger"};
  TypeMetier macon{8, "Maçon"};
  const uint32_t premier = metiers.TCustomXi::Creer(&boulanger);
  const uint32_t second = metiers.TCustomXi::Creer(&macon);
  // The links are stored against the trade order: link 1 leads to trade 8 and link 2 to trade 7.
  const Octets lignes = Entier(2) + Entier(2) + kArTiLiensRencontre + Entier(1) + Entier(3) +
                        Entier(8) + kArTiLiensRencontre + Entier(2) + Entier(3) + Entier(7);
  const TRef<IErreur> erreur = image.LireBloc("RELATIONENTREPRISEMETIER", std::string(Vue(lignes)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& liens = image.Base->Table<TXiRelationEntrepriseMetier>();
  // The list must start with trade 7, although its link comes second in the block. Creation order,
  // idents and names all agree on this order.
  EXPECT_EQ(liens.MetiersDeLEntreprise(entreprise), (std::vector<uint32_t>{premier, second}));
  EXPECT_EQ(liens.NumerosDeMetier(second).size(), 1u);
}

// The week is a plain number after the course and the label.
TEST(RelationCoursEtiquetteStockee, SemaineCopiee) {
  TBaseEtImage image = ImageLiensRencontre({24, 0, 0, 0}, PQS_CALVANE);
  const uint32_t cours = LigneLienRencontre(image.Base->Table<TXiCours>(), 11);
  const uint32_t etiquette = LigneLienRencontre(image.Base->Table<TXiEtiquetteCours>(), 12);
  // Link 1 joins course 11 and label 12 for week 37. No row with ident 37 is created, so a reader
  // that took the week for a reference would not find it.
  const Octets ligne = Entier(1) + Entier(1) + kArTiLiensRencontre + Entier(1) + Entier(11) +
                       Entier(12) + Entier(37);
  const TRef<IErreur> erreur = image.LireBloc("RELATIONCOURSETIQUETTE", std::string(Vue(ligne)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& liens = image.Base->Table<TXiRelationCoursEtiquette>();
  // The course is given by its row number but the week by its stored value, and the answer is the
  // label's row number.
  EXPECT_EQ(liens.EtiquetteDeCoursEtSemaine(cours, 37), etiquette);
  const std::string bloc = image.EcrireBloc("RELATIONCOURSETIQUETTE");
  // The week must also come out unchanged, after two idents that were mapped and mapped back.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), ligne);
}

}  // namespace
}  // namespace calvane
