/*
 * Checks the storage of homework models and the creation of the common ones. Blocks are read into
 * a base where the teacher may or may not exist, then compared by number, kind and bytes. The
 * other tests run the manager of initial rows directly on the table and check what it creates,
 * what it adopts and what it leaves alone. A model whose teacher number is 0 is common to all;
 * otherwise it belongs to that teacher.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_ModeleTravailAFaire.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Four bytes placed before the row; with the two integers of the header they make the 12 bytes
// skipped when the written block is compared.
const Octets kArTiModeleTravailAFaire{'A', 'r', 'T', 'i'};

TBaseEtImage ImageModeleTravailAFaire(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("MODELETRAVAILAFAIRE")});
}

// PQS_MORVEX gains the table at 20.0, having none at 19.0, and PQS_ZAV still has none at 19.5.
// PQS_CALVANE and PQS_OV have it in the much lower versions tried here.
TEST(ModelesTravailAFaireStockes, PremiereVersionSelonProduit) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Present;
  } cas[] = {{PQS_MORVEX, {19, 0, 0, 0}, false},
             {PQS_MORVEX, {20, 0, 0, 0}, true},
             {PQS_ZAV, {19, 5, 0, 0}, false},
             {PQS_CALVANE, {9, 0, 0, 0}, true},
             {PQS_OV, {1, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageModeleTravailAFaire(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("MODELETRAVAILAFAIRE") != nullptr, un.Present)
        << int(un.Produit);
  }
}

// A teacher's model: ident, origin, teacher ident, label, kind.
TEST(ModelesTravailAFaireStockes, LigneRelueEtReecriteAvecSonProfesseur) {
  TBaseEtImage image = ImageModeleTravailAFaire({24, 0, 0, 0}, PQS_CALVANE);
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  TypeProfesseur professeur;
  professeur.Ident = 0x61;
  professeur.Nom = "MARTIN";
  // The teacher must exist before the block is read, because the row names it by identifier 0x61
  // and the model keeps the number returned here.
  const uint32_t numeroProfesseur = professeurs.TCustomXi::Creer(&professeur);
  const uint32_t identProfesseur = 0x61;
  const Octets ligne = Entier(0x44) + Octets{0} + Entier(static_cast<int32_t>(identProfesseur)) +
                       Chaine("Fiche") + Octets{2};
  const Octets bloc = Entier(0x44) + Entier(1) + kArTiModeleTravailAFaire + ligne;
  const TRef<IErreur> erreur = image.LireBloc("MODELETRAVAILAFAIRE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& modeles = image.Base->Table<TXiModeleTravailAFaire>();
  const uint32_t numero = modeles.NumeroDIdent(0x44);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(modeles.Donnees(numero).NumeroProfesseur, numeroProfesseur);
  // The last byte of the row, 2, is the kind and comes back as G2_AFaire.
  EXPECT_EQ(modeles.Donnees(numero).GenreTAF, G2_AFaire);
  EXPECT_EQ(modeles.ModelesDeProfesseur(numeroProfesseur), std::vector<uint32_t>{numero});
  // Six models are open to this teacher: the one read and five more that the test does not create
  // itself, as many as the common models.
  EXPECT_EQ(modeles.ModelesDisponibles(numeroProfesseur).size(), 6u);
  const std::string ecrit = image.EcrireBloc("MODELETRAVAILAFAIRE");
  // The first row starts after 4 bytes of identifier, 4 of row count and 4 of marker. The size may
  // be larger because other rows can follow; the header and those rows are left out of the
  // comparison.
  ASSERT_GE(ecrit.size(), 12 + ligne.size());
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.begin() + 12 + ligne.size()), ligne);
}

TEST(ModelesTravailAFaireStockes, ProfesseurInconnuSignale) {
  TBaseEtImage image = ImageModeleTravailAFaire({24, 0, 0, 0}, PQS_CALVANE);
  // No teacher is created in this base, so 0x999 cannot be resolved and the read must report it.
  // The content of the message is left open.
  const Octets ligne = Entier(0x45) + Octets{0} + Entier(0x999) + Chaine("Fiche") + Octets{1};
  const Octets bloc = Entier(0x45) + Entier(1) + kArTiModeleTravailAFaire + ligne;
  const TRef<IErreur> erreur = image.LireBloc("MODELETRAVAILAFAIRE", std::string(Vue(bloc)));
  EXPECT_TRUE(erreur);
}

TEST(ModelesTravailAFaireStockes, CinqModelesCommunsOuRienSiCreationInterdite) {
  TBaseEtImage image = ImageModeleTravailAFaire({24, 0, 0, 0}, PQS_CALVANE);
  auto& modeles = image.Base->Table<TXiModeleTravailAFaire>();
  TGestionnaireArticlesInitiauxModeleTravailAFaire gestionnaire(modeles);
  // The forbidden call comes first, while the table is empty; after the other call, five rows
  // would be there in any case and the check would prove nothing.
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(modeles.NombreArticles(), 0u);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_EQ(modeles.NombreArticles(), 5u);
  const struct {
    TypeOrigineCreationModeleTravailAFaire Origine;
    const char* Libelle;
    TypeGenreTravailAFaire Genre;
  } attendus[] = {{OCMTAF_Pre_LeconDuJour, "Leçon du jour", G1_AApprendre},
                  {OCMTAF_Pre_Revision, "Révisions", G1_AApprendre},
                  {OCMTAF_Pre_Chapitre, "Chapitre", G1_AApprendre},
                  {OCMTAF_Pre_Exercices, "Exercices n°", G2_AFaire},
                  {OCMTAF_Pre_Redaction, "Rédaction", G2_AFaire}};
  for (const auto& attendu : attendus) {
    const uint32_t numero = modeles.ModeleDOrigine(attendu.Origine);
    ASSERT_NE(numero, 0u) << attendu.Libelle;
    EXPECT_EQ(modeles.Donnees(numero).Libelle, attendu.Libelle);
    EXPECT_EQ(modeles.Donnees(numero).GenreTAF, attendu.Genre) << attendu.Libelle;
    EXPECT_EQ(modeles.Donnees(numero).NumeroProfesseur, 0u);
    // The common models are closed to modification, besides having no teacher.
    EXPECT_FALSE(modeles.ModificationAutorisee(numero));
  }
}

// A common model of the same label is adopted with its kind; a teacher's own
// model of that label is not, and the predefined one is made beside it.
TEST(ModelesTravailAFaireStockes, ModeleCommunDuMemeLibelleAdopte) {
  for (const bool duProfesseur : {false, true}) {
    TBaseEtImage image = ImageModeleTravailAFaire({24, 0, 0, 0}, PQS_CALVANE);
    auto& professeurs = image.Base->Table<TXiProfesseur>();
    TypeProfesseur professeur;
    professeur.Ident = 0x62;
    professeur.Nom = "DURAND";
    const uint32_t numeroProfesseur = professeurs.TCustomXi::Creer(&professeur);
    auto& modeles = image.Base->Table<TXiModeleTravailAFaire>();
    TypeModeleTravailAFaire chapitre = modeles.NouvelArticle();
    chapitre.Libelle = "Chapitre";
    // The predefined "Chapitre" has the kind G1_AApprendre. Giving this one G2_AFaire lets the
    // kind show whether the row was adopted as it was or a new one was made.
    chapitre.GenreTAF = G2_AFaire;
    chapitre.NumeroProfesseur = duProfesseur ? numeroProfesseur : 0;
    const uint32_t numero = modeles.Creer(chapitre);
    TGestionnaireArticlesInitiauxModeleTravailAFaire gestionnaire(modeles);
    gestionnaire.CreerArticlesSysteme(false);
    // An adopted model counts among the five, so four are added; a teacher's model stays apart and
    // five are added to it, six in all.
    EXPECT_EQ(modeles.NombreArticles(), duProfesseur ? 6u : 5u);
    // Compares two truths: the row found by origin is the one created above exactly when that one
    // had no teacher.
    EXPECT_EQ(modeles.ModeleDOrigine(OCMTAF_Pre_Chapitre) == numero, !duProfesseur);
    EXPECT_EQ(modeles.Donnees(modeles.ModeleDOrigine(OCMTAF_Pre_Chapitre)).GenreTAF,
              duProfesseur ? G1_AApprendre : G2_AFaire);
  }
}

}  // namespace
}  // namespace calvane
