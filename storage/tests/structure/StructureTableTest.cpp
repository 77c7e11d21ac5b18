/*
 * Checks the SQL text that fields give for their declaration and their value under the MySQL,
 * Oracle and unspecified formats. A TStructureTable is built with the format, a field is handed to
 * AjouterChamp, and the returned pointer is then used to set the value and read the result. The
 * field belongs to the table from then on, so the table has to outlive that pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/structure/StructureTable.h"

namespace calvane {
namespace {

TEST(StructureTable, DeclarationsSelonLeDialecte) {
  struct Cas {
    TypeFormatSpecifiqueSQL Format;
    int Genre;  // 0 chaine de 255, 1 cardinal, 2 entier
    bool NullInterdit;
    const char* Attendu;
  };
  const Cas cas[] = {
      {FSSQL_MySQL, 1, true, "INTEGER UNSIGNED NOT NULL"},
      {FSSQL_Oracle, 1, true, "INTEGER NOT NULL"},
      {FSSQL_Aucun, 1, false, "INTEGER"},
      {FSSQL_MySQL, 0, true, "VARCHAR (255) NOT NULL"},
      {FSSQL_Oracle, 0, false, "VARCHAR (255)"},
      {FSSQL_MySQL, 2, false, "INTEGER"},
      {FSSQL_Oracle, 2, true, "INTEGER NOT NULL"},
  };
  for (const Cas& c : cas) {
    TStructureTable table(c.Format);
    std::unique_ptr<TStructureChamp> champ;
    // Genre has to be 0, 1 or 2; any other value would leave champ null for the call below.
    if (c.Genre == 0) champ = CreerPossede<TStructureChampChaine>("C", 255);
    if (c.Genre == 1) champ = CreerPossede<TStructureChampCardinal>("C");
    if (c.Genre == 2) champ = CreerPossede<TStructureChampInteger>("C");
    champ->SetNullInterdit(c.NullInterdit);
    EXPECT_EQ(table.AjouterChamp(std::move(champ))->GetDeclaration(), c.Attendu)
        << int(c.Format) << " " << c.Genre;
  }
}

// Quotes are doubled in all three formats, backslashes in MySQL alone. Oracle turns a CR LF pair
// into a backslash and an n, but leaves a lone CR or LF as it is.
TEST(StructureTable, LitterauxDeTexte) {
  struct Cas {
    TypeFormatSpecifiqueSQL Format;
    std::string Valeur;
    std::string Attendu;
  };
  const Cas cas[] = {
      {FSSQL_MySQL, "a\\b", "'a\\\\b'"},    {FSSQL_Oracle, "a\\b", "'a\\b'"},
      {FSSQL_Aucun, "a\\b", "'a\\b'"},      {FSSQL_MySQL, "l'eau", "'l''eau'"},
      {FSSQL_Oracle, "l'eau", "'l''eau'"},  {FSSQL_Aucun, "l'eau", "'l''eau'"},
      {FSSQL_Oracle, "a\r\nb", "'a\\nb'"},  {FSSQL_MySQL, "a\r\nb", "'a\r\nb'"},
      {FSSQL_Oracle, "a\rb\n", "'a\rb\n'"}, {FSSQL_MySQL, "", "''"},
  };
  for (const Cas& c : cas) {
    TStructureTable table(c.Format);
    TStructureChamp* champ = table.AjouterChamp(CreerPossede<TStructureChampChaine>("C", 255));
    champ->SetValeur(c.Valeur);
    EXPECT_EQ(champ->GetValeur(), c.Attendu) << int(c.Format) << " " << c.Valeur;
  }
}

TEST(StructureTable, UnTexteTropLongGardeSesPremiersCaracteres) {
  TStructureTable table(FSSQL_MySQL);
  TStructureChamp* champ = table.AjouterChamp(CreerPossede<TStructureChampChaine>("C", 255));
  // 254 + 2 + 44 = 300 characters; the limit of 255 keeps the run of x and the y.
  champ->SetValeur(std::string(254, 'x') + "yz" + std::string(44, 'w'));
  EXPECT_EQ(champ->GetValeur(), "'" + std::string(254, 'x') + "y'");

  // Characters, not bytes: "é" takes two bytes and is kept whole.
  TStructureChamp* court = table.AjouterChamp(CreerPossede<TStructureChampChaine>("D", 2));
  court->SetValeur("éte");
  EXPECT_EQ(court->GetValeur(), "'ét'");

  // A character outside the basic plane counts as the two units it takes.
  court->SetValeur("a\U0001D11Eb");
  // With a limit of 2, the a takes one unit and the symbol would need two more, 3 in all, so it is
  // dropped whole. The b is not moved up into the free unit.
  EXPECT_EQ(court->GetValeur(), "'a'");
}

TEST(StructureTable, LaCoupeSePasseAvantLeRemplacementDesFinsDeLigne) {
  TStructureTable table(FSSQL_Oracle);
  TStructureChamp* champ = table.AjouterChamp(CreerPossede<TStructureChampChaine>("C", 3));
  champ->SetValeur("a\r\nbc");
  EXPECT_EQ(champ->GetValeur(), "'a\\n'");
}

TEST(StructureTable, ValeursNumeriquesEtTypesIgnores) {
  TStructureTable table(FSSQL_MySQL);
  TStructureChamp* cardinal = table.AjouterChamp(CreerPossede<TStructureChampCardinal>("A"));
  TStructureChamp* entier = table.AjouterChamp(CreerPossede<TStructureChampInteger>("B"));
  // 4000000000 is above 2147483647, the int32_t maximum, so a signed conversion would show.
  cardinal->SetValeur(uint32_t{4000000000u});
  entier->SetValeur(int32_t{-12});
  // Text given to the cardinal and an unsigned value given to the integer field are ignored: the
  // values set above remain.
  cardinal->SetValeur(std::string("7"));
  entier->SetValeur(uint32_t{9});
  EXPECT_EQ(cardinal->GetValeur(), "4000000000");
  EXPECT_EQ(entier->GetValeur(), "-12");
  TValeursStructure valeurs(table);
  EXPECT_EQ(valeurs.GetChamp("B"), entier);
  EXPECT_EQ(valeurs.GetChamp("Z"), nullptr);
}

}  // namespace
}  // namespace calvane
