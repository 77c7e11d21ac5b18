/*
 * Checks how evaluations and their history are read from and written to stored bytes across
 * products and versions. Each test builds its base and image with ImageEvaluations; those that
 * read or write rows first call RemplirAuteursEvaluation, because a reference resolves only if its
 * target already exists. Stored records refer to other rows by Ident, while rows in the base hold
 * row numbers, so the helpers use Idents such as 0x31 that cannot be mistaken for the expected
 * number 1. Hand-built blocks go through LireBloc, and EcrireBloc output is compared with the same
 * byte layout.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/RuzTableMrv_Evaluation.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Both instantiators are registered, so a test picks its table by name, and one for which the
// product and version have no reader comes back null from GetRuzDonneeParNom.
TBaseEtImage ImageEvaluations(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("EVALUATION"), InstanciateurTableMrv("EVALUATIONHISTORIQUE")});
}

struct TCasLecteurEvaluation {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no table
};

class LecteursEvaluations : public testing::TestWithParam<TCasLecteurEvaluation> {};

TEST_P(LecteursEvaluations, SelonProduitEtVersion) {
  const TCasLecteurEvaluation& cas = GetParam();
  TBaseEtImage image = ImageEvaluations(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  ASSERT_EQ(table != nullptr, cas.Classe != nullptr);
  // Still needed after the assertion, which also passes when the table is absent and none was
  // expected.
  if (table) {
    // Classe is non-null here, as the assertion tied it to the table; a string_view built from
    // null would be undefined. The view also makes the comparison one of characters, not of
    // pointers.
    EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursEvaluations,
    testing::Values(
        TCasLecteurEvaluation{"Morvex19", "EVALUATION", PQS_MORVEX, {19, 9, 0, 0}, nullptr},
        TCasLecteurEvaluation{
            "Zav20", "EVALUATION", PQS_ZAV, {20, 0, 0, 0}, "TRuzEvaluationAvant23_0_0"},
        TCasLecteurEvaluation{"Calvane11", "EVALUATION", PQS_CALVANE, {11, 9, 0, 0}, nullptr},
        TCasLecteurEvaluation{
            "Calvane12", "EVALUATION", PQS_CALVANE, {12, 0, 0, 0}, "TRuzEvaluationAvant23_0_0"},
        TCasLecteurEvaluation{"Autre5", "EVALUATION", 0, {5, 0, 0, 0}, "TRuzEvaluationAvant23_0_0"},
        TCasLecteurEvaluation{
            "Calvane22_9", "EVALUATION", PQS_CALVANE, {22, 9, 9, 9}, "TRuzEvaluationAvant23_0_0"},
        TCasLecteurEvaluation{
            "Calvane23", "EVALUATION", PQS_CALVANE, {23, 0, 0, 0}, "TRuzEvaluation"},
        TCasLecteurEvaluation{
            "Historique19", "EVALUATIONHISTORIQUE", PQS_CALVANE, {19, 9, 0, 0}, nullptr},
        TCasLecteurEvaluation{"Historique20",
                              "EVALUATIONHISTORIQUE",
                              PQS_CALVANE,
                              {20, 0, 0, 0},
                              "TRuzEvaluationHistorique"}),
    [](const testing::TestParamInfo<TCasLecteurEvaluation>& AInfo) { return AInfo.param.Nom; });

// Stands between the two leading integers of a block and the row bytes, in what is read as in what
// is written.
const Octets kArTiEvaluation{'A', 'r', 'T', 'i'};
// The first three GUID fields are stored low byte first and the last eight bytes in plain order:
// 78 56 34 12 is read back as D1 = 0x12345678. It must stay equal to the GUID text given in
// LigneCouranteOctetParOctet.
const Octets kGuidEvaluation{0x78, 0x56, 0x34, 0x12, 0x34, 0x12, 0x78, 0x56,
                             1,    2,    3,    4,    5,    6,    7,    8};

// Copies the eight bytes of the double as they lie in memory. The dates used in these tests, such
// as 45000.5 and 44000.25, are exact in binary, which is why they can be compared with EXPECT_EQ.
Octets DateEvaluationStockee(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// An evaluation record up to Prive, service and subject empty.
Octets LigneEvaluation(uint32_t AIdent, uint8_t AGenreAuteur, uint32_t AAuteur,
                       uint8_t AGenreRessource, uint32_t ARessource) {
  // The record is positional and has no field tags, so a field added, dropped or resized here
  // shifts everything after it. DateOrigine is left out on purpose: callers append it for version
  // 23 and later, and the record without it is the older form.
  return Entier(static_cast<int32_t>(AIdent)) + kGuidEvaluation + Octets{AGenreAuteur} +
         Entier(static_cast<int32_t>(AAuteur)) + Entier(0) + Chaine("Eval") +
         Octets{AGenreRessource} + Entier(static_cast<int32_t>(ARessource)) + Entier(0) +
         Chaine("d") + DateEvaluationStockee(45000.5) + Octets{1} + DateEvaluationStockee(45001) +
         Octets{0};
}

// Built from an iterator pair so that zero bytes survive; a construction from a char pointer would
// stop at the first one, inside the leading integers.
std::string TexteEvaluation(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}

// One teacher (Ident 0x31 at number 1), one former teacher (0x41 at 1) and
// one class (0x51 at 1).
void RemplirAuteursEvaluation(TBaseEtImage& AImage) {
  // Created without the reference checks, which number but give no Ident.
  TypeProfesseur prof = AImage.Base->Table<TXiProfesseur>().NouvelArticle();
  prof.Ident = 0x31;
  prof.Nom = "P";
  // The number 1 is asserted because the tests compare resolved references with that literal. A
  // fatal assertion needs a function returning void, and on failure it leaves this helper, not the
  // calling test.
  ASSERT_EQ(AImage.Base->Table<TXiProfesseur>().TCustomXi::Creer(&prof), 1u);
  TypeProfesseurHistorique ancien = AImage.Base->Table<TXiProfesseurHistorique>().NouvelArticle();
  ancien.Ident = 0x41;
  ancien.Nom = "A";
  ASSERT_EQ(AImage.Base->Table<TXiProfesseurHistorique>().TCustomXi::Creer(&ancien), 1u);
  TypeClasse classe = AImage.Base->Table<TXiClasse>().NouvelArticle();
  classe.Ident = 0x51;
  classe.Nom = "3A";
  ASSERT_EQ(AImage.Base->Table<TXiClasse>().TCustomXi::Creer(&classe), 1u);
}

// Auteur and Ressource are the Idents put in the record; NumeroAuteur and NumeroRessource are the
// row numbers expected after reading, 0 when unresolved. The first case stores 0x31 and 0x51 and
// expects 1 and 1.
struct TCasAuteurEvaluation {
  const char* Nom;
  uint8_t GenreAuteur;
  uint32_t Auteur;
  uint8_t GenreRessource;
  uint32_t Ressource;
  uint32_t NumeroAuteur;
  uint32_t NumeroRessource;
  const char* Erreur;  // empty: none; "?": any
};

class AuteursEvaluations : public testing::TestWithParam<TCasAuteurEvaluation> {};

// The row is read whatever its author and resource; kinds without a table
// give a zero reference and the kind's error.
TEST_P(AuteursEvaluations, SelonLeGenre) {
  const TCasAuteurEvaluation& cas = GetParam();
  TBaseEtImage image = ImageEvaluations({23, 0, 0, 0}, PQS_CALVANE);
  RemplirAuteursEvaluation(image);
  const Octets ligne =
      LigneEvaluation(9, cas.GenreAuteur, cas.Auteur, cas.GenreRessource, cas.Ressource) +
      DateEvaluationStockee(44000.25);
  const TRef<IErreur> erreur = image.LireBloc(
      "EVALUATION", TexteEvaluation(Entier(9) + Entier(1) + kArTiEvaluation + ligne));
  // A reference that cannot be resolved must come back through the returned error, not as an
  // exception that would stop the load.
  EXPECT_FALSE(image.Exception);
  const std::string messages = Messages(erreur);
  // The wildcard is tested first, since the next branch would search for a literal question mark
  // in the messages.
  if (std::string_view(cas.Erreur) == "?")
    EXPECT_TRUE(erreur);
  else if (*cas.Erreur)
    EXPECT_NE(messages.find(cas.Erreur), std::string::npos) << messages;
  else
    EXPECT_FALSE(erreur) << messages;
  auto& evaluations = image.Base->Table<TXiEvaluation>();
  ASSERT_EQ(evaluations.NombreArticles(), 1u);
  const TypeEvaluation& lue = evaluations.Donnees(1);
  EXPECT_EQ(lue.NumeroIndividu, cas.NumeroAuteur);
  EXPECT_EQ(lue.NumeroRessource, cas.NumeroRessource);
  EXPECT_EQ(lue.Libelle, "Eval");
  EXPECT_EQ(lue.DateOrigine, 44000.25);
  EXPECT_TRUE(lue.EstExtrait);
}

// AncienProfesseur stores 0x41, which does exist among the former teachers, yet expects 0: this
// table does not resolve that kind, unlike the history table. Salle reuses the class's Ident 0x51
// to show that the kind, not the Ident, decides the lookup. ClasseVide stores 0, an empty
// reference, which gives number 0 without an error.
INSTANTIATE_TEST_SUITE_P(
    Cas, AuteursEvaluations,
    testing::Values(
        TCasAuteurEvaluation{"Professeur", GIA_Professeur, 0x31, Classe, 0x51, 1, 1, ""},
        TCasAuteurEvaluation{"Administratif", GIA_Administratif, 0x31, Classe, 0x51, 0, 1,
                             "Individu inexistant"},
        TCasAuteurEvaluation{"AncienProfesseur", GIA_ProfesseurHistorique, 0x41, Classe, 0x51, 0, 1,
                             "Individu inexistant"},
        TCasAuteurEvaluation{"ProfesseurAbsent", GIA_Professeur, 0x99, Classe, 0x51, 0, 1, "?"},
        TCasAuteurEvaluation{"Salle", GIA_Professeur, 0x31, Salle, 0x51, 1, 0,
                             "Ressource inexistante"},
        TCasAuteurEvaluation{"ClasseVide", GIA_Professeur, 0x31, Classe, 0, 1, 0, ""}),
    [](const testing::TestParamInfo<TCasAuteurEvaluation>& AInfo) { return AInfo.param.Nom; });

// Before 23 there was no origin date: the record ends with Prive.
TEST(EvaluationsStockees, LigneDUneBaseAvant23SansDateOrigine) {
  TBaseEtImage image = ImageEvaluations({22, 5, 0, 0}, PQS_CALVANE);
  RemplirAuteursEvaluation(image);
  const TRef<IErreur> erreur = image.LireBloc(
      "EVALUATION", TexteEvaluation(Entier(3) + Entier(1) + kArTiEvaluation +
                                    LigneEvaluation(3, GIA_Professeur, 0x31, Classe, 0x51)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& evaluations = image.Base->Table<TXiEvaluation>();
  ASSERT_EQ(evaluations.NombreArticles(), 1u);
  const TypeEvaluation& lue = evaluations.Donnees(1);
  EXPECT_EQ(lue.Ident, 3u);
  EXPECT_EQ(lue.IdentifiantGUID.D1, 0x12345678u);
  EXPECT_EQ(lue.NumeroIndividu, 1u);
  EXPECT_EQ(lue.GenreRessource, Classe);
  EXPECT_EQ(lue.NumeroRessource, 1u);
  EXPECT_EQ(lue.Descriptif, "d");
  EXPECT_EQ(lue.DateValidation, 45000.5);
  EXPECT_TRUE(lue.AcquiseParDefaut);
  EXPECT_EQ(lue.DatePublication, 45001);
  EXPECT_FALSE(lue.Prive);
  // The older record carries no such field, so the row must show zero.
  EXPECT_EQ(lue.DateOrigine, 0);
}

// The current form is written byte for byte and read back.
TEST(EvaluationsStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageEvaluations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirAuteursEvaluation(source);
  auto& evaluations = source.Base->Table<TXiEvaluation>();
  // The next Ident handed out is then 9, the value expected both at the head of the block and at
  // the start of the record.
  evaluations.SetDernierIdent(8);
  TypeEvaluation evaluation = evaluations.NouvelArticle();
  evaluation.IdentifiantGUID = TGUID::Depuis("{12345678-1234-5678-0102-030405060708}");
  evaluation.GenreIndividu = GIA_Professeur;
  evaluation.NumeroIndividu = 1;
  evaluation.Libelle = "Eval";
  evaluation.GenreRessource = Classe;
  evaluation.NumeroRessource = 1;
  evaluation.Descriptif = "d";
  evaluation.DateValidation = 45000.5;
  evaluation.AcquiseParDefaut = true;
  evaluation.DatePublication = 45001;
  evaluation.DateOrigine = 44000.25;
  // Calls the table's own Creer, which assigns the Ident, unlike the TCustomXi::Creer calls that
  // fill the referenced tables.
  ASSERT_EQ(evaluations.Creer(evaluation), 1u);
  const std::string bloc = source.EcrireBloc("EVALUATION");
  // The row holds author number 1 and class number 1, but the bytes must carry 0x31 and 0x51:
  // writing turns row numbers back into Idents.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(9) + Entier(1) + kArTiEvaluation +
                LigneEvaluation(9, GIA_Professeur, 0x31, Classe, 0x51) +
                DateEvaluationStockee(44000.25));

  // A second base with the same referenced Idents, so the written references can be resolved again
  // independently of the source base.
  TBaseEtImage cible = ImageEvaluations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirAuteursEvaluation(cible);
  const TRef<IErreur> erreur = cible.LireBloc("EVALUATION", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  ASSERT_EQ(cible.Base->Table<TXiEvaluation>().NombreArticles(), 1u);
  EXPECT_EQ(cible.Base->Table<TXiEvaluation>().Donnees(1).NumeroIndividu, 1u);
}

// A replayed modification keeps the row's extraction flag.
TEST(EvaluationsStockees, ExtractionSelonLeMode) {
  TBaseEtImage image = ImageEvaluations({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzEvaluation*>(image.Ruz->GetRuzDonneeParNom("EVALUATION"));
  ASSERT_NE(table, nullptr);
  // Reading turns the flag on from false. Modification is tried from both states, since a single
  // one could not tell keeping the flag from forcing it.
  const struct {
    uint8_t Mode;
    bool Avant, Apres;
  } cas[] = {{TRuzXiMrv::kModeLecture, false, true},
             {TRuzXiMrv::kModeModification, false, false},
             {TRuzXiMrv::kModeModification, true, true}};
  for (const auto& un : cas) {
    TypeRuzEvaluation ruz;
    ruz.GenreRessource = Groupe;
    ruz.GenreIndividu = GIA_Professeur;
    TypeEvaluation article;
    article.EstExtrait = un.Avant;
    TRef<IErreur> erreur;
    // Called directly to choose the mode; article is updated in place, so Avant must be set
    // beforehand. The error is collected but not checked, as the flag alone is under test.
    table->ConvertirDepuisRuz(ruz, article, un.Mode, erreur);
    EXPECT_EQ(article.EstExtrait, un.Apres) << int(un.Mode) << un.Avant;
  }
}

// The history keeps the former authors: a former teacher is found in the
// former teachers' table, the administration still has none.
TEST(EvaluationsStockees, HistoriqueAuteursAnciens) {
  const struct {
    uint8_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    bool Erreur;
  } cas[] = {{GIA_ProfesseurHistorique, 0x41, 1, false},
             {GIA_Professeur, 0x31, 1, false},
             {GIA_Administratif, 0x31, 0, true},
             {GIA_Inspecteur, 0x31, 0, true}};
  for (const auto& un : cas) {
    // A new image for each case keeps the history row at number 1 and the count at one.
    TBaseEtImage image = ImageEvaluations({24, 0, 0, 0}, PQS_CALVANE);
    RemplirAuteursEvaluation(image);
    TypeMatiere matiere = image.Base->Matieres->NouvelArticle();
    matiere.Ident = 0x61;
    matiere.Libelle = "Maths";
    ASSERT_EQ(image.Base->Matieres->TCustomXi::Creer(&matiere), 1u);
    TypeNiveau niveau = image.Base->Table<TXiNiveau>().NouvelArticle();
    niveau.Ident = 0x71;
    niveau.Libelle = "6EME";
    const uint32_t numeroNiveau = image.Base->Table<TXiNiveau>().TCustomXi::Creer(&niveau);
    // The history record has its own layout: Ident, GUID, author kind and Ident, two strings, then
    // subject 0x61, level 0x71, an empty language subject and a date.
    const Octets ligne = Entier(5) + kGuidEvaluation + Octets{un.Genre} +
                         Entier(static_cast<int32_t>(un.Ident)) + Chaine("H") + Chaine("") +
                         Entier(0x61) + Entier(0x71) + Entier(0) + DateEvaluationStockee(45000);
    const TRef<IErreur> erreur = image.LireBloc(
        "EVALUATIONHISTORIQUE", TexteEvaluation(Entier(5) + Entier(1) + kArTiEvaluation + ligne));
    const std::string messages = Messages(erreur);
    // Looks for this one message instead of any error, so the check depends on the author alone.
    EXPECT_EQ(messages.find("Individu inexistant") != std::string::npos, un.Erreur)
        << int(un.Genre) << " " << messages;
    auto& historiques = image.Base->Table<TXiEvaluationHistorique>();
    ASSERT_EQ(historiques.NombreArticles(), 1u);
    const TypeEvaluationHistorique& lue = historiques.Donnees(1);
    EXPECT_EQ(lue.NumeroIndividu, un.Numero) << int(un.Genre);
    EXPECT_EQ(lue.NumeroMatiere, 1u);
    EXPECT_EQ(lue.NumeroNiveau, numeroNiveau);
    EXPECT_EQ(lue.NumeroMatiereLVE, 0u);
    EXPECT_TRUE(lue.EstExtrait);
  }
}

}  // namespace
}  // namespace calvane
