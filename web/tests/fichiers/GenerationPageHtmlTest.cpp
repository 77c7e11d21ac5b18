#include <gtest/gtest.h>

#include "web/fichiers/GenerationPageHtml.h"

namespace calvane {
namespace {

TEST(GenerationPageHtmlTest, LesParametresChainesNeSortentNiDuScriptNiDeLAttribut) {
  struct Cas {
    const char* Texte;
    const char* Valeur;
  } const cas[] = {
      {"l'a\"b", "'l\\'a&#34;b'"},
      // A backslash would escape the closing quote; an entity would be decoded by the attribute.
      {"c:\\", "'c:\\\\'"},
      {"a&#39;b", "'a&#38;#39;b'"},
      {"</script><b>", "'&#60;/script>&#60;b>'"},
      {"", "''"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TGenerationPageHtml::ValeurParametreChaine(c.Texte), c.Valeur) << c.Texte;
}

TEST(GenerationPageHtmlTest, LeNomDeLEtablissementEtLesTextesDeLEnteteSontEchappes) {
  const std::string entete = TGenerationPageHtml::GetEntete("Lycée <A&B>", "d\"x", "k'<", false);
  EXPECT_NE(entete.find(" <title>Lycée &lt;A&amp;B&gt;</title>\r\n"), std::string::npos);
  EXPECT_NE(entete.find("content=\"d&quot;x\" />"), std::string::npos);
  EXPECT_NE(entete.find("content=\"k&#39;&lt;\" />"), std::string::npos);
  const std::string page =
      TGenerationPageHtml::GetPageErreur("Titre", "Message", "<script>x</script>", false);
  EXPECT_NE(page.find("font-size:20px;\">&lt;script&gt;x&lt;/script&gt;</div>"), std::string::npos);
  EXPECT_EQ(page.find("<script>x"), std::string::npos);
}

}  // namespace
}  // namespace calvane
