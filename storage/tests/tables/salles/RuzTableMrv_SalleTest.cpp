/*
 * Checks how rooms, sites and travel times between sites pass between stored bytes and rows of a
 * base, and how the unnamed room and the principal site are set up. Each test builds its own image
 * for one version and product, fills the base or hands it a block of bytes, then looks at the rows
 * or bytes that come out. Rows refer to each other by number in the base and by ident in the
 * bytes, so a site must exist before a block naming it is read. The helper's site has Ident 7 but
 * number 1, so mixing up the two fails.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/salles/RuzTableMrv_Salle.h"
#include "storage/tables/salles/RuzTableMrv_Site.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// These four bytes stand before every row of a block, not once per block: a block of two rows
// holds them twice.
const Octets kArTiSalle{'A', 'r', 'T', 'i'};

TBaseEtImage ImageSalle(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("SITE"), InstanciateurTableMrv("SALLE"),
                       InstanciateurTableMrv("TRAJETSITE")});
}

// A site of Ident 7 at number 1.
uint32_t SiteSeptSalle(TBaseEtImage& AImage) {
  auto& sites = AImage.Base->Table<TXiSite>();
  // A new row takes the last ident plus one, so 6 here gives the Ident 7 that the byte rows below
  // refer to.
  sites.SetDernierIdent(6);
  TypeSite site = sites.NouvelArticle();
  site.Nom = "Annexe";
  return sites.Creer(site);
}

struct TCasLecteurSalle {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // Name of the class expected to read the table; empty when the table must not be read at this
  // version.
  const char* Classe;
};

class LecteursSalle : public testing::TestWithParam<TCasLecteurSalle> {};

TEST_P(LecteursSalle, SelonProduitEtVersion) {
  const TCasLecteurSalle& cas = GetParam();
  TBaseEtImage image = ImageSalle(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  if (*cas.Classe == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    ASSERT_NE(table, nullptr);
    // Both names become strings, so the text is compared and not the addresses of two character
    // arrays.
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Classe);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursSalle,
    testing::Values(
        TCasLecteurSalle{"SalleZav1", "SALLE", PQS_ZAV, {1}, "TRuzSalleZAVAvant2200"},
        TCasLecteurSalle{"SalleZav21", "SALLE", PQS_ZAV, {21, 9, 9, 9}, "TRuzSalleZAVAvant2200"},
        TCasLecteurSalle{"SalleCalvane22", "SALLE", PQS_CALVANE, {22}, "TRuzSalle"},
        TCasLecteurSalle{"SalleCalvane11", "SALLE", PQS_CALVANE, {11, 9, 9, 9}, ""},
        TCasLecteurSalle{"SalleMorvex19", "SALLE", PQS_MORVEX, {19, 9, 9, 9}, ""},
        TCasLecteurSalle{"SalleAutre1", "SALLE", 4, {1}, "TRuzSalleZAVAvant2200"},
        TCasLecteurSalle{"SiteCalvane12", "SITE", PQS_CALVANE, {12, 0, 0, 0}, "TRuzSite"},
        TCasLecteurSalle{"SiteCalvane11", "SITE", PQS_CALVANE, {11}, ""},
        TCasLecteurSalle{
            "TrajetMorvex20", "TRAJETSITE", PQS_MORVEX, {20, 0, 0, 0}, "TRuzTrajetSite"},
        TCasLecteurSalle{"TrajetMorvex20Court", "TRAJETSITE", PQS_MORVEX, {20}, ""}),
    [](const testing::TestParamInfo<TCasLecteurSalle>& AInfo) { return AInfo.param.Nom; });

// Ident, name, occurrences, capacity, site ident, infos, manager's address;
// whether the room is extracted is not written.
TEST(SalleStockee, EcriteEnOctets) {
  TBaseEtImage image = ImageSalle({24, 0, 0, 0}, PQS_CALVANE);
  const uint32_t site = SiteSeptSalle(image);
  auto& salles = image.Base->Table<TXiSalle>();
  TypeSalle salle;
  salle.Ident = 3;
  salle.Nom = "B1";
  salle.NombreDOccurences = 2;
  salle.Capacite = 30;
  salle.NumeroSite = site;
  // Set to true so that a flag written by mistake would show up as an extra byte in the exact
  // comparison below.
  salle.EstExtraite = true;
  salle.Infos = "i";
  salle.EmailResponsable = "m@x";
  ASSERT_NE(salles.TCustomXi::Creer(&salle), 0u);
  // The block opens with the last ident and then the row count, so this call supplies the first
  // Entier(3).
  salles.SetDernierIdent(3);
  const std::string bloc = image.EcrireBloc("SALLE");
  // The site goes out as ident 7, although the row holds its number 1.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(3) + Entier(1) + kArTiSalle + Entier(3) +
                                                  Chaine("B1") + Entier(2) + Entier(30) +
                                                  Entier(7) + Chaine("i") + Chaine("m@x"));
}

// A room of a base before 22 skips its GEP room and loses its manager's
// address; its site is mapped from its ident.
TEST(SalleStockee, AncienneSansAdresseDuResponsable) {
  TBaseEtImage image = ImageSalle({21, 0, 0, 0}, PQS_ZAV);
  const uint32_t site = SiteSeptSalle(image);
  // After the capacity 12 come the site ident 7 and the GEP room 99. A reader that did not consume
  // the 99 would take the following text from the wrong place, so the check on "infos" also proves
  // the skip.
  const Octets ligne = Entier(5) + Entier(1) + kArTiSalle + Entier(5) + Chaine("Labo") + Entier(1) +
                       Entier(12) + Entier(7) + Entier(99) + Chaine("infos") + Chaine("m@x");
  const TRef<IErreur> erreur = image.LireBloc("SALLE", std::string(Vue(ligne)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& salles = image.Base->Table<TXiSalle>();
  ASSERT_EQ(salles.NombreArticles(), 1u);
  const TypeSalle& salle = salles.Donnees(salles.ListeNumeros().Items().front());
  EXPECT_EQ(salle.Ident, 5u);
  EXPECT_EQ(salle.Nom, "Labo");
  EXPECT_EQ(salle.Capacite, 12u);
  EXPECT_EQ(salle.NumeroSite, site);
  EXPECT_EQ(salle.Infos, "infos");
  EXPECT_EQ(salle.EmailResponsable, "");
}

// A room's site is required: ident 0 is still loaded, with the error.
TEST(SalleStockee, SiteObligatoire) {
  TBaseEtImage image = ImageSalle({24, 0, 0, 0}, PQS_CALVANE);
  // The Entier(0) after the capacity 12 is the site ident. No site has it, which gives the error,
  // yet the row count below must still be 1.
  const Octets ligne = Entier(5) + Entier(1) + kArTiSalle + Entier(5) + Chaine("Labo") + Entier(1) +
                       Entier(12) + Entier(0) + Chaine("") + Chaine("");
  const TRef<IErreur> erreur = image.LireBloc("SALLE", std::string(Vue(ligne)));
  EXPECT_NE(Messages(erreur).find("IDENT = 0"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(image.Base->Table<TXiSalle>().NombreArticles(), 1u);
}

// The unnamed room: found, created only when allowed, and remembered (0 when
// there is none).
TEST(SalleStockee, SalleVide) {
  // In order: no unnamed room and creation forbidden, none and creation allowed, one already there
  // and creation forbidden.
  const struct {
    bool Existante;
    bool Interdite;
    size_t Lignes;
    bool Connue;
  } cas[] = {{false, true, 0, false}, {false, false, 1, true}, {true, true, 2, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSalle({24, 0, 0, 0}, PQS_CALVANE);
    image.Base->Table<TXiSite>().SetSitePrincipal(SiteSeptSalle(image));
    auto& salles = image.Base->Table<TXiSalle>();
    TypeSalle autre = salles.NouvelArticle();
    autre.Nom = "A1";
    if (un.Existante) {
      salles.Creer(autre);
      // A new article left untouched has an empty name, so this row is the one to be found. With
      // "A1" it makes the two rows of the third case.
      salles.Creer(salles.NouvelArticle());
    }
    TGestionnaireArticlesInitiauxSalle gestionnaire(salles);
    gestionnaire.InitialiserArticlesReference(un.Interdite);
    EXPECT_EQ(salles.NombreArticles(), un.Lignes);
    EXPECT_EQ(salles.SalleVide() != 0, un.Connue);
    if (un.Connue) {
      EXPECT_EQ(salles.Donnees(salles.SalleVide()).Nom, "");
    }
    // The journal records creations only, so it has one entry in the second case and none when the
    // room was found or could not be made.
    EXPECT_EQ(gestionnaire.Journal().size(), !un.Existante && !un.Interdite ? 1u : 0u);
  }
}

// A base without a principal site gets one named "Principal" in light grey
// when creation is allowed; an existing one is found by its origin.
TEST(SiteStocke, SitePrincipal) {
  for (bool interdite : {true, false}) {
    TBaseEtImage image = ImageSalle({24, 0, 0, 0}, PQS_CALVANE);
    auto& sites = image.Base->Table<TXiSite>();
    // An ordinary site must not be taken for the principal one. It also explains the counts: 1 row
    // when creation is forbidden, 2 when it is allowed.
    SiteSeptSalle(image);
    TGestionnaireArticlesInitiauxSite gestionnaire(sites);
    gestionnaire.InitialiserArticlesObligatoires(interdite);
    if (interdite) {
      EXPECT_EQ(sites.SitePrincipal(), 0u);
      EXPECT_EQ(sites.NombreArticles(), 1u);
      continue;
    }
    ASSERT_NE(sites.SitePrincipal(), 0u);
    const TypeSite& principal = sites.Donnees(sites.SitePrincipal());
    EXPECT_EQ(principal.Nom, "Principal");
    EXPECT_EQ(principal.Couleur, 12632256);
    EXPECT_EQ(principal.OrigineCreation, OCS_Pre_Principal);
    const uint32_t numero = sites.SitePrincipal();
    // Forgetting the number forces the second run to search the rows. Getting the same number with
    // still 2 rows shows that the site was found and not created again.
    sites.SetSitePrincipal(0);
    TGestionnaireArticlesInitiauxSite(sites).InitialiserArticlesObligatoires(false);
    EXPECT_EQ(sites.SitePrincipal(), numero);
    EXPECT_EQ(sites.NombreArticles(), 2u);
  }
}

// Two sites and the travel time, a double: a missing site is an error and 0.
TEST(TrajetSiteStocke, LuEtEcrit) {
  TBaseEtImage image = ImageSalle({24, 0, 0, 0}, PQS_CALVANE);
  const uint32_t site = SiteSeptSalle(image);
  const double duree = 0.25;
  Octets octetsDuree(sizeof duree);
  std::memcpy(octetsDuree.data(), &duree, sizeof duree);
  // The first row goes from site 7 to itself, the second from site 7 to the missing site 8. Both
  // leave the known site but only one arrives there, hence the sizes 2 and 1 below.
  const Octets lignes = Entier(2) + Entier(2) + kArTiSalle + Entier(1) + Entier(7) + Entier(7) +
                        octetsDuree + kArTiSalle + Entier(2) + Entier(7) + Entier(8) + octetsDuree;
  const TRef<IErreur> erreur = image.LireBloc("TRAJETSITE", std::string(Vue(lignes)));
  EXPECT_NE(Messages(erreur).find("IDENT = 8"), std::string::npos) << Messages(erreur);
  auto& trajets = image.Base->Table<TXiTrajetSite>();
  ASSERT_EQ(trajets.NombreArticles(), 2u);
  EXPECT_EQ(trajets.TrajetsDepuisSite(site).size(), 2u);
  EXPECT_EQ(trajets.TrajetsVersSite(site).size(), 1u);
  const uint32_t premier = trajets.TrajetsVersSite(site).front();
  EXPECT_EQ(trajets.Donnees(premier).DureeTrajet.FValeur, 0.25);
  // Copied by value before the rows are deleted, so it can be created again on its own.
  TypeTrajetSite seul = trajets.Donnees(premier);
  for (uint32_t numero : trajets.ListeNumeros()) trajets.TCustomXi::Supprimer(numero);
  ASSERT_NE(trajets.TCustomXi::Creer(&seul), 0u);
  const std::string bloc = image.EcrireBloc("TRAJETSITE");
  // The first four bytes, the last ident, are left out because this test does not set it; the
  // comparison starts at the row count.
  EXPECT_EQ(Octets(bloc.begin() + 4, bloc.end()),
            Entier(1) + kArTiSalle + Entier(1) + Entier(7) + Entier(7) + octetsDuree);
}

}  // namespace
}  // namespace calvane
