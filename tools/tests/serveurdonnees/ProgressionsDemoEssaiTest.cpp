/*
 * Applies progression entries to the demo base with AppliquerProgressionsDemo, then reads the
 * tables to see what was or was not made. The fixture takes a teacher, a subject and a level from
 * the base, and its Donnees builds a complete entry from them; the refused cases each spoil one
 * thing in it. The base outlives a case, so both tests take the set of progressions before the
 * entry and compare it with the set after, rather than expecting an empty table.
 */
#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <set>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ProgressionsDemoEssai.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

class ProgressionsDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    FDupont = essai::ProfesseurDupontDemo(*FBase);
    // Keeps the first subject listed: once FMatiere is set, the later ones are passed over. With
    // no subject it stays 0, which the assertion ending SetUp refuses; the level below works
    // alike.
    for (const uint32_t numero : TableDeBase<TXiMatiere>(*FBase))
      if (FMatiere == 0) FMatiere = numero;
    for (const uint32_t numero : TableDeBase<TXiNiveau>(*FBase))
      if (FNiveau == 0) FNiveau = numero;
    ASSERT_TRUE(FDupont != 0 && FMatiere != 0 && FNiveau != 0);
  }
  // Subject and level are named by identity, but folder and content by plain title. The accepted
  // case looks for these same two titles in the tables, so change them in both places.
  boost::json::object Donnees(const std::string& ATitre) const {
    return boost::json::object{{"Titre", ATitre},
                               {"Matiere", boost::json::object{{"N", Ident<TXiMatiere>(FMatiere)}}},
                               {"Niveau", boost::json::object{{"N", Ident<TXiNiveau>(FNiveau)}}},
                               {"Dossier", "Chapitre 1 : les fractions"},
                               {"Contenu", "Fractions égales"}};
  }
  // The entry names its rows by their identities, as the web server writes them.
  template <class X>
  std::string Ident(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }
  std::set<uint32_t> Progressions() const {
    std::set<uint32_t> numeros;
    for (const uint32_t numero : TableDeBase<TXiProgression>(*FBase)) numeros.insert(numero);
    return numeros;
  }

  // Borrowed from the demo base's keeper; the fixture never frees it.
  TBaseXiMrv* FBase = nullptr;
  uint32_t FDupont = 0, FMatiere = 0, FNiveau = 0;
};

// The teacher's progression of that subject and level is his, holds the folder he named, and
// the folder the content; the clients learn every row made.
TEST_F(ProgressionsDemo, TheTeachersProgressionHoldsItsFolderAndItsContent) {
  // Must be taken before the entry is applied: the new progression is recognised only by its
  // absence from this set.
  const std::set<uint32_t> avant = Progressions();
  const auto commandes = AppliquerProgressionsDemo(
      essai::SaisieEnClair(FDupont, KGenreEnseignant, Donnees("Fractions en 4e")));
  ASSERT_TRUE(commandes.has_value());
  uint32_t progression = 0;
  for (const uint32_t numero : Progressions())
    if (!avant.count(numero)) progression = numero;
  ASSERT_NE(progression, 0u);
  const TypeProgression& ligne = TableDeBase<TXiProgression>(*FBase).Donnees(progression);
  EXPECT_EQ(ligne.Titre, "Fractions en 4e");
  // The entry carried the subject's identity while the row holds its number, so this also checks
  // the way back from one to the other.
  EXPECT_EQ(ligne.NumeroMatiere, FMatiere);
  EXPECT_EQ(ligne.NumeroNiveau, FNiveau);
  auto& liens = TableDeBase<TXiRelationProgressionProfesseur>(*FBase);
  // One link must match both the progression and the teacher; two links that each match one of
  // them do not count.
  bool sienne = false;
  for (const uint32_t lien : liens)
    sienne = sienne || (liens.Donnees(lien).NumeroProgression == progression &&
                        liens.Donnees(lien).NumeroProfesseur == FDupont);
  EXPECT_TRUE(sienne);
  auto& dossiers = TableDeBase<TXiDossierProgression>(*FBase);
  uint32_t dossier = 0;
  for (const uint32_t numero : dossiers)
    if (dossiers.Donnees(numero).NumeroProgression == progression) dossier = numero;
  ASSERT_NE(dossier, 0u);
  EXPECT_EQ(dossiers.Donnees(dossier).Titre, "Chapitre 1 : les fractions");
  auto& elements = TableDeBase<TXiRelationDossierProgressionElement>(*FBase);
  // Reached in two steps, from the folder to its link and from the link to the content row.
  // Without a link the text stays empty and the comparison fails.
  std::string contenu;
  for (const uint32_t lien : elements)
    if (elements.Donnees(lien).NumeroDossierProgression == dossier)
      contenu = TableDeBase<TXiContenuDeCours>(*FBase)
                    .Donnees(elements.Donnees(lien).NumeroElementCDT)
                    .Titre;
  EXPECT_EQ(contenu, "Fractions égales");
  // The progression, its teacher's link, the folder, the content and its place in the folder.
  EXPECT_GE(commandes->size(), 5u);
}

TEST_F(ProgressionsDemo, AnEntryThatDoesNotReadMakesNothing) {
  // Champ and Valeur say how to spoil the valid entry: no Champ leaves it whole, a null Valeur
  // removes the field, any other value replaces it. So "sans dossier" sends no Dossier at all,
  // while "sans contenu" sends a Contenu that is present but empty.
  struct TCas {
    const char* Nom;
    int64_t Genre;
    const char* Champ;
    boost::json::value Valeur;
  };
  const TCas cas[] = {
      {"pas un professeur", KGenrePersonnel, nullptr, nullptr},
      {"titre vide", KGenreEnseignant, "Titre", "  "},
      {"titre trop long", KGenreEnseignant, "Titre",
       boost::json::string(std::string(KLongueurMaxTitreProgressionDemo + 1, 'a'))},
      {"sans dossier", KGenreEnseignant, "Dossier", nullptr},
      {"sans contenu", KGenreEnseignant, "Contenu", ""},
      {"matière inconnue", KGenreEnseignant, "Matiere", boost::json::object{{"N", "999999"}}},
      {"sans niveau", KGenreEnseignant, "Niveau", nullptr},
  };
  for (const TCas& un : cas) {
    SCOPED_TRACE(un.Nom);
    boost::json::object donnees = Donnees("Refusée");
    // Champ is tested first because the case spoiling only the genre has none, and erase needs a
    // real key.
    if (un.Champ && un.Valeur.is_null())
      donnees.erase(un.Champ);
    else if (un.Champ)
      donnees[un.Champ] = un.Valeur;
    // Taken anew for each case, so that a progression made by one failing case is not blamed on
    // the next.
    const std::set<uint32_t> avant = Progressions();
    EXPECT_FALSE(
        AppliquerProgressionsDemo(essai::SaisieEnClair(FDupont, un.Genre, donnees)).has_value());
    EXPECT_EQ(Progressions(), avant);
  }
}

}  // namespace
}  // namespace calvane
