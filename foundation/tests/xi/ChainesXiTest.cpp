#include <gtest/gtest.h>

#include "foundation/texte/Traduction.h"
#include "foundation/xi/ChainesXi.h"

namespace calvane {
namespace {

// The table model's messages are declared to the program's module, so a
// language module's dictionary binds its translations to them.
TEST(ChainesXi, TableMessagesAreTranslatedThroughTheDictionary) {
  EnregistrerChainesXi();
  EnregistrerChainesXi();  // a second registration declares nothing more
  const TypeModule langue = TRessources::AjouterModule("langue-essai", true);
  TRessources::AjouterDonneesBrutes(
      langue, "CHAINES",
      "<chaines><chaine cle=\"CustomXi_SArticleInexistant\">Missing article</chaine>"
      "<chaine cle=\"XiClientServeur_SModificationIdent\">Protected field</chaine></chaines>");
  TRessources::AttacherModuleDeRessources(TRessources::ModulePrincipal(), langue);
  auto dictionnaire = Creer<TDictionnaireTraductions>();
  const TypeModule principal = TRessources::ModulePrincipal();
  EXPECT_EQ(dictionnaire->TraductionRessource(kSArticleInexistant.Identifiant, principal),
            "Missing article");
  EXPECT_EQ(dictionnaire->TraductionRessource(kSModificationIdent.Identifiant, principal),
            "Protected field");
  // Without a translation of its own the declared French text stands.
  EXPECT_EQ(dictionnaire->TraductionRessource(kSCreationImpossible.Identifiant, principal),
            "Erreur : création de l'article impossible");
  TRessources::AttacherModuleDeRessources(principal, 0);
  TRessources::RetirerModule(langue);
  // The program's string table gives the French text.
  EXPECT_EQ(TRessources::Chaine(principal, kSSuppressionArticleReference.Identifiant),
            "Tentative de suppression d'un article référencé");
}

TEST(ChaineRessource, DeclarationsEscapeToAscii) {
  constexpr TChaineRessource chaines[] = {{"Unite_SNom", 60001, "Élève \"cité\" \\ fin\r\n"}};
  EXPECT_EQ(DeclarationsDrc(chaines),
            "#define Unite_SNom 60001\nSTRINGTABLE\nBEGIN\n\tUnite_SNom,\tL\"\\x00c9l\\x00e8ve "
            "\\\"cit\\x00e9\\\" \\\\ fin\\r\\n\"\nEND\n");
  const auto declarations = AnalyserDeclarationsRessources(DeclarationsDrc(chaines));
  ASSERT_EQ(declarations.size(), 1u);
  EXPECT_EQ(declarations[0].Valeur, "Élève \"cité\" \\ fin\r\n");
  constexpr TChaineRessource conflit[] = {{"Autre_SNom", 61201, "x"}};
  EnregistrerChainesXi();
  EXPECT_THROW(DeclarerChainesRessources(conflit), Exception);
}

}  // namespace
}  // namespace calvane
