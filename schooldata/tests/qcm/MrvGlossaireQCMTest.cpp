/*
 * Checks the script lines that carry translated texts to the pupils' screens, in the form
 * GTraductions.add("key", "text"); followed by a line break. The first test covers how one text is
 * escaped, the second the complete list and its order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/texte/Chaine.h"
#include "schooldata/qcm/MrvGlossaireQCM.h"

namespace calvane {
namespace {

TEST(TraductionsQCM, ALineEscapesItsQuotesOnceAndItsBreaks) {
  struct TCas {
    const char* Texte;
    const char* Attendu;
  };
  const TCas cas[] = {
      {"Valider", "Valider"},
      {"", ""},
      {"Le \"QCM\"", "Le \\\"QCM\\\""},
      // A quote the text already escapes keeps one backslash.
      {"deja \\\"fait\\\"", "deja \\\"fait\\\""},
      {"un\r\ndeux", "un<br>deux"},
      // A lone CR or LF would end the script's string as well.
      {"un\ndeux\rtrois", "un<br>deux<br>trois"},
      {"\r\n\r\n", "<br><br>"},
  };
  for (const TCas& un : cas) {
    std::string script = "avant;";
    // The line is appended: "avant;" has to survive in front of it.
    TMrvGlossaireQCM::AjouterTraduction("ExecutionQCM.Valider", un.Texte, script);
    EXPECT_EQ(script, std::string("avant;GTraductions.add(\"ExecutionQCM.Valider\", \"") +
                          un.Attendu + "\");\r\n")
        << un.Texte;
  }
}

TEST(TraductionsQCM, ThePupilsScreensGetTheirLinesInOrder) {
  // Unlike AjouterTraduction, this call replaces what the string held: the first line found below
  // is already a translation.
  std::string script = "ancien contenu";
  TMrvGlossaireQCM::AjouterTraductionEleve(script);
  ASSERT_TRUE(script.ends_with("\r\n"));
  // The final line break is cut off first, since splitting with it could add an empty piece and
  // upset the count.
  const std::vector<std::string> lignes =
      ChaineDecouper(script.substr(0, script.size() - 2), "\r\n");
  // One line per text of the screens' table.
  ASSERT_EQ(lignes.size(), 57u);
  EXPECT_EQ(lignes.front(), "GTraductions.add(\"ExecutionQCM.notation.non_note\", \"Exercice \");");
  // A text that is empty still gets its line, so its key is defined in the script.
  EXPECT_EQ(lignes[7], "GTraductions.add(\"ExecutionQCM.corrige.aucun\", \"\");");
  EXPECT_EQ(lignes.back(),
            "GTraductions.add(\"ExecutionQCM.NonExecute\", \"L'exercice n'a pas encore été "
            "exécuté\");");
  // The feelings, from the hardest to the easiest, under one key.
  const std::vector<std::string> ressentis{"Très difficile", "Difficile", "Moyen", "Facile",
                                           "Très facile"};
  std::vector<std::string> trouves;
  // The text starts at 49, the length of the prefix tested here, and the 3 characters dropped at
  // the end are the closing quote, the parenthesis and the semicolon.
  for (const std::string& ligne : lignes)
    if (ligne.starts_with("GTraductions.add(\"ExecutionQCM.valeurRessenti\", \""))
      trouves.push_back(ligne.substr(49, ligne.size() - 49 - 3));
  EXPECT_EQ(trouves, ressentis);
  // Markup and apostrophes go through unchanged; the script's strings are delimited by double
  // quotes.
  EXPECT_NE(script.find("GTraductions.add(\"ExecutionQCM.ImageNonSupportee\", \"<em>Votre "
                        "navigateur ne supporte pas l'affichage des images</em>\");"),
            std::string::npos);
}

}  // namespace
}  // namespace calvane
