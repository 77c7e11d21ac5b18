#include <gtest/gtest.h>

#include <tuple>

#include "printing/grids/school/OptionsImprimableEmploiMrv.h"
#include "printing/grids/school/RenduCoursMRV.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "web/impression/GrilleEmploiMrv.h"
#include "web/impression/OptionsGrilleMrvDeBase.h"
#include "web/tests/ical/IcalEssai.h"

namespace calvane {
namespace {

using GIE = TypeGenreRessourceImp;
// A row: course, tranche, place, duration.
using TypeLigne = std::tuple<uint32_t, int32_t, uint32_t, uint32_t>;

class GrilleEmploiMrvTest : public testing::Test, public TBaseIcalEssai {
 protected:
  GrilleEmploiMrvTest() {
    FDupont = Professeur("DUPONT", "Jean");
    FMartin = Professeur("MARTIN", "Anne");
    InitialiserOptionsGrilleMrvDeBase(FOptions, *FBase);
    FOptions.FEstZAVParSemaine = true;
    FOptions.FFiltreCours |= Filtre(impAvecGroupePourClasse);
    FOptions.FRenduGrille->FJoursUtiles = {0, 1, 2, 3, 4};
  }
  uint32_t CoursDupont(uint32_t APlace, uint32_t ADuree) {
    const uint32_t cours = CoursSemaines(APlace, ADuree, Semaines(1, 52));
    Lien(cours, TypeGenreRessource::Professeur, FDupont);
    Lien(cours, TypeGenreRessource::Classe, FClasseA);
    return cours;
  }
  void Modifier(uint32_t ACours, auto AChangement) {
    auto& table = TableDeBase<TXiCours>(*FBase);
    TypeCours ligne = table.Donnees(ACours);
    AChangement(ligne);
    table.Modifier(ACours, ligne);
  }
  void Annuler(uint32_t ACours, int32_t ASemaine) {
    TypeAnnulationCours annulation;
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation.AjouterSemaine(ASemaine);
    TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
  }
  TCoursDansGrilleEmploiParSemaineMrv Grille(GIE AGenre, uint32_t ANumero, int32_t ASemaine) {
    TypeRessourceImp ressource;
    ressource.Init(ANumero, AGenre);
    return TCoursDansGrilleEmploiParSemaineMrv(*FBase, ressource, Semaines(ASemaine, ASemaine),
                                               FOptions);
  }
  std::vector<TypeLigne> Lignes(GIE AGenre, uint32_t ANumero, int32_t ASemaine) {
    TCoursDansGrilleEmploiParSemaineMrv grille = Grille(AGenre, ANumero, ASemaine);
    grille.InitialiserCours(FOptions, false);
    std::vector<TypeLigne> lignes;
    for (int32_t rang = 0; rang < grille.TableCours().Nombre(); ++rang) {
      const TypeCoursImp& ligne = grille.TableCours().Ligne(rang);
      lignes.emplace_back(ligne.NumeroCours, ligne.Tranche, ligne.Place, ligne.Duree);
    }
    return lignes;
  }
  // The lines of the first course of the teacher's or class's week: a piece that continues
  // its kind joins the line before after a comma.
  std::vector<std::string> Contenu(GIE AGenre, uint32_t ANumero) {
    TCoursDansGrilleEmploiParSemaineMrv grille = Grille(AGenre, ANumero, 2);
    grille.InitialiserCours(FOptions, false);
    grille.PositionnerCoursDansGrille(FOptions);
    std::vector<std::string> lignes;
    if (!grille.CoursSuivant()) return lignes;
    for (const TypeInfoCours& info : grille.GenererContenu(FOptions)) {
      if (info.Position == impPosSuivantDuGenre && !lignes.empty())
        lignes.back() += ", " + info.Texte;
      else
        lignes.push_back(info.Texte);
    }
    return lignes;
  }

  uint32_t FDupont = 0;
  uint32_t FMartin = 0;
  TOptionsImprimableEmploiMrv FOptions;
};

TEST_F(GrilleEmploiMrvTest, OnlyPlacedCoursesAndNeverAParentAreShown) {
  const uint32_t pose = CoursDupont(0, 1);
  const uint32_t aPoser = CoursDupont(2, 1);
  Modifier(aPoser, [](TypeCours& ACours) { ACours.Etat = APoser; });
  const uint32_t enEchec = CoursDupont(3, 1);
  Modifier(enEchec, [](TypeCours& ACours) { ACours.Etat = EnEchec; });
  const uint32_t pere = CoursDupont(4, 1);
  Modifier(pere, [](TypeCours& ACours) { ACours.Parente = CoursPere; });
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{pose, 0, 0, 1}}));
}

TEST_F(GrilleEmploiMrvTest, ACourseIsCutToThePrintedHours) {
  const uint32_t cours = CoursDupont(10, 3);  // Tuesday, places 0 to 2
  FOptions.FRenduGrille->FHeureDebut = 1;
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{cours, 1, 1, 2}}));
  FOptions.FRenduGrille->FHeureFin = 1;
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{cours, 1, 1, 1}}));
}

TEST_F(GrilleEmploiMrvTest, AHolidayHidesANormalCourseButNotADutyOrAReplacement) {
  const uint32_t normal = CoursDupont(0, 1);
  const uint32_t permanence = CoursDupont(2, 1);
  Modifier(permanence, [](TypeCours& ACours) { ACours.StatutCours = EnseignementPermanence; });
  const uint32_t remplacement = CoursDupont(3, 1);
  Modifier(remplacement, [](TypeCours& ACours) { ACours.StatutCours = EnseignementRemplacement; });
  // Monday of week 2.
  Ferie(EncoderDate(2014, 9, 8), EncoderDate(2014, 9, 8), "Férié");
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2),
            (std::vector<TypeLigne>{{permanence, 0, 2, 1}, {remplacement, 0, 3, 1}}));
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 3).size(), 3u);
  (void)normal;
}

TEST_F(GrilleEmploiMrvTest, ACancelledCourseShowsOnlyWhenAskedAndNotWhereAHeldCourseOverlaps) {
  const uint32_t annule = CoursDupont(0, 3);
  Annuler(annule, 2);
  const uint32_t tenu = CoursSemaines(1, 1, Semaines(1, 52));
  Lien(tenu, TypeGenreRessource::Professeur, FDupont);
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{tenu, 0, 1, 1}}));
  FOptions.FAvecCoursAnnules = true;
  // Without the overlap options its parts not taken by its own substitutes show: all of it.
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2),
            (std::vector<TypeLigne>{{annule, 0, 0, 3}, {tenu, 0, 1, 1}}));
  FOptions.FSaufRecouvrement = true;
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2),
            (std::vector<TypeLigne>{{annule, 0, 0, 1}, {annule, 0, 2, 1}, {tenu, 0, 1, 1}}));
  FOptions.FSaufRecouvrementPartiel = true;
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{tenu, 0, 1, 1}}));
}

TEST_F(GrilleEmploiMrvTest, ACancelledCourseIsLinkedToItselfSoItsPartsShareALane) {
  const uint32_t annule = CoursDupont(0, 3);
  Annuler(annule, 2);
  const uint32_t tenu = CoursSemaines(1, 1, Semaines(1, 52));
  Lien(tenu, TypeGenreRessource::Professeur, FDupont);
  FOptions.FAvecCoursAnnules = true;
  FOptions.FSaufRecouvrement = true;
  TCoursDansGrilleEmploiParSemaineMrv grille = Grille(GIE::ProfesseurImp, FDupont, 2);
  grille.InitialiserCours(FOptions, false);
  grille.PositionnerCoursDansGrille(FOptions);
  for (int32_t rang = 0; rang < grille.TableCours().Nombre(); ++rang) {
    const TypeCoursImp& ligne = grille.TableCours().Ligne(rang);
    EXPECT_EQ(ligne.IdLiaison, ligne.NumeroCours == annule ? annule : 0u);
    EXPECT_EQ(ligne.EstAnnule, ligne.NumeroCours == annule);
  }
}

TEST_F(GrilleEmploiMrvTest, ATeachersOwnNameIsNeverInHisCellsButOthersAre) {
  const uint32_t cours = CoursDupont(0, 1);
  Lien(cours, TypeGenreRessource::Professeur, FMartin);
  FOptions.RenduCoursMrv().FRenduProf = (1u << TRenduCoursMRV::impAffProfNom) |
                                        (1u << TRenduCoursMRV::impAffProfPrenom) |
                                        (1u << TRenduCoursMRV::impAffProfQueInitiale);
  EXPECT_EQ(Contenu(GIE::ProfesseurImp, FDupont),
            (std::vector<std::string>{"Mathématiques", "MARTIN A.", "3A"}));
  EXPECT_EQ(Contenu(GIE::ClasseImp, FClasseA),
            (std::vector<std::string>{"Mathématiques", "DUPONT J., MARTIN A."}));
}

TEST_F(GrilleEmploiMrvTest, AGroupIsWrittenInBracketsAndAClassGridDoesNotRepeatItsClass) {
  const uint32_t cours = CoursDupont(0, 1);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomZAV = groupe.NomCALVANE = "G1";
  Lien(cours, TypeGenreRessource::Groupe, groupes.Creer(groupe));
  EXPECT_EQ(Contenu(GIE::ProfesseurImp, FDupont),
            (std::vector<std::string>{"Mathématiques", "[G1]", "3A"}));
  EXPECT_EQ(Contenu(GIE::ClasseImp, FClasseA),
            (std::vector<std::string>{"Mathématiques", "DUPONT", "[G1]"}));
}

TEST_F(GrilleEmploiMrvTest, AWeightingOfOneShowsNothingAndAnyOtherItsFraction) {
  const uint32_t cours = CoursDupont(0, 1);
  FOptions.RenduCoursMrv().FPonderation.Actif = true;
  auto& ponderations = TableDeBase<TXiPonderation>(*FBase);
  struct Cas {
    double Numerateur, Denominateur;
    const char* Texte;
  };
  for (const Cas& cas :
       {Cas{2, 2, nullptr}, Cas{1, 2, "1/2"}, Cas{1.5, 4, "1.5/4"}, Cas{1, 0, nullptr}}) {
    TypePonderation ponderation;
    ponderation.Numerateur = cas.Numerateur;
    ponderation.Denominateur = cas.Denominateur;
    const uint32_t numero = ponderations.Creer(ponderation);
    Modifier(cours, [&](TypeCours& ACours) { ACours.NumeroPonderation = numero; });
    const std::vector<std::string> lignes = Contenu(GIE::ProfesseurImp, FDupont);
    EXPECT_EQ(lignes.back(), cas.Texte ? cas.Texte : "3A")
        << cas.Numerateur << "/" << cas.Denominateur;
  }
}

TEST_F(GrilleEmploiMrvTest, AnEmptyCodeWithTheCodeAskedGivesTheLabel) {
  const uint32_t cours = CoursDupont(0, 1);
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Libelle = "Sciences";
  const uint32_t sciences = matieres.Creer(matiere);
  Modifier(cours, [&](TypeCours& ACours) { ACours.NumeroMatiere = sciences; });
  FOptions.RenduCoursMrv().FRenduMatiere = 1u << TRenduCoursMRV::impAffCode;
  EXPECT_EQ(Contenu(GIE::ProfesseurImp, FDupont).at(0), "Sciences");
}

TEST_F(GrilleEmploiMrvTest, CellColoursFollowTheSubjectOrNone) {
  CoursDupont(0, 1);
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere maths = matieres.Donnees(FMaths);
  maths.CouleurMatiere = 0x800000;
  matieres.Modifier(FMaths, maths);
  struct Cas {
    TypeCouleurCoursImp Couleur;
    TColor Fond, Texte;
  };
  for (const Cas& cas :
       {Cas{impCouleurSans, clWhite, clBlack}, Cas{impCouleurFondMatiere, 0x800000, clWhite},
        Cas{impCouleurTexteMatiere, clWhite, 0x800000}}) {
    FOptions.FCouleurCours = cas.Couleur;
    TCoursDansGrilleEmploiParSemaineMrv grille = Grille(GIE::ProfesseurImp, FDupont, 2);
    grille.InitialiserCours(FOptions, false);
    grille.PositionnerCoursDansGrille(FOptions);
    ASSERT_TRUE(grille.CoursSuivant());
    TColor fond = 0, texte = 0;
    grille.GetCouleursCoursCourant(FOptions, fond, texte);
    EXPECT_EQ(fond, cas.Fond) << cas.Couleur;
    EXPECT_EQ(texte, cas.Texte) << cas.Couleur;
  }
}

TEST_F(GrilleEmploiMrvTest, TheHourLabelsAreTheGridsTimes) {
  TCoordsUtilesEmploiMrv coords(*FBase, Semaines(2, 2), 0);
  EXPECT_EQ(coords.GetLibelleHoraire(false, 0, true), "08h30");
  EXPECT_EQ(coords.GetLibelleHoraire(true, 1, true), "10h00");
  EXPECT_EQ(coords.GetLibelleHoraire(true, 1, false), "");
  // A week place is taken within its day.
  EXPECT_EQ(coords.GetLibelleHoraire(false, 10, true), "08h30");
}

}  // namespace
}  // namespace calvane
