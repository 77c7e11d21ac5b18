/*
 * Checks the links that join notation periods to classes, pupils and levels. The first tests
 * choose a reader by product and version, then read and write hand-made rows whose references were
 * created beforehand. The last ones run the manager that adds the default links between the mock
 * exams and their levels, and look at the rows it leaves in the link table. Those tests read no
 * stored block: they work on levels and periods created in memory, with their numbers returned by
 * the helper.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_RelationNiveauPeriodeNotation.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationClasse.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationEleve.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker bytes placed between the count and the row of a block.
const Octets kArTiPeriodes{'A', 'r', 'T', 'i'};

// The three link tables are registered together, but a version may give a reader for some of them
// only.
TBaseEtImage ImageLiensPeriodes(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONPERIODENOTATIONCLASSE"),
                       InstanciateurTableMrv("RELATIONPERIODENOTATIONELEVE"),
                       InstanciateurTableMrv("RELATIONNIVEAUPERIODENOTATION")});
}

// Entier takes a signed value; the cast keeps the same 32 bits for an unsigned one.
Octets CardinalPeriodes(uint32_t AValeur) {
  return Entier(static_cast<int32_t>(AValeur));
}

// A date is stored as the eight bytes of a double. They are copied as they lie in memory, without
// any change of byte order.
Octets DatePeriodes(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// Creates a row of default values with the given ident through the base class's Creer and returns
// its number, which the caller checks.
template <class X>
uint32_t LigneReferencePeriodes(X& ATable, uint32_t AIdent) {
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

Octets BlocPeriodes(const Octets& ALigne) {
  // One row, whose ident 0x71 is also the table's last ident. The helper is used for class and
  // pupil links alike, so both kinds of row must begin with 0x71.
  return CardinalPeriodes(0x71) + Entier(1) + kArTiPeriodes + ALigne;
}

// Class 0x11, period 0x21, report card 0x31; coefficient 0x0200, rounding 2,
// grades open, appraisals closed; AConseil: the council's closure, absent
// from older rows.
Octets LignePeriodeClasse(const Octets& AConseil) {
  // The council's byte goes between the closure of the appraisals and a flag left at 0. Passing no
  // byte there gives the shorter row of the older format, and everything after it moves up by one.
  // The three dates that are not 0 all differ, so that a swap is seen.
  return CardinalPeriodes(0x71) + CardinalPeriodes(0x11) + CardinalPeriodes(0x21) +
         CardinalPeriodes(0x31) + Octets{0x00, 0x02} + Octets{2} + Octets{0} + Octets{1} +
         AConseil + Octets{0} + DatePeriodes(45000) + DatePeriodes(0) + DatePeriodes(45010) +
         Octets{1} + Octets{0} + DatePeriodes(45020);
}

void RemplirReferencesPeriodeClasse(TBaseEtImage& AImage) {
  ASSERT_EQ(LigneReferencePeriodes(AImage.Base->Table<TXiClasse>(), 0x11), 1u);
  // Only a number other than 0 is required for the period, while the class and the report card
  // must be number 1, as a later test compares them with it.
  ASSERT_NE(LigneReferencePeriodes(AImage.Base->Table<TXiPeriodeNotation>(), 0x21), 0u);
  ASSERT_EQ(LigneReferencePeriodes(AImage.Base->Table<TXiBulletin>(), 0x31), 1u);
}

// Class and pupil links start at different versions: Calvane 9 has a reader for the first and none
// for the second, and Calvane 10 has both. The change of class format lies between 23.5 and 24,
// and a version of a single number, 24, already takes the current reader.
TEST(LiensPeriodesNotationStockes, LecteurSelonVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Classe;
    bool Eleve;
  } cas[] = {{PQS_ZAV, {19, 9, 0, 0}, "", false},
             {PQS_CALVANE, {9, 0, 0, 0}, "TRuzRelationPeriodeNotationClasseAvant24_0_0", false},
             {PQS_CALVANE, {10, 0, 0, 0}, "TRuzRelationPeriodeNotationClasseAvant24_0_0", true},
             {PQS_MORVEX, {23, 5, 0, 0}, "TRuzRelationPeriodeNotationClasseAvant24_0_0", true},
             {PQS_CALVANE, {24}, "TRuzRelationPeriodeNotationClasse", true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLiensPeriodes(un.Version, un.Produit);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("RELATIONPERIODENOTATIONCLASSE");
    // A null table is turned into an empty text, so the cases without a reader use the same
    // comparison as the others.
    EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), un.Classe)
        << int(un.Produit) << " " << un.Classe;
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONPERIODENOTATIONELEVE") != nullptr, un.Eleve)
        << int(un.Produit) << " " << un.Classe;
  }
}

// Before 24 the council's appraisal is closed exactly when the appraisals are.
TEST(LiensPeriodesNotationStockes, ClotureDuConseilSelonLeFormat) {
  // The older row has no council byte and its appraisals are closed, so the council must be closed
  // too. The two current rows differ only in that byte, and the result must follow it even when
  // the appraisals say otherwise.
  const struct {
    const char* Nom;
    TypeVersion Version;
    Octets Ligne;
    bool Conseil;
  } cas[] = {{"avant 24", {23, 5, 0, 0}, LignePeriodeClasse({}), true},
             {"courant ouvert", {24, 0, 0, 0}, LignePeriodeClasse({0}), false},
             {"courant clos", {24, 0, 0, 0}, LignePeriodeClasse({1}), true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLiensPeriodes(un.Version);
    // The references are created again for each case because each one has its own base.
    RemplirReferencesPeriodeClasse(image);
    const TRef<IErreur> erreur =
        image.LireBloc("RELATIONPERIODENOTATIONCLASSE", std::string(Vue(BlocPeriodes(un.Ligne))));
    EXPECT_FALSE(erreur) << un.Nom << ": " << Messages(erreur);
    auto& liens = image.Base->Table<TXiRelationPeriodeNotationClasse>();
    ASSERT_EQ(liens.NombreArticles(), 1u) << un.Nom;
    const TypeRelationPeriodeNotationClasse& lu = liens.Donnees(1);
    EXPECT_TRUE(lu.AppCloturee) << un.Nom;
    EXPECT_EQ(lu.AppConseilCloturee, un.Conseil) << un.Nom;
    EXPECT_FALSE(lu.NoteCloturee) << un.Nom;
    EXPECT_FALSE(lu.B2ICloture) << un.Nom;
    // The stored bytes 00 02 are read low byte first.
    EXPECT_EQ(lu.Coefficient, 0x0200u) << un.Nom;
    EXPECT_EQ(lu.Arrondi, 2u) << un.Nom;
    // The fields after the council's byte are checked for both formats: a reader that expected
    // that byte in an older row would take all of them one byte too late.
    EXPECT_EQ(lu.DateClotureVS, 45000) << un.Nom;
    EXPECT_EQ(lu.DatePublicationBulletin, 45010) << un.Nom;
    EXPECT_TRUE(lu.BulletinPublie) << un.Nom;
    EXPECT_EQ(lu.DateConseilSaisie, 45020) << un.Nom;
    EXPECT_EQ(lu.NumeroClasse, 1u) << un.Nom;
    EXPECT_EQ(lu.NumeroBulletin, 1u) << un.Nom;
  }
}

TEST(LiensPeriodesNotationStockes, PeriodeClasseRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageLiensPeriodes({24, 0, 0, 0});
  RemplirReferencesPeriodeClasse(image);
  // Uses the current format with the council closed, so that the block covers every byte that
  // LignePeriodeClasse can produce.
  const Octets bloc = BlocPeriodes(LignePeriodeClasse({1}));
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONPERIODENOTATIONCLASSE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc("RELATIONPERIODENOTATIONCLASSE");
  // Reading turns 0x11, 0x21 and 0x31 into numbers, and writing must turn them back into the same
  // idents.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// The mention of a pupil's period is required.
TEST(LiensPeriodesNotationStockes, MentionObligatoire) {
  TBaseEtImage image = ImageLiensPeriodes({24, 0, 0, 0});
  ASSERT_NE(LigneReferencePeriodes(image.Base->Table<TXiPeriodeNotation>(), 0x21), 0u);
  ASSERT_EQ(LigneReferencePeriodes(image.Base->Table<TXiEleve>(), 0x41), 1u);
  // The row holds period 0x21, pupil 0x41, mention 0 and a comment. Period and pupil exist, so the
  // mention is the only reference that cannot be resolved.
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONPERIODENOTATIONELEVE",
                     std::string(Vue(BlocPeriodes(CardinalPeriodes(0x71) + CardinalPeriodes(0x21) +
                                                  CardinalPeriodes(0x41) + CardinalPeriodes(0) +
                                                  Chaine("Bien")))));
  EXPECT_TRUE(erreur);
  auto& liens = image.Base->Table<TXiRelationPeriodeNotationEleve>();
  // The error does not drop the row: it is kept with mention 0, and both the pupil and the comment
  // that follows the mention are still read.
  ASSERT_EQ(liens.NombreArticles(), 1u);
  EXPECT_EQ(liens.Donnees(1).NumeroMention, 0u);
  EXPECT_EQ(liens.Donnees(1).NumeroEleve, 1u);
  EXPECT_EQ(liens.Donnees(1).Commentaire, "Bien");
}

// The numbers of the levels and periods of the mock exams, 0 when absent.
struct TNiveauxEtPeriodes {
  uint32_t Troisieme = 0;
  uint32_t Terminale = 0;
  uint32_t Brevet = 0;
  uint32_t Bac = 0;
};

// Creates the levels and periods that the manager looks for and returns their numbers, so that the
// tests need not assume them. Without the last level, Terminale stays 0.
TNiveauxEtPeriodes RemplirNiveauxEtPeriodes(TBaseEtImage& AImage, bool AAvecTerminale) {
  TNiveauxEtPeriodes resultat;
  auto& niveaux = AImage.Base->Table<TXiNiveau>();
  // Sets the system origin as well as the label and goes through the table's own Creer; the
  // returned number is 0 if the creation fails.
  const auto niveau = [&](TypeOrigineCreationNiveau AOrigine, const char* ALibelle) {
    TypeNiveau article = niveaux.NouvelArticle();
    article.OrigineCreation = AOrigine;
    article.Libelle = ALibelle;
    return niveaux.Creer(article);
  };
  // A level that must receive no link: the number of links expected by the tests leaves no room
  // for it.
  niveau(OCN_Pre_6EME, "6EME");
  resultat.Troisieme = niveau(OCN_Pre_3EME, "3EME");
  if (AAvecTerminale) resultat.Terminale = niveau(OCN_Pre_TERMINALE, "TERMINALE");
  auto& periodes = AImage.Base->Table<TXiPeriodeNotation>();
  const auto periode = [&](TypeOrigineCreationPeriodeNotation AOrigine, const char* ALibelle) {
    TypePeriodeNotation article = periodes.NouvelArticle();
    article.OrigineCreation = AOrigine;
    article.Libelle = ALibelle;
    return periodes.Creer(article);
  };
  // The periods are created in the opposite order to the levels, so pairing them by rank would
  // give the wrong links.
  resultat.Bac = periode(OCPN_Expl_BacBlanc, "Bac blanc");
  resultat.Brevet = periode(OCPN_Expl_BrevetBlanc, "Brevet blanc");
  return resultat;
}

TEST(LiensPeriodesNotationStockes, LiensDesExamensBlancsDUneTableVide) {
  // With both levels two links are expected, without the last one only the link of the 3EME level.
  // In the third case the manager is told that one row was there before and must add nothing.
  const struct {
    const char* Nom;
    bool AvecTerminale;
    uint32_t NombreAvant;
    uint32_t Liens;
  } cas[] = {{"vide", true, 0, 2}, {"sans terminale", false, 0, 1}, {"deja remplie", true, 1, 0}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLiensPeriodes({24, 0, 0, 0});
    const TNiveauxEtPeriodes references = RemplirNiveauxEtPeriodes(image, un.AvecTerminale);
    ASSERT_NE(references.Troisieme, 0u);
    ASSERT_NE(references.Brevet, 0u);
    auto& liens = image.Base->Table<TXiRelationNiveauPeriodeNotation>();
    // The manager receives the link table that it fills and the two tables that it searches.
    TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation gestionnaire(
        liens, image.Base->Table<TXiNiveau>(), image.Base->Table<TXiPeriodeNotation>());
    // The argument decides whether the defaults are added, not the content of the table: with 1
    // nothing is created although the table is empty.
    gestionnaire.InitialiserArticlesParDefaut(un.NombreAvant);
    ASSERT_EQ(liens.NombreArticles(), un.Liens) << un.Nom;
    if (un.Liens == 0) continue;
    // The period comes first and the level second. A result of 0 means that there is no such link,
    // so it is checked before being used as a row number.
    const uint32_t brevet = liens.ChercherRelation(references.Brevet, references.Troisieme);
    ASSERT_NE(brevet, 0u) << un.Nom;
    EXPECT_EQ(liens.Donnees(brevet).OrigineCreation, OCRNPN_Expl_3iemeBrevetBlanc) << un.Nom;
    // With a single link there is no last level, its number is 0, and there is nothing to look
    // for.
    if (un.Liens == 1) continue;
    const uint32_t bac = liens.ChercherRelation(references.Bac, references.Terminale);
    ASSERT_NE(bac, 0u) << un.Nom;
    EXPECT_EQ(liens.Donnees(bac).OrigineCreation, OCRNPN_Expl_TerminaleBacBlanc) << un.Nom;
  }
}

// A link made by a user between the same level and period takes the system
// origin instead of a second link.
TEST(LiensPeriodesNotationStockes, LienExistantPrendLOrigineSysteme) {
  TBaseEtImage image = ImageLiensPeriodes({24, 0, 0, 0});
  // Without the last level only one default link is possible, the very one that is created by hand
  // below.
  const TNiveauxEtPeriodes references = RemplirNiveauxEtPeriodes(image, false);
  auto& liens = image.Base->Table<TXiRelationNiveauPeriodeNotation>();
  // No origin is assigned, so the link differs from the manager's own and can be recognized only
  // by its level and period.
  TypeRelationNiveauPeriodeNotation lien = liens.NouvelArticle();
  lien.NumeroNiveau = references.Troisieme;
  lien.NumeroPeriodeNotation = references.Brevet;
  const uint32_t numero = liens.Creer(lien);
  ASSERT_NE(numero, 0u);
  TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation gestionnaire(
      liens, image.Base->Table<TXiNiveau>(), image.Base->Table<TXiPeriodeNotation>());
  // Passing 0 lets the manager run although the table already holds the link.
  gestionnaire.InitialiserArticlesParDefaut(0);
  // Still one link, at the same number, which now carries the origin: rows that refer to it by
  // number remain right.
  ASSERT_EQ(liens.NombreArticles(), 1u);
  EXPECT_EQ(liens.Donnees(numero).OrigineCreation, OCRNPN_Expl_3iemeBrevetBlanc);
}

}  // namespace
}  // namespace calvane
