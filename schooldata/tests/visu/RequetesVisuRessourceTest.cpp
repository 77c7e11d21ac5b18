/*
 * Checks how classes, class parts, groups and rooms are named, alone, in joined lists and with the
 * brackets that mark their kind. The fixture creates one small set of linked rows, and the tests
 * ask a single request object for texts under different modes and flags. Some tests add rows of
 * their own, such as a room group or a level, before asking. The comparisons are exact, so spaces,
 * separators and brackets are part of what is fixed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"

namespace calvane {
namespace {

// Classes 4B (with part Gr1 of partition "Groupes Gr1") and 3A, a group and a room.
class RequetesVisuRessourceTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The body runs after the member initialisers below, so FLatin replaces its 0 last. The group
  // has two different names so that the tests can tell which one a flag selects.
  RequetesVisuRessourceTest() {
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomCALVANE = "LATIN";
    groupe.NomZAV = "LAT";
    FLatin = Table<TXiGroupe>().Creer(groupe);
  }
  TRequetesVisuRessource& Visu() { return Requetes<TRequetesVisuRessource>(); }

  const uint32_t F4B = NouvelleClasse("4B");
  const uint32_t F3A = NouvelleClasse("3A");
  // Needs F4B, and members are initialised in declaration order, so the class must stay declared
  // above its part.
  const uint32_t FGr1 = NouvellePartie(F4B, "Gr1");
  const uint32_t FS1 = NouvelleSalle("S1");
  uint32_t FLatin = 0;
};

TEST_F(RequetesVisuRessourceTest, NomsDeClassesJointsEtTries) {
  const uint32_t sansNom = F3A + 40;  // no such class: an empty name
  // The separator is added only once the text is non-empty. A nameless class at the front
  // therefore leaves no trace, while in second position it leaves "4B, , 3A".
  EXPECT_EQ(Visu().NomsClasses({sansNom, F4B, F3A}, ", "), "4B, 3A");
  EXPECT_EQ(Visu().NomsClasses({F4B, sansNom, F3A}, ", "), "4B, , 3A");
  // The sorted form drops both the empty name and the repeated 4B.
  EXPECT_EQ(Visu().NomsClassesTries({F4B, sansNom, F3A, F4B}, ", "), "3A, 4B");
}

TEST_F(RequetesVisuRessourceTest, NomDUnePartieSelonLeMode) {
  // Modes 1 and 2 put the partition or the class in front of the part, 3 puts both with the class
  // first, 4 keeps the class alone, and 5 gives nothing.
  const struct {
    int32_t Mode;
    const char* Nom;
  } cas[] = {{0, "Gr1"},      {1, "<Groupes Gr1> Gr1"},
             {2, "<4B> Gr1"}, {3, "<4B> <Groupes Gr1> Gr1"},
             {4, "<4B>"},     {5, ""}};
  for (const auto& un : cas) EXPECT_EQ(Visu().NomPartie(FGr1, un.Mode, false), un.Nom) << un.Mode;
  // The last flag indents by six spaces, but a missing part stays wholly empty, without the
  // indent.
  EXPECT_EQ(Visu().NomPartie(FGr1, 0, true), "      Gr1");
  EXPECT_EQ(Visu().NomPartie(FGr1 + 40, 0, true), "");
}

TEST_F(RequetesVisuRessourceTest, NomsDesRessourcesDecores) {
  using G = TypeGenreRessource;
  EXPECT_EQ(Visu().NomRessourceDecore(G::Groupe, FLatin, true, 0, 0), "[LATIN]");
  // The flag chooses between the group's two names: true takes NomCALVANE, false NomZAV.
  EXPECT_EQ(Visu().NomRessourceDecore(G::Groupe, FLatin, false, 0, 0), "[LAT]");
  EXPECT_EQ(Visu().NomRessourceDecore(G::Salle, FS1, true, 0, 0), "S1");
  EXPECT_EQ(Visu().NomRessourceDecore(G::PartieDivision, FGr1, true, 0, 0), "<Gr1>");
  // In mode 0 the angle brackets surround the part itself; in mode 2 they move to the class and
  // the part stays bare.
  EXPECT_EQ(Visu().NomRessourceDecore(G::PartieDivision, FGr1, true, 0, 2), "<4B> Gr1");
  EXPECT_EQ(Visu().NomRessourceDecore(G::Classe, F4B, true, 0, 0), "4B");
  // No empty pair of brackets is left for a missing group.
  EXPECT_EQ(Visu().NomRessourceDecore(G::Groupe, FLatin + 40, true, 0, 0), "");
  EXPECT_EQ(Visu().NomRessource(G::Groupe, FLatin, false, 0, false), "LAT");
  EXPECT_EQ(TRequetesVisuRessource::LibelleGenreRessource(G::PartieDivision), "Partie");
  // The value 5 is cast in to reach the fallback label.
  EXPECT_EQ(TRequetesVisuRessource::LibelleGenreRessource(static_cast<G>(5)), "???");
}

// The room a room group names, bare or between brackets with or without a leading space.
TEST_F(RequetesVisuRessourceTest, SalleDUnGroupeDeSalles) {
  const uint32_t labos = NouvelleSalle("LABOS");
  const uint32_t vide = NouvelleSalle("VIDE");
  // Ties room S1 to the group LABOS. VIDE gets no such row and must give an empty text, not " ()".
  Table<TXiRelationSalles>().Creer(TypeRelationSalles{0, labos, FS1, 1});
  // The space flag has no effect without brackets: it is true here and the text is still "S1".
  EXPECT_EQ(Visu().SalleDuGroupe(labos, false, true), "S1");
  EXPECT_EQ(Visu().SalleDuGroupe(labos, true, false), "(S1)");
  EXPECT_EQ(Visu().SalleDuGroupe(labos, true, true), " (S1)");
  EXPECT_EQ(Visu().SalleDuGroupe(vide, true, true), "");
  EXPECT_EQ(Visu().SalleDuGroupe(labos + 40, true, true), "");
}

TEST_F(RequetesVisuRessourceTest, NiveauDUneClasse) {
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "Quatrième";
  // The row is read, changed and written back whole, so the other fields of 4B are kept. 3A is
  // left without a level and must give an empty text.
  TypeClasse classe = Table<TXiClasse>().Donnees(F4B);
  classe.NumeroNiveau = Table<TXiNiveau>().TCustomXi::Creer(&niveau);
  Table<TXiClasse>().Modifier(F4B, classe);
  EXPECT_EQ(Visu().NiveauDeClasse(F4B), "Quatrième");
  EXPECT_EQ(Visu().NiveauDeClasse(F3A), "");
  EXPECT_EQ(Visu().NomPartition(Table<TXiPartieDeClasse>().Donnees(FGr1).NumeroPartition, 1),
            "<4B> Groupes Gr1");
}

}  // namespace
}  // namespace calvane
