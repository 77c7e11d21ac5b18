// The names given by the system to parts and groups: fragments fitted to a length, patterns
// numbered or lettered until free in their partition, and the proposed name of a group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/UtilitaireMrv_NommagePartie.h"

namespace calvane {
namespace {

struct CasAjustement {
  std::string Nom;
  // Each entry gives the text, the fewest characters it may be cut to, and its shortening
  // priority, where -1 means never cut. The list order is also the order in the result.
  std::vector<TypeFragment> Fragments;
  // A target in characters, not bytes, and not a guarantee: with 4, the third case still yields
  // the five characters of "4AMAG", since each fragment stops at its minimum.
  int32_t Maximum;
  std::string Attendu;
};

// Priority 1 gives way first. In the first case the 12 characters must fall to 8: "4ABC" drops to
// "4A", leaving 10, then "MATH" drops to "MA", leaving 8, so "GR" keeps both letters. On equal
// priorities the later fragment is cut first.
TEST(NommagePartie, FragmentsAreShortenedByPriorityDownToTheirMinimum) {
  const CasAjustement cas[] = {
      {"classe puis matière",
       {{"4ABC", 2, 1}, {"MATH", 2, 2}, {"GR", 1, 3}, {"&#", -1, -1}},
       8,
       "4AMAGR&#"},
      {"déjà court", {{"4A", 2, 1}, {"GR", 1, 3}}, 8, "4AGR"},
      {"jusqu'aux minimums puis le préfixe",
       {{"4ABC", 2, 1}, {"MATH", 2, 2}, {"GR", 1, 3}},
       4,
       "4AMAG"},
      {"jamais tronqué", {{"LONGTEXTE", 2, -1}}, 4, "LONGTEXTE"},
      {"même priorité : le dernier", {{"AAAA", 1, 1}, {"BBBB", 1, 1}}, 6, "AAAABB"},
      {"accents comptés une fois", {{"Éé", 1, 1}, {"ÀÀ", 1, -1}}, 3, "ÉÀÀ"},
  };
  for (const CasAjustement& c : cas)
    EXPECT_EQ(AjusterFragments(c.Maximum, c.Fragments), c.Attendu) << c.Nom;
}

TEST(NommagePartie, APatternSplitsIntoItsPrefixAndMarker) {
  for (const auto& [patron, prefixe, marqueur] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"Gr&#", "Gr", "&#"}, {"Gr&&", "Gr", "&&"}, {"Groupe", "Groupe", ""}}) {
    TypeFragment debut;
    TypeFragment fin;
    DecouperPatron(patron, debut, fin);
    EXPECT_EQ(debut.Str, prefixe);
    // Priority 3 lets the prefix shrink, but after fragments of priority 1 or 2.
    EXPECT_EQ(debut.PrioriteTroncage, 3);
    EXPECT_EQ(fin.Str, marqueur);
    // The marker stays uncuttable even when empty, so fitting a name cannot split "&#" or "&&".
    EXPECT_EQ(fin.PrioriteTroncage, -1);
  }
}

TEST(NommagePartie, ASuffixThatCannotFitRefusesTheName) {
  std::string base = "Nom";
  try {
    Desambiguiser(base, 10, true, 1);
    // Reached only if nothing was thrown. An exception of another type is not caught below and
    // fails the test too.
    ADD_FAILURE() << "suffixe trop long accepté";
  } catch (const ENommagePartie& e) {
    EXPECT_STREQ(e.what(), "Pas assez de place pour désambiguïser un nom");
  }
}

// One partition of a class, with the parts given.
struct TPartitionEssai {
  // The class comes first because the partition row stores its number.
  TPartitionEssai() {
    FClasse = FEssai.NouvelleClasse("4A");
    TypePartition partition = FEssai.Table<TXiPartition>().NouvelArticle();
    partition.NumeroClasse = FClasse;
    partition.Nom = "Groupes";
    FPartition = FEssai.Table<TXiPartition>().Creer(partition);
  }
  // Writes the row directly, without going through NomPartieUnique, so a test can occupy exactly
  // the names it wants.
  void Partie(const std::string& ANom) {
    TypePartieDeClasse partie = FEssai.Table<TXiPartieDeClasse>().NouvelArticle();
    partie.NumeroClasse = FClasse;
    partie.NumeroPartition = FPartition;
    partie.Nom = ANom;
    FEssai.Table<TXiPartieDeClasse>().Creer(partie);
  }
  // The two numbers below identify rows of this base only and mean nothing in another instance's
  // base.
  essai::TBaseXiMrvEssai FEssai;
  uint32_t FClasse = 0, FPartition = 0;
};

class NommagePartieUnique : public testing::Test, protected TPartitionEssai {};

// A plain pattern is kept if free, while a marker is always replaced: "Gr&#" gives "Gr1" even in
// an empty partition. An empty pattern is never a name itself, hence "_1".
TEST_F(NommagePartieUnique, ClashesNumberOrLetterThePatternUntilFree) {
  struct Cas {
    std::string Patron;
    std::vector<std::string> Existants;
    std::string Attendu;
  };
  const Cas cas[] = {
      {"Groupe", {}, "Groupe"},
      {"Groupe", {"Groupe"}, "Groupe_1"},
      {"Groupe", {"Groupe", "Groupe_1"}, "Groupe_2"},
      {"Gr&#", {}, "Gr1"},
      {"Gr&#", {"Gr1", "Gr2"}, "Gr3"},
      {"Gr&&", {"GrA"}, "GrB"},
      {"", {}, "_1"},
      {"", {"_1"}, "_2"},
      // A full-length name loses its end, the "_" with it, to the number.
      {"ABCDEFGHIJKLMNOP", {"ABCDEFGHIJKLMNOP"}, "ABCDEFGHIJKLMNO1"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Patron + " -> " + c.Attendu);
    // A new base for each row, separate from the fixture's own, keeps the parts of one case from
    // clashing with the next.
    TPartitionEssai essai;
    for (const std::string& nom : c.Existants) essai.Partie(nom);
    EXPECT_EQ(NomPartieUnique(*essai.FEssai.FBase, c.Patron, essai.FClasse, essai.FPartition),
              c.Attendu);
  }
}

TEST_F(NommagePartieUnique, AThousandClashesGiveUp) {
  Partie("P");
  // Takes "P_1" to "P_1001" on top of "P". "P_1002" is still free, so the exception shows that the
  // search is bounded, not that names ran out.
  for (int32_t i = 1; i <= 1001; ++i) Partie("P_" + std::to_string(i));
  try {
    NomPartieUnique(*FEssai.FBase, "P", FClasse, FPartition);
    ADD_FAILURE() << "nom trouvé";
  } catch (const ENommagePartie& e) {
    EXPECT_STREQ(e.what(), "Impossibilite répétée de créer des parties");
  }
}

// The upper-case name is cut to 20 characters, which drops the "UE A" at the end. The "MATH"
// argument leaves no trace in the result.
TEST_F(NommagePartieUnique, AOneClassGroupTakesTheClassNameInUpperCase) {
  TypeEnsemblesRessources ressources;
  ressources[TypeGenreRessource::Classe].Add(FEssai.NouvelleClasse("Terminale scientifique A"));
  std::string nom;
  TFactNomGroupes::ProposerNomGroupe(*FEssai.FBase, ressources, nom, "MATH");
  EXPECT_EQ(nom, "TERMINALE SCIENTIFIQ");
}

TEST_F(NommagePartieUnique, TheLevelElementIsTheFirstCharacterTheLevelsShare) {
  // Held by reference: the elements set here are those ProposerNomGroupe finds in the same base.
  auto& parametres = ParametresDeBase<TParametresRessources>(*FEssai.FBase);
  parametres.SetPaternNomGroupe(0, eongNiveau);
  parametres.SetPaternNomGroupe(1, eongNum123);
  parametres.SetPaternNomGroupe(2, eongVide);
  parametres.SetPaternNomGroupe(3, eongVide);
  // Each call creates its own level row, then ties a new class to it.
  auto classeDeNiveau = [&](const std::string& ANiveau) {
    TypeNiveau niveau = FEssai.Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = ANiveau;
    const uint32_t classe = FEssai.NouvelleClasse(ANiveau + " 1");
    // The whole row is read, changed and written back, so the class keeps its other fields.
    TypeClasse article = FEssai.Table<TXiClasse>().Donnees(classe);
    article.NumeroNiveau = FEssai.Table<TXiNiveau>().Creer(niveau);
    FEssai.Table<TXiClasse>().Modifier(classe, article);
    return classe;
  };
  const uint32_t seconde = classeDeNiveau("Seconde");
  const uint32_t sixieme = classeDeNiveau("Sixième");
  const uint32_t terminale = classeDeNiveau("Terminale");
  const struct {
    std::vector<uint32_t> Classes;
    // These are patterns, not final names: the "&#" remains for a later numbering. Seconde and
    // Sixième share their initial, giving "S". Seconde and Terminale do not, and the "e" both have
    // in second place does not count, so the result is "M".
    std::string Attendu;
  } cas[] = {{{seconde, sixieme}, "S&#"}, {{seconde, terminale}, "M&#"}};
  for (const auto& c : cas) {
    TypeEnsemblesRessources ressources;
    for (uint32_t classe : c.Classes) ressources[TypeGenreRessource::Classe].Add(classe);
    std::string nom;
    TFactNomGroupes::ProposerNomGroupe(*FEssai.FBase, ressources, nom, "MATH");
    EXPECT_EQ(nom, c.Attendu);
  }
}

// The naming failures reach a peer as their class and message, and come back as themselves.
TEST(NommagePartie, ItsFailuresTravelAsTheirClassAndMessage) {
  // Both registrations precede any reading, because the stream carries just a class name and a
  // message from which to rebuild the exception.
  EnregistrerClassesExceptionSerialisable();
  EnregistrerExceptionsNommagePartie();
  const ENommagePartie partie("Impossibilite répétée de créer des parties");
  const ENommageRessource ressource("Impossibilite répétée de créer des groupes");
  const struct {
    // A base pointer lets both exception types share the loop; the objects are locals that outlive
    // the table.
    const EExceptionSerialisable* Erreur;
    std::string Classe;
    std::string Message;
  } cas[] = {{&partie, "ENOMMAGEPARTIE", "Impossibilite répétée de créer des parties"},
             {&ressource, "ENOMMAGERESSOURCE", "Impossibilite répétée de créer des groupes"}};
  for (const auto& c : cas) {
    TMemoryStream flux;
    TBinaryFormatter ecriture{flux};
    EcrireException(ecriture, *c.Erreur);
    // Pins the exact bytes: the class name, then the message, and nothing after them.
    EXPECT_EQ(Contenu(flux), Chaine(c.Classe) + Chaine(c.Message));
    // Writing left the position at the end, so the same stream is rewound before it is read.
    flux.SetPosition(0);
    TBinaryFormatter lecture{flux};
    const std::unique_ptr<EExceptionSerialisable> relue = LireException(lecture);
    // Must stop the test here, as the next lines dereference the result.
    ASSERT_NE(relue, nullptr);
    EXPECT_EQ(relue->Classe().Nom, c.Erreur->Classe().Nom);
    EXPECT_EQ(relue->Message(), c.Message);
  }
}

}  // namespace
}  // namespace calvane
