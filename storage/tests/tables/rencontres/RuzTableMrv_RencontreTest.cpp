/*
 * Stored meetings are read in their three formats, and the links around them are checked as well.
 * The row builders share their first idents and differ where the formats do, so one list of
 * expected values serves them all, except for the non-urgency and the pupil's wish validation.
 * Sessions, pupils and teachers have to be created before a meeting is read, since its references
 * are resolved at that moment. Further tests cover a room that is dropped, references that are
 * missing and subjects that may be absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationRencontreMatiere.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationRencontreResponsable.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationSessionRencontreProfSalle.h"
#include "storage/tables/rencontres/RuzTableMrv_Rencontre.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiRencontre{'A', 'r', 'T', 'i'};

// The meetings and their three link tables are registered together. The rows they refer to are
// created in memory by the tests.
TBaseEtImage ImageRencontres(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("RENCONTRE"), InstanciateurTableMrv("RELATIONRENCONTREMATIERE"),
       InstanciateurTableMrv("RELATIONRENCONTRERESPONSABLE"),
       InstanciateurTableMrv("RELATIONSESSIONRENCONTREPROFSALLE")});
}

Octets CardinalRencontre(uint32_t AValeur) {
  // The cast changes the type and not the stored bits, so a Cardinal takes the same four bytes as
  // an Entier.
  return Entier(static_cast<int32_t>(AValeur));
}

template <class X>
uint32_t LigneReferenceRencontre(X& ATable, uint32_t AIdent) {
  // Gives back the row number, while the stored bytes refer to the row by AIdent.
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

// Session 0x11, pupil 0x21, teacher 0x31, each at number 1.
void RemplirReferencesRencontre(TBaseEtImage& AImage) {
  // Each number is checked because the tests expect 1 for the session, the pupil and the teacher
  // alike.
  ASSERT_EQ(LigneReferenceRencontre(AImage.Base->Table<TXiSessionRencontre>(), 0x11), 1u);
  ASSERT_EQ(LigneReferenceRencontre(AImage.Base->Table<TXiEleve>(), 0x21), 1u);
  ASSERT_EQ(LigneReferenceRencontre(AImage.Base->Table<TXiProfesseur>(), 0x31), 1u);
}

Octets BlocRencontre(const Octets& ALigne) {
  // The last ident given out equals the ident of the single row, 0x71, as it would after creating
  // that row.
  return CardinalRencontre(0x71) + Entier(1) + kArTiRencontre + ALigne;
}

// Room 0x55, minute 1000, 10 minutes, placed (2), wishes Indispensable (2)
// and Souhaite (1).
Octets ReferencesRencontre() {
  // The idents that open the row in all three formats: meeting 0x71, session 0x11 and pupil 0x21.
  return CardinalRencontre(0x71) + CardinalRencontre(0x11) + CardinalRencontre(0x21);
}

Octets LigneRencontre() {
  // The room is 0 here because that is how it is written back, which lets the same bytes serve as
  // expected output. Compared with the format before 24, the best place and the non-urgency are
  // gone and two validation bytes are added.
  return ReferencesRencontre() + CardinalRencontre(0x31) + CardinalRencontre(0) +
         CardinalRencontre(1000) + CardinalRencontre(10) + Octets{2} + Octets{2} + Octets{1} +
         Octets{1} + Octets{0} + Octets{1} + Octets{0};
}

// Best place 1010, non-urgency 6.
Octets LigneRencontreAvant2400() {
  // No room of ident 0x55 is created by the tests, yet the read must report nothing, so the room
  // must not be treated as a required reference.
  return ReferencesRencontre() + CardinalRencontre(0x31) + CardinalRencontre(0x55) +
         CardinalRencontre(1000) + CardinalRencontre(10) + Octets{2} + CardinalRencontre(1010) +
         Entier(6) + Octets{2} + Octets{1} + Octets{1} + Octets{0};
}

// The class 0x99 comes before the teacher.
Octets LigneRencontreAvant2200() {
  // Apart from the class, the row equals the one before 24. A reader that did not skip these four
  // bytes would take 0x99 for the teacher and 0x31 for the room.
  return ReferencesRencontre() + CardinalRencontre(0x99) + CardinalRencontre(0x31) +
         CardinalRencontre(0x55) + CardinalRencontre(1000) + CardinalRencontre(10) + Octets{2} +
         CardinalRencontre(1010) + Entier(6) + Octets{2} + Octets{1} + Octets{1} + Octets{0};
}

TEST(RencontresStockees, LecteurSelonProduitEtVersion) {
  // The format depends on the product as well as the version: PQS_ZAV has the oldest reader from
  // version 1, while PQS_CALVANE and PQS_MORVEX have no table at 19.9. From there the reader
  // changes at 22 and at 24.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Lecteur;  // empty: no stored table
  } cas[] = {{PQS_CALVANE, {19, 9, 0, 0}, ""},
             {PQS_MORVEX, {19, 9, 0, 0}, ""},
             {PQS_ZAV, {1}, "TRuzRencontreZAVAvant2200"},
             {PQS_CALVANE, {21, 0, 0, 0}, "TRuzRencontreZAVAvant2200"},
             {PQS_MORVEX, {22}, "TRuzRencontreAvant2400"},
             {PQS_CALVANE, {23, 1, 0, 0}, "TRuzRencontreAvant2400"},
             {PQS_CALVANE, {24}, "TRuzRencontre"},
             {4, {24, 0, 0, 0}, "TRuzRencontre"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageRencontres(un.Version, un.Produit);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("RENCONTRE");
    // The product is cast to int for the message because a uint8_t would be printed as a
    // character.
    EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), un.Lecteur)
        << int(un.Produit) << " " << un.Lecteur;
  }
}

// Only the oldest format keeps the stored non-urgency; only the current one
// holds the wish validations.
TEST(RencontresStockees, ChampsSelonLeFormat) {
  // The row before 24 stores a non-urgency of 6 just like the older one, but 0 is expected after
  // reading it: the value is passed over there and kept only before 22.
  const struct {
    const char* Nom;
    TypeVersion Version;
    Octets Ligne;
    int32_t NonUrgence;
    bool Validations;
  } cas[] = {{"courant", {24, 0, 0, 0}, LigneRencontre(), 0, true},
             {"avant 24", {23, 1, 0, 0}, LigneRencontreAvant2400(), 0, false},
             {"avant 22", {21, 0, 0, 0}, LigneRencontreAvant2200(), 6, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageRencontres(un.Version);
    RemplirReferencesRencontre(image);
    const TRef<IErreur> erreur =
        image.LireBloc("RENCONTRE", std::string(Vue(BlocRencontre(un.Ligne))));
    EXPECT_FALSE(erreur) << un.Nom << ": " << Messages(erreur);
    auto& rencontres = image.Base->Table<TXiRencontre>();
    ASSERT_EQ(rencontres.NombreArticles(), 1u) << un.Nom;
    // The row is found by its ident, which also shows that 0x71 was kept on reading.
    const TypeRencontre& lu = rencontres.Donnees(rencontres.NumeroDIdent(0x71));
    EXPECT_EQ(lu.NumeroSessionRencontre, 1u) << un.Nom;
    EXPECT_EQ(lu.NumeroEleve, 1u) << un.Nom;
    EXPECT_EQ(lu.NumeroProfesseur, 1u) << un.Nom;
    // The older rows also hold a best place of 1010, so 1000 shows that the two were not mixed up.
    EXPECT_EQ(lu.Place, 1000u) << un.Nom;
    EXPECT_EQ(lu.Duree, 10u) << un.Nom;
    EXPECT_EQ(lu.Etat, Pose) << un.Nom;
    EXPECT_EQ(lu.VoeuEleve, Indispensable) << un.Nom;
    EXPECT_EQ(lu.VoeuProfesseur, Souhaite) << un.Nom;
    EXPECT_TRUE(lu.EstIndispensable) << un.Nom;
    EXPECT_FALSE(lu.CreationManuelle) << un.Nom;
    EXPECT_EQ(lu.NonUrgence, un.NonUrgence) << un.Nom;
    EXPECT_EQ(lu.ValidationVoeuEleve, un.Validations) << un.Nom;
    // Only the pupil's validation is set in the current row. The teacher's stays false in each
    // format, so exchanging the two would fail.
    EXPECT_FALSE(lu.ValidationVoeuProf) << un.Nom;
  }
}

// The room is never kept: a stored room is written back as 0.
TEST(RencontresStockees, SalleEcriteNulle) {
  TBaseEtImage image = ImageRencontres({24, 0, 0, 0});
  RemplirReferencesRencontre(image);
  Octets ligne = LigneRencontre();
  const Octets bloc = BlocRencontre(ligne);
  // The block with a room of 0 stays untouched as the expected output, and only this copy is
  // altered.
  Octets avecSalle = bloc;
  // The room follows the row marker and four Cardinals.
  const size_t salle = bloc.size() - ligne.size() + 16;
  // The row starts at byte 12, after two integers and the marker, so the room starts at 12 + 16 =
  // 28. Changing that byte makes the stored room non-zero.
  avecSalle[salle] = 0x55;
  const TRef<IErreur> erreur = image.LireBloc("RENCONTRE", std::string(Vue(avecSalle)));
  // A room without a matching row must not be reported. The test stops here on an error, since the
  // bytes written afterwards would mean little.
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc("RENCONTRE");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

TEST(RencontresStockees, RencontreSansReferencesSignalee) {
  // The reference rows are left out on purpose, so the session, the pupil and the teacher of the
  // row all lead nowhere.
  TBaseEtImage image = ImageRencontres({24, 0, 0, 0});
  const TRef<IErreur> erreur =
      image.LireBloc("RENCONTRE", std::string(Vue(BlocRencontre(LigneRencontre()))));
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant"), std::string::npos) << messages;
  auto& rencontres = image.Base->Table<TXiRencontre>();
  ASSERT_EQ(rencontres.NombreArticles(), 1u);
  // A missing reference does not reject the meeting: the row is loaded with 0 in its place, next
  // to the error.
  EXPECT_EQ(rencontres.Donnees(1).NumeroEleve, 0u);
}

// The subjects of a meeting are both optional.
TEST(RencontresStockees, MatieresDeRencontreFacultatives) {
  TBaseEtImage image = ImageRencontres({24, 0, 0, 0});
  ASSERT_EQ(LigneReferenceRencontre(image.Base->Table<TXiRencontre>(), 0x71), 1u);
  // Link 0x81 leads to meeting 0x71 and holds 0 for both subjects.
  const Octets bloc = CardinalRencontre(0x81) + Entier(1) + kArTiRencontre +
                      CardinalRencontre(0x81) + CardinalRencontre(0x71) + CardinalRencontre(0) +
                      CardinalRencontre(0);
  const TRef<IErreur> erreur = image.LireBloc("RELATIONRENCONTREMATIERE", std::string(Vue(bloc)));
  // An ident of 0 stands for no subject and must not be reported as a missing row.
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& liens = image.Base->Table<TXiRelationRencontreMatiere>();
  ASSERT_EQ(liens.NombreArticles(), 1u);
  EXPECT_EQ(liens.Donnees(1).NumeroRencontre, 1u);
  const std::string ecrit = image.EcrireBloc("RELATIONRENCONTREMATIERE");
  // The two empty subjects must come out as 0 again, while the meeting number 1 goes back to ident
  // 0x71.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

TEST(RencontresStockees, LiensDeRencontreSelonProduit) {
  // The three link tables do not appear together: at 19.9 PQS_ZAV still lacks the subjects,
  // although it has the link to RESPONSABLE from version 1, which PQS_CALVANE does not have at
  // 19.9.
  const struct {
    const char* Table;
    uint8_t Produit;
    TypeVersion Version;
    bool Existe;
  } cas[] = {{"RELATIONRENCONTREMATIERE", PQS_ZAV, {19, 9, 0, 0}, false},
             {"RELATIONRENCONTREMATIERE", 4, {20, 0, 0, 0}, true},
             {"RELATIONRENCONTRERESPONSABLE", PQS_ZAV, {1}, true},
             {"RELATIONRENCONTRERESPONSABLE", PQS_CALVANE, {19, 9, 0, 0}, false},
             {"RELATIONSESSIONRENCONTREPROFSALLE", PQS_MORVEX, {19, 9, 0, 0}, false},
             {"RELATIONSESSIONRENCONTREPROFSALLE", 4, {1}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageRencontres(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(un.Table) != nullptr, un.Existe)
        << un.Table << " " << int(un.Produit);
  }
}

}  // namespace
}  // namespace calvane
