/*
 * Covers two stored tables, PROFESSEURGEP and PROFESSEURHISTORIQUE. A parameterised test checks
 * which reader class each gets for a product and version. The other tests follow single rows: one
 * loads a 23.x block through the whole base, the others call the converters and the row serialiser
 * directly, with no block header around the bytes. The establishment or civility a row points to
 * is created first, since conversion swaps its Ident for a number in the base and back. Missing
 * references are then tried to tell the required ones from the optional ones.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/gep/RuzTableMrv_ProfesseurGEP.h"
#include "storage/tables/professeurs/RuzTableMrv_ProfesseurHistorique.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageProfesseursGEP(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("PROFESSEURGEP"), InstanciateurTableMrv("PROFESSEURHISTORIQUE")});
}

// Turns the absence of a table into an empty string, so that the cases can state "no table" and a
// class name in the same field.
std::string LecteurProfesseurGEP(TBaseEtImage& AImage, const char* ANomTable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ANomTable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

// One product and version with the reader expected for each of the two tables, which do not always
// start together.
struct TCasLecteursProfesseurGEP {
  // Used as the end of the test's name, so it must be unique among the cases and a valid
  // googletest name.
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Import;      // empty: no stored table
  const char* Historique;  // empty: no stored table
};

class LecteursProfesseursGEP : public testing::TestWithParam<TCasLecteursProfesseurGEP> {};

// Both lookups use the same image, so a case describes what one stored base offers for the two
// tables.
TEST_P(LecteursProfesseursGEP, SelonProduitEtVersion) {
  const TCasLecteursProfesseurGEP& cas = GetParam();
  TBaseEtImage image = ImageProfesseursGEP(cas.Version, cas.Produit);
  EXPECT_EQ(LecteurProfesseurGEP(image, "PROFESSEURGEP"), cas.Import);
  EXPECT_EQ(LecteurProfesseurGEP(image, "PROFESSEURHISTORIQUE"), cas.Historique);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursProfesseursGEP,
    testing::Values(
        TCasLecteursProfesseurGEP{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, "", ""},
        TCasLecteursProfesseurGEP{"Morvex20",
                                  PQS_MORVEX,
                                  {20, 0, 0, 0},
                                  "TRuzProfesseurGEPAvant2400",
                                  "TRuzProfesseurHistorique"},
        TCasLecteursProfesseurGEP{
            "Zav10", PQS_ZAV, {10, 0, 0, 0}, "TRuzProfesseurGEPAvant2400", ""},
        TCasLecteursProfesseurGEP{"Zav16",
                                  PQS_ZAV,
                                  {16, 0, 0, 0},
                                  "TRuzProfesseurGEPAvant2400",
                                  "TRuzProfesseurHistorique"},
        TCasLecteursProfesseurGEP{"Calvane11", PQS_CALVANE, {11, 0, 0, 0}, "", ""},
        TCasLecteursProfesseurGEP{"Calvane12",
                                  PQS_CALVANE,
                                  {12, 0, 0, 0},
                                  "TRuzProfesseurGEPAvant2400",
                                  "TRuzProfesseurHistorique"},
        TCasLecteursProfesseurGEP{"Calvane2399",
                                  PQS_CALVANE,
                                  {23, 9, 9, 9},
                                  "TRuzProfesseurGEPAvant2400",
                                  "TRuzProfesseurHistorique"},
        TCasLecteursProfesseurGEP{"Calvane24",
                                  PQS_CALVANE,
                                  {24, 0, 0, 0},
                                  "TRuzProfesseurGEP",
                                  "TRuzProfesseurHistorique"},
        TCasLecteursProfesseurGEP{
            "Ov24", PQS_OV, {24, 0, 0, 0}, "TRuzProfesseurGEP", "TRuzProfesseurHistorique"}),
    [](const testing::TestParamInfo<TCasLecteursProfesseurGEP>& AInfo) { return AInfo.param.Nom; });

// The base establishment an import teacher belongs to (Ident 500).
uint32_t EtablissementDeProfesseurGEP(TBaseEtImage& AImage) {
  // Returns the number of the row, which the tests compare with the resolved reference; the Ident
  // 500 is what the stored rows hold. The base class creates the row, so the table's own Creer is
  // not run.
  auto& etablissements = AImage.Base->Table<TXiEtablissementBase>();
  TypeEtablissementBase etablissement = etablissements.NouvelArticle();
  etablissement.Ident = 500;
  return etablissements.TCustomXi::Creer(&etablissement);
}

// A 23.x row holds the import discipline after the individual number; it is
// dropped and every other field kept.
TEST(ProfesseursGEPStockes, DisciplineDUneBase23Abandonnee) {
  TBaseEtImage image = ImageProfesseursGEP({23, 0, 0, 0});
  const uint32_t etablissement = EtablissementDeProfesseurGEP(image);
  // 77 is the discipline. Read with the current layout, it would fall where the name begins and
  // shift each field after it, so the checks on the later fields also prove that the right layout
  // was used.
  const Octets ligne = Entier(6) + Chaine("I042") + Entier(77) + Chaine("Bernard") + Chaine("Eve") +
                       Chaine("BER") + Entier(2) + Octets{1} + Entier(500) + Octets{1} +
                       Chaine("ENS");
  const Octets bloc = Entier(6) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("PROFESSEURGEP", std::string(Vue(bloc)));
  // An exception during the load is checked apart from the returned error, as the two are separate
  // ways for the load to fail.
  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& professeurs = image.Base->Table<TXiProfesseurGEP>();
  const uint32_t numero = professeurs.NumeroDIdent(6);
  // Number 0 means that no row has the Ident 6; stopping here keeps Donnees from being asked for
  // it.
  ASSERT_NE(numero, 0u);
  const TypeProfesseurGEP& lu = professeurs.Donnees(numero);
  EXPECT_EQ(lu.NumeroIndividu, "I042");
  EXPECT_EQ(lu.Nom, "Bernard");
  EXPECT_EQ(lu.Prenom, "Eve");
  EXPECT_EQ(lu.Abreviation, "BER");
  EXPECT_EQ(lu.Sexe, 2u);
  EXPECT_TRUE(lu.Traite);
  // The stored 500 has become the number of the establishment created above.
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
  EXPECT_EQ(lu.TypeRessourceProf, RP_Local);
  EXPECT_EQ(lu.Fonction, "ENS");
  // Neither the grade nor the function number is in the row, so both must read as 0; the
  // function's text "ENS" is a field apart.
  EXPECT_EQ(lu.NumeroGrade, 0u);
  EXPECT_EQ(lu.NumeroFonctionProf, 0u);
}

// The current row, byte by byte; the fields that are not stored are not
// written and read back empty; the establishment is mandatory both ways.
TEST(ProfesseursGEPStockes, LigneCouranteEtEtablissementObligatoire) {
  // The converter and the serialiser are called one after the other, so a failure points at one of
  // the two steps.
  TBaseEtImage image = ImageProfesseursGEP({24, 0, 0, 0});
  const uint32_t etablissement = EtablissementDeProfesseurGEP(image);
  auto* table = dynamic_cast<TRuzProfesseurGEP*>(image.Ruz->GetRuzDonneeParNom("PROFESSEURGEP"));
  ASSERT_NE(table, nullptr);
  TypeProfesseurGEP article;
  article.Ident = 9;
  article.NumeroIndividu = "X1";
  article.Nom = "Blanc";
  article.Sexe = 1;
  article.NumeroEtablissementBase = etablissement;
  article.Fonction = "DIR";
  // This name and the grade below have no place in the stored row: they are set so that writing
  // them by mistake would change the bytes.
  article.NomJeuneFille = "Noir";
  article.NumeroGrade = 3;
  TypeRuzProfesseurGEP ruz;
  TRef<IErreur> erreur;
  // The conversion swaps the number of the establishment for its Ident, so the base must already
  // hold that row.
  table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzProfesseurGEP>().Ecrire(formateur, &ruz);
  // The two empty strings are the first name and the abbreviation, left unset; they are still
  // written. The single bytes are the processed flag and the kind of resource, both 0.
  const Octets attendu = Entier(9) + Chaine("X1") + Chaine("Blanc") + Chaine("") + Chaine("") +
                         Entier(1) + Octets{0} + Entier(500) + Octets{0} + Chaine("DIR");
  EXPECT_EQ(Contenu(flux), attendu);

  TypeProfesseurGEP relu;
  // Filled before the conversion on purpose: the later check for an empty string proves that the
  // field is cleared and not just left alone.
  relu.NomJeuneFille = "reste";
  table->ConvertirDepuisRuz(ruz, relu, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(relu.Nom, "Blanc");
  EXPECT_EQ(relu.NumeroEtablissementBase, etablissement);
  EXPECT_EQ(relu.NomJeuneFille, "");
  EXPECT_EQ(relu.NumeroGrade, 0u);

  // 500 exists, 0 is an empty reference and 501 is unknown; the last two must both be reported.
  const struct {
    uint32_t Ident;
    bool Erreur;
  } cas[] = {{500, false}, {0, true}, {501, true}};
  for (const auto& c : cas) {
    ruz.IdentEtablissement = c.Ident;
    // Declared inside the loop so that the error of case 0 cannot stand in for the one expected
    // from 501.
    TRef<IErreur> lecture;
    table->ConvertirDepuisRuz(ruz, relu, TRuzXiMrv::kModeLecture, lecture);
    EXPECT_EQ(static_cast<bool>(lecture), c.Erreur) << c.Ident;
  }
  // The same rule in the writing direction: a row that points to no establishment is reported when
  // it is converted for storage.
  article.NumeroEtablissementBase = 0;
  TRef<IErreur> ecriture;
  table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, ecriture);
  EXPECT_TRUE(ecriture);
}

// Takes one history row from bytes to article and back, then changes only the civility Ident to
// compare an empty reference with an unknown one.
TEST(ProfesseursGEPStockes, ProfesseurHistoriqueOctetsEtCiviliteDisparue) {
  TBaseEtImage image = ImageProfesseursGEP({24, 0, 0, 0});
  TypeCivilite civilite = image.Base->Table<TXiCivilite>().NouvelArticle();
  civilite.Ident = 41;
  const uint32_t numeroCivilite = image.Base->Table<TXiCivilite>().TCustomXi::Creer(&civilite);
  auto* table = dynamic_cast<TRuzProfesseurHistorique*>(
      image.Ruz->GetRuzDonneeParNom("PROFESSEURHISTORIQUE"));
  ASSERT_NE(table, nullptr);
  const Octets ligne = Entier(8) + Chaine("Morel") + Chaine("Jo") + Entier(41);
  TMemoryStream flux;
  flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
  // Writing leaves the position at the end of the stream; without going back to 0 the formatter
  // would find nothing to read.
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TypeRuzProfesseurHistorique ruz;
  TSerialiseurArticle::De<TypeRuzProfesseurHistorique>().Lire(lecture, &ruz);
  TypeProfesseurHistorique article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.Ident, 8u);
  EXPECT_EQ(article.Nom, "Morel");
  EXPECT_EQ(article.Prenom, "Jo");
  EXPECT_EQ(article.NumeroCivilite, numeroCivilite);

  // A fresh stored row, not the one just read, so the bytes written come from the article alone
  // and civility 41 must be found again from its number.
  TypeRuzProfesseurHistorique ecrit;
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream sortie;
  TBinaryFormatter formateur(sortie);
  TSerialiseurArticle::De<TypeRuzProfesseurHistorique>().Ecrire(formateur, &ecrit);
  EXPECT_EQ(Contenu(sortie), ligne);

  // 0 means no civility and passes in silence, unlike the establishment of an import teacher.
  ruz.IdentCivilite = 0;
  TRef<IErreur> sansCivilite;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, sansCivilite);
  EXPECT_FALSE(sansCivilite);
  EXPECT_EQ(article.NumeroCivilite, 0u);
  // 42 is the Ident of no row and must be reported. It comes after the check on 0 because both
  // conversions share the same error variable.
  ruz.IdentCivilite = 42;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, sansCivilite);
  EXPECT_TRUE(sansCivilite);
}

}  // namespace
}  // namespace calvane
