// A class joining a group that has a historical course, on a server-made base, through the
// composition service the base lists: the historical course takes the class on its weeks, and
// where the class is away the course is cancelled for that absence.

#include <gtest/gtest.h>

#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "services/structure/ServiceMrv_GestionGroupe.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {
namespace {

// The constructor makes a group out of FClasse and a historical course holding both that group and
// the class. The tests bring FAutreClasse into the group through Ajouter, or split the course
// through the course service, then read the weeks back from the course's links with SemainesDe.
// Absences and substitution links have to be in the tables before the service call, since their
// effect on the course is decided during it. Weeks are sets with both bounds included, and the
// courses made here run over weeks 1 to 30.
class ComposanteCoursHistoriqueBase : public essai::TSuppressionRessourcesBase {
 protected:
  ComposanteCoursHistoriqueBase() {
    FGestion = FLocale->GetProxyParInterface<IServiceGestionGroupe>();
    FGroupe = GroupeDeLaClasse("Latin");
    FHistorique =
        Cours({{TypeGenreRessource::Groupe, FGroupe}, {TypeGenreRessource::Classe, FClasse}},
              EnseignementHistorique);
  }
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(APremiere, ADerniere);
    return semaines;
  }
  // A resource may have several links to one course, each with its own weeks, so their union is
  // returned; a resource without a link gives an empty set.
  TypeDomaine SemainesDe(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    auto& relations = Table<TXiRelationCoursRessource>();
    TypeDomaine semaines;
    for (const uint32_t relation : relations.NumerosDeCoursEtGenre(ACours, AGenre))
      if (relations.Donnees(relation).NumeroRessource == ARessource)
        semaines = semaines + relations.Donnees(relation).DomaineRelation;
    return semaines;
  }
  // The class away at the courses' place, from the first week to the last.
  uint32_t Absence(uint32_t AClasse, int32_t APremiere, int32_t ADerniere) {
    const auto& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(*FBase);
    TypeAbsenceRessource absence = Table<TXiAbsenceRessource>().NouvelArticle();
    absence.Ident = ++FIdent;
    absence.NumeroMotif = Ligne<TXiMotifAbsenceRessource>();
    absence.GenreRessource = TypeGenreRessource::Classe;
    absence.NumeroRessource = AClasse;
    absence.PlaceDebut = places.PlaceAnnee(12, APremiere);
    // The absence is one unbroken stretch between the same place of two weeks. Weeks 5 to 6 cover
    // everything in between, while 20 to 20 comes down to that single place.
    absence.PlaceFin = places.PlaceAnnee(12, ADerniere);
    return Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
  }
  // The group's number comes back from the service; the tests compare it with FGroupe to make sure
  // the class joined the existing group and not another one.
  uint32_t Ajouter(uint32_t AClasse, const TypeDateEffet& ADates) {
    return FGestion->AjouterUneComposanteAuGroupe(ADates, {}, FGroupe, AClasse,
                                                  TypeGenreRessource::Classe, false, false);
  }
  static TypeDateEffet Annee() {
    TypeDateEffet annee;
    annee.InitAnnuel(true);
    return annee;
  }

  TRef<IServiceGestionGroupe> FGestion;
  uint32_t FGroupe = 0;
  uint32_t FHistorique = 0;
};

TEST_F(ComposanteCoursHistoriqueBase, TheHistoricalCourseTakesTheClassOnItsWeeks) {
  // Counted before the class joins, so that a course created by a split would show as a difference
  // afterwards.
  const int32_t coursAvant = Table<TXiCours>().ListeNumeros().Count();

  EXPECT_EQ(Ajouter(FAutreClasse, Annee()), FGroupe);

  EXPECT_EQ(SemainesDe(FHistorique, TypeGenreRessource::Classe, FAutreClasse), Semaines(1, 30));
  EXPECT_EQ(SemainesDe(FHistorique, TypeGenreRessource::Classe, FClasse), Semaines(1, 30));
  EXPECT_EQ(Table<TXiCours>().ListeNumeros().Count(), coursAvant) << "nothing split off";
  EXPECT_TRUE(Table<TXiAnnulationCours>().AnnulationsDeCours(FHistorique).empty());
}

TEST_F(ComposanteCoursHistoriqueBase, WhereTheNewClassIsAwayTheCourseIsCancelledForThatAbsence) {
  const uint32_t absence = Absence(FAutreClasse, 5, 6);
  // The class already in the course is away too, in another week, so each absence must get a
  // cancellation of its own and the two must not be merged.
  const uint32_t ailleurs = Absence(FClasse, 20, 20);

  Ajouter(FAutreClasse, Annee());

  auto& annulations = Table<TXiAnnulationCours>();
  std::vector<TypeAnnulationCours> lignes;
  for (const uint32_t annulation : annulations.AnnulationsDeCours(FHistorique))
    lignes.push_back(annulations.Donnees(annulation));
  ASSERT_EQ(lignes.size(), 2u);
  for (const TypeAnnulationCours& ligne : lignes) {
    EXPECT_EQ(ligne.GenreCauseAnnulation, cacAbsence);
    EXPECT_EQ(ligne.DomaineAnnulation,
              ligne.NumeroCauseAnnulation == absence ? Semaines(5, 6) : Semaines(20, 20));
    // The expected weeks above fall back on week 20 for any cause other than the first absence;
    // this check makes sure that the other cause really is the second one.
    EXPECT_TRUE(ligne.NumeroCauseAnnulation == absence || ligne.NumeroCauseAnnulation == ailleurs);
  }
  // A cancellation does not take weeks off the link: the class keeps all 30, weeks 5 and 6
  // included.
  EXPECT_EQ(SemainesDe(FHistorique, TypeGenreRessource::Classe, FAutreClasse), Semaines(1, 30));
}

// A history course split on part of its weeks: the new course takes the other weeks and stands
// for the normal course there, the history course keeps the weeks asked and its link keeps only
// those.
TEST_F(ComposanteCoursHistoriqueBase, ASplitHistoryCourseHandsItsOtherWeeksAndItsLinkThere) {
  const uint32_t normal = Cours({{TypeGenreRessource::Classe, FClasse}});
  // The history course stands for the normal one over all 30 weeks, so the split has a link to
  // share out.
  TypeRelationCoursSubstitut lien{++FIdent, normal, FHistorique, Semaines(1, 30)};
  Table<TXiRelationCoursSubstitut>().TCustomXi::Creer(&lien);

  uint32_t nouveau = 0;
  // The weeks passed are those the existing course keeps. Of weeks 1 to 30, asking for 11 to 30
  // leaves 1 to 10 to the new course, whose number comes back in nouveau.
  const TypeRefus refus = FLocale->GetProxyParInterface<IServiceCours>()->Fractionner(
      FHistorique, Semaines(11, 30), cModeManuel, nouveau);

  EXPECT_TRUE(refus.Vide());
  ASSERT_NE(nouveau, 0u);
  auto& cours = Table<TXiCours>();
  EXPECT_EQ(cours.Donnees(nouveau).StatutCours, EnseignementHistorique);
  EXPECT_EQ(cours.Donnees(nouveau).DomaineCours, Semaines(1, 10));
  EXPECT_EQ(cours.Donnees(FHistorique).DomaineCours, Semaines(11, 30));
  auto& liens = Table<TXiRelationCoursSubstitut>();
  const std::vector<uint32_t> duNouveau = liens.RelationsDeCoursSubstitut(nouveau);
  // One link on each side, 10 weeks and 20 weeks: together they cover the original 30 and no week
  // is counted twice.
  ASSERT_EQ(duNouveau.size(), 1u);
  EXPECT_EQ(liens.Donnees(duNouveau[0]).NumeroCoursNormal, normal);
  EXPECT_EQ(liens.Donnees(duNouveau[0]).Domaine, Semaines(1, 10));
  const std::vector<uint32_t> duHistorique = liens.RelationsDeCoursSubstitut(FHistorique);
  ASSERT_EQ(duHistorique.size(), 1u);
  EXPECT_EQ(liens.Donnees(duHistorique[0]).Domaine, Semaines(11, 30));
}

// A class joining the group from week 11 on: the history course is split and only its part
// from week 11 takes the class.
TEST_F(ComposanteCoursHistoriqueBase, AClassJoiningFromADateJoinsTheHistoryCourseFromThen) {
  TypeDateEffet depuis;
  // The date is the first day of week 11, so the boundary falls between two weeks and none has to
  // be shared.
  depuis.InitApres(ParametresDeBase<TParametresAnnee>(*FBase).DateDebutSemaine(11), false);

  EXPECT_EQ(Ajouter(FAutreClasse, depuis), FGroupe);

  auto& cours = Table<TXiCours>();
  TypeDomaine avecLaClasse;
  // The test does not presume which piece kept the old number: it gathers the class's weeks over
  // all the historical courses, and a class wrongly added to weeks 1 to 10 would show in the
  // union.
  for (const uint32_t numero : cours.NumerosCoursDeStatut(EnseignementHistorique))
    avecLaClasse = avecLaClasse + SemainesDe(numero, TypeGenreRessource::Classe, FAutreClasse);
  EXPECT_EQ(avecLaClasse, Semaines(11, 30));
  EXPECT_EQ(cours.NumerosCoursDeStatut(EnseignementHistorique).size(), 2u);
}

}  // namespace
}  // namespace calvane
