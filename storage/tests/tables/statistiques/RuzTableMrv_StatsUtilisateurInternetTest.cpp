/*
 * Checks the STATSUTILISATEURINTERNET table: which products and versions have it, how a stored
 * user ident becomes a row number, and how the row is written back. A stored row names a space and
 * a user ident, and the space decides in which table, if any, the user is looked up. The
 * connection days follow as twelve integers, one per month, with a bit for each day. Users must
 * therefore be in the base before LireBloc runs, and the tests vary the space and the presence of
 * the user to see the link, the error or the plain 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/statistiques/RuzTableMrv_StatsUtilisateurInternet.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiStatsUtilisateur{'A', 'r', 'T', 'i'};

TBaseEtImage ImageStatsUtilisateur(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("STATSUTILISATEURINTERNET")});
}

// Twelve months: day 1 and day 31 in January, day 15 in December.
Octets MoisStatsUtilisateur() {
  // Day n is bit n, so bit 0 stays unused and day 31 takes the top bit. The shifts are made on
  // unsigned values and the result, 0x80000002, is converted to the signed type at the end.
  Octets mois = Entier(static_cast<int32_t>((1u << 1) | (1u << 31)));
  // Ten empty months, February to November, which with the first and the last make twelve.
  for (int i = 1; i < 11; ++i) mois = mois + Entier(0);
  return mois + Entier(1 << 15);
}

// Marker, ident 4, space on one byte, ident of the user, rank 2, then the twelve months.
Octets LigneStatsUtilisateur(uint8_t AEspace, int32_t AIdentUtilisateur) {
  return kArTiStatsUtilisateur + Entier(4) + Octets{AEspace} + Entier(AIdentUtilisateur) +
         Entier(2) + MoisStatsUtilisateur();
}

struct TCasLecteurStatsUtilisateur {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

class LecteursStatsUtilisateur : public testing::TestWithParam<TCasLecteurStatsUtilisateur> {};

// Presence alone is compared here, not the class of the reader.
TEST_P(LecteursStatsUtilisateur, SelonProduitEtVersion) {
  const TCasLecteurStatsUtilisateur& cas = GetParam();
  TBaseEtImage image = ImageStatsUtilisateur(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("STATSUTILISATEURINTERNET") != nullptr, cas.Existe);
}

// PQS_ZAV gets the table from version 20 and PQS_CALVANE has it at version 1 already, while
// PQS_MORVEX is still without it at 20.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursStatsUtilisateur,
    testing::Values(TCasLecteurStatsUtilisateur{"Zav19", PQS_ZAV, {19, 9, 9, 9}, false},
                    TCasLecteurStatsUtilisateur{"Zav20", PQS_ZAV, {20, 0, 0, 0}, true},
                    TCasLecteurStatsUtilisateur{"Morvex20", PQS_MORVEX, {20}, false},
                    TCasLecteurStatsUtilisateur{"Calvane1", PQS_CALVANE, {1}, true}),
    [](const testing::TestParamInfo<TCasLecteurStatsUtilisateur>& AInfo) {
      return AInfo.param.Nom;
    });

// An inspector's row maps its user and writes back the same bytes.
TEST(StatsUtilisateurInternetStockee, InspecteurLuEtEcrit) {
  TBaseEtImage image = ImageStatsUtilisateur({24, 0, 0, 0}, PQS_CALVANE);
  auto& inspecteurs = image.Base->Table<TXiInspecteurPedagogique>();
  TypeInspecteurPedagogique inspecteur;
  inspecteur.Ident = 30;
  inspecteur.Nom = "I";
  // The inspector must exist before the block is read, because the read turns ident 30 into this
  // number.
  const uint32_t numero = inspecteurs.TCustomXi::Creer(&inspecteur);
  ASSERT_NE(numero, 0u);
  const Octets ligne = Entier(4) + Entier(1) + LigneStatsUtilisateur(Espace_Academie, 30);
  const TRef<IErreur> erreur = image.LireBloc("STATSUTILISATEURINTERNET", std::string(Vue(ligne)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& stats = image.Base->Table<TXiStatsUtilisateurInternet>();
  // The search is made with the number, not with ident 30, so finding the row proves that the link
  // was resolved.
  const std::vector<uint32_t> lignes = stats.NumerosDIndividu(Espace_Academie, numero);
  ASSERT_EQ(lignes.size(), 1u);
  const TypeStatsUtilisateurInternet& stat = stats.Donnees(lignes.front());
  EXPECT_EQ(stat.RangUtilisateur, 2u);
  // Months count from 0 and days from 1: index 0 is January and index 11 December. Day 15 must be
  // missing from January, which would show months being mixed up.
  EXPECT_TRUE(stat.Connexion.GetValeur(0).Contient(1));
  EXPECT_TRUE(stat.Connexion.GetValeur(0).Contient(31));
  EXPECT_FALSE(stat.Connexion.GetValeur(0).Contient(15));
  EXPECT_TRUE(stat.Connexion.GetValeur(11).Contient(15));
  const std::string bloc = image.EcrireBloc("STATSUTILISATEURINTERNET");
  // Writing has to turn the number back into ident 30 and put the day bits back in place to give
  // equal bytes.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), ligne);
}

// The mobile pupil space has no user table: 0 without error; a teacher who
// is gone is an error and 0.
TEST(StatsUtilisateurInternetStockee, UtilisateurSelonEspace) {
  const struct {
    uint8_t Espace;
    bool Erreur;
  } cas[] = {{Mobile_Eleve, false}, {Espace_Commun, false}, {Espace_Professeur, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageStatsUtilisateur({24, 0, 0, 0}, PQS_CALVANE);
    // No user is created in this image, so ident 77 cannot be found in any space.
    const Octets ligne = Entier(4) + Entier(1) + LigneStatsUtilisateur(un.Espace, 77);
    const TRef<IErreur> erreur =
        image.LireBloc("STATSUTILISATEURINTERNET", std::string(Vue(ligne)));
    // True on the left when the messages name the missing ident, which must happen just for the
    // space whose users have a table.
    EXPECT_EQ(Messages(erreur).find("IDENT = 77") != std::string::npos, un.Erreur)
        << Messages(erreur);
    auto& stats = image.Base->Table<TXiStatsUtilisateurInternet>();
    // The row is kept even when its user is reported missing; it merely has no user.
    ASSERT_EQ(stats.NombreArticles(), 1u);
    EXPECT_EQ(stats.Donnees(stats.ListeNumeros().Items().front()).NumeroUtilisateur, 0u);
  }
}

}  // namespace
}  // namespace calvane
