/*
 * Checks the tables that record pupils' assessments: the reader chosen by product and version,
 * references whose target table depends on a kind byte, dates filled in for older rows, and links
 * added once a base is read. The helpers build rows as bytes and wrap them in a block, while the
 * rows they refer to are created straight in the live base. A test must therefore fill the
 * referenced tables before it reads the block, since stored idents are turned into row numbers
 * against what the base holds. Converters run only when a test calls them after the read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/RuzTableMrv_RelationClassePilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationEleveCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationEleveElementPilier.h"
#include "storage/tables/competences/RuzTableMrv_RelationElevePilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationEleveSousItem.h"
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationEleve.h"
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationSousItem.h"
#include "storage/tables/competences/RuzTableMrv_SousItem.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiEvaluationsCompetences{'A', 'r', 'T', 'i'};

// Registers the assessment tables only. Pupils, teachers, evaluations, classes, stages and pillars
// have no reader here, so the tests that need them create their rows in the base.
TBaseEtImage ImageEvaluationsCompetences(const TypeVersion& AVersion,
                                         uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("SOUSITEM"), InstanciateurTableMrv("RELATIONCLASSEPILIERDECOMPETENCE"),
       InstanciateurTableMrv("RELATIONELEVEELEMENTPILIER"),
       InstanciateurTableMrv("RELATIONELEVEPILIERDECOMPETENCE"),
       InstanciateurTableMrv("RELATIONEVALUATIONELEVE"),
       InstanciateurTableMrv("RELATIONELEVECOMPETENCE"),
       InstanciateurTableMrv("RELATIONELEVESOUSITEM"),
       InstanciateurTableMrv("RELATIONEVALUATIONSOUSITEM")});
}

// Writes an unsigned ident through Entier, which gives the four bytes of a signed integer; the
// idents used here are small, so the cast leaves their value as it is.
Octets CardinalEvaluationsCompetences(uint32_t AValeur) {
  return Entier(static_cast<int32_t>(AValeur));
}

// Copies the eight bytes of the double as they lie in memory, so the fraction of a date such as
// 45000.5 is kept exactly.
Octets DateEvaluationsCompetences(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// Creates a row that carries nothing but a chosen ident besides the table's defaults, enough to be
// the target of a reference. Returns the row number, which the callers check against 0 or 1. The
// call names TCustomXi because a Creer declared by the table type could otherwise hide the one
// that takes a pointer.
template <class X>
uint32_t LigneReferenceEvaluationsCompetences(X& ATable, uint32_t AIdent) {
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

// Wraps a single row: last ident 0x71, row count 1, marker, row. The rows passed here must carry
// the ident 0x71 themselves, so that the header agrees with them.
Octets BlocEvaluationsCompetences(const Octets& ALigne) {
  return CardinalEvaluationsCompetences(0x71) + Entier(1) + kArTiEvaluationsCompetences + ALigne;
}

// Gives the class name of the table's reader, or an empty string when this version and product
// have none; the cases below write "" for that.
std::string LecteurEvaluationsCompetences(TBaseEtImage& AImage, const char* ATable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ATable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

// The product matters as much as the version: at 21 Calvane takes the older pupil readers while
// Zav already takes the current ones. The version is also compared with its number of parts, as
// 24.0.5 still gets the reader used before 24.0.5.0.
TEST(EvaluationsCompetencesStockees, LecteurSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* EleveCompetence;
    const char* EleveSousItem;
    const char* EvaluationSousItem;
  } cas[] = {{PQS_CALVANE, {9, 0, 0, 0}, "", "", "TRuzRelationEvaluationSousItemAvant2405"},
             {PQS_CALVANE,
              {21, 0, 0, 0},
              "TRuzRelationEleveCompetenceCVLAvant22_0_0",
              "TRuzRelationEleveSousItemAvant22",
              "TRuzRelationEvaluationSousItemAvant2405"},
             {PQS_ZAV,
              {21, 0, 0, 0},
              "TRuzRelationEleveCompetence",
              "TRuzRelationEleveSousItem",
              "TRuzRelationEvaluationSousItemAvant2405"},
             {PQS_MORVEX, {19, 0, 0, 0}, "", "", ""},
             {PQS_CALVANE,
              {24, 0, 4, 0},
              "TRuzRelationEleveCompetence",
              "TRuzRelationEleveSousItem",
              "TRuzRelationEvaluationSousItemAvant2405"},
             {PQS_CALVANE,
              {24, 0, 5},
              "TRuzRelationEleveCompetence",
              "TRuzRelationEleveSousItem",
              "TRuzRelationEvaluationSousItemAvant2405"},
             {PQS_CALVANE,
              {24, 0, 5, 0},
              "TRuzRelationEleveCompetence",
              "TRuzRelationEleveSousItem",
              "TRuzRelationEvaluationSousItem"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageEvaluationsCompetences(un.Version, un.Produit);
    // std::to_string prints the product as a number, which a uint8_t sent to the stream would not
    // do.
    const std::string nom = std::to_string(un.Produit) + " " + un.EvaluationSousItem;
    EXPECT_EQ(LecteurEvaluationsCompetences(image, "RELATIONELEVECOMPETENCE"), un.EleveCompetence)
        << nom;
    EXPECT_EQ(LecteurEvaluationsCompetences(image, "RELATIONELEVESOUSITEM"), un.EleveSousItem)
        << nom;
    EXPECT_EQ(LecteurEvaluationsCompetences(image, "RELATIONEVALUATIONSOUSITEM"),
              un.EvaluationSousItem)
        << nom;
  }
}

// Pupil 0x21 (number 1), competence 0x31, sub-item 0x41, pupil pillar 0x51,
// teacher 0x61 and historical teacher 0x62, each at number 1.
void RemplirReferencesEvaluationsCompetences(TBaseEtImage& AImage) {
  ASSERT_EQ(LigneReferenceEvaluationsCompetences(AImage.Base->Table<TXiEleve>(), 0x21), 1u);
  // Only a non-zero number is asked for here, as no test compares the competence's number
  // afterwards.
  ASSERT_NE(LigneReferenceEvaluationsCompetences(AImage.Base->Table<TXiCompetence>(), 0x31), 0u);
  ASSERT_EQ(LigneReferenceEvaluationsCompetences(AImage.Base->Table<TXiSousItem>(), 0x41), 1u);
  ASSERT_EQ(LigneReferenceEvaluationsCompetences(
                AImage.Base->Table<TXiRelationElevePilierDeCompetence>(), 0x51),
            1u);
  ASSERT_EQ(LigneReferenceEvaluationsCompetences(AImage.Base->Table<TXiProfesseur>(), 0x61), 1u);
  // The historical teacher has his own table and ident, so 0x61 is unknown there and 0x62 is
  // unknown among the current teachers.
  ASSERT_EQ(
      LigneReferenceEvaluationsCompetences(AImage.Base->Table<TXiProfesseurHistorique>(), 0x62),
      1u);
}

// A pupil's competence assessed on 45000.5, imported, by the assessor
// (AGenre, AIdent); ADateVerrou is absent from older rows.
Octets LigneEleveCompetence(uint8_t AGenre, uint32_t AIdent, const Octets& ADateVerrou) {
  return CardinalEvaluationsCompetences(0x71) + CardinalEvaluationsCompetences(0x21) +
         CardinalEvaluationsCompetences(0x31) + CardinalEvaluationsCompetences(0x51) +
         CardinalEvaluationsCompetences(0) + DateEvaluationsCompetences(45000.5) + ADateVerrou +
         Octets{1} + Octets{AGenre} + CardinalEvaluationsCompetences(AIdent);
}

// The assessor's table follows his kind; the administration has no row and an
// inspector or a kind out of range is reported.
TEST(EvaluationsCompetencesStockees, EvaluateurSelonSonGenre) {
  // The same ident 0x61 is tried under several kinds: it gives row 1 for a teacher, nothing and no
  // error for the administration, and a missing article for a historical teacher or for staff,
  // whose table is left empty. The kind 6 lies outside the range and gives the same message as an
  // inspector.
  const struct {
    const char* Nom;
    uint8_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{"administratif", GIA_Administratif, 0x61, 0, ""},
             {"inspecteur", GIA_Inspecteur, 0x61, 0, "Individu inexistant"},
             {"professeur", GIA_Professeur, 0x61, 1, ""},
             {"professeur historique", GIA_ProfesseurHistorique, 0x62, 1, ""},
             {"professeur dans l'historique absent", GIA_ProfesseurHistorique, 0x61, 0,
              "Article inexistant"},
             {"personnel absent", GIA_Personnel, 0x61, 0, "Article inexistant"},
             {"hors genre", 6, 0x61, 0, "Individu inexistant"}};
  for (const auto& un : cas) {
    // A new image for each case keeps the tables empty, so the row read is always number 1.
    TBaseEtImage image = ImageEvaluationsCompetences({24, 0, 0, 0});
    RemplirReferencesEvaluationsCompetences(image);
    const TRef<IErreur> erreur = image.LireBloc(
        "RELATIONELEVECOMPETENCE", std::string(Vue(BlocEvaluationsCompetences(LigneEleveCompetence(
                                       un.Genre, un.Ident, DateEvaluationsCompetences(45001))))));
    const std::string messages = Messages(erreur);
    // Tests the first character: an empty string means that the read must bring no error at all.
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << un.Nom << ": " << messages;
    else
      EXPECT_FALSE(erreur) << un.Nom << ": " << messages;
    auto& liens = image.Base->Table<TXiRelationEleveCompetence>();
    // An assessor who cannot be found does not cost the row: it is kept with number 0, and its
    // kind and lock date stay as stored.
    ASSERT_EQ(liens.NombreArticles(), 1u) << un.Nom;
    EXPECT_EQ(liens.Donnees(1).NumeroIndividu, un.Numero) << un.Nom;
    EXPECT_EQ(liens.Donnees(1).GenreIndividu, un.Genre) << un.Nom;
    EXPECT_EQ(liens.Donnees(1).DateVerrou, 45001) << un.Nom;
  }
}

// The school-life product's bases before 22 lock a competence and a sub-item
// at their assessment date.
TEST(EvaluationsCompetencesStockees, VerrouALaDateDEvaluationAvant22) {
  // The default product is Calvane, the one whose readers differ before 22.
  TBaseEtImage image = ImageEvaluationsCompetences({21, 0, 0, 0});
  RemplirReferencesEvaluationsCompetences(image);
  // The row is built without a lock date, so the value checked below can only come from the
  // assessment date, 45000.5. Halves and quarters are exact in a double, which allows a plain
  // equality.
  TRef<IErreur> erreur = image.LireBloc(
      "RELATIONELEVECOMPETENCE",
      std::string(Vue(BlocEvaluationsCompetences(LigneEleveCompetence(GIA_Professeur, 0x61, {})))));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const TypeRelationEleveCompetence& competence =
      image.Base->Table<TXiRelationEleveCompetence>().Donnees(1);
  EXPECT_EQ(competence.DateVerrou, 45000.5);
  EXPECT_TRUE(competence.Importee);
  EXPECT_EQ(competence.NumeroIndividu, 1u);
  // The stored ident 0x51 has become the row number of the pupil's pillar.
  EXPECT_EQ(competence.NumeroRelationElevePilier, 1u);

  // A sub-item row has no import flag: the kind follows the assessment date directly. The assessor
  // here is the administration, whose ident is 0.
  erreur = image.LireBloc(
      "RELATIONELEVESOUSITEM",
      std::string(Vue(BlocEvaluationsCompetences(
          CardinalEvaluationsCompetences(0x71) + CardinalEvaluationsCompetences(0x21) +
          CardinalEvaluationsCompetences(0x41) + CardinalEvaluationsCompetences(0x51) +
          CardinalEvaluationsCompetences(0) + DateEvaluationsCompetences(45002.25) +
          Octets{GIA_Administratif} + CardinalEvaluationsCompetences(0)))));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const TypeRelationEleveSousItem& sousItem =
      image.Base->Table<TXiRelationEleveSousItem>().Donnees(1);
  EXPECT_EQ(sousItem.DateVerrou, 45002.25);
  EXPECT_EQ(sousItem.NumeroSousItem, 1u);
}

// Row numbers must turn back into the idents they came from for the bytes to match: the historical
// teacher is number 1 in memory and 0x62 in the block. The whole block is compared, header and
// marker included.
TEST(EvaluationsCompetencesStockees, EleveCompetenceRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageEvaluationsCompetences({24, 0, 0, 0});
  RemplirReferencesEvaluationsCompetences(image);
  const Octets bloc = BlocEvaluationsCompetences(
      LigneEleveCompetence(GIA_ProfesseurHistorique, 0x62, DateEvaluationsCompetences(45001)));
  const TRef<IErreur> erreur = image.LireBloc("RELATIONELEVECOMPETENCE", std::string(Vue(bloc)));
  // Stops on an error, as comparing the bytes written would then tell nothing about the writing.
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc("RELATIONELEVECOMPETENCE");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// The evaluation's table follows its kind; older rows have no pillar element.
TEST(EvaluationsCompetencesStockees, EvaluationSelonSonGenre) {
  // The idents 0x81 and 0x82 belong to different tables, so 0x81 under the historical kind is a
  // missing article, while kind 2 names no table and has its own message.
  const struct {
    const char* Nom;
    TypeVersion Version;
    uint8_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{"evaluation", {24, 0, 5, 0}, tGE_Evaluation, 0x81, 1, ""},
             {"historique", {24, 0, 5, 0}, tGE_EvaluationHistorique, 0x82, 1, ""},
             {"historique absente",
              {24, 0, 5, 0},
              tGE_EvaluationHistorique,
              0x81,
              0,
              "Article inexistant"},
             {"hors genre", {24, 0, 5, 0}, 2, 0x81, 0, "Evaluation inexistante"},
             {"ancienne", {24, 0, 4, 0}, tGE_Evaluation, 0x81, 1, ""}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageEvaluationsCompetences(un.Version);
    RemplirReferencesEvaluationsCompetences(image);
    // Both evaluations are row 1 of their own table, so a result of 1 shows that the ident was
    // found in the table named by the kind.
    ASSERT_EQ(LigneReferenceEvaluationsCompetences(image.Base->Table<TXiEvaluation>(), 0x81), 1u);
    ASSERT_EQ(
        LigneReferenceEvaluationsCompetences(image.Base->Table<TXiEvaluationHistorique>(), 0x82),
        1u);
    const bool courant = un.Version.Numeros.size() == 4 && un.Version.Numeros[2] == 5;
    Octets ligne = CardinalEvaluationsCompetences(0x71) + Octets{un.Genre} +
                   CardinalEvaluationsCompetences(un.Ident) + CardinalEvaluationsCompetences(0x41) +
                   CardinalEvaluationsCompetences(0);
    // The newer layout ends with the ident of a pillar element. The row must match the reader of
    // its version, or the bytes would not fall on the right fields.
    if (courant) ligne = ligne + CardinalEvaluationsCompetences(0);
    const TRef<IErreur> erreur = image.LireBloc(
        "RELATIONEVALUATIONSOUSITEM", std::string(Vue(BlocEvaluationsCompetences(ligne))));
    const std::string messages = Messages(erreur);
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << un.Nom << ": " << messages;
    else
      EXPECT_FALSE(erreur) << un.Nom << ": " << messages;
    auto& liens = image.Base->Table<TXiRelationEvaluationSousItem>();
    // As with the assessor, a reference that is not found is reported but the link stays, with
    // evaluation number 0 and its sub-item resolved.
    ASSERT_EQ(liens.NombreArticles(), 1u) << un.Nom;
    EXPECT_EQ(liens.Donnees(1).NumeroEvaluation, un.Numero) << un.Nom;
    EXPECT_EQ(liens.Donnees(1).NumeroSousItem, 1u) << un.Nom;
    // The result is 0 for both layouts: stored as 0 in the newer one, absent from the older one.
    EXPECT_EQ(liens.Donnees(1).NumeroElementPilierDeCompetence, 0u) << un.Nom;
  }
}

// The converter is registered for 20.5 and no longer from 21, even when the version is given by
// its major part alone. Only its presence is checked here; its effect is checked in the next test.
TEST(EvaluationsCompetencesStockees, SocleCommunAjouteAvant21) {
  const struct {
    TypeVersion Version;
    bool Convertisseur;
  } cas[] = {{{20, 5, 0, 0}, true}, {{21}, false}, {{21, 0, 0, 0}, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageEvaluationsCompetences(un.Version);
    TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
    ASSERT_NE(convertisseurs, nullptr);
    EXPECT_EQ(convertisseurs->ContainsKey(kNomConvertisseurRelationClassePilierDeCompetence),
              un.Convertisseur)
        << int(un.Version.VersionMajeure());
  }
}

// A class linked to "MATH" at "P2" in a base before 21 gets the same link to
// "CSCT" once the base is read; links at another stage, or to another
// pillar, bring nothing.
TEST(EvaluationsCompetencesStockees, SocleCommunAjouteAuxClassesDeMathematiquesP2) {
  // Both cases read the same four links and differ only in the code of the second pillar. Without
  // a "CSCT" pillar the converter must create nothing and report no error.
  const struct {
    const char* Nom;
    const char* CodeCSCT;  // the code of the second pillar of the base
    int CreationsAttendues;
  } cas[] = {{"base avec CSCT", "CSCT", 2}, {"base sans CSCT", "HUMAN", 0}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageEvaluationsCompetences({20, 5, 0, 0});
    essai::TBaseMrvEssai& base = *image.Base;
    auto& classes = base.Table<TXiClasse>();
    // Each class gets its own name from its ident, written in decimal: 0x11 becomes "classe 17".
    for (uint32_t ident : {0x11u, 0x12u, 0x13u, 0x14u}) {
      TypeClasse classe = classes.NouvelArticle();
      classe.Ident = ident;
      classe.Nom = "classe " + std::to_string(ident);
      ASSERT_NE(classes.TCustomXi::Creer(&classe), 0u);
    }
    auto& piliers = base.Table<TXiPilierDeCompetence>();
    // The pillar's order is taken from its ident, which keeps the two orders apart (33 and 34).
    const auto pilier = [&](uint32_t AIdent, const char* ACode) {
      TypePilierDeCompetence article = piliers.NouvelArticle();
      article.Ident = AIdent;
      article.Code = ACode;
      article.Ordre = static_cast<int32_t>(AIdent);
      return piliers.TCustomXi::Creer(&article);
    };
    const uint32_t math = pilier(0x21, "MATH");
    const uint32_t second = pilier(0x22, un.CodeCSCT);
    auto& paliers = base.Table<TXiPalier>();
    const auto palier = [&](uint32_t AIdent, const char* ACode, int32_t AOrdre) {
      TypePalier article = paliers.NouvelArticle();
      article.Ident = AIdent;
      article.Code = ACode;
      // Labels are unique as codes are.
      article.Libelle = ACode;
      article.Ordre = AOrdre;
      return paliers.TCustomXi::Creer(&article);
    };
    // "P3" is created before "P2", so the stage that counts is not the first one in the table and
    // has to be recognised by its code.
    const uint32_t p3 = palier(0x32, "P3", 2);
    const uint32_t p2 = palier(0x31, "P2", 1);
    ASSERT_TRUE(math != 0 && second != 0 && p2 != 0 && p3 != 0) << un.Nom;
    // Classes 0x11 and 0x13 have "MATH" at "P2"; 0x12 at "P3"; 0x14 has
    // only the second pillar at "P2".
    const auto lien = [](uint32_t AIdent, uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
      return kArTiEvaluationsCompetences + CardinalEvaluationsCompetences(AIdent) +
             CardinalEvaluationsCompetences(AClasse) + CardinalEvaluationsCompetences(APilier) +
             CardinalEvaluationsCompetences(APalier);
    };
    // The last ident is 0x44 and the count 4. Links created later take idents above 0x44, which is
    // how they are told apart below.
    const Octets bloc = CardinalEvaluationsCompetences(0x44) + Entier(4) +
                        lien(0x41, 0x11, 0x21, 0x31) + lien(0x42, 0x12, 0x21, 0x32) +
                        lien(0x43, 0x13, 0x21, 0x31) + lien(0x44, 0x14, 0x22, 0x31);
    const TRef<IErreur> lecture =
        image.LireBloc("RELATIONCLASSEPILIERDECOMPETENCE", std::string(Vue(bloc)));
    ASSERT_FALSE(lecture) << un.Nom << ": " << Messages(lecture);
    auto& liens = base.Table<TXiRelationClassePilierDeCompetence>();
    // Reading alone adds nothing: the count is still that of the block until the converters run.
    ASSERT_EQ(liens.NombreArticles(), 4u) << un.Nom;

    TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
    ASSERT_NE(convertisseurs, nullptr);
    TRef<IErreur> erreur;
    // Runs the converters registered for this version, with any error handed back through the
    // argument.
    convertisseurs->TraiterPostLecture(erreur);
    EXPECT_FALSE(erreur) << un.Nom << ": " << Messages(erreur);

    // Gives 6 links when the base has "CSCT" and still 4 when it does not.
    ASSERT_EQ(liens.NombreArticles(), 4u + un.CreationsAttendues) << un.Nom;
    std::vector<uint32_t> classesAjoutees;
    for (const uint32_t numero : liens.ListeNumeros()) {
      const TypeRelationClassePilierDeCompetence& article = liens.Donnees(numero);
      // Skips the four links read from the block; each one left must join the second pillar to
      // "P2".
      if (article.Ident > 0x44) {
        EXPECT_EQ(article.NumeroPilierDeCompetence, second) << un.Nom;
        EXPECT_EQ(article.NumeroPalier, p2) << un.Nom;
        // Goes back from the class's row number to its ident, the value the expected list is
        // written in.
        classesAjoutees.push_back(classes.Donnees(article.NumeroClasse).Ident);
      }
    }
    // Sorting makes the check independent of the order in which the links were created.
    std::sort(classesAjoutees.begin(), classesAjoutees.end());
    // Class 0x12 is left out because its link is at "P3", and 0x14 because it has no "MATH" link.
    // When no creation is expected, the count above has already settled the case.
    if (un.CreationsAttendues != 0) {
      EXPECT_EQ(classesAjoutees, (std::vector<uint32_t>{0x11, 0x13})) << un.Nom;
    }
  }
}

}  // namespace
}  // namespace calvane
