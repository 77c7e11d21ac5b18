/*
 * Checks how follow-ups of absences and latenesses are read from stored blocks and written back. A
 * row names its element by a kind and an identifier, and the kind decides where the identifier is
 * looked up. The helpers lay out a row with its two exchanges, and the lateness, media and staff
 * member it names are created before the block is read. The tests then compare the numbers found,
 * the errors and the bytes written.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/RuzTableMrv_SuiviAbsenceRetard.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Goes before the row, after the identifier and the row count that open the block.
const Octets kArTiSuivi{'A', 'r', 'T', 'i'};

TBaseEtImage ImageSuivis(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("SUIVIABSENCERETARD")});
}

// Takes the raw bytes of the double, so that dates such as 45002 can be compared for equality
// after the read.
Octets DateSuivi(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

Octets CardinalSuivi(uint32_t AValeur) {
  return Entier(static_cast<int32_t>(AValeur));
}

// Lateness 0x31, media 0x41 and staff member 0x51, each at number 1.
void RemplirReferencesSuivi(TBaseEtImage& AImage) {
  auto& retards = AImage.Base->Table<TXiRetard>();
  TypeRetard retard = retards.NouvelArticle();
  retard.Ident = 0x31;
  ASSERT_EQ(retards.TCustomXi::Creer(&retard), 1u);
  auto& medias = AImage.Base->Table<TXiMedia>();
  TypeMedia media = medias.NouvelArticle();
  media.Ident = 0x41;
  media.Libelle = "Courrier";
  ASSERT_EQ(medias.TCustomXi::Creer(&media), 1u);
  auto& personnels = AImage.Base->Table<TXiPersonnel>();
  TypePersonnel personnel = personnels.NouvelArticle();
  personnel.Ident = 0x51;
  personnel.Nom = "CPE";
  ASSERT_EQ(personnels.TCustomXi::Creer(&personnel), 1u);
}

// A media and a staff member of 0 stand for none and are read without an error, as in the second
// exchange of LigneSuivi.
Octets EchangeSuivi(uint32_t AMedia, uint32_t APersonnel, double ADate, const char* AQui) {
  return CardinalSuivi(AMedia) + CardinalSuivi(APersonnel) + DateSuivi(ADate) + Chaine(AQui);
}

// The kind takes two bytes, low byte first: 7 gives 07 00 and 0x0101 gives 01 01. The exchange
// sent precedes the answer, and the 1 before them is read back as Deploye.
Octets LigneSuivi(uint16_t AGenre, uint32_t ARessource, const char* AModele, const char* AFichier) {
  return CardinalSuivi(0x71) + CardinalSuivi(ARessource) + Chaine(AModele) + CardinalSuivi(0) +
         CardinalSuivi(0) +
         Octets{static_cast<uint8_t>(AGenre), static_cast<uint8_t>(AGenre >> 8)} +
         Chaine("Relance") + Octets{1} + Octets{0} + EchangeSuivi(0x41, 0x51, 45000, "Mère") +
         EchangeSuivi(0, 0, 45002, "") + Chaine(AFichier);
}

// The first version that stores the table depends on the product: PQS_MORVEX has none at 19.9,
// PQS_ZAV has it at 20.0 and PQS_CALVANE already at 10.0.
TEST(SuivisAbsenceRetardStockes, PremiereVersionSelonProduit) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Present;
  } cas[] = {{PQS_MORVEX, {19, 9, 0, 0}, false},
             {PQS_ZAV, {20, 0, 0, 0}, true},
             {PQS_CALVANE, {10, 0, 0, 0}, true},
             {4, {1}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSuivis(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("SUIVIABSENCERETARD") != nullptr, un.Present)
        << int(un.Produit);
  }
}

// Identifier 0x31 exists only as a lateness, so the kind GAR_Absence does not find it and reports
// an error. A lateness of 0 is an error too, while the unknown kind 7 gives number 0 silently. In
// all these cases the row is still kept with its exchanges.
TEST(SuivisAbsenceRetardStockes, ElementSelonSonGenre) {
  const struct {
    uint16_t Genre;
    uint32_t Ressource;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{GAR_Retard, 0x31, 1, ""},
             {GAR_Retard, 0, 0, "IDENT = 0"},
             {GAR_Absence, 0x31, 0, "Article inexistant"},
             {7, 0x31, 0, ""},
             {0x0101, 0x31, 1, ""}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSuivis({24, 0, 0, 0});
    RemplirReferencesSuivi(image);
    const Octets bloc = CardinalSuivi(0x71) + Entier(1) + kArTiSuivi +
                        LigneSuivi(un.Genre, un.Ressource, "Modèle", "lettre.doc");
    const TRef<IErreur> erreur = image.LireBloc("SUIVIABSENCERETARD", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << un.Genre << messages;
    else
      EXPECT_FALSE(erreur) << un.Genre << messages;
    auto& suivis = image.Base->Table<TXiSuiviAbsenceRetard>();
    ASSERT_EQ(suivis.NombreArticles(), 1u);
    const TypeSuiviAbsenceRetard& lu = suivis.Donnees(suivis.NumeroDIdent(0x71));
    EXPECT_EQ(lu.NumeroElement, un.Numero) << un.Genre;
    // Only the low byte of the stored kind counts: 0x0101 & 0xFF is 1, and the lateness is found
    // for it as for GAR_Retard.
    EXPECT_EQ(static_cast<unsigned>(lu.GenreAbsenceRetard), un.Genre & 0xFFu);
    EXPECT_EQ(lu.Envoi.NumeroMedia, 1u);
    EXPECT_EQ(lu.Envoi.NumeroPersonnel, 1u);
    EXPECT_EQ(lu.Envoi.Interlocuteur, "Mère");
    EXPECT_EQ(lu.Reponse.Date, 45002.0);
    EXPECT_TRUE(lu.Deploye);
  }
}

// The model and file names are not kept: one write loses them.
TEST(SuivisAbsenceRetardStockes, NomsDeModeleEtDeFichierPerdus) {
  TBaseEtImage image = ImageSuivis({24, 0, 0, 0});
  RemplirReferencesSuivi(image);
  const Octets bloc = CardinalSuivi(0x71) + Entier(1) + kArTiSuivi +
                      LigneSuivi(GAR_Retard, 0x31, "Modèle", "lettre.doc");
  const TRef<IErreur> erreur = image.LireBloc("SUIVIABSENCERETARD", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc("SUIVIABSENCERETARD");
  // The expected block is the one read, with both names replaced by empty strings; a change in
  // another field or in the header would also fail here.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()),
            CardinalSuivi(0x71) + Entier(1) + kArTiSuivi + LigneSuivi(GAR_Retard, 0x31, "", ""));
}

}  // namespace
}  // namespace calvane
