// Components leaving a group on a server-made base, through the composition service the base
// lists: the group's courses lose the component (and the group once emptied), grades of the
// component's pupils refuse the removal unless forced, and a removal from a date while pupils
// keep grades from before archives the group under a dated name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/structure/ImplServiceMrv_GestionGroupe.h"

namespace calvane {
namespace {

class RetraitComposantesBase : public essai::TSuppressionRessourcesBase {
 protected:
  RetraitComposantesBase() {
    FGestion = FLocale->GetProxyParInterface<IServiceGestionGroupe>();
    FIntegrite = FLocale->GetProxyParInterface<IServiceIntegriteGestionGroupe>();
    uint32_t groupe = 0;
    FLocale->GetProxyParInterface<IServiceGroupe>()->Creer("Latin", false, false, groupe);
    FGroupe = groupe;
    for (const uint32_t classe : {FClasse, FAutreClasse})
      Table<TXiRelationGroupeComposante>().Creer(
          TypeRelationGroupeComposante{0, FGroupe, classe, TypeGenreRessource::Classe});
  }
  bool CoursA(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(ACours, AGenre,
                                                                         ARessource) != 0;
  }
  bool Composante(uint32_t AGroupe, uint32_t AClasse) {
    return Table<TXiRelationGroupeComposante>().RelationDeComposante(
               AGroupe, TypeGenreRessource::Classe, AClasse) != 0;
  }
  // A teaching service of the group, for one of its classes or for none.
  uint32_t ServiceDuGroupe(uint32_t AClasse = 0) {
    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroGroupe = FGroupe;
    service.NumeroClasse = AClasse;
    return Table<TXiService>().TCustomXi::Creer(&service);
  }
  // A grade of the pupil in an assessment of the group's service, three weeks into the year.
  uint32_t Note(uint32_t AEleve) {
    const uint32_t numeroService = ServiceDuGroupe();
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.Ident = ++FIdent;
    devoir.NumeroService = numeroService;
    devoir.DateDevoir = FPremiere + 21;
    devoir.Coefficient = 1;
    const uint32_t numeroDevoir = Table<TXiDevoir>().TCustomXi::Creer(&devoir);
    TypeRelationDevoirService lien{++FIdent, numeroDevoir, numeroService, 0, 0};
    Table<TXiRelationDevoirService>().TCustomXi::Creer(&lien);
    TypeNoteDEleve note{++FIdent, 1400, AEleve, numeroDevoir};
    return Table<TXiNoteDEleve>().TCustomXi::Creer(&note);
  }
  uint32_t Retirer(const TypeDateEffet& ADates, uint32_t AClasse, bool AForcerNotes = false) {
    return FGestion->SupprimerUneComposanteDuGroupe(ADates, FGroupe, AClasse,
                                                    TypeGenreRessource::Classe, false, AForcerNotes,
                                                    false, false, false);
  }

  // A teacher keeps a course whose group goes.
  uint32_t Professeur() {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "DUPONT";
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }

  // The whole year, for a change that acts.
  static TypeDateEffet Annee() {
    TypeDateEffet annee;
    annee.InitAnnuel(true);
    return annee;
  }

  TRef<IServiceGestionGroupe> FGestion;
  TRef<IServiceIntegriteGestionGroupe> FIntegrite;
  uint32_t FGroupe = 0;
};

TEST_F(RetraitComposantesBase, TheCoursesLoseTheClassAndTheEmptiedGroupLeavesThem) {
  // The teacher keeps the course when its group goes.
  const uint32_t dupont = Professeur();
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, FGroupe},
                                {TypeGenreRessource::Classe, FClasse},
                                {TypeGenreRessource::Classe, FAutreClasse},
                                {TypeGenreRessource::Professeur, dupont}});

  EXPECT_EQ(Retirer(Annee(), FAutreClasse), FGroupe);
  EXPECT_FALSE(Composante(FGroupe, FAutreClasse));
  EXPECT_FALSE(CoursA(cours, TypeGenreRessource::Classe, FAutreClasse));
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Classe, FClasse));
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Groupe, FGroupe));

  EXPECT_EQ(Retirer(Annee(), FClasse), FGroupe);
  EXPECT_FALSE(CoursA(cours, TypeGenreRessource::Groupe, FGroupe)) << "an emptied group goes";
  EXPECT_TRUE(Table<TXiGroupe>().ArticleExiste(FGroupe));
}

TEST_F(RetraitComposantesBase, AnEmptiedGroupKeptInItsCoursesStaysThere) {
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, FGroupe},
                                {TypeGenreRessource::Classe, FClasse},
                                {TypeGenreRessource::Classe, FAutreClasse},
                                {TypeGenreRessource::Professeur, Professeur()}});
  EXPECT_EQ(Retirer(Annee(), FAutreClasse), FGroupe);
  EXPECT_EQ(
      FGestion->SupprimerUneComposanteDuGroupe(
          Annee(), FGroupe, FClasse, TypeGenreRessource::Classe, true, false, false, false, false),
      FGroupe);
  EXPECT_FALSE(Composante(FGroupe, FClasse));
  EXPECT_FALSE(CoursA(cours, TypeGenreRessource::Classe, FClasse));
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Groupe, FGroupe)) << "the empty group is kept";
}

// The group's teaching services of a class it no longer reaches go when asked; those of a class
// it still reaches stay.
TEST_F(RetraitComposantesBase, TheServicesOfAClassNoLongerReachedGoWhenAsked) {
  const uint32_t gardee = ServiceDuGroupe(FClasse);
  for (const bool miseAJour : {false, true}) {
    SCOPED_TRACE(miseAJour);
    const uint32_t retiree = ServiceDuGroupe(FAutreClasse);
    if (!Composante(FGroupe, FAutreClasse))
      Table<TXiRelationGroupeComposante>().Creer(
          TypeRelationGroupeComposante{0, FGroupe, FAutreClasse, TypeGenreRessource::Classe});
    EXPECT_EQ(FGestion->SupprimerUneComposanteDuGroupe(Annee(), FGroupe, FAutreClasse,
                                                       TypeGenreRessource::Classe, false, false,
                                                       false, false, miseAJour),
              FGroupe);
    EXPECT_EQ(Table<TXiService>().ArticleExiste(retiree), !miseAJour);
    EXPECT_TRUE(Table<TXiService>().ArticleExiste(gardee));
  }
}

// A course that would be left with no resource refuses: the removal answers 0 and nothing
// changed, the component and the course's resources included.
TEST_F(RetraitComposantesBase, ARefusingCourseLeavesEverythingAsItWas) {
  Table<TXiRelationGroupeComposante>().Supprimer(
      Table<TXiRelationGroupeComposante>().RelationDeComposante(FGroupe, TypeGenreRessource::Classe,
                                                                FAutreClasse));
  const uint32_t cours =
      Cours({{TypeGenreRessource::Groupe, FGroupe}, {TypeGenreRessource::Classe, FClasse}});

  EXPECT_EQ(Retirer(Annee(), FClasse), 0u);
  EXPECT_TRUE(Composante(FGroupe, FClasse));
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Classe, FClasse));
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Groupe, FGroupe));
}

TEST_F(RetraitComposantesBase, GradesOfTheClassPupilsRefuseTheRemovalUnlessForced) {
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::Classe, FAutreClasse);
  const uint32_t note = Note(eleve);

  std::vector<uint32_t> notes, evaluations, stages;
  EXPECT_EQ(FIntegrite->TesterSuppressionComposante(
                {}, FGroupe, FAutreClasse, TypeGenreRessource::Classe, notes, evaluations, stages),
            1);
  EXPECT_EQ(notes, std::vector<uint32_t>{eleve});
  EXPECT_TRUE(Table<TXiNoteDEleve>().ArticleExiste(note)) << "a test deletes nothing";
  EXPECT_THROW(Retirer(Annee(), FAutreClasse), EErreurGroupeComposanteNotes);
  EXPECT_TRUE(Composante(FGroupe, FAutreClasse));
  EXPECT_TRUE(Table<TXiNoteDEleve>().ArticleExiste(note));

  EXPECT_EQ(Retirer(Annee(), FAutreClasse, true), FGroupe);
  EXPECT_FALSE(Composante(FGroupe, FAutreClasse));
  EXPECT_FALSE(Table<TXiNoteDEleve>().ArticleExiste(note));
}

// From a date within the year, a pupil graded before keeps his grade in the group as it was:
// that group is archived under a dated name and a new group with its name takes the courses.
TEST_F(RetraitComposantesBase, ARemovalFromADateArchivesAGroupWhosePupilsKeepGrades) {
  auto* gestion = dynamic_cast<TServiceGestionGroupe*>(FGestion.get());
  ASSERT_NE(gestion, nullptr);
  gestion->FixerAujourdhui([] { return EncoderDate(2026, 1, 5); });
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::Classe, FAutreClasse);
  const uint32_t note = Note(eleve);
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, FGroupe},
                                {TypeGenreRessource::Classe, FClasse},
                                {TypeGenreRessource::Classe, FAutreClasse}});
  // A group already holds the first dated name.
  uint32_t homonyme = 0;
  FLocale->GetProxyParInterface<IServiceGroupe>()->Creer("Latin_05/01/2026", false, false,
                                                         homonyme);
  TypeDateEffet janvier;
  janvier.InitApres(EncoderDate(2026, 1, 5), false);

  const uint32_t nouveau = Retirer(janvier, FAutreClasse);

  ASSERT_NE(nouveau, 0u);
  ASSERT_NE(nouveau, FGroupe);
  EXPECT_EQ(Table<TXiGroupe>().Donnees(nouveau).NomCALVANE, "Latin");
  EXPECT_EQ(Table<TXiGroupe>().Donnees(FGroupe).NomCALVANE, "Latin_05/01/2026_1");
  EXPECT_TRUE(Composante(FGroupe, FAutreClasse)) << "the archive keeps its components";
  EXPECT_TRUE(Composante(nouveau, FClasse));
  EXPECT_FALSE(Composante(nouveau, FAutreClasse));
  EXPECT_TRUE(Table<TXiNoteDEleve>().ArticleExiste(note));
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Groupe, nouveau));
}

}  // namespace
}  // namespace calvane
