// A teaching discipline deleted on a server-made base leaves no row naming it: subjects and
// recruited teachers lose it, teachers who taught it and inspectors drop their links; a national
// discipline leaves its disciplines. Unused disciplines go together, the used ones stay.

#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "services/referentiels/ServiceMrv_Discipline.h"

namespace calvane {
namespace {

// Disciplines are made and deleted through the services under test, while the rows that refer to
// them are written straight into the tables. Each helper takes a fresh FIdent from the inherited
// fixture, so a test can call it repeatedly without two rows sharing an Ident.
class DisciplinesBase : public essai::TSuppressionRessourcesBase {
 protected:
  // The inherited fixture is built first, so FLocale is already there to be asked for the two
  // services.
  DisciplinesBase() {
    FDisciplines = FLocale->GetProxyParInterface<IServiceDiscipline>();
    FNationales = FLocale->GetProxyParInterface<IServiceDisciplineGEP>();
  }

  // Goes through the service, which hands the new row's number back in its last argument. "LATIN"
  // is stored with the label "LATIN (libellé)".
  uint32_t Discipline(const char* ANom) {
    uint32_t numero = 0;
    FDisciplines->Creer(ANom, std::string(ANom) + " (libellé)", numero);
    return numero;
  }
  // ADiscipline may be 0, which gives a subject with no discipline; the forecast and curriculum
  // tests use this. FIdent moves once per call and is then reused: from 7, the row gets Ident 8,
  // label "MATIERE 8" and code "8".
  uint32_t MatiereDe(uint32_t ADiscipline) {
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = ++FIdent;
    matiere.Libelle = "MATIERE " + std::to_string(FIdent);
    matiere.Code = std::to_string(FIdent);
    matiere.NumeroDiscipline = ADiscipline;
    // The qualified name selects the Creer of TCustomXi, which takes the row's address, whatever
    // Creer the table class itself declares.
    return Table<TXiMatiere>().TCustomXi::Creer(&matiere);
  }
  // Fills the recruitment discipline only. What the teacher teaches is held in separate link rows,
  // added by Enseigne.
  uint32_t ProfesseurRecrute(uint32_t ADiscipline) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "PROF " + std::to_string(FIdent);
    professeur.NumeroDisciplineRecrut = ADiscipline;
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // Adds one link row per call and leaves the teacher's recruitment discipline alone, so a teacher
  // can be tied to the same discipline in both ways.
  void Enseigne(uint32_t AProfesseur, uint32_t ADiscipline) {
    TypeRelationProfesseurDiscipline lien =
        Table<TXiRelationProfesseurDiscipline>().NouvelArticle();
    lien.NumeroProfesseur = AProfesseur;
    lien.NumeroDiscipline = ADiscipline;
    Table<TXiRelationProfesseurDiscipline>().Creer(lien);
  }
  // Each call makes a new inspector with a single link, and the inspector's number is not
  // returned: tests see him only through Referencant or through what the services answer.
  void Inspecte(uint32_t ADiscipline) {
    TypeInspecteurPedagogique inspecteur = Table<TXiInspecteurPedagogique>().NouvelArticle();
    inspecteur.Ident = ++FIdent;
    inspecteur.Nom = "INSPECTEUR " + std::to_string(FIdent);
    const uint32_t numero = Table<TXiInspecteurPedagogique>().TCustomXi::Creer(&inspecteur);
    Table<TXiRelationInspecteurDiscipline>().Creer({0, numero, ADiscipline});
  }
  // The rows of every kind still naming the discipline.
  size_t Referencant(uint32_t ADiscipline) {
    // Each comparison adds 0 or 1, so this counts rows, not people: a teacher recruited in a
    // discipline who also teaches it counts twice. Four tables are read: subjects, teachers, and
    // the teacher and inspector links. Curriculum relations, forecast structures and forecast
    // teachers are not counted, so the tests about them read their columns directly.
    size_t nombre = 0;
    for (uint32_t matiere : Table<TXiMatiere>().ListeNumeros())
      nombre += Table<TXiMatiere>().Donnees(matiere).NumeroDiscipline == ADiscipline;
    for (uint32_t professeur : Table<TXiProfesseur>().ListeNumeros())
      nombre += Table<TXiProfesseur>().Donnees(professeur).NumeroDisciplineRecrut == ADiscipline;
    for (uint32_t lien : Table<TXiRelationProfesseurDiscipline>().ListeNumeros())
      nombre +=
          Table<TXiRelationProfesseurDiscipline>().Donnees(lien).NumeroDiscipline == ADiscipline;
    for (uint32_t lien : Table<TXiRelationInspecteurDiscipline>().ListeNumeros())
      nombre +=
          Table<TXiRelationInspecteurDiscipline>().Donnees(lien).NumeroDiscipline == ADiscipline;
    return nombre;
  }

  // Members of this class are destroyed before the inherited part, so both references are released
  // before the fixture's FLocale goes.
  TRef<IServiceDiscipline> FDisciplines;
  TRef<IServiceDisciplineGEP> FNationales;
};

TEST_F(DisciplinesBase, ADeletedDisciplineLeavesNoRowNamingIt) {
  const uint32_t lettres = Discipline("LETTRES");
  const uint32_t histoire = Discipline("HISTOIRE");
  const uint32_t matiere = MatiereDe(lettres);
  const uint32_t recrute = ProfesseurRecrute(lettres);
  // The same teacher is recruited in LETTRES and teaches both disciplines, so deleting one must
  // remove one of his two links and not the other.
  Enseigne(recrute, lettres);
  Enseigne(recrute, histoire);
  Inspecte(lettres);
  // One subject, one recruited teacher, one teaching link and one inspector link make 4. Without
  // this check, a count of 0 after the deletion could just mean that nothing had been linked.
  ASSERT_EQ(Referencant(lettres), 4u);

  FDisciplines->Supprimer(lettres);

  EXPECT_FALSE(Table<TXiDiscipline>().ArticleExiste(lettres));
  EXPECT_EQ(Referencant(lettres), 0u);
  // The count drops to 0 whether the subject is cleared or removed, so the subject's own column is
  // read as well.
  EXPECT_EQ(Table<TXiMatiere>().Donnees(matiere).NumeroDiscipline, 0u);
  // His other discipline stays his.
  EXPECT_EQ(Referencant(histoire), 1u);
  // Deleting is not repeatable: a number whose row has gone is refused with an exception, not
  // silently ignored.
  EXPECT_THROW(FDisciplines->Supprimer(lettres), EExceptionArticleInexistant);
}

TEST_F(DisciplinesBase, OnlyTheDisciplinesNothingUsesGoTogether) {
  const uint32_t utilisee = Discipline("ANGLAIS");
  MatiereDe(utilisee);
  // No subject names this one; the inspector's link alone must be enough to keep it.
  const uint32_t inspectee = Discipline("ALLEMAND");
  Inspecte(inspectee);
  const uint32_t libre1 = Discipline("LATIN");
  const uint32_t libre2 = Discipline("GREC");
  // Whether a discipline may go is asked of a separate interface. Its answers are taken before the
  // sweep, then compared with what the sweep really removes.
  const TRef<IServiceIntegriteDiscipline> integrite =
      FLocale->GetProxyParInterface<IServiceIntegriteDiscipline>();
  ASSERT_TRUE(integrite);
  EXPECT_FALSE(integrite->EstSupprimable(utilisee));
  EXPECT_FALSE(integrite->EstSupprimable(inspectee));
  EXPECT_TRUE(integrite->EstSupprimable(libre1));

  // Two used and two unused disciplines are present, so the sweep must choose. The forecast test
  // passes OOT_AnnulerSiErreur instead, so both options are run on a mix of used and unused
  // disciplines.
  FDisciplines->SupprimerNonUtilisees(OOT_ContinuerSiErreur);

  auto& disciplines = Table<TXiDiscipline>();
  EXPECT_TRUE(disciplines.ArticleExiste(utilisee));
  EXPECT_TRUE(disciplines.ArticleExiste(inspectee));
  EXPECT_FALSE(disciplines.ArticleExiste(libre1));
  EXPECT_FALSE(disciplines.ArticleExiste(libre2));
}

TEST_F(DisciplinesBase, ANationalDisciplineLeavesTheDisciplinesLinkedToIt) {
  uint32_t nationale = 0;
  FNationales->Creer("L0201", nationale);
  const uint32_t lettres = Discipline("LETTRES");
  FDisciplines->ModifierDisciplineGEP(lettres, nationale);
  // The link to an unknown national number is tried after a good one has been set, so that the
  // next line can show the refused change left the earlier link in place.
  EXPECT_THROW(FDisciplines->ModifierDisciplineGEP(lettres, 4242), EExceptionArticleInexistant);
  ASSERT_EQ(Table<TXiDiscipline>().Donnees(lettres).NumeroDisciplineGEP, nationale);

  // The deletion goes through the national service, yet the column to clear is in the other table,
  // TXiDiscipline.
  FNationales->Supprimer(nationale);

  EXPECT_FALSE(Table<TXiDisciplineGEP>().ArticleExiste(nationale));
  EXPECT_EQ(Table<TXiDiscipline>().Donnees(lettres).NumeroDisciplineGEP, 0u);
}

// Forecast rows and structures naming a discipline do not keep it: it is reported deletable,
// goes with the unused ones, and they lose it.
TEST_F(DisciplinesBase, ForecastRowsDoNotKeepADisciplineFromGoingUnused) {
  const uint32_t physique = Discipline("PHYSIQUE");
  // The subject gets no discipline on purpose. Had it named PHYSIQUE, the discipline would count
  // as used, like CHIMIE below, and the forecast rows would no longer be what is tested.
  const uint32_t matiere = MatiereDe(0);
  TypeStructurePRV structure = Table<TXiStructurePRV>().NouvelArticle();
  structure.Ident = ++FIdent;
  // The structure needs a subject and a sub-subject; the same row serves for both.
  structure.NumeroMatiere = structure.NumeroSousMatiere = matiere;
  structure.NumeroPonderation = Table<TXiPonderation>().PonderationParDefaut();
  structure.NumeroDiscipline = physique;
  const uint32_t numeroStructure = Table<TXiStructurePRV>().TCustomXi::Creer(&structure);
  TypeProfesseurPrevisionnel prevu = Table<TXiProfesseurPrevisionnel>().NouvelArticle();
  prevu.Ident = ++FIdent;
  prevu.NumeroDiscipline = physique;
  const uint32_t numeroPrevu = Table<TXiProfesseurPrevisionnel>().TCustomXi::Creer(&prevu);
  // A discipline held by a subject goes through the same sweep, to show that it still spares the
  // used ones.
  const uint32_t utilisee = Discipline("CHIMIE");
  MatiereDe(utilisee);
  const TRef<IServiceIntegriteDiscipline> integrite =
      FLocale->GetProxyParInterface<IServiceIntegriteDiscipline>();
  // Asked while the structure and the forecast teacher both still name PHYSIQUE, so the answer
  // proves that neither of them blocks the deletion.
  EXPECT_TRUE(integrite->EstSupprimable(physique));

  FDisciplines->SupprimerNonUtilisees(OOT_AnnulerSiErreur);

  EXPECT_FALSE(Table<TXiDiscipline>().ArticleExiste(physique));
  EXPECT_TRUE(Table<TXiDiscipline>().ArticleExiste(utilisee));
  // Both rows outlive the discipline with their column set back to 0; otherwise they would point
  // to a row that no longer exists.
  EXPECT_EQ(Table<TXiStructurePRV>().Donnees(numeroStructure).NumeroDiscipline, 0u);
  EXPECT_EQ(Table<TXiProfesseurPrevisionnel>().Donnees(numeroPrevu).NumeroDiscipline, 0u);
}

// A curriculum subject with a forecast structure of its own takes the discipline away from it
// too, and keeps its structure.
TEST_F(DisciplinesBase, ACurriculumSubjectsStructureLosesTheDeletedDiscipline) {
  // Rows are made in the order of their references: the curriculum relation needs the subject and
  // the MEF, and the link needs the relation and the structure. PHYSIQUE is named twice, by the
  // relation and by the structure.
  const uint32_t physique = Discipline("PHYSIQUE");
  const uint32_t matiere = MatiereDe(0);
  const uint32_t ponderation = Table<TXiPonderation>().PonderationParDefaut();
  TypeMEF mef = Table<TXiMEF>().NouvelArticle();
  mef.Ident = ++FIdent;
  mef.Libelle = "2NDE";
  const uint32_t numeroMEF = Table<TXiMEF>().TCustomXi::Creer(&mef);
  TypeRelationMatiereMEF relation = Table<TXiRelationMatiereMEF>().NouvelArticle();
  relation.Ident = ++FIdent;
  relation.NumeroMatiere = matiere;
  relation.NumeroMEF = numeroMEF;
  relation.NumeroPonderation = ponderation;
  relation.NumeroDiscipline = physique;
  relation.DureeClasseEtablissement = TypeDuree::Heures(3);
  const uint32_t numeroRelation = Table<TXiRelationMatiereMEF>().TCustomXi::Creer(&relation);
  // The structure repeats the relation's subject, weighting, discipline and three hours, so the
  // two agree before the deletion.
  TypeStructurePRV structure = Table<TXiStructurePRV>().NouvelArticle();
  structure.Ident = ++FIdent;
  structure.NumeroMatiere = structure.NumeroSousMatiere = matiere;
  structure.NumeroPonderation = ponderation;
  structure.NumeroDiscipline = physique;
  structure.GenreDuree = gdpClasse;
  structure.DureeMEF = TypeDuree::Heures(3);
  const uint32_t numeroStructure = Table<TXiStructurePRV>().TCustomXi::Creer(&structure);
  TypeRelationStructureMatiereMEF lien = Table<TXiRelationStructureMatiereMEF>().NouvelArticle();
  lien.Ident = ++FIdent;
  lien.NumeroStructure = numeroStructure;
  lien.NumeroRelationMatiereMEF = numeroRelation;
  const uint32_t numeroLien = Table<TXiRelationStructureMatiereMEF>().TCustomXi::Creer(&lien);

  FDisciplines->Supprimer(physique);

  EXPECT_FALSE(Table<TXiDiscipline>().ArticleExiste(physique));
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().Donnees(numeroRelation).NumeroDiscipline, 0u);
  // An assertion that stops the test, because the lines after it read this structure and its link.
  ASSERT_TRUE(Table<TXiStructurePRV>().ArticleExiste(numeroStructure));
  EXPECT_EQ(Table<TXiStructurePRV>().Donnees(numeroStructure).NumeroDiscipline, 0u);
  // The link still holds the number it was created with, so the structure was changed in place and
  // not replaced by a new one.
  EXPECT_EQ(Table<TXiRelationStructureMatiereMEF>().Donnees(numeroLien).NumeroStructure,
            numeroStructure);
}

}  // namespace
}  // namespace calvane
