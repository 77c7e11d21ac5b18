/*
 * Tests that progressions, their folders and their links to teachers refuse bad references and
 * come back from the list queries in the expected order. The fixture fills one base with subjects
 * and levels, the tests add progressions through its helper, and then folders or teacher links
 * that carry a progression's number. Lists are compared as vectors, so the order of the numbers is
 * checked along with their presence. Rows are often created out of the expected order, so that
 * creation order cannot pass for the sort under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using NumerosProgressions = std::vector<uint32_t>;

// Two subjects besides the empty one, two levels.
class Progressions : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so the rows made here are never shared and row
  // counts start afresh.
  Progressions() {
    FBase->DeclarerValeursInterdites();
    for (const char* libelle : {"Maths", "Histoire"}) {
      TypeMatiere matiere = FBase->Table<TXiMatiere>().NouvelArticle();
      matiere.Libelle = libelle;
      matiere.Code = libelle;
      FMatieres.push_back(FBase->Table<TXiMatiere>().Creer(matiere));
    }
    for (uint32_t rang = 1; rang <= 2; ++rang) {
      TypeNiveau niveau = FBase->Table<TXiNiveau>().NouvelArticle();
      // The identities are 71 and 72, with the labels N1 and N2; FNiveaux[0] is N1.
      niveau.Ident = 70 + rang;
      niveau.Libelle = "N" + std::to_string(rang);
      // The qualified name calls the base class's Creer with the row's address instead of a Creer
      // declared by the level table itself.
      FNiveaux.push_back(FBase->Table<TXiNiveau>().TCustomXi::Creer(&niveau));
    }
  }

  // Returns the number given by Creer and lets its exceptions through, which the EXPECT_ANY_THROW
  // checks depend on.
  uint32_t Progression(const std::string& ATitre, uint32_t ANiveau, uint32_t AMatiere,
                       bool AEstPublic) {
    TypeProgression progression = FProgressions.NouvelArticle();
    progression.Titre = ATitre;
    progression.NumeroNiveau = ANiveau;
    progression.NumeroMatiere = AMatiere;
    progression.EstPublic = AEstPublic;
    return FProgressions.Creer(progression);
  }

  // FBase must stay declared before FProgressions: members are initialised in declaration order,
  // and the reference is taken from the base.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiProgression& FProgressions = FBase->Table<TXiProgression>();
  // The indexes follow the constructor's loops: FMatieres[0] is Maths and FMatieres[1] is
  // Histoire.
  NumerosProgressions FMatieres;
  NumerosProgressions FNiveaux;
};

TEST_F(Progressions, MatiereEtNiveauRequis) {
  EXPECT_ANY_THROW(
      Progression("Vide", FNiveaux[0], FBase->Table<TXiMatiere>().MatiereVide(), false));
  EXPECT_ANY_THROW(Progression("Sans matiere", FNiveaux[0], 0, false));
  EXPECT_ANY_THROW(Progression("Sans niveau", 0, FMatieres[0], false));
  // The three refused creations must leave no row behind. The next line then succeeds with both
  // references set, so the refusals come from the references and not from the helper.
  EXPECT_EQ(FProgressions.NombreArticles(), 0u);
  EXPECT_NE(Progression("Maths 6e", FNiveaux[0], FMatieres[0], false), 0u);
}

// Lists by subject and level put the non-public progressions first.
TEST_F(Progressions, NonPubliquesDAbord) {
  const uint32_t publique = Progression("A", FNiveaux[0], FMatieres[0], true);
  const uint32_t privee = Progression("B", FNiveaux[0], FMatieres[0], false);
  const uint32_t histoire = Progression("C", FNiveaux[0], FMatieres[1], false);
  const uint32_t autreNiveau = Progression("D", FNiveaux[1], FMatieres[0], false);
  // Here the non-public rows come first across levels: B of level N1, D of level N2, then the
  // public A, although A was created first.
  EXPECT_EQ(FProgressions.ProgressionsDeMatiere(FMatieres[0]),
            (NumerosProgressions{privee, autreNiveau, publique}));
  // Within a level the rule holds subject by subject: the public A of Maths still precedes the
  // non-public C of Histoire.
  EXPECT_EQ(FProgressions.ProgressionsDeNiveau(FNiveaux[0]),
            (NumerosProgressions{privee, publique, histoire}));
  EXPECT_EQ(FProgressions.ProgressionsDeNiveauEtMatiere(FNiveaux[0], FMatieres[0]),
            (NumerosProgressions{privee, publique}));
  EXPECT_TRUE(FProgressions.EstPublic(publique));
  EXPECT_FALSE(FProgressions.EstPublic(privee));
  // No progression has the number 99 here; the getters answer false or 0 instead of throwing.
  EXPECT_FALSE(FProgressions.EstPublic(99));
  EXPECT_EQ(FProgressions.NumeroMatiere(histoire), FMatieres[1]);
  EXPECT_EQ(FProgressions.NumeroMatiere(99), 0u);
}

// Folders and teachers point to a progression that exists.
TEST_F(Progressions, DossiersEtProfesseursReferencentLaProgression) {
  const uint32_t progression = Progression("A", FNiveaux[0], FMatieres[0], false);
  auto& dossiers = FBase->Table<TXiDossierProgression>();
  TypeDossierProgression dossier = dossiers.NouvelArticle();
  // With a single progression created, the next number belongs to none. The same article is
  // accepted below once this one field is corrected.
  dossier.NumeroProgression = progression + 1;
  EXPECT_ANY_THROW(dossiers.Creer(dossier));
  dossier.NumeroProgression = progression;
  EXPECT_NE(dossiers.Creer(dossier), 0u);
  // The folder just created still refers to the progression, so its deletion must be refused.
  EXPECT_ANY_THROW(FProgressions.Supprimer(progression));

  TypeProfesseur prof = FBase->Table<TXiProfesseur>().NouvelArticle();
  prof.Nom = "P";
  const uint32_t professeur = FBase->Table<TXiProfesseur>().TCustomXi::Creer(&prof);
  auto& liens = FBase->Table<TXiRelationProgressionProfesseur>();
  TypeRelationProgressionProfesseur lien = liens.NouvelArticle();
  lien.NumeroProfesseur = professeur;
  // The link has its teacher but no progression yet; setting that field is enough for the second
  // attempt to pass.
  EXPECT_ANY_THROW(liens.Creer(lien));
  lien.NumeroProgression = progression;
  EXPECT_NE(liens.Creer(lien), 0u);
}

// Root folders have a rank from 1; sub-folders have rank 0 and come first.
TEST_F(Progressions, DossiersParRang) {
  const uint32_t progression = Progression("A", FNiveaux[0], FMatieres[0], false);
  const uint32_t autre = Progression("B", FNiveaux[0], FMatieres[0], false);
  auto& dossiers = FBase->Table<TXiDossierProgression>();
  const auto dossier = [&](uint32_t AProgression, int32_t AOrdre) {
    TypeDossierProgression article = dossiers.NouvelArticle();
    article.NumeroProgression = AProgression;
    article.Ordre = AOrdre;
    return dossiers.Creer(article);
  };
  // The ranks are created as 2, 0, 1, so the expected 0, 1, 2 can't result from creation order.
  const uint32_t second = dossier(progression, 2);
  const uint32_t sousDossier = dossier(progression, 0);
  const uint32_t premier = dossier(progression, 1);
  const uint32_t sansRacine = dossier(autre, 0);
  EXPECT_EQ(dossiers.DossiersDeProgression(progression),
            (NumerosProgressions{sousDossier, premier, second}));
  EXPECT_EQ(dossiers.DossiersRacines(progression), (NumerosProgressions{premier, second}));
  // The starting rank is included: the folder of rank 2 is kept and that of rank 1 is dropped.
  EXPECT_EQ(dossiers.DossiersRacinesAPartirDe(progression, 2), (NumerosProgressions{second}));
  EXPECT_EQ(dossiers.OrdreMaximum(progression), 2);
  // A progression whose folders all have rank 0 has no root folder.
  EXPECT_TRUE(dossiers.DossiersRacines(autre).empty());
  EXPECT_EQ(dossiers.OrdreMaximum(autre), 0);
  // An unknown progression gives 0, just like one without root folders, so 0 doesn't tell the two
  // apart.
  EXPECT_EQ(dossiers.OrdreMaximum(99), 0);
  EXPECT_EQ(dossiers.NumeroProgression(sansRacine), autre);
  EXPECT_EQ(dossiers.Ordre(second), 2);
  EXPECT_EQ(dossiers.Ordre(99), 0);
}

// The teachers of progressions: owners, lists and the teacher's progressions
// in title order.
TEST_F(Progressions, ProfesseursDesProgressions) {
  const uint32_t zebre = Progression("Zebre", FNiveaux[0], FMatieres[0], false);
  const uint32_t algebre = Progression("Algebre", FNiveaux[0], FMatieres[0], true);
  const uint32_t histoire = Progression("Chronologie", FNiveaux[0], FMatieres[1], false);
  auto& professeurs = FBase->Table<TXiProfesseur>();
  NumerosProgressions profs;
  for (const char* nom : {"P1", "P2"}) {
    TypeProfesseur prof = professeurs.NouvelArticle();
    prof.Nom = nom;
    // The size is read before push_back, which gives the identities 80 and 81.
    prof.Ident = 80 + static_cast<uint32_t>(profs.size());
    profs.push_back(professeurs.TCustomXi::Creer(&prof));
    // A fatal check, since profs[0] and profs[1] are used below to build the links.
    ASSERT_NE(profs.back(), 0u);
  }
  auto& liens = FBase->Table<TXiRelationProgressionProfesseur>();
  const auto lien = [&](uint32_t AProgression, uint32_t AProfesseur, bool AProprietaire) {
    TypeRelationProgressionProfesseur article = liens.NouvelArticle();
    article.NumeroProgression = AProgression;
    article.NumeroProfesseur = AProfesseur;
    article.Proprietaire = AProprietaire;
    return liens.Creer(article);
  };
  const uint32_t proprietaire = lien(zebre, profs[1], true);
  const uint32_t invite = lien(zebre, profs[0], false);
  lien(histoire, profs[0], true);
  lien(algebre, profs[0], false);
  // P1 is already linked to Zebre as a guest. A second link for the same pair is refused even
  // though its owner flag differs.
  EXPECT_ANY_THROW(lien(zebre, profs[0], true));

  EXPECT_EQ(liens.RelationDeProgressionEtProfesseur(zebre, profs[0]), invite);
  EXPECT_EQ(liens.RelationDeProgressionEtProfesseur(algebre, profs[1]), 0u);
  // The owner's link was created first but belongs to P2, so it comes after P1's; the owner flag
  // doesn't move it up.
  EXPECT_EQ(liens.RelationsDeProgression(zebre), (NumerosProgressions{invite, proprietaire}));
  EXPECT_EQ(liens.ProfesseursDeProgression(zebre), profs);
  EXPECT_EQ(liens.Proprietaires(zebre), (NumerosProgressions{profs[1]}));
  EXPECT_EQ(liens.ProfesseursSelonProprietaire(zebre, false), (NumerosProgressions{profs[0]}));
  EXPECT_TRUE(liens.EstProprietaire(profs[1], zebre));
  EXPECT_FALSE(liens.EstProprietaire(profs[0], zebre));
  // These follow the order in which P1's links were created, not the progressions' own numbers,
  // where algebre precedes histoire.
  EXPECT_EQ(liens.ProgressionsDeProfesseur(profs[0]),
            (NumerosProgressions{zebre, histoire, algebre}));
  EXPECT_TRUE(liens.EstProgressionDeProfesseur(histoire, profs[0]));
  EXPECT_FALSE(liens.EstProgressionDeProfesseur(histoire, 0));
  // By title: Algebre, Chronologie, Zebre. The variable histoire holds the progression titled
  // Chronologie.
  EXPECT_EQ(liens.ProgressionsDeProfesseurParTitre(profs[0]),
            (NumerosProgressions{algebre, histoire, zebre}));
  // The Histoire progression drops out and the two of Maths keep their title order.
  EXPECT_EQ(liens.ProgressionsDeProfesseurPourNiveauEtMatiere(profs[0], FNiveaux[0], FMatieres[0]),
            (NumerosProgressions{algebre, zebre}));
}

}  // namespace
}  // namespace calvane
