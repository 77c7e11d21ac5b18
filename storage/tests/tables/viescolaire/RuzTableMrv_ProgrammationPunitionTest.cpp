/*
 * Covers the planned sessions of punishments: which product versions have the table, and how a
 * session is written and read. A session in memory refers to its punishment, place and supervisor
 * by row number, while the stored row holds their idents, so the referenced rows are created
 * first. The same row builder serves writing and reading, and only the four state bytes differ
 * between the two.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_ProgrammationPunition.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiSeance{'A', 'r', 'T', 'i'};

// Gives the raw eight bytes of the double, in the machine's own order, for the dates and the
// duration.
Octets DoubleSeance(double AValeur) {
  Octets octets(sizeof AValeur);
  std::memcpy(octets.data(), &AValeur, sizeof AValeur);
  return octets;
}

// The defaults suit the reading and writing tests; only the version test passes its own version
// and product.
TBaseEtImage ImageSeances(const TypeVersion& AVersion = {24, 0, 0, 0},
                          uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("PROGRAMMATIONPUNITION")});
}

// Punishment 0x11 and place 0x21 at number 1, staff member 0x31 at number 1.
void RemplirReferencesSeance(TBaseEtImage& AImage) {
  // Idents and numbers differ on purpose (0x11, 0x21 and 0x31 against 1), so a conversion that
  // mixed them up would show. Calling the base class's Creer bypasses the one of each table.
  auto& base = *AImage.Base;
  TypePunition punition;
  punition.Ident = 0x11;
  ASSERT_EQ(base.Table<TXiPunition>().TCustomXi::Creer(&punition), 1u);
  TypeLieuDossier lieu;
  lieu.Ident = 0x21;
  lieu.Nom = "Salle d'étude";
  ASSERT_EQ(base.Table<TXiLieuDossier>().TCustomXi::Creer(&lieu), 1u);
  TypePersonnel personnel = base.Table<TXiPersonnel>().NouvelArticle();
  personnel.Ident = 0x31;
  personnel.Nom = "S";
  ASSERT_EQ(base.Table<TXiPersonnel>().TCustomXi::Creer(&personnel), 1u);
}

// Presente tells whether the table is expected to exist for that product at that version.
struct TCasVersionSeance {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Presente;
};

class VersionsSeances : public testing::TestWithParam<TCasVersionSeance> {};

TEST_P(VersionsSeances, PremiereVersionSelonProduit) {
  const TCasVersionSeance& cas = GetParam();
  TBaseEtImage image = ImageSeances(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PROGRAMMATIONPUNITION") != nullptr, cas.Presente);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VersionsSeances,
    testing::Values(TCasVersionSeance{"Morvex19", PQS_MORVEX, {19, 9, 9, 9}, false},
                    TCasVersionSeance{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true},
                    TCasVersionSeance{"Zav19", PQS_ZAV, {19, 9, 9, 9}, false},
                    TCasVersionSeance{"Calvane9", PQS_CALVANE, {9, 9, 9, 9}, false},
                    TCasVersionSeance{"Calvane10", PQS_CALVANE, {10, 0, 0, 0}, true},
                    TCasVersionSeance{"Ov1", PQS_OV, {1, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasVersionSeance>& AInfo) { return AInfo.param.Nom; });

// Ident, punishment, date, place, duration, place of the file, staff,
// teacher, date done, state on four bytes, comment, postponement.
Octets LigneSeance(uint32_t AIdent, const Octets& AEtat) {
  // The state is passed as raw bytes so that a test can choose all four of them. The two zero
  // integers are the teacher and the postponement, both absent.
  return Entier(static_cast<int32_t>(AIdent)) + Entier(0x11) + DoubleSeance(45000) + Entier(3) +
         DoubleSeance(0.125) + Entier(0x21) + Entier(0x31) + Entier(0) + DoubleSeance(45001) +
         AEtat + Chaine("fait") + Entier(0);
}

TEST(SeancesPunitionStockees, EtatNonEcritSurQuatreOctets) {
  TBaseEtImage image = ImageSeances();
  RemplirReferencesSeance(image);
  auto& seances = image.Base->Table<TXiProgrammationPunition>();
  TypeProgrammationPunition seance;
  seance.Ident = 8;
  // The references are row numbers here; the block expected below has 0x11, 0x21 and 0x31 in their
  // place.
  seance.NumeroPunition = 1;
  seance.DateExecution = 45000;
  seance.PlaceExecution = 3;
  seance.DureeExecution = TypeDuree(0.125);
  seance.NumeroLieuDossier = 1;
  seance.NumeroPersonnelSurveillant = 1;
  seance.DateRealisation = 45001;
  seance.Etat = TE_Non;
  seance.Commentaire = "fait";
  ASSERT_EQ(seances.TCustomXi::Creer(&seance), 1u);
  // The block starts with the last ident, so it is set by hand to match the ident given to the
  // row.
  seances.SetDernierIdent(8);
  const std::string bloc = image.EcrireBloc("PROGRAMMATIONPUNITION");
  // TE_Non is written as 2 followed by three zero bytes: the state takes four bytes in the block,
  // and the upper ones must not hold leftovers.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(8) + Entier(1) + kArTiSeance + LigneSeance(8, Octets{2, 0, 0, 0}));
}

// The row keeps the low byte of the stored state; zero optional idents read
// as 0 silently, rows that are gone are reported.
TEST(SeancesPunitionStockees, LectureEtatOctetBas) {
  TBaseEtImage image = ImageSeances();
  RemplirReferencesSeance(image);
  // As a four-byte integer the state would be 513 (1 + 2 × 256). Only the low byte 1 counts, so it
  // reads as TE_Oui.
  const Octets bloc = Entier(8) + Entier(1) + kArTiSeance + LigneSeance(8, Octets{1, 2, 0, 0});
  const TRef<IErreur> erreur = image.LireBloc("PROGRAMMATIONPUNITION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& seances = image.Base->Table<TXiProgrammationPunition>();
  ASSERT_EQ(seances.NombreArticles(), 1u);
  const TypeProgrammationPunition& lue = seances.Donnees(1);
  EXPECT_EQ(lue.Etat, TE_Oui);
  EXPECT_EQ(lue.NumeroPunition, 1u);
  EXPECT_EQ(lue.NumeroLieuDossier, 1u);
  EXPECT_EQ(lue.NumeroPersonnelSurveillant, 1u);
  // The stored teacher ident is 0, which stands for no teacher and gives no error.
  EXPECT_EQ(lue.NumeroProfesseurSurveillant, 0u);
  EXPECT_EQ(lue.PlaceExecution, 3u);
  EXPECT_DOUBLE_EQ(lue.DureeExecution.FValeur, 0.125);
  EXPECT_EQ(lue.Commentaire, "fait");

  // The second half converts a single stored row directly, which allows idents that match nothing
  // in the base.
  auto* table = dynamic_cast<TRuzProgrammationPunition*>(
      image.Ruz->GetRuzDonneeParNom("PROGRAMMATIONPUNITION"));
  ASSERT_NE(table, nullptr);
  TypeRuzProgrammationPunition ruz;
  ruz.Ident = 9;
  ruz.IdentPunition = 0x12;
  ruz.IdentLieuDossier = 0x22;
  TypeProgrammationPunition article;
  TRef<IErreur> manquante;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, manquante);
  // A missing row leaves number 0, the same value as no reference, so only the error tells the two
  // apart.
  EXPECT_EQ(article.NumeroPunition, 0u);
  EXPECT_EQ(article.NumeroLieuDossier, 0u);
  const std::string messages = Messages(manquante);
  // The message gives idents in decimal: 0x12 is 18 and 0x22 is 34. The references not set in this
  // row must not appear as "IDENT = 0".
  EXPECT_NE(messages.find("IDENT = 18"), std::string::npos) << messages;
  EXPECT_NE(messages.find("IDENT = 34"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("IDENT = 0"), std::string::npos) << messages;
}

}  // namespace
}  // namespace calvane
