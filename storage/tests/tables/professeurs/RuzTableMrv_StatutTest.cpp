/*
 * Checks how statuses and subfamilies are read from and written to their stored blocks, and how
 * the predefined statuses are ensured. Both tables share one image builder and the same marker
 * before each row. The status tests separate what comes from the bytes from what the initial rows
 * add afterwards, so the written block is compared only in part. The subfamily test needs its
 * family created first, because the stored family Ident is resolved during the read.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/familles/RuzTableMrv_SousFamille.h"
#include "storage/tables/professeurs/RuzTableMrv_Statut.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiStatut{'A', 'r', 'T', 'i'};

TBaseEtImage ImageStatut(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("STATUT"), InstanciateurTableMrv("SOUSFAMILLE")});
}

// Ident, origin (a byte), label, status (a byte). After the rows the load
// adds the missing "Définitif" behind the row read.
TEST(StatutStocke, LuEtEcritEnOctets) {
  TBaseEtImage image = ImageStatut({24, 0, 0, 0}, PQS_CALVANE);
  // The block head says last Ident 4 and one row, followed by the marker and the row. The first
  // single byte is the origin, the last one the status.
  const Octets ligne =
      Entier(4) + Entier(1) + kArTiStatut + Entier(4) + Octets{1} + Chaine("Stagiaire") + Octets{1};
  const TRef<IErreur> erreur = image.LireBloc("STATUT", std::string(Vue(ligne)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& statuts = image.Base->Table<TXiStatut>();
  // The row is looked up by its origin instead of by a fixed number, which also proves that the
  // origin byte 1 was understood as OCST_Pre_Provisoire.
  const uint32_t numero = statuts.StatutDOrigine(OCST_Pre_Provisoire);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(statuts.Donnees(numero).Libelle, "Stagiaire");
  EXPECT_EQ(statuts.Donnees(numero).Statut, STP_Provisoire);
  const std::string bloc = image.EcrireBloc("STATUT");
  // The added row makes the written block longer than the one read. This must hold before the
  // slice below, which would otherwise run past the end.
  ASSERT_GT(bloc.size(), ligne.size());
  // The first eight bytes, last Ident and row count, are skipped because the added row changes
  // them. From the marker on, the row read must come back byte for byte.
  EXPECT_EQ(Octets(bloc.begin() + 8, bloc.begin() + static_cast<std::ptrdiff_t>(ligne.size())),
            Octets(ligne.begin() + 8, ligne.end()));
}

// A user's "Provisoire" takes its origin even when nothing may be created;
// "Définitif" is made only when creation is allowed.
TEST(StatutStocke, StatutsPredefinis) {
  for (bool interdite : {true, false}) {
    // Each pass starts from a fresh image, so the rows made when creation is allowed cannot show
    // up in the other case.
    TBaseEtImage image = ImageStatut({24, 0, 0, 0}, PQS_CALVANE);
    auto& statuts = image.Base->Table<TXiStatut>();
    TypeStatut utilisateur = statuts.NouvelArticle();
    utilisateur.Libelle = "Provisoire";
    utilisateur.Statut = STP_Aucun;
    const uint32_t provisoire = statuts.Creer(utilisateur);
    ASSERT_NE(provisoire, 0u);
    TGestionnaireArticlesInitiauxStatut gestionnaire(statuts);
    gestionnaire.InitialiserArticlesObligatoires(interdite);
    EXPECT_EQ(statuts.StatutDOrigine(OCST_Pre_Provisoire), provisoire);
    // Taking over the origin leaves the user's own status alone: it stays STP_Aucun and does not
    // become STP_Provisoire.
    EXPECT_EQ(statuts.Donnees(provisoire).Statut, STP_Aucun);
    // One row when creation is forbidden, the user's own. Two when it is allowed, because
    // "Définitif" is added and "Provisoire" is not duplicated.
    EXPECT_EQ(statuts.NombreArticles(), interdite ? 1u : 2u);
    const uint32_t definitif = statuts.StatutDefinitif();
    EXPECT_EQ(definitif != 0, !interdite);
    if (definitif != 0) {
      EXPECT_EQ(statuts.Donnees(definitif).Libelle, "Définitif");
      EXPECT_EQ(statuts.Donnees(definitif).Statut, STP_Definitif);
    }
  }
}

// Ident, name, family ident (required): a missing family is an error and 0.
TEST(SousFamilleStockee, FamilleObligatoire) {
  TBaseEtImage image = ImageStatut({24, 0, 0, 0}, PQS_CALVANE);
  auto& familles = image.Base->Table<TXiFamille>();
  // The family created next gets Ident 11, the one the first subfamily row refers to. The second
  // row refers to 12, which does not exist.
  familles.SetDernierIdent(10);
  TypeFamille famille = familles.NouvelArticle();
  famille.Nom = "F";
  const uint32_t numeroFamille = familles.Creer(famille);
  const Octets lignes = Entier(2) + Entier(2) + kArTiStatut + Entier(1) + Chaine("a") + Entier(11) +
                        kArTiStatut + Entier(2) + Chaine("b") + Entier(12);
  const TRef<IErreur> erreur = image.LireBloc("SOUSFAMILLE", std::string(Vue(lignes)));
  EXPECT_NE(Messages(erreur).find("IDENT = 12"), std::string::npos) << Messages(erreur);
  auto& sousFamilles = image.Base->Table<TXiSousFamille>();
  // The failed reference does not drop its row: both are loaded, but only "a" is listed under the
  // family.
  ASSERT_EQ(sousFamilles.NombreArticles(), 2u);
  const std::vector<uint32_t> deLaFamille = sousFamilles.SousFamillesDeFamille(numeroFamille);
  ASSERT_EQ(deLaFamille.size(), 1u);
  EXPECT_EQ(sousFamilles.Donnees(deLaFamille.front()).Nom, "a");
  EXPECT_EQ(sousFamilles.FamilleDeSousFamille(deLaFamille.front()), numeroFamille);
  // Removes "b", whose family is unresolved, so that the block written next holds the valid row
  // alone.
  for (uint32_t numero : sousFamilles.ListeNumeros())
    if (numero != deLaFamille.front()) sousFamilles.TCustomXi::Supprimer(numero);
  const std::string bloc = image.EcrireBloc("SOUSFAMILLE");
  // The comparison starts after the four bytes of the last Ident, which this test does not check,
  // and covers the row count and the remaining row.
  EXPECT_EQ(Octets(bloc.begin() + 4, bloc.end()),
            Entier(1) + kArTiStatut + Entier(1) + Chaine("a") + Entier(11));
}

}  // namespace
}  // namespace calvane
