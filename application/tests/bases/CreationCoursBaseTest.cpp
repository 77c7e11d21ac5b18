// Creating courses on a base the server makes, through its record-level course service: new
// courses join the sub-families asked; a first child keeps the past of its placed father.

#include <gtest/gtest.h>

#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"

namespace calvane {
namespace {

// Drives the record-level course service, reached as a proxy from the server's locale, then reads
// the tables directly to see what it wrote. The fixture sets the default weighting in its
// constructor, so it is in place before a test body creates a course. The rows a test starts from
// are written straight into the tables, and the creation under test goes through FDirect. The
// first test links new courses to a sub-family; the second gives a course its first child from a
// date and checks the father, the history and the council rows.
class CreationCoursBase : public essai::TSuppressionRessourcesBase {
 protected:
  CreationCoursBase() {
    FDirect = FLocale->GetProxyParInterface<IServiceCoursDirect>();
    // A loaded base's default weighting, which a new course takes.
    Table<TXiPonderation>().SetPonderationParDefaut(FPonderation);
  }
  TRef<IServiceCoursDirect> FDirect;
};

TEST_F(CreationCoursBase, NewCoursesJoinTheSubFamiliesAsked) {
  TypeFamille famille = Table<TXiFamille>().NouvelArticle();
  famille.Ident = ++FIdent;
  famille.Nom = "OPTIONS";
  // The same kind, FAM_Cours, is passed below to look up the links of each new course.
  famille.GenresFamille.Inclure(FAM_Cours);
  // The qualified call picks the base class's Creer, which takes a pointer to the row; the number
  // it returns is what the sub-family refers to.
  const uint32_t numeroFamille = Table<TXiFamille>().TCustomXi::Creer(&famille);
  TypeSousFamille sousFamille = Table<TXiSousFamille>().NouvelArticle();
  sousFamille.Ident = ++FIdent;
  sousFamille.Nom = "LATIN";
  sousFamille.NumeroFamille = numeroFamille;
  const uint32_t latin = Table<TXiSousFamille>().TCustomXi::Creer(&sousFamille);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 30);

  const std::vector<uint32_t> crees =
      FDirect->CreerCoursSimples(2, SemaineAB, semaines, 2, FMatiere, {FClasse},
                                 TypeGenreRessource::Classe, 0, false, 0, {latin});

  ASSERT_EQ(crees.size(), 2u);
  auto& relations = Table<TXiRelationFamille>();
  for (uint32_t cours : crees) {
    const std::vector<uint32_t> liens = relations.NumerosDElement(cours, FAM_Cours);
    // Exactly one link per course: a second one would mean the sub-family was added twice, or
    // another one with it.
    ASSERT_EQ(liens.size(), 1u) << cours;
    EXPECT_EQ(relations.Donnees(liens[0]).NumeroSousFamille, latin);
  }
  // One sub-family was made here, so latin + 99 names no row, and the service must throw rather
  // than create a course without its link.
  EXPECT_THROW(FDirect->CreerCoursSimples(1, SemaineAB, semaines, 2, FMatiere, {FClasse},
                                          TypeGenreRessource::Classe, 0, false, 0, {latin + 99}),
               EExceptionArticleInexistant);
}

TEST_F(CreationCoursBase, AFirstChildKeepsThePlacedFathersPastAndFreesItsCouncilRows) {
  const uint32_t pere = Cours({{TypeGenreRessource::Classe, FClasse}});
  // This is a local copy, so the new duration reaches the table only with the Modifier call.
  TypeCours ligne = Table<TXiCours>().Donnees(pere);
  ligne.Duree = 4;
  Table<TXiCours>().TCustomXi::Modifier(pere, &ligne);
  TypeDateEffet depuis;
  // Week 10 of the year that starts on 1 September 2025.
  depuis.InitApres(EncoderDate(2025, 11, 3), false);

  TypeSessionConseil session = Table<TXiSessionConseil>().NouvelArticle();
  session.Ident = ++FIdent;
  TypeCoursGenantSession genant = Table<TXiCoursGenantSession>().NouvelArticle();
  genant.Ident = ++FIdent;
  genant.NumeroSession = Table<TXiSessionConseil>().TCustomXi::Creer(&session);
  genant.NumeroCours = pere;
  Table<TXiCoursGenantSession>().TCustomXi::Creer(&genant);

  const uint32_t fils = FDirect->CreerFils(depuis, pere, SemaineAB, 0, 2, 0, 0, 0);

  EXPECT_EQ(Table<TXiCours>().Donnees(fils).NumeroCoursPere, pere);
  EXPECT_EQ(Table<TXiCours>().Donnees(pere).Parente, CoursPere);
  // The weeks before the child survive as one separate course with the history status.
  EXPECT_EQ(Table<TXiCours>().NumerosCoursDeStatut(EnseignementHistorique).size(), 1u);
  EXPECT_TRUE(Table<TXiCoursGenantSession>().CoursGenantsDeCours(pere).empty())
      << "a father stands in no council's way";
}

}  // namespace
}  // namespace calvane
