// Parts the pupils' service makes for a group live as long as they hold pupils, on a server-made
// base: the last pupil leaving one takes it and its partition away, a group change drops the
// ones it emptied at its end, and a part of the user's own stays empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"

namespace calvane {
namespace {

class PartiesGenereesBase : public essai::TSuppressionRessourcesBase {
 protected:
  PartiesGenereesBase() {
    FRessources = FLocale->GetProxyParInterface<IServiceGestionRessourcesDeleve>();
    FGroupes = FLocale->GetProxyParInterface<IServiceGroupe>();
    // The group has a part of the other class only: a pupil of the first class gets one made.
    uint32_t langues = 0;
    FPartitions->Creer("Langues", FAutreClasse, GAPAucun, false, langues);
    uint32_t lv2 = 0;
    FParties->Creer("LV2", FAutreClasse, langues, false, lv2);
    FAllemand = Groupe("Allemand", lv2);
  }
  uint32_t Groupe(const std::string& ANom, uint32_t APartie) {
    uint32_t groupe = 0;
    FGroupes->Creer(ANom, false, false, groupe);
    Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, groupe, APartie, PartieDivision});
    return groupe;
  }
  uint32_t EleveDeLaClasse(const std::string& ANom) {
    TypeEleve article = Table<TXiEleve>().NouvelArticle();
    article.Ident = ++FIdent;
    article.Nom = ANom;
    const uint32_t eleve = Table<TXiEleve>().TCustomXi::Creer(&article);
    Membre(eleve, TypeGenreRessource::Classe, FClasse);
    return eleve;
  }
  void Rejoindre(uint32_t AEleve) {
    FRessources->AffecterLEleveAuGroupeEntreLesDates(AEleve, FAllemand, FPremiere, FDerniere, false,
                                                     true, false, false);
  }
  uint32_t PartieGeneree() {
    const std::vector<uint32_t> generees =
        Table<TXiRelationGroupeComposante>().PartiesDeGroupeDansClasse(FAllemand, FClasse);
    EXPECT_EQ(generees.size(), 1u);
    return generees.empty() ? 0 : generees[0];
  }
  void Quitter(uint32_t AEleve, uint32_t APartie, TDateTime ADebut) {
    FRessources->EnleverLEleveDeLaPartieEntreLesDates(AEleve, APartie, ADebut, FDerniere, false,
                                                      false);
  }

  TRef<IServiceGestionRessourcesDeleve> FRessources;
  TRef<IServiceGroupe> FGroupes;
  uint32_t FAllemand = 0;
};

TEST_F(PartiesGenereesBase, TheLastPupilLeavingAGeneratedPartTakesItAway) {
  const uint32_t premier = EleveDeLaClasse("MARTIN"), second = EleveDeLaClasse("DURAND");
  Rejoindre(premier);
  Rejoindre(second);
  const uint32_t generee = PartieGeneree();
  const uint32_t partition = Table<TXiPartieDeClasse>().NumeroPartition(generee);

  Quitter(premier, generee, FPremiere);
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(generee)) << "the second is still in it";
  Quitter(second, generee, EncoderDate(2026, 1, 5));
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(generee)) << "he is in it until January";
  Quitter(second, generee, FPremiere);
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(generee));
  EXPECT_FALSE(Table<TXiPartition>().ArticleExiste(partition)) << "its partition goes with it";
  EXPECT_TRUE(
      Table<TXiRelationGroupeComposante>().PartiesDeGroupeDansClasse(FAllemand, FClasse).empty());

  const uint32_t propre = Partie("M1", Partition("Moitiés"));
  Membre(premier, PartieDivision, propre);
  Quitter(premier, propre, FPremiere);
  EXPECT_TRUE(PartiesDEleve(premier).empty());
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(propre)) << "a part of the user's own";
}

TEST_F(PartiesGenereesBase, AGroupChangeDropsTheGeneratedPartsItEmptied) {
  const uint32_t eleve = EleveDeLaClasse("MARTIN");
  Rejoindre(eleve);
  const uint32_t generee = PartieGeneree();
  const uint32_t moitie = Partie("M1", Partition("Moitiés"));
  const uint32_t anglais = Groupe("Anglais", moitie);

  FRessources->ChangerLEleveDeGroupeEntreLesDates(eleve, FAllemand, anglais, FPremiere, FDerniere,
                                                  false, false, false, false, false);

  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(generee));
  const std::vector<uint32_t> rangees = PartiesDEleve(eleve);
  ASSERT_EQ(rangees.size(), 1u);
  EXPECT_EQ(Table<TXiRelationRessourceEleve>().Donnees(rangees[0]).NumeroRessource, moitie);
}

// The part made for a group that has a course joins that course on the group's weeks; a course
// of the pupil's class at the same time stands in its way, and then nothing is made.
TEST_F(PartiesGenereesBase, AGeneratedPartJoinsTheGroupsCoursesUnlessOneOfItsClassClashes) {
  const uint32_t lv2 = Table<TXiRelationGroupeComposante>().PartiesDeGroupe(FAllemand).front();
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, FAllemand}, {PartieDivision, lv2}});
  const uint32_t eleve = EleveDeLaClasse("MARTIN");

  Rejoindre(eleve);

  const uint32_t generee = PartieGeneree();
  const uint32_t relation =
      Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(cours, PartieDivision, generee);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(Table<TXiRelationCoursRessource>().Donnees(relation).DomaineRelation,
            Table<TXiCours>().Donnees(cours).DomaineCours);
  EXPECT_EQ(PartiesDEleve(eleve).size(), 1u);

  // Another class's pupil whose class has a course at the group's time.
  const uint32_t troisieme = NouvelleClasse("6C");
  const uint32_t classeEntiere = Cours({{TypeGenreRessource::Classe, troisieme}});
  TypeEleve article = Table<TXiEleve>().NouvelArticle();
  article.Ident = ++FIdent;
  article.Nom = "DURAND";
  const uint32_t autre = Table<TXiEleve>().TCustomXi::Creer(&article);
  Membre(autre, TypeGenreRessource::Classe, troisieme);
  const int32_t parties = Table<TXiPartieDeClasse>().ListeNumeros().Count();
  EXPECT_THROW(Rejoindre(autre), EResultat);
  EXPECT_EQ(Table<TXiPartieDeClasse>().ListeNumeros().Count(), parties) << "no part was made";
  EXPECT_TRUE(PartiesDEleve(autre).empty());

  TypeCours plusTard = Table<TXiCours>().Donnees(classeEntiere);
  plusTard.Place = 14;
  Table<TXiCours>().TCustomXi::Modifier(classeEntiere, &plusTard);
  Rejoindre(autre);
  EXPECT_EQ(PartiesDEleve(autre).size(), 1u) << "at another time nothing is in the way";
}

// Where the pupil's class is away at the group's course, the course that takes the part made
// for him is cancelled for that absence on those weeks.
TEST_F(PartiesGenereesBase, TheGroupsCourseIsCancelledWhereTheNewPartsClassIsAway) {
  const uint32_t lv2 = Table<TXiRelationGroupeComposante>().PartiesDeGroupe(FAllemand).front();
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, FAllemand}, {PartieDivision, lv2}});
  const auto& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(*FBase);
  TypeAbsenceRessource absence = Table<TXiAbsenceRessource>().NouvelArticle();
  absence.Ident = ++FIdent;
  absence.NumeroMotif = Ligne<TXiMotifAbsenceRessource>();
  absence.GenreRessource = TypeGenreRessource::Classe;
  absence.NumeroRessource = FClasse;
  absence.PlaceDebut = places.PlaceAnnee(12, 5);
  absence.PlaceFin = places.PlaceAnnee(12, 6);
  const uint32_t sortie = Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);

  Rejoindre(EleveDeLaClasse("MARTIN"));

  const uint32_t generee = PartieGeneree();
  EXPECT_NE(
      Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(cours, PartieDivision, generee),
      0u);
  auto& annulations = Table<TXiAnnulationCours>();
  const std::vector<uint32_t> lignes = annulations.AnnulationsDeCours(cours);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(annulations.Donnees(lignes[0]).GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(annulations.Donnees(lignes[0]).NumeroCauseAnnulation, sortie);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(5, 6);
  EXPECT_EQ(annulations.Donnees(lignes[0]).DomaineAnnulation, semaines);
}

// A substitute of the group that cannot lose the group on a week its own part is away (the
// substitute service refuses to place it there) refuses the part made for the new pupil: nothing
// is made.
TEST_F(PartiesGenereesBase, ASubstituteThatCannotLoseTheGroupWhereItsPartIsAwayRefusesTheNewPart) {
  const uint32_t lv2 = Table<TXiRelationGroupeComposante>().PartiesDeGroupe(FAllemand).front();
  const uint32_t substitut = Cours({{TypeGenreRessource::Groupe, FAllemand}, {PartieDivision, lv2}},
                                   EnseignementRemplacement);
  const uint32_t eleve = EleveDeLaClasse("MARTIN");
  const auto& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(*FBase);
  TypeAbsenceRessource absence = Table<TXiAbsenceRessource>().NouvelArticle();
  absence.Ident = ++FIdent;
  absence.NumeroMotif = Ligne<TXiMotifAbsenceRessource>();
  absence.GenreRessource = TypeGenreRessource::Classe;
  absence.NumeroRessource = FAutreClasse;
  absence.PlaceDebut = absence.PlaceFin = places.PlaceAnnee(12, 5);
  Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
  const int32_t parties = Table<TXiPartieDeClasse>().ListeNumeros().Count();
  const int32_t relations = Table<TXiRelationCoursRessource>().ListeNumeros().Count();

  EXPECT_THROW(Rejoindre(eleve), EResultat);

  EXPECT_EQ(Table<TXiPartieDeClasse>().ListeNumeros().Count(), parties);
  EXPECT_EQ(Table<TXiRelationCoursRessource>().ListeNumeros().Count(), relations);
  EXPECT_TRUE(PartiesDEleve(eleve).empty());
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(substitut));
}

}  // namespace
}  // namespace calvane
