/*
 * Checks the ACTEURDOSSIER table: the versions that have it, a row read and written back, and the
 * default rows added to a new table. Actors are found by their origin as well as by number, so the
 * tests compare what ActeurDOrigine returns with the rows present. The default rows come from an
 * object working on the live table, whose journal tells creations apart from rows that were
 * already there.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_ActeurDossier.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageActeursDossier(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("ACTEURDOSSIER")});
}

TEST(ActeursDossierStockes, PremiereVersionSelonProduit) {
  // Absent then present around the first version: 20 for PQS_MORVEX and 16 for PQS_ZAV.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Present;
  } cas[] = {{PQS_MORVEX, {19, 0, 0, 0}, false},
             {PQS_MORVEX, {20, 0, 0, 0}, true},
             {PQS_ZAV, {15, 0, 0, 0}, false},
             {PQS_ZAV, {16, 0, 0, 0}, true},
             {PQS_CALVANE, {8, 0, 0, 0}, true}};
  // The image is a temporary that lives to the end of the statement; the pointer taken from it is
  // compared with null and not kept.
  for (const auto& un : cas)
    EXPECT_EQ(
        ImageActeursDossier(un.Version, un.Produit).Ruz->GetRuzDonneeParNom("ACTEURDOSSIER") !=
            nullptr,
        un.Present)
        << int(un.Produit);
}

// The origin is stored as four bytes and read from the low one.
TEST(ActeursDossierStockes, LigneLueEtRecrite) {
  TBaseEtImage cible = ImageActeursDossier({24, 0, 0, 0}, PQS_CALVANE);
  const Octets ligne = Entier(0x11) + Octets{2, 0, 0, 0} + Chaine("Un professeur");
  const Octets bloc = Entier(0x11) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = cible.LireBloc("ACTEURDOSSIER", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& acteurs = cible.Base->Table<TXiActeurDossier>();
  ASSERT_EQ(acteurs.NombreArticles(), 1u);
  EXPECT_EQ(acteurs.Donnees(1).OrigineCreation, OCAD_Expl_UnProfesseur);
  // Looking up by origin must lead to the same row, number 1.
  EXPECT_EQ(acteurs.ActeurDOrigine(OCAD_Expl_UnProfesseur), 1u);
  const std::string ecrit = cible.EcrireBloc("ACTEURDOSSIER");
  // Skips 12 bytes, which are the last ident, the number of rows and the marker at 4 bytes each,
  // and compares the row alone.
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.end()), ligne);
}

TEST(ActeursDossierStockes, ActeursParDefautDUneTableVide) {
  // NombreAvant is passed as an argument and need not match the table. In the last case one row
  // exists but 0 is passed: "Un professeur" is reused and two rows are added, making 3. With 1
  // passed, nothing is added.
  const struct {
    const char* NomExistant;  // empty: no row before
    uint32_t NombreAvant;
    size_t NombreApres;
    size_t Creations;
  } cas[] = {{"", 0, 3, 3}, {"Le surveillant", 1, 1, 0}, {"Un professeur", 0, 3, 2}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageActeursDossier({24, 0, 0, 0}, PQS_CALVANE);
    auto& acteurs = image.Base->Table<TXiActeurDossier>();
    uint32_t existant = 0;
    if (*un.NomExistant) {
      TypeActeurDossier acteur = acteurs.NouvelArticle();
      acteur.Nom = un.NomExistant;
      existant = acteurs.Creer(acteur);
    }
    TGestionnaireArticlesInitiauxActeurDossier gestionnaire(acteurs);
    gestionnaire.CreerArticlesParDefaut(un.NombreAvant);
    EXPECT_EQ(acteurs.NombreArticles(), un.NombreApres) << un.NomExistant;
    size_t creations = 0;
    // The comparison adds 1 for a journal line that starts with "Creer" and 0 otherwise.
    for (const std::string& ligne : gestionnaire.Journal()) creations += ligne.starts_with("Creer");
    EXPECT_EQ(creations, un.Creations) << un.NomExistant;
    if (un.NombreApres == 3) {
      EXPECT_EQ(acteurs.Donnees(acteurs.ActeurDOrigine(OCAD_Expl_LEleve)).Nom, "L'élève");
      EXPECT_EQ(acteurs.Donnees(acteurs.ActeurDOrigine(OCAD_Expl_UnAutreEleve)).Nom,
                "Un autre élève");
    }
    if (un.Creations == 2) {
      // The row made beforehand is the one now found under this origin, so it was recognised and
      // not doubled.
      EXPECT_EQ(acteurs.ActeurDOrigine(OCAD_Expl_UnProfesseur), existant);
    }
  }
}

}  // namespace
}  // namespace calvane
