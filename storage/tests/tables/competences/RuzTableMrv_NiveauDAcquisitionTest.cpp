/*
 * Checks how skill levels are stored: the first version that has their table, the bytes of one
 * row, and the creation of the predefined levels. The first two tests build an image for one
 * version and product, then look up the reader by table name or feed it a hand-built block whose
 * row lands in the base. The last one needs no image and drives the manager of initial rows on a
 * live table.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/RuzTableMrv_NiveauDAcquisition.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Only this table is registered, so a lookup by name gives null when the version and product have
// no reader for it.
TBaseEtImage ImageNiveauxDAcquisition(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("NIVEAUDACQUISITION")});
}

// From 20.0.0.0 for every product.
TEST(NiveauxDAcquisitionStockes, PremiereVersion) {
  for (uint8_t produit : {PQS_MORVEX, PQS_ZAV, PQS_CALVANE}) {
    EXPECT_EQ(ImageNiveauxDAcquisition({19, 9, 0, 0}, produit)
                  .Ruz->GetRuzDonneeParNom("NIVEAUDACQUISITION"),
              nullptr)
        << int(produit);
    EXPECT_NE(ImageNiveauxDAcquisition({20, 0, 0, 0}, produit)
                  .Ruz->GetRuzDonneeParNom("NIVEAUDACQUISITION"),
              nullptr)
        << int(produit);
  }
}

// A row as stored, read and written back byte for byte.
TEST(NiveauxDAcquisitionStockes, LigneOctetParOctet) {
  TBaseEtImage image = ImageNiveauxDAcquisition({24, 0, 5, 0}, PQS_CALVANE);
  // The set byte 0x05 has bits 0 and 2 on, which reads back below as evaluation and competence but
  // not item.
  const Octets ruz = Entier(50) + Octets{0} + Entier(12) + Chaine("TB") + Chaine("Tres bien") +
                     Entier(0x00FF00) + Octets{0x05} + Octets{1};
  // The header holds the last ident given (50) and the row count (1); the four-byte marker then
  // precedes the row.
  const Octets bloc = Entier(50) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ruz;
  const TRef<IErreur> erreur = image.LireBloc("NIVEAUDACQUISITION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& niveaux = image.Base->Table<TXiNiveauDAcquisition>();
  uint32_t lu = 0;
  // The row is sought by Ident, not by an assumed number; 0 stands for not found.
  for (uint32_t numero : niveaux)
    if (niveaux.Donnees(numero).Ident == 50) lu = numero;
  ASSERT_NE(lu, 0u);
  const TypeNiveauDAcquisition& niveau = niveaux.Donnees(lu);
  EXPECT_EQ(niveau.Ordre, 12);
  EXPECT_EQ(niveau.Abreviation, "TB");
  EXPECT_EQ(niveau.Couleur, 0x00FF00);
  EXPECT_TRUE(niveau.ActifPour.Contient(tGVC_Evaluation));
  EXPECT_FALSE(niveau.ActifPour.Contient(tGVC_Item));
  EXPECT_TRUE(niveau.ActifPour.Contient(tGVC_Competence));
  EXPECT_TRUE(niveau.Modifiable);
  const std::string ecrit = image.EcrireBloc("NIVEAUDACQUISITION");
  // The 12 bytes skipped are the two header integers and the marker, so the comparison covers
  // exactly the row.
  EXPECT_EQ(ecrit.substr(12, ruz.size()), std::string(Vue(ruz)));
}

TEST(NiveauxDAcquisitionStockes, NiveauxPredefinis) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& niveaux = base->Table<TXiNiveauDAcquisition>();
  // A user's "Acquis" is not taken for the predefined one, nor changed.
  TypeNiveauDAcquisition utilisateur = niveaux.NouvelArticle();
  utilisateur.Libelle = "Acquis";
  utilisateur.Ordre = 40;
  const uint32_t numeroUtilisateur = niveaux.Creer(utilisateur);

  // Passing true forbids the creation: the user's row stays alone.
  TGestionnaireArticlesInitiauxNiveauDAcquisition interdit(niveaux);
  interdit.CreerArticlesSysteme(true);
  EXPECT_EQ(niveaux.NombreArticles(), 1u);

  TGestionnaireArticlesInitiauxNiveauDAcquisition gestionnaire(niveaux);
  gestionnaire.CreerArticlesSysteme(false);
  // The predefined "Acquis" cannot share the user's label: it stays missing.
  EXPECT_EQ(niveaux.NiveauDOrigineCreation(OCNDA_Acquis), 0u);
  EXPECT_EQ(niveaux.Donnees(numeroUtilisateur).OrigineCreation, OCNDA_Utilisateur);
  // One user row plus the seven levels created, each of which the journal count matches.
  EXPECT_EQ(niveaux.NombreArticles(), 8u);
  EXPECT_EQ(gestionnaire.Journal().size(), 7u);

  const struct {
    TypeOrigineCreationNiveauDAcquisition Origine;
    const char* Libelle;
    const char* Abreviation;
    TColor Couleur;
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
  } attendus[] = {
      {OCNDA_Expert, "Expert", "A+", 0x008000, {tGVC_Evaluation}, true},
      {OCNDA_EnCoursAcquisition, "En cours d'acquisition", "C", 0x00FFFF, {tGVC_Evaluation}, true},
      {OCNDA_NonAcquis,
       "Non acquis",
       "N",
       0x0000FF,
       {tGVC_Evaluation, tGVC_Item, tGVC_Competence},
       false},
      {OCNDA_NonEvalue, "Non évalué", "Ne", 0xFFFFFF, {tGVC_Competence}, false},
  };
  for (const auto& attendu : attendus) {
    const uint32_t numero = niveaux.NiveauDOrigineCreation(attendu.Origine);
    ASSERT_NE(numero, 0u) << attendu.Libelle;
    const TypeNiveauDAcquisition& niveau = niveaux.Donnees(numero);
    // The order of a predefined level is the numeric value of its origin.
    EXPECT_EQ(niveau.Ordre, static_cast<int32_t>(attendu.Origine)) << attendu.Libelle;
    EXPECT_EQ(niveau.Libelle, attendu.Libelle);
    EXPECT_EQ(niveau.Abreviation, attendu.Abreviation) << attendu.Libelle;
    EXPECT_EQ(niveau.Couleur, attendu.Couleur) << attendu.Libelle;
    EXPECT_TRUE(niveau.ActifPour == attendu.ActifPour) << attendu.Libelle;
    EXPECT_EQ(niveau.Modifiable, attendu.Modifiable) << attendu.Libelle;
  }
}

}  // namespace
}  // namespace calvane
