/*
 * Checks resources compiled into the program, read back through a module registered for the test,
 * and the parser that turns declaration text into names, identifiers and values.
 */
#include <gtest/gtest.h>

#include "foundation/texte/Ressources.h"

namespace calvane {

// Declared outside the unnamed namespace, otherwise it would name another function, local to this
// file, and the call would not link.
void EnregistrerRessourcesTestsFoundation(TypeModule AModule);

namespace {

TEST(Ressources, CompiledResourcesHoldTheFileBytes) {
  TypeModule module = TRessources::AjouterModule("essai", true);
  EnregistrerRessourcesTestsFoundation(module);
  auto drc = TRessources::DonneesBrutes(module, "drc");
  ASSERT_TRUE(drc.has_value());
  EXPECT_TRUE(drc->starts_with("/* Resource strings of the test program */\n#define "));
  EXPECT_TRUE(drc->ends_with("END\n"));
  EXPECT_FALSE(TRessources::DonneesBrutes(module, "ABSENTE").has_value());
  // The string table comes from the declarations.
  EXPECT_EQ(TRessources::Chaine(module, 65001), "Valeur héxadécimale incorrecte");
  EXPECT_FALSE(TRessources::Chaine(module, 1).has_value());
  // Resource-only modules are not in the module list.
  for (TypeModule m : TRessources::Modules()) EXPECT_NE(m, module);
  TRessources::RetirerModule(module);
  EXPECT_FALSE(TRessources::ModuleExiste(module));
}

// Each #define yields an entry, in order, even without a string: A_Sans gets an empty value. An
// unknown escape such as \q keeps its letter, and the pair D83D DE00 joins into the single
// character U+1F600.
TEST(Ressources, ParsesDeclarationsAndTheirEscapes) {
  const std::string texte =
      "#define A_Un 12345\n#define A_Deux 7\n#define A_Sans 8\n"
      "STRINGTABLE\nBEGIN\n"
      "\tA_Un,\t\"x\\ty\\\\z\\q\\x0041\\r\\n\"\n"
      "\tA_Deux,\tL\"\\xd83d\\xde00 \\\"n\\\"\"\n"
      "END\n";
  auto declarations = AnalyserDeclarationsRessources(texte);
  ASSERT_EQ(declarations.size(), 3u);
  EXPECT_EQ(declarations[0].Nom, "A_Un");
  EXPECT_EQ(declarations[0].Identifiant, 12345);
  EXPECT_EQ(declarations[0].Valeur, "x\ty\\zqA\r\n");
  EXPECT_EQ(declarations[1].Valeur, "😀 \"n\"");
  EXPECT_EQ(declarations[2].Valeur, "");
  // A lone E9 is not valid UTF-8 and is read as a single-byte "é". Text opening with the UTF-8
  // mark EF BB BF is kept as UTF-8, without the mark.
  EXPECT_EQ(TexteDeclarationsRessources("caf\xE9"), "café");
  EXPECT_EQ(TexteDeclarationsRessources("\xEF\xBB\xBF"
                                        "café"),
            "café");
}

}  // namespace
}  // namespace calvane
