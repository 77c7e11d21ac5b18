// What a base load reports reaches the application journal: its errors and the rows it gave up,
// each under its own title, a table's first rows named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/resultats/JournalChargementBase.h"
#include "foundation/basestockee/RapportLectureTable.h"
#include "foundation/erreurs/Erreur.h"
#include "http/tests/JournalLignesEssai.h"

namespace calvane {
namespace {

TEST(JournalChargementBase, ErrorsAndRowsGivenUpGoToTheApplicationJournalUnderTheirTitles) {
  // This journal is never passed to the function under test, which reaches it by itself, so it has
  // to exist before the call.
  TRef<essai::TJournalLignesEssai> application = Creer<essai::TJournalLignesEssai>("Application");
  TRapportLectureTable table;
  // Twelve rows for one reason pass the limit on named rows: the first ten are listed, then "...",
  // while the count stays 12.
  for (uint32_t ident = 1; ident <= 12; ++ident) table.NoterAbandon("Dates incohérentes", ident);
  // An ident of 0 is counted but not named, hence "Sans niveau : 1" without a list. The table's
  // total is 12 + 1 = 13 rows, and the (2) after it counts the reasons.
  table.NoterAbandon("Sans niveau", 0);
  TRef<IResultat> rapport = Creer<TResultatRapport>("Lignes abandonnées au chargement");
  rapport->AjouterResultat(table.Resultat("RELATIONRESSOURCEELEVE"));
  TRef<IErreur> erreurs = Creer<TErreur>("Erreurs LireBaseDepuisStream");
  erreurs->AjouterResultat(Creer<TErreur>("LireArticle CLASSE : Erreur de création - [Nom]"));

  // With neither errors nor rows given up, nothing is written, not even a title.
  JournaliserChargementBase(nullptr, nullptr);
  EXPECT_EQ(application->Lignes, std::vector<std::string>{});
  JournaliserChargementBase(erreurs.get(), rapport.get());
  // The extra parentheses keep the commas of the list from being read as separators of the macro's
  // arguments.
  EXPECT_EQ(application->Lignes,
            (std::vector<std::string>{
                "Chargement de la base : lignes refusées ou corrigées\r\n"
                "Erreurs LireBaseDepuisStream (1)\r\n"
                "  LireArticle CLASSE : Erreur de création - [Nom]",
                "Chargement de la base : lignes abandonnées\r\n"
                "Lignes abandonnées au chargement (1)\r\n"
                "  RELATIONRESSOURCEELEVE : 13 ligne(s) abandonnée(s) (2)\r\n"
                "    Dates incohérentes : 12 (Ident 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ...)\r\n"
                "    Sans niveau : 1"}));
}

}  // namespace
}  // namespace calvane
