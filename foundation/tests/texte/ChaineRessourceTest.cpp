#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/texte/Encodages.h"

namespace calvane {
namespace {

// A module's "DRC" bytes in each encoding it may come in: a declaration made
// again adds nothing, an identifier under another name is refused, a new one is
// added after what was there.
struct TypeCasDrc {
  const char* Nom;
  std::string Octets;
  TypeEncodage Encodage = TypeEncodage::Windows1252;
};

class DeclarationsSelonEncodage : public ::testing::TestWithParam<TypeCasDrc> {};

const std::string KDrc =
    "/* Chaînes */\r\n#define A_Un 12\r\n#define A_\xC3\xA9t\xC3\xA9 14\r\n"
    "#define A_Deux 12\r\nSTRINGTABLE\r\nBEGIN\r\n\tA_Un,\tL\"un\"\r\nEND\r\n";

TEST_P(DeclarationsSelonEncodage, RefusentUnAutreNomEtAjoutentLesNouvelles) {
  const TypeModule module = TRessources::AjouterModule("drc-essai", true);
  TRessources::AjouterDonneesBrutes(module, "DRC", GetParam().Octets);
  constexpr TChaineRessource dejaLa[] = {{"A_Un", 12, "un"}, {"A_été", 14, "été"}};
  DeclarerChainesRessources(dejaLa, module);
  EXPECT_EQ(TRessources::DonneesBrutes(module, "DRC"), GetParam().Octets);
  // The first declaration of an identifier stands: a later one under another name is not.
  constexpr TChaineRessource autreNom[] = {{"A_Deux", 12, "deux"}};
  EXPECT_THROW(DeclarerChainesRessources(autreNom, module), Exception);
  constexpr TChaineRessource deuxFois[] = {{"A_Neuf", 16, "a"}, {"A_Autre", 16, "b"}};
  EXPECT_THROW(DeclarerChainesRessources(deuxFois, module), Exception);
  EXPECT_EQ(TRessources::DonneesBrutes(module, "DRC"), GetParam().Octets);
  constexpr TChaineRessource neuve[] = {{"A_Un", 12, "un"}, {"A_Neuf", 13, "neuf"}};
  DeclarerChainesRessources(neuve, module);
  const std::string& avant = GetParam().Octets;
  const std::string drc(TRessources::DonneesBrutes(module, "DRC").value_or(""));
  EXPECT_EQ(drc.substr(0, avant.size()), avant);
  // Added in the text's own encoding, so that its string table holds them.
  const std::string ajout = DeclarationsDrc(std::span(neuve).subspan(1));
  EXPECT_EQ(drc.substr(avant.size()),
            GetParam().Encodage == TypeEncodage::UTF16LE
                ? EncoderTexte(ajout, TypeEncodage::UTF16LE)
                : (avant.back() == '\n' ? "" : "\n") + ajout);
  EXPECT_EQ(TRessources::Chaine(module, 13), "neuf");
  // The declared names follow the text: what was just added is known, what a new text
  // leaves out is not.
  DeclarerChainesRessources(neuve, module);
  EXPECT_EQ(TRessources::DonneesBrutes(module, "DRC"), drc);
  constexpr TChaineRessource neufAutreNom[] = {{"A_Dix", 13, "dix"}};
  EXPECT_THROW(DeclarerChainesRessources(neufAutreNom, module), Exception);
  TRessources::AjouterDonneesBrutes(module, "DRC", avant);
  DeclarerChainesRessources(neufAutreNom, module);
  EXPECT_EQ(TRessources::Chaine(module, 13), "dix");
  TRessources::RetirerModule(module);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DeclarationsSelonEncodage,
    ::testing::Values(TypeCasDrc{"Windows1252", EncoderTexte(KDrc, TypeEncodage::Windows1252)},
                      TypeCasDrc{"Utf8", "\xEF\xBB\xBF" + KDrc},
                      TypeCasDrc{"Utf16", "\xFF\xFE" + EncoderTexte(KDrc, TypeEncodage::UTF16LE),
                                 TypeEncodage::UTF16LE}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
