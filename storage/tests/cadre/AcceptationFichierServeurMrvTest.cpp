/*
 * Checks the answer and the message given for a file, from its read code, product, version and
 * formatter class name. One parameterised test runs a table of cases: registration is done once
 * for the suite, then each case calls the acceptance function with a context of fixed texts and
 * its own conversion version. In the table, 1 is an acceptance, 0 a refusal without a message and
 * -1 a refusal that carries one.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/cadre/AcceptationFichierServeurMrv.h"

namespace calvane {
namespace {

// The text is compared whole, so the version read, the program name, the conversion version and
// the address must each land in their place. The address is the first of the three in the context.
const std::string KMessageConversionZavEssai =
    "Les bases issues de la version 19.5.0.0 ne sont pas lisibles par Serveur.\r\nPour pouvoir "
    "ouvrir cette base, vous devez la convertir avec la version 22, téléchargeable sur "
    "https://zav.";
// Unlike the conversion messages, this one quotes neither the version read nor the conversion
// version, and it ends with the last address of the context.
const std::string KMessageAgregeEssai =
    "Base illisible\r\nLes sauvegardes d'une version monoposte inférieure à CALVANE 2008 ne sont "
    "pas lisibles par cette version.\r\nVous pouvez la convertir avec la version d'évaluation "
    "CALVANE 2008, téléchargeable sur https://eval.";

struct TCasAcceptationFichierEssai {
  // Becomes the end of the test's name, so it must be unique and made of characters gtest allows
  // in a name.
  const char* nom;
  // The negative codes give 0 even where the product would pass: PQS_MORVEX is refused with -2,
  // yet accepted with 1 at 30.0.0.0.
  int32_t code;
  uint8_t produit;
  TypeVersion version;
  // Filled for the PQS_CALVANE cases, whose answer depends on it; the other products pass an empty
  // name.
  const char* classe;
  uint8_t conversion;
  int32_t reponse;
  std::string message;
};

class AcceptationFichierServeurMrv : public ::testing::TestWithParam<TCasAcceptationFichierEssai> {
 protected:
  // gtest calls this once before the first case, so the registration is not repeated for each one.
  static void SetUpTestSuite() { EnregistrerAcceptationFichierServeurMrv(); }
};

TEST_P(AcceptationFichierServeurMrv, AcceptsOrRefusesByProductVersionAndFormatter) {
  const TCasAcceptationFichierEssai& c = GetParam();
  const TContexteAcceptationFichierMrv contexte{
      24, c.conversion, "Serveur", "https://zav", "https://produit", "https://eval"};
  const TAcceptationFichierMrv resultat =
      AccepterFichierServeurMrv(c.code, c.produit, c.version, c.classe, contexte);
  EXPECT_EQ(resultat.Reponse, c.reponse);
  // Also checked when the expected text is empty, so an acceptance or a plain refusal that came
  // with a message would fail.
  EXPECT_EQ(resultat.Message, c.message);
}

const std::string KMessageConversionProduitEssai =
    "Les bases issues de la version 19.9.0.0 ne sont pas lisibles par Serveur.\r\nPour pouvoir "
    "ouvrir cette base, vous devez la convertir avec la version 22, téléchargeable sur "
    "https://produit.";

INSTANTIATE_TEST_SUITE_P(
    Cas, AcceptationFichierServeurMrv,
    ::testing::Values(
        TCasAcceptationFichierEssai{
            "Unreadable", -1, PQS_CALVANE, {24, 0, 0, 0}, "TCvlFormatterFichierCvl", 22, 0, ""},
        TCasAcceptationFichierEssai{"Busy", -2, PQS_MORVEX, {24}, "", 22, 0, ""},
        TCasAcceptationFichierEssai{
            "MorvexAnyVersion", 1, PQS_MORVEX, {30, 0, 0, 0}, "", 22, 1, ""},
        TCasAcceptationFichierEssai{
            "ZavTooOld", 1, PQS_ZAV, {19, 5, 0, 0}, "", 22, -1, KMessageConversionZavEssai},
        TCasAcceptationFichierEssai{"ZavCurrent", 1, PQS_ZAV, {24, 0, 0, 0}, "", 22, 1, ""},
        TCasAcceptationFichierEssai{"ZavLastOfCurrent", 1, PQS_ZAV, {24, 9, 9, 9}, "", 22, 1, ""},
        TCasAcceptationFichierEssai{"ZavNext", 1, PQS_ZAV, {25, 0, 0, 0}, "", 22, 0, ""},
        TCasAcceptationFichierEssai{"CvlOld",
                                    1,
                                    PQS_CALVANE,
                                    {19, 9, 0, 0},
                                    "TCvlFormatterFichierCvlAncien",
                                    22,
                                    -1,
                                    KMessageConversionProduitEssai},
        // Formats that only identify a file are refused as invalid from 20 on:
        // read, such a base would be empty.
        TCasAcceptationFichierEssai{
            "Cvl20", 1, PQS_CALVANE, {20, 0, 0, 0}, "TCvlFormatterFichierCvl", 22, 0, ""},
        TCasAcceptationFichierEssai{"CvlAncien24",
                                    1,
                                    PQS_CALVANE,
                                    {24, 0, 0, 0},
                                    "TCvlFormatterFichierCvlAncien",
                                    22,
                                    0,
                                    ""},
        TCasAcceptationFichierEssai{"MonoFichierToConvert",
                                    1,
                                    PQS_CALVANE,
                                    {19, 9, 0, 0},
                                    "TCvlFormatterCVLMonoFichier",
                                    22,
                                    -1,
                                    KMessageConversionProduitEssai},
        TCasAcceptationFichierEssai{"MonoFichierReadable",
                                    1,
                                    PQS_CALVANE,
                                    {19, 9, 0, 0},
                                    "TCvlFormatterCVLMonoFichier",
                                    24,
                                    1,
                                    ""},
        TCasAcceptationFichierEssai{"AgregeAlwaysRefused",
                                    1,
                                    PQS_CALVANE,
                                    {24, 0, 0, 0},
                                    "TCvlFormatterFichierCvlAgrege",
                                    24,
                                    -1,
                                    KMessageAgregeEssai},
        TCasAcceptationFichierEssai{
            "OtherFormatter", 1, PQS_CALVANE, {24, 0, 0, 0}, "TCvlFormatterInconnu", 24, 0, ""},
        TCasAcceptationFichierEssai{"OtherProduct", 1, 4, {24, 0, 0, 0}, "", 24, 0, ""}),
    [](const auto& AInfo) { return std::string(AInfo.param.nom); });

}  // namespace
}  // namespace calvane
