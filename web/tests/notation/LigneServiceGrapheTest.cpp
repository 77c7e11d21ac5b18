// The display line a result graph takes for a service: which services make a line, which lines
// count for the results, and the ranks and coefficients the line carries.

#include <gtest/gtest.h>

#include <map>

#include "printing/graphes/OptionsGrapheResultat.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/CvlAffService.h"
#include "web/notation/LigneServiceGraphe.h"

namespace calvane {
namespace {

class LigneServiceGrapheTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  LigneServiceGrapheTest() : FGarde(FInfos) {
    Contexte(ParPeriode, T(0));
    InitialiserAffichageServices(*FBase);
    FOptions.FAvecServicesNonVisible = false;
  }

  // The lines made for the service, by service.
  std::map<uint32_t, TypeAffichageService> Lignes(uint32_t AService, TypeGenreLigneGraphe AGenre,
                                                  bool AModeEleve) {
    TXiAffichageService& table = *FInfos.TableAffichageService;
    AjouterLigneService(*FBase, FOptions, AService, AGenre, table, AModeEleve, FGenres);
    std::map<uint32_t, TypeAffichageService> lignes;
    for (uint32_t numero : table.ListeNumeros())
      lignes[table.Donnees(numero).NumeroService] = table.Donnees(numero);
    return lignes;
  }

  TypeInfosAffichageService FInfos;
  TGardeInfosAffichageService FGarde;
  TOptionsGrapheResultat FOptions;
  TypeEnsembleGenreNotation FGenres;
};

// Which services make a line and which lines count for the results, by mode and kind: a
// service line or a teacher line brings the line it hangs from.
TEST_F(LigneServiceGrapheTest, EachKindOfServiceMakesTheLinesItsModeAllows) {
  const struct {
    const char* Nom;
    uint32_t Service;
    TypeGenreLigneGraphe Genre;
    bool ModeEleve;
    std::map<uint32_t, bool> Attendu;  // service -> EstInfo
  } cas[] = {
      {"pupil, class subject service", FServiceT, lgg_Eleve, true, {{FServiceT, true}}},
      {"pupil, class sub-subject", FServiceA, lgg_Eleve, true, {{FServiceA, false}}},
      {"pupil, group service", FServiceGroupe, lgg_Eleve, true, {{FServiceGroupe, false}}},
      {"pupil, class share of a group", FPart3A, lgg_Eleve, true, {{FPart3A, true}}},
      {"pupil, sub-subject of a share", FLecturePart3A, lgg_Eleve, true, {{FLecturePart3A, false}}},
      {"teacher, sub-subject brings its subject",
       FServiceA,
       lgg_Professeur,
       false,
       {{FServiceA, false}, {FServiceT, true}}},
      {"subject kind, no parent", FServiceA, lgg_Matiere, false, {{FServiceA, false}}},
      {"teacher, group service", FServiceGroupe, lgg_Professeur, false, {{FServiceGroupe, true}}},
      {"teacher, unattached class share", FPart3A, lgg_Professeur, false, {}},
      {"service kind, class and group", FPart3A, lgg_Service, false, {}},
  };
  for (const auto& un : cas) {
    InitialiserAffichageServices(*FBase);
    std::map<uint32_t, bool> obtenu;
    for (const auto& [service, ligne] : Lignes(un.Service, un.Genre, un.ModeEleve))
      obtenu[service] = ligne.EstInfo;
    EXPECT_EQ(obtenu, un.Attendu) << un.Nom;
  }
}

// Ranks follow the names (subjects, sub-subjects within their subject, classes, teachers); a
// sub-subject line takes its subject's rank and names its parent; the subject coefficient is the
// period's, the general one 1.00 without any.
TEST_F(LigneServiceGrapheTest, TheLineCarriesItsRanksParentAndCoefficients) {
  Reglages(FServiceT, T(0), true, false, 512);
  std::map<uint32_t, TypeAffichageService> lignes = Lignes(FServiceT, lgg_Eleve, true);
  for (uint32_t service : {FServiceA, FServiceB, FPart3A, FPart3B})
    lignes.merge(Lignes(service, lgg_Eleve, true));
  ASSERT_EQ(lignes.size(), 5u);
  const TypeAffichageService& maths = lignes[FServiceT];
  const TypeAffichageService& algebre = lignes[FServiceA];
  EXPECT_EQ(maths.CoefficientMatiere, 512);
  EXPECT_EQ(maths.CoefficientGeneral, 256);
  EXPECT_EQ(maths.NombreSousServices, 2u);
  EXPECT_TRUE(maths.EstEnCoEnseignement);
  EXPECT_EQ(maths.NumeroServicePere, FServiceT);
  EXPECT_EQ(maths.NombreClasses, 1u);
  EXPECT_GT(maths.RangMatiere, lignes[FPart3A].RangMatiere);  // Maths after Francais
  EXPECT_GT(lignes[FPart3A].RangMatiere, 0u);
  EXPECT_EQ(algebre.RangMatiere, maths.RangMatiere);
  EXPECT_EQ(algebre.RangSousMatiere, 1u);
  EXPECT_EQ(lignes[FServiceB].RangSousMatiere, 2u);
  EXPECT_EQ(algebre.NumeroServicePere, FServiceT);
  EXPECT_EQ(algebre.RangProfesseurDuPere, maths.RangProfesseur);
  EXPECT_EQ(algebre.NombreSousServices, 0u);
  // Teachers: "", Autre, CoA, CoB, Titulaire.
  EXPECT_EQ(maths.RangProfesseur, 5u);
  EXPECT_EQ(lignes[FServiceB].RangProfesseur, 4u);
  EXPECT_EQ(lignes[FPart3A].RangClasse, 1u);
  EXPECT_EQ(lignes[FPart3B].RangClasse, 2u);
  EXPECT_EQ(lignes[FPart3B].RangGroupe, 1u);
  EXPECT_EQ(lignes[FPart3B].NumeroServicePere, FPart3B);
  EXPECT_TRUE(FGenres.Contient(Table<TXiClasse>().Donnees(F3A).GenreNotation));
}

// A class share attached to a subject service counts for no result: in teacher mode it makes a
// line and brings the service it is attached to, but not for a subject list; the attached-to
// line counts the shares and their classes.
TEST_F(LigneServiceGrapheTest, AnAttachedClassShareMakesALineThatDoesNotCount) {
  TypeService part = Table<TXiService>().Donnees(FPart3A);
  part.IdentServiceRattachement = Table<TXiService>().Donnees(FServiceT).Ident;
  Table<TXiService>().Modifier(FPart3A, part);
  const std::map<uint32_t, TypeAffichageService> professeur =
      Lignes(FPart3A, lgg_Professeur, false);
  ASSERT_EQ(professeur.size(), 2u);
  EXPECT_FALSE(professeur.at(FPart3A).EstInfo);
  EXPECT_EQ(professeur.at(FPart3A).NumeroServicePere, FServiceT);
  EXPECT_EQ(professeur.at(FPart3A).NumeroServiceRattachement, FServiceT);
  EXPECT_TRUE(professeur.at(FServiceT).EstInfo);
  EXPECT_EQ(professeur.at(FServiceT).NombreServicesRattaches, 1u);
  EXPECT_EQ(professeur.at(FServiceT).NombreServicesRattachement, 1u);
  InitialiserAffichageServices(*FBase);
  EXPECT_TRUE(Lignes(FPart3A, lgg_Matiere, false).empty());
  InitialiserAffichageServices(*FBase);
  const std::map<uint32_t, TypeAffichageService> eleve = Lignes(FPart3A, lgg_Eleve, true);
  ASSERT_EQ(eleve.size(), 1u);
  EXPECT_FALSE(eleve.at(FPart3A).EstInfo);
}

// An inactive service, a hidden one (unless asked), and in pupil mode a service without class
// that has sub-subject services add no line.
TEST_F(LigneServiceGrapheTest, InactiveHiddenAndSplitServicesAddNoLine) {
  Reglages(FServiceT, T(0), false);
  EXPECT_TRUE(Lignes(FServiceT, lgg_Eleve, true).empty());
  TypeService cache = Table<TXiService>().Donnees(FServiceA);
  cache.Visible = false;
  Table<TXiService>().Modifier(FServiceA, cache);
  EXPECT_TRUE(Lignes(FServiceA, lgg_Eleve, true).empty());
  FOptions.FAvecServicesNonVisible = true;
  EXPECT_EQ(Lignes(FServiceA, lgg_Eleve, true).count(FServiceA), 1u);
  Service(GS_SousMatiere, FLecture, FAutre, 0, FGroupe, FServiceGroupe);
  EXPECT_EQ(Lignes(FServiceGroupe, lgg_Eleve, true).count(FServiceGroupe), 0u);
  EXPECT_EQ(Lignes(FServiceGroupe, lgg_Professeur, false).count(FServiceGroupe), 1u);
}

}  // namespace
}  // namespace calvane
