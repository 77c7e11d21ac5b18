#include <gtest/gtest.h>

#include <string>

#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_CahierDeTexte.h"
#include "schooldata/visu/RequetesVisu_Cours.h"

namespace calvane {
namespace {

using G = TypeGenreRessource;

// Classes 4A, 4B, 3A and 5C; the group LATIN made of 4A and 4B; the parts Gr1 of 4B and Gr2
// of 5C; slots of an hour from 8h00, each ending at :55.
class RequetesVisuCoursTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesVisuCoursTest() {
    auto& horaires = Table<TXiLibelleHoraire>();
    for (uint32_t place = 0; place < 10; ++place)
      for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        libelle.Horaire =
            ((8 + place) * 60 + (position == TypePositionPlage::H_Fin ? 55 : 0)) / 1440.0;
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        horaires.Creer(libelle);
      }
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomZAV = "LAT";
    groupe.NomCALVANE = "LATIN";
    FLatin = Table<TXiGroupe>().Creer(groupe);
    for (uint32_t classe : {F4A, F4B}) {
      TypeRelationGroupeComposante composante{++FIdents + 900, FLatin, classe, G::Classe};
      Table<TXiRelationGroupeComposante>().TCustomXi::Creer(&composante);
    }
  }

  const uint32_t F4A = NouvelleClasse("4A");
  const uint32_t F4B = NouvelleClasse("4B");
  const uint32_t F3A = NouvelleClasse("3A");
  const uint32_t F5C = NouvelleClasse("5C");
  const uint32_t FGr1 = NouvellePartie(F4B, "Gr1");
  const uint32_t FGr2 = NouvellePartie(F5C, "Gr2");
  uint32_t FLatin = 0;
  uint32_t FIdents = 0;
};

TEST_F(RequetesVisuCoursTest, PublicDUnCours) {
  auto& visu = Requetes<TRequetesVisuCours>();
  const TypeDomaine annee = essai::SemainesBaseXiMrv(1, 44);
  const uint32_t cours = NouveauCours(essai::kLundiBaseXiMrv, annee);
  Lien(cours, G::Groupe, FLatin);
  Lien(cours, G::Classe, F4A);
  // The group names its classes: 4A is not named again.
  EXPECT_EQ(visu.PublicCours(cours, annee, 0, true, ", "), "[LATIN]");
  EXPECT_EQ(visu.PublicCours(cours, annee, 0, false, ", "), "[LAT]");
  Lien(cours, G::Classe, F3A);
  Lien(cours, G::PartieDivision, FGr1);
  Lien(cours, G::PartieDivision, FGr2);
  // Gr1 belongs to 4B, which the group covers.
  EXPECT_EQ(visu.PublicCours(cours, annee, 0, true, ", "), "[LATIN], 3A, <Gr2>");
  EXPECT_EQ(visu.PublicCours(cours, annee, 2, true, " / "), "[LATIN] / 3A / <5C> Gr2");
  EXPECT_EQ(visu.PublicCours(cours, annee, 4, true, ", "), "[LATIN], 3A, <5C>");
  // Outside its weeks the course meets nobody.
  EXPECT_EQ(visu.PublicCours(cours, essai::SemainesBaseXiMrv(50, 51), 0, true, ", "), "");
  EXPECT_EQ(visu.PublicCours(cours + 40, annee, 0, true, ", "), "");
}

TEST_F(RequetesVisuCoursTest, HeuresEtNatureDUnCours) {
  auto& visu = Requetes<TRequetesVisuCours>();
  const TypeDomaine annee = essai::SemainesBaseXiMrv(1, 44);
  // Monday slots 2 and 3.
  const uint32_t pose = NouveauCours(essai::kLundiBaseXiMrv, annee);
  EXPECT_EQ(visu.HeureCours(pose, false), "10h00");
  EXPECT_EQ(visu.HeureCours(pose, true), "11h55");
  for (TypeEtatCours etat : {APoser, EnEchec}) {
    auto ligne = Table<TXiCours>().Donnees(pose);
    ligne.Etat = etat;
    const uint32_t autre = Table<TXiCours>().Creer(ligne);
    EXPECT_EQ(visu.HeureCours(autre, false), "") << static_cast<int>(etat);
  }
  EXPECT_EQ(visu.HeureCours(pose + 40, false), "");
  EXPECT_EQ(visu.NatureCoursComplexe(pose), 0);
  EXPECT_EQ(visu.NatureCoursComplexe(pose + 40), 0);
}

// A father course's nature, read step by step as its links and children come: named teacher
// links first, then its public, then the parts of its children.
TEST_F(RequetesVisuCoursTest, NatureDUnCoursPere) {
  auto& visu = Requetes<TRequetesVisuCours>();
  const TypeDomaine annee = essai::SemainesBaseXiMrv(1, 44);
  const uint32_t pere = NouveauCours(essai::kLundiBaseXiMrv, annee);
  TypeCours ligne = Table<TXiCours>().Donnees(pere);
  ligne.Parente = CoursPere;
  Table<TXiCours>().Modifier(pere, ligne);
  // No teacher link at all: every one (none) carries a group name.
  EXPECT_EQ(visu.NatureCoursComplexe(pere), 3);
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 990;
  professeur.Nom = "MARTIN";
  const uint32_t martin = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  const uint32_t nomme = Lien(pere, G::Professeur, martin);
  TypeRelationCoursRessource relation = Table<TXiRelationCoursRessource>().Donnees(nomme);
  relation.NomGroupe = "G1";
  Table<TXiRelationCoursRessource>().Modifier(nomme, relation);
  EXPECT_EQ(visu.NatureCoursComplexe(pere), 3);
  Lien(pere, G::Professeur, martin);
  // A teacher link without group name: the public decides; none at all gives 1.
  EXPECT_EQ(visu.NatureCoursComplexe(pere), 1);
  Lien(pere, G::PartieDivision, FGr1);
  EXPECT_EQ(visu.NatureCoursComplexe(pere), 2);
  Lien(pere, G::Classe, F4A);
  // A class and no child with a part: 2.
  EXPECT_EQ(visu.NatureCoursComplexe(pere), 2);
  const uint32_t fils = NouveauCours(essai::kLundiBaseXiMrv, annee);
  ligne = Table<TXiCours>().Donnees(fils);
  ligne.Parente = CoursFils;
  ligne.NumeroCoursPere = pere;
  Table<TXiCours>().Modifier(fils, ligne);
  Lien(fils, G::PartieDivision, FGr2);
  // A child meets a part that no splitting made: 1; once the part comes from a splitting, 2.
  EXPECT_EQ(visu.NatureCoursComplexe(pere), 1);
  TypePartieDeClasse partie = Table<TXiPartieDeClasse>().Donnees(FGr2);
  partie.GenerationAutomatique = GAPDedoublement;
  Table<TXiPartieDeClasse>().Modifier(FGr2, partie);
  EXPECT_EQ(visu.NatureCoursComplexe(pere), 2);
  EXPECT_EQ(visu.NatureCoursComplexe(fils), 0);
}

TEST_F(RequetesVisuCoursTest, PublicDUneEntreeDuCahierDeTextes) {
  auto& visu = Requetes<TRequetesVisuCahierDeTexte>();
  TypeEnsemblesRessources personne;
  EXPECT_EQ(visu.PublicCahierDeTexte(personne, ", "), "Sans public");
  TypeEnsemblesRessources partie;
  partie[G::PartieDivision].Add(FGr1);
  EXPECT_EQ(visu.PublicCahierDeTexte(partie, ", "), "<4B>");
  TypeEnsemblesRessources tous;
  tous[G::Groupe].Add(FLatin);
  tous[G::Classe].Add(F3A);
  tous[G::PartieDivision].Add(FGr1);
  tous[G::PartieDivision].Add(FGr2);
  // A teacher alone is no public.
  TypeEnsemblesRessources professeur;
  professeur[G::Professeur].Add(1);
  EXPECT_EQ(visu.PublicCahierDeTexte(tous, ", "), "[LATIN], 3A, <5C>");
  EXPECT_EQ(visu.PublicCahierDeTexte(professeur, ", "), "Sans public");
}

TEST_F(RequetesVisuCoursTest, TitresDesProgressions) {
  auto& visu = Requetes<TRequetesVisuCahierDeTexte>();
  TypeProgression progression = Table<TXiProgression>().NouvelArticle();
  progression.Ident = 950;
  progression.Titre = "Fractions";
  const uint32_t numero = Table<TXiProgression>().TCustomXi::Creer(&progression);
  TypeDossierProgression dossier = Table<TXiDossierProgression>().NouvelArticle();
  dossier.Ident = 951;
  dossier.NumeroProgression = numero;
  dossier.Titre = "Chapitre 1";
  const uint32_t chapitre = Table<TXiDossierProgression>().TCustomXi::Creer(&dossier);
  EXPECT_EQ(visu.TitreProgression(numero), "Fractions");
  EXPECT_EQ(visu.TitreDossierProgression(chapitre), "Chapitre 1");
  EXPECT_EQ(visu.TitreProgression(numero + 40), "");
  EXPECT_EQ(visu.TitreDossierProgression(0), "");
}

}  // namespace
}  // namespace calvane
