/*
 * Checks the table of communication media: the version at which each product starts storing it,
 * the predefined articles that complete it, and the stored form of a row. The predefined set is
 * six origins, each with a sending and a receiving medium, twelve in all. Completion looks for an
 * existing medium by label and direction before making one, so it can be run again and respects
 * rows entered by users.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_Media.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageMedias(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("MEDIA")});
}

TEST(MediasStockes, PremiereVersionSelonProduit) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Present;
  } cas[] = {{PQS_MORVEX, {19, 0, 0, 0}, false},
             {PQS_ZAV, {19, 0, 0, 0}, false},
             {PQS_ZAV, {20, 0, 0, 0}, true},
             {PQS_CALVANE, {1, 0, 0, 0}, true}};
  // The image is a temporary that lives until the end of the full expression, so the reader
  // pointer is compared with null while its owner still exists.
  for (const auto& un : cas)
    EXPECT_EQ(ImageMedias(un.Version, un.Produit).Ruz->GetRuzDonneeParNom("MEDIA") != nullptr,
              un.Present)
        << int(un.Produit);
}

TEST(MediasStockes, DouzeMediasDansUneTableVide) {
  TBaseEtImage image = ImageMedias({24, 0, 0, 0});
  auto& medias = image.Base->Table<TXiMedia>();
  TGestionnaireArticlesInitiauxMedia gestionnaire(medias);
  // With true nothing is created; the call with false fills the table.
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(medias.NombreArticles(), 0u);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_EQ(medias.NombreArticles(), 12u);
  // In origin order, sending first.
  const auto liste = medias.ListeNumeros();
  // Origins come in pairs, so an even rank is a sending medium and an odd one a receiving medium:
  // rank 7 is the second of the fourth pair, the receiving e-mail.
  const std::vector<uint32_t> numeros(liste.begin(), liste.end());
  const struct {
    size_t Rang;
    TypeOrigineCreationMedia Origine;
    const char* Libelle;
    const char* Code;
    bool Envoi;
  } attendus[] = {{0, OCM_Pre_Telephone, "Téléphone", "Tél", true},
                  {1, OCM_Pre_Telephone, "Téléphone", "Tél", false},
                  {2, OCM_Pre_Lettre, "Courrier", "Cou", true},
                  {7, OCM_Pre_Mail, "E-mail", "Mail", false},
                  {8, OCM_Pre_Entretien, "Entretien", "Entr", true},
                  {11, OCM_Pre_SMS, "SMS", "SMS", false}};
  for (const auto& un : attendus) {
    const TypeMedia& media = medias.Donnees(numeros[un.Rang]);
    EXPECT_EQ(media.OrigineCreation, un.Origine) << un.Rang;
    EXPECT_EQ(media.Libelle, un.Libelle);
    EXPECT_EQ(media.Code, un.Code);
    EXPECT_EQ(media.Envoi, un.Envoi);
  }
  // Found again by label: nothing more at the next load.
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(medias.NombreArticles(), 12u);
}

// A user's sending fax stands for the predefined one and stays a user row;
// the receiving fax is still made.
TEST(MediasStockes, FaxUtilisateurEnvoi) {
  TBaseEtImage image = ImageMedias({24, 0, 0, 0});
  auto& medias = image.Base->Table<TXiMedia>();
  TypeMedia fax = medias.NouvelArticle();
  fax.Libelle = "Fax";
  fax.Code = "F";
  fax.Envoi = true;
  const uint32_t numero = medias.Creer(fax);
  TGestionnaireArticlesInitiauxMedia gestionnaire(medias);
  gestionnaire.CreerArticlesSysteme(false);
  // Eleven media are added to the user's one. A thirteenth would mean that the sending fax had
  // been made twice.
  EXPECT_EQ(medias.NombreArticles(), 12u);
  EXPECT_EQ(medias.MediaDeLibelle("Fax", true), numero);
  // Neither origin nor code is replaced by the predefined values.
  EXPECT_EQ(medias.Donnees(numero).OrigineCreation, OCM_Utilisateur);
  EXPECT_EQ(medias.Donnees(numero).Code, "F");
  const uint32_t reception = medias.MediaDeLibelle("Fax", false);
  ASSERT_NE(reception, 0u);
  EXPECT_EQ(medias.Donnees(reception).OrigineCreation, OCM_Pre_Fax);
}

// Ident, origin, code, label, sending; the order is not stored.
TEST(MediasStockes, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageMedias({24, 0, 0, 0});
  const Octets ligne =
      Entier(0x31) + Octets{OCM_Pre_SMS} + Chaine("SMS") + Chaine("SMS") + Octets{0};
  const Octets bloc = Entier(0x31) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("MEDIA", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  // The block holds one row, yet twelve articles are present: the load itself adds the eleven
  // missing media, and the SMS row read is not doubled.
  EXPECT_EQ(image.Base->Table<TXiMedia>().NombreArticles(), 12u);
  const std::string ecrit = image.EcrireBloc("MEDIA");
  // The added media are written too, so the block is longer than the one read. The row that was
  // read comes first, right after the 12-byte header, and only that part is compared.
  ASSERT_GE(ecrit.size(), 12 + ligne.size());
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.begin() + 12 + ligne.size()), ligne);
}

}  // namespace
}  // namespace calvane
