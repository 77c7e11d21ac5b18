// Creating classes on a server-made base, through the class service the base lists: a class
// gets its constraints row, a level, its grading periods, a link to every staff member and the
// default publication date of its grading mode, the model class's availability and its level's
// pillars; a model class gets its constraints and periods only.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

class CreationClassesBase : public essai::TSuppressionRessourcesBase {
 protected:
  CreationClassesBase() {
    FClasses = FLocale->GetProxyParInterface<IServiceClasse>();
    // A loaded base always holds its principal establishment, its standard transcript
    // template and its standard report card, which new classes and their periods take.
    auto& bulletins = Table<TXiBulletin>();
    TypeBulletin bulletin = bulletins.NouvelArticle();
    bulletin.Ident = ++FIdent;
    bulletins.SetBulletinStandard(bulletins.TCustomXi::Creer(&bulletin));
    auto& entetes = Table<TXiEntete>();
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = "Principal";
    entete.OrigineCreation = OCE_Pre_Principal;
    entetes.SetEntetePrincipal(entetes.Creer(entete));
    auto& etablissements = Table<TXiEtablissementBase>();
    TypeEtablissementBase principal = etablissements.NouvelArticle();
    principal.NumeroEtablissement =
        Table<TXiEtablissement>().Creer(Table<TXiEtablissement>().NouvelArticle());
    principal.Rang = Et_Principal;
    FEtablissement = etablissements.Creer(principal);
    auto& maquettes = Table<TXiMaquetteReleve>();
    TypeMaquetteReleve standard = maquettes.NouvelArticle();
    standard.OrigineCreation = OCMR_Pre_Standard;
    standard.Libelle = "Standard";
    maquettes.MaquetteStandard = maquettes.Creer(standard);
    for (const char* libelle : {"Trimestre 1", "Trimestre 2"}) {
      TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
      periode.Ident = ++FIdent;
      periode.Libelle = libelle;
      FPeriodes.push_back(Table<TXiPeriodeNotation>().TCustomXi::Creer(&periode));
    }
    for (const char* nom : {"BERNARD", "PETIT"}) {
      TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
      personnel.Ident = ++FIdent;
      personnel.Nom = nom;
      FPersonnels.push_back(Table<TXiPersonnel>().TCustomXi::Creer(&personnel));
    }
  }

  std::vector<uint32_t> PeriodesDe(uint32_t AClasse) {
    std::vector<uint32_t> periodes;
    auto& liens = Table<TXiRelationPeriodeNotationClasse>();
    for (const uint32_t lien : liens.ListerRelationsDeLaClasse(AClasse))
      periodes.push_back(liens.Donnees(lien).NumeroPeriodeNotation);
    std::sort(periodes.begin(), periodes.end());
    return periodes;
  }
  std::vector<uint32_t> PersonnelsDe(uint32_t AClasse) {
    std::vector<uint32_t> personnels;
    auto& liens = Table<TXiRelationPersonnelRessource>();
    for (const uint32_t lien : liens.RelationsDeRessource(AClasse, TypeGenreRessource::Classe))
      personnels.push_back(liens.Donnees(lien).NumeroPersonnel);
    std::sort(personnels.begin(), personnels.end());
    return personnels;
  }
  uint32_t NombreDe(TCustomXi& ATable) {
    uint32_t nombre = 0;
    for (const uint32_t ligne : ATable.ListeNumeros()) nombre += ATable.ArticleExiste(ligne);
    return nombre;
  }
  std::vector<uint32_t> PeriodesAttendues() const {
    std::vector<uint32_t> periodes = FPeriodes;
    periodes.push_back(0);
    std::sort(periodes.begin(), periodes.end());
    return periodes;
  }

  TRef<IServiceClasse> FClasses;
  std::vector<uint32_t> FPeriodes, FPersonnels;
  uint32_t FEtablissement = 0;
};

TEST_F(CreationClassesBase, AClassComesWithItsConstraintsLevelPeriodsAndStaffLinks) {
  // A constraint of every class (class 0) between two subjects.
  std::vector<uint32_t> matieres;
  for (const char* libelle : {"Mathématiques", "Physique"}) {
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = ++FIdent;
    matiere.Code = matiere.Libelle = libelle;
    matieres.push_back(Table<TXiMatiere>().TCustomXi::Creer(&matiere));
  }
  TypeContrainteMatiereClasse standard{++FIdent,    0, matieres[0], matieres[1],
                                       MemeJournee, 0, gsiAucune};
  Table<TXiContrainteMatiereClasse>().TCustomXi::Creer(&standard);
  uint32_t classe = 0;
  FClasses->Creer("5B", false, classe);

  ASSERT_TRUE(Table<TXiClasse>().ArticleExiste(classe));
  const TypeClasse ligne = Table<TXiClasse>().Donnees(classe);
  EXPECT_EQ(ligne.Nom, "5B");
  EXPECT_EQ(ligne.OrigineCreation, OCCL_Utilisateur);
  EXPECT_EQ(ligne.Couleur, kCouleurClasseParDefaut);
  EXPECT_EQ(ligne.NumeroEtablissementBase, FEtablissement);
  EXPECT_TRUE(Table<TXiContraintesClasse>().ArticleExiste(ligne.NumeroContraintes));
  EXPECT_NE(ligne.NumeroNiveau, 0u) << "every class made by hand gets a level";
  EXPECT_EQ(PeriodesDe(classe), PeriodesAttendues()) << "the link without period, then each";
  EXPECT_EQ(PersonnelsDe(classe), FPersonnels);
  EXPECT_NE(Table<TXiContrainteMatiereClasse>().TrouverContrainte(classe, matieres[0], matieres[1],
                                                                  MemeJournee),
            0u)
      << "the constraints of every class";
}

TEST_F(CreationClassesBase, AModelClassGetsNoLevelAndNoStaffLinks) {
  uint32_t classe = 0;
  FClasses->Creer("Modèle", true, classe);

  ASSERT_TRUE(Table<TXiClasse>().ArticleExiste(classe));
  const TypeClasse ligne = Table<TXiClasse>().Donnees(classe);
  EXPECT_TRUE(Table<TXiContraintesClasse>().ArticleExiste(ligne.NumeroContraintes));
  EXPECT_EQ(ligne.NumeroNiveau, 0u);
  EXPECT_EQ(PeriodesDe(classe), PeriodesAttendues());
  EXPECT_TRUE(PersonnelsDe(classe).empty());
}

TEST_F(CreationClassesBase, AWholeClassTakesItsFieldsItsConstraintsAndItsPublicationDate) {
  const TDateTime finSecondTrimestre = EncoderDate(2026, 3, 13);
  ParametresDeBase<TParametresAnnee>(*FBase).SetDateFinPeriodeNotation(SecondTrimestre,
                                                                       finSecondTrimestre);
  struct Cas {
    TypeGenreNotation Genre;
    TDateTime Publication;
  };
  const Cas cas[] = {{Trimestrielle, finSecondTrimestre + 1}, {Annuelle, FPremiere}, {Aucun, 0}};
  int32_t rang = 0;
  for (const Cas& essai : cas) {
    TypeContraintesClasse contraintes = Table<TXiContraintesClasse>().NouvelArticle();
    contraintes.MaxHeuresParJour = 6;
    const std::string nom = "4" + std::to_string(++rang);
    uint32_t classe = 0;
    FClasses->CreerInfosCompletAvecContraintes(nom, "bilangue", 28, 0, 0, 0, "4EME" + nom,
                                               FEtablissement, 0x123456, contraintes, essai.Genre,
                                               classe);
    ASSERT_TRUE(Table<TXiClasse>().ArticleExiste(classe)) << nom;
    const TypeClasse ligne = Table<TXiClasse>().Donnees(classe);
    EXPECT_EQ(ligne.Infos, "bilangue");
    EXPECT_EQ(ligne.Effectif, 28u);
    EXPECT_EQ(ligne.NomDivisionGEP, "4EME" + nom);
    EXPECT_EQ(ligne.Couleur, 0x123456u);
    EXPECT_EQ(ligne.GenreNotation, essai.Genre);
    EXPECT_EQ(ligne.DatePublierBrevet, essai.Publication) << nom;
    ASSERT_TRUE(Table<TXiContraintesClasse>().ArticleExiste(ligne.NumeroContraintes));
    EXPECT_EQ(Table<TXiContraintesClasse>().Donnees(ligne.NumeroContraintes).MaxHeuresParJour, 6u);
  }
}

// A new class of the letters of an archived class, ignoring case and accents, takes over its
// history rows, and the archived class goes; another archived class keeps its own.
TEST_F(CreationClassesBase, ANewClassTakesOverTheHistoryOfTheArchivedClassOfItsName) {
  auto& archives = Table<TXiClasseHistorique>();
  auto& historiques = Table<TXiHistorique>();
  std::vector<uint32_t> archivees, lignes;
  for (const char* nom : {"Élite", "Atelier"}) {
    TypeClasseHistorique archivee = archives.NouvelArticle();
    archivee.Ident = ++FIdent;
    archivee.Nom = nom;
    archivees.push_back(archives.TCustomXi::Creer(&archivee));
    TypeHistorique historique = historiques.NouvelArticle();
    historique.Ident = ++FIdent;
    historique.GenreClasseHistorique = CH_ClasseHistorique;
    historique.NumeroClasse = archivees.back();
    lignes.push_back(historiques.TCustomXi::Creer(&historique));
  }
  for (const uint32_t ligne : lignes) ASSERT_NE(ligne, 0u);
  uint32_t classe = 0;
  FClasses->Creer("elite", false, classe);
  ASSERT_NE(classe, 0u);
  EXPECT_FALSE(archives.ArticleExiste(archivees[0]));
  EXPECT_EQ(historiques.Donnees(lignes[0]).GenreClasseHistorique, CH_Classe);
  EXPECT_EQ(historiques.Donnees(lignes[0]).NumeroClasse, classe);
  EXPECT_TRUE(archives.ArticleExiste(archivees[1]));
  EXPECT_EQ(historiques.Donnees(lignes[1]).GenreClasseHistorique, CH_ClasseHistorique);
  EXPECT_EQ(historiques.Donnees(lignes[1]).NumeroClasse, archivees[1]);
}

// A class renamed after an archived class, ignoring case and accents, takes over its history
// rows and the archived class goes; a rename to a name no archived class has moves nothing.
TEST_F(CreationClassesBase, ARenamedClassTakesOverTheHistoryOfTheArchivedClassOfItsNewName) {
  auto& archives = Table<TXiClasseHistorique>();
  auto& historiques = Table<TXiHistorique>();
  TypeClasseHistorique archivee = archives.NouvelArticle();
  archivee.Ident = ++FIdent;
  archivee.Nom = "Élite";
  const uint32_t numeroArchivee = archives.TCustomXi::Creer(&archivee);
  TypeHistorique historique = historiques.NouvelArticle();
  historique.Ident = ++FIdent;
  historique.GenreClasseHistorique = CH_ClasseHistorique;
  historique.NumeroClasse = numeroArchivee;
  const uint32_t ligne = historiques.TCustomXi::Creer(&historique);
  ASSERT_NE(ligne, 0u);

  FClasses->ModifierNom(FClasse, "6 bis");
  EXPECT_TRUE(archives.ArticleExiste(numeroArchivee));
  EXPECT_EQ(historiques.Donnees(ligne).GenreClasseHistorique, CH_ClasseHistorique);

  FClasses->ModifierNom(FClasse, "ÉLITE");
  EXPECT_EQ(Table<TXiClasse>().Donnees(FClasse).Nom, "ÉLITE");
  EXPECT_FALSE(archives.ArticleExiste(numeroArchivee));
  EXPECT_EQ(historiques.Donnees(ligne).GenreClasseHistorique, CH_Classe);
  EXPECT_EQ(historiques.Donnees(ligne).NumeroClasse, FClasse);
}

// A new class takes the model class's availability, through the availability service, and the
// pillars its level works on, stage by stage, through the class-pillar service.
TEST_F(CreationClassesBase, ANewClassTakesTheModelsAvailabilityAndItsLevelsPillars) {
  Table<TXiClasse>().NumeroClasseVide = FAutreClasse;
  TypeDisponibilite disponibilite = Table<TXiDisponibilite>().NouvelArticle();
  disponibilite.GenreArticle = GA_Classe;
  disponibilite.NumeroArticle = FAutreClasse;
  disponibilite.PlaceDebut = 2;
  disponibilite.PlaceFin = 3;
  Table<TXiDisponibilite>().Creer(disponibilite);
  // A first-year level of the lower secondary school works on the stage-3 maths pillar.
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Ident = ++FIdent;
  niveau.OrigineCreation = OCN_Pre_6EME;
  niveau.Libelle = "6EME";
  const uint32_t sixieme = Table<TXiNiveau>().TCustomXi::Creer(&niveau);
  Table<TXiNiveau>().DesignerNiveau(1, sixieme);
  TypePalier palier = Table<TXiPalier>().NouvelArticle();
  palier.Ident = ++FIdent;
  palier.Code = "P3";
  const uint32_t palier3 = Table<TXiPalier>().TCustomXi::Creer(&palier);
  TypePilierDeCompetence pilier = Table<TXiPilierDeCompetence>().NouvelArticle();
  pilier.Ident = ++FIdent;
  pilier.Code = "MATH";
  const uint32_t maths = Table<TXiPilierDeCompetence>().TCustomXi::Creer(&pilier);
  TypeRelationPalierPilierDeCompetence lien =
      Table<TXiRelationPalierPilierDeCompetence>().NouvelArticle();
  lien.Ident = ++FIdent;
  lien.NumeroPalier = palier3;
  lien.NumeroPilierDeCompetence = maths;
  Table<TXiRelationPalierPilierDeCompetence>().TCustomXi::Creer(&lien);

  uint32_t classe = 0;
  FClasses->Creer("6C", false, classe);
  ASSERT_NE(classe, 0u);
  EXPECT_EQ(Table<TXiClasse>().NumeroNiveau(classe), sixieme);
  const std::vector<uint32_t> copies =
      Table<TXiDisponibilite>().DisponibilitesDArticle(GA_Classe, classe);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Table<TXiDisponibilite>().Donnees(copies[0]).PlaceDebut, 2u);
  EXPECT_EQ(Table<TXiDisponibilite>().Donnees(copies[0]).PlaceFin, 3u);
  EXPECT_NE(Table<TXiRelationClassePilierDeCompetence>().ChercherRelation(classe, maths, palier3),
            0u);
}

}  // namespace
}  // namespace calvane
