// The subjects of a curriculum over a forecast built in code: the forecast structures a relation
// gets for its establishment durations, the counts its headcounts reset, the weighting it carries
// to its structures and forecast services, and the removal of its forecast services.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "services/previsionnel/ImplServiceMrv_RelationMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_RelationRelationsMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_RelationStructureMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_StructurePRV.h"
#include "services/previsionnel/ServiceMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/structure/ImplServiceMrv_RelationDisciplineStructurePRV.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/tests/previsionnel/PrevisionEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

class RelationsMatiereMEF : public essai::TPrevisionEssai {
 protected:
  RelationsMatiereMEF() {
    FRelations = Service<TServiceRelationMatiereMEF>();
    FStructures = Service<TServiceStructurePRV>();
    Service<TServiceRelationStructureMatiereMEF>();
    Service<TServiceRelationDisciplineStructurePRV>();
  }

  // The relation's structures, each with its kind.
  std::set<std::pair<TypeGenreDureePrev, uint32_t>> StructuresDe(uint32_t ARelation) {
    auto& liens = FEssai.Table<TXiRelationStructureMatiereMEF>();
    std::set<std::pair<TypeGenreDureePrev, uint32_t>> lues;
    for (const uint32_t lien : liens.RelationsDeRelationMatiereMEF(ARelation)) {
      const uint32_t structure = liens.Donnees(lien).NumeroStructure;
      lues.emplace(Structure(structure).GenreDuree, structure);
    }
    return lues;
  }
  uint32_t StructureDeGenre(uint32_t ARelation, TypeGenreDureePrev AGenre) {
    for (const auto& [genre, structure] : StructuresDe(ARelation))
      if (genre == AGenre) return structure;
    return 0;
  }
  const TypeStructurePRV& Structure(uint32_t AStructure) {
    return FEssai.Table<TXiStructurePRV>().Donnees(AStructure);
  }
  size_t LiensDiscipline(uint32_t AStructure) {
    return FEssai.Table<TXiRelationDisciplineStructurePRV>()
        .RelationsDeStructure(AStructure)
        .size();
  }
  std::vector<uint32_t> ServicesDe(uint32_t ARelation) {
    return FEssai.Table<TXiRelationServicePrevisionnelMatiereMEF>().ServicesDeRelationMatiereMEF(
        ARelation);
  }

  TRef<TServiceRelationMatiereMEF> FRelations;
  TRef<TServiceStructurePRV> FStructures;
};

TEST_F(RelationsMatiereMEF, StructuresFollowTheKindsAskedThatHaveHours) {
  const struct {
    const char* Nom;
    double Classe, Dedoublee, Reduite;
    TypeGenresDureePrev Genres;
    std::set<TypeGenreDureePrev> Attendus;
  } cas[] = {
      {"no hours", 0, 0, 0, kTousGenresDureePrev, {}},
      {"whole class only", 3, 0, 0, kTousGenresDureePrev, {gdpClasse}},
      {"every kind", 3, 1, 0.5, kTousGenresDureePrev, {gdpClasse, gdpDedoublee, gdpReduite}},
      {"split asked alone", 3, 1, 0.5, TypeGenresDureePrev{gdpDedoublee}, {gdpDedoublee}},
      {"reduced asked without hours", 3, 1, 0, TypeGenresDureePrev{gdpReduite}, {}},
  };
  for (const auto& c : cas) {
    const uint32_t matiere = Matiere(std::string("Sujet ") + c.Nom);
    const uint32_t relation = Relation(FMEF30, c.Classe, c.Dedoublee, c.Reduite, matiere);
    FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(relation, c.Genres);
    std::set<TypeGenreDureePrev> genres;
    for (const auto& [genre, structure] : StructuresDe(relation)) {
      genres.insert(genre);
      const TypeStructurePRV& lue = Structure(structure);
      EXPECT_EQ(lue.NumeroNiveau, FNiveau) << c.Nom;
      EXPECT_EQ(lue.NumeroSousMatiere, matiere) << c.Nom;
      EXPECT_EQ(lue.DureeMEF, DureeEtablissementDeGenre(
                                  FEssai.Table<TXiRelationMatiereMEF>().Donnees(relation), genre))
          << c.Nom;
    }
    EXPECT_EQ(genres, c.Attendus) << c.Nom;
  }
}

TEST_F(RelationsMatiereMEF, RelationsOfOneKeyShareAStructureLinkedOnce) {
  const uint32_t premiere = Relation(FMEF30, 3, 0, 0);
  const uint32_t seconde = Relation(FMEF35, 3, 0, 0);
  const uint32_t autreDuree = Relation(FMEF35, 2, 0, 0);
  for (const uint32_t relation : {premiere, seconde, autreDuree, premiere})
    FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(relation, kTousGenresDureePrev);
  const uint32_t partagee = StructureDeGenre(premiere, gdpClasse);
  ASSERT_NE(partagee, 0u);
  EXPECT_EQ(StructureDeGenre(seconde, gdpClasse), partagee);
  EXPECT_NE(StructureDeGenre(autreDuree, gdpClasse), partagee);
  EXPECT_EQ(StructuresDe(premiere).size(), 1u);
  EXPECT_EQ(NombreLignes<TXiStructurePRV>(), 2u);
  // Asked again, the relation is not linked twice to its structure.
  EXPECT_EQ(FEssai.Table<TXiRelationStructureMatiereMEF>().RelationsDeStructure(partagee).size(),
            2u);
}

TEST_F(RelationsMatiereMEF, AMissingRelationGetsNoStructure) {
  EXPECT_EQ(Message([&] {
              FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(999, kTousGenresDureePrev);
            }),
            "Article inexistant");
  EXPECT_EQ(NombreLignes<TXiStructurePRV>(), 0u);
}

// Each headcount resets the counts of the structures made of it: the pupils fill the whole and
// split classes, the group size only the split ones; reduced groups keep theirs.
TEST_F(RelationsMatiereMEF, HeadcountsResetOnlyTheStructuresTheyCount) {
  const struct {
    const char* Nom;
    bool ParGroupe;
    std::set<TypeGenreDureePrev> Remis;
  } cas[] = {
      {"headcount", false, {gdpClasse, gdpDedoublee}},
      {"group headcount", true, {gdpDedoublee}},
  };
  for (const auto& c : cas) {
    const uint32_t relation = Relation(FMEF30, 3, 1, 1, Matiere(std::string("Sujet ") + c.Nom));
    FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(relation, kTousGenresDureePrev);
    ASSERT_EQ(StructuresDe(relation).size(), 3u) << c.Nom;
    for (const auto& [genre, structure] : StructuresDe(relation)) {
      FStructures->ModifierNombreClasses(structure, 2, true);
      FStructures->ModifierNombreGroupes(structure, 3, true);
      ASSERT_EQ(LiensDiscipline(structure), 5u) << c.Nom;
    }
    if (c.ParGroupe)
      FRelations->ModifierEffectifParGroupe(relation, 12);
    else
      FRelations->ModifierEffectif(relation, 40);
    const TypeRelationMatiereMEF& lue = FEssai.Table<TXiRelationMatiereMEF>().Donnees(relation);
    EXPECT_EQ(c.ParGroupe ? lue.EffectifParGroupe : lue.Effectif, c.ParGroupe ? 12u : 40u);
    for (const auto& [genre, structure] : StructuresDe(relation)) {
      const bool remis = c.Remis.count(genre) != 0;
      EXPECT_EQ(Structure(structure).NombreClasses, remis ? 0u : 2u) << c.Nom << " " << genre;
      EXPECT_EQ(Structure(structure).NombreGroupes, remis ? 0u : 3u) << c.Nom << " " << genre;
      EXPECT_EQ(LiensDiscipline(structure), remis ? 0u : 5u) << c.Nom << " " << genre;
    }
  }
}

TEST_F(RelationsMatiereMEF, HeadcountsOfAMissingRelationAreRefusedAndArraysGoOn) {
  EXPECT_EQ(Message([&] { FRelations->ModifierEffectif(999, 10); }), "Article inexistant");
  EXPECT_EQ(Message([&] { FRelations->ModifierEffectifParGroupe(999, 10); }), "Article inexistant");
  const uint32_t relation = Relation(FMEF30, 3, 0, 0);
  const uint32_t autre = Relation(FMEF35, 3, 0, 0);
  auto& relations = FEssai.Table<TXiRelationMatiereMEF>();
  const uint32_t parGroupeAvant = relations.Donnees(relation).EffectifParGroupe;
  ASSERT_NE(parGroupeAvant, 9u);
  FRelations->ModifierEffectifTableau({relation, 999, autre}, 17, OOT_ContinuerSiErreur);
  FRelations->ModifierEffectifParGroupeTableau({999, autre}, 9, OOT_ContinuerSiErreur);
  EXPECT_EQ(relations.Donnees(relation).Effectif, 17u);
  EXPECT_EQ(relations.Donnees(autre).Effectif, 17u);
  EXPECT_EQ(relations.Donnees(autre).EffectifParGroupe, 9u);
  EXPECT_EQ(relations.Donnees(relation).EffectifParGroupe, parGroupeAvant);
}

// A service the relation shares with another stays, recounted without it; a service of the
// relation alone goes with its link.
TEST_F(RelationsMatiereMEF, RemovingTheForecastServicesKeepsTheSharedOnes) {
  const uint32_t relation = Relation(FMEF30, 3, 0, 0);
  const uint32_t autre = Relation(FMEF35, 3, 0, 0);
  const uint32_t seul = Pere(relation, FClasseB);
  const uint32_t partage = Pere(relation, FClasseA);
  ASSERT_NE(seul, 0u);
  ASSERT_NE(partage, 0u);
  uint32_t lien = 0;
  ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*FServices)->Creer(partage, autre, lien);
  FServices->ModifierEffectif(partage, static_cast<uint32_t>(-101));
  EXPECT_EQ(Lu(partage).Effectif, 48u);
  ASSERT_EQ(ServicesDe(relation).size(), 2u);

  FRelations->SupprimerServicesPrevisionnel(relation);
  EXPECT_TRUE(ServicesDe(relation).empty());
  EXPECT_FALSE(Existe(seul));
  ASSERT_TRUE(Existe(partage));
  EXPECT_EQ(ServicesDe(autre), std::vector<uint32_t>{partage});
  // Only the other curriculum's pupils of the class are left to count.
  EXPECT_EQ(Lu(partage).Effectif, 20u);
  // Nothing left to remove: nothing happens.
  FRelations->SupprimerServicesPrevisionnel(relation);
  EXPECT_TRUE(Existe(partage));
}

TEST_F(RelationsMatiereMEF, RemovingTheServicesOfAMissingRelationIsRefused) {
  EXPECT_EQ(Message([&] { FRelations->SupprimerServicesPrevisionnel(999); }), "Article inexistant");
}

// Deactivated, a relation loses its structures and forecast services; reactivated, it gets them
// back for each forecast class of its curriculum. Asking for the state it is in does nothing.
TEST_F(RelationsMatiereMEF, DeactivationTakesTheForecastAwayAndReactivationRebuildsIt) {
  const uint32_t relation = Relation(FMEF30, 3, 1, 0);
  FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(relation, kTousGenresDureePrev);
  Pere(relation, FClasseA);
  ASSERT_EQ(StructuresDe(relation).size(), 2u);
  ASSERT_EQ(ServicesDe(relation).size(), 1u);
  auto& relations = FEssai.Table<TXiRelationMatiereMEF>();

  FRelations->GererActivation(relation, true);
  EXPECT_FALSE(relations.Donnees(relation).Desactivee);
  EXPECT_EQ(StructuresDe(relation).size(), 2u);
  EXPECT_EQ(ServicesDe(relation).size(), 1u);

  FRelations->GererActivation(relation, false);
  EXPECT_TRUE(relations.Donnees(relation).Desactivee);
  EXPECT_TRUE(StructuresDe(relation).empty());
  // The structures were the relation's alone: they go with it.
  EXPECT_EQ(NombreLignes<TXiStructurePRV>(), 0u);
  EXPECT_TRUE(ServicesDe(relation).empty());
  EXPECT_EQ(NombreLignes<TXiServicePrevisionnel>(), 0u);

  FRelations->GererActivation(relation, true);
  EXPECT_FALSE(relations.Donnees(relation).Desactivee);
  std::set<TypeGenreDureePrev> genres;
  for (const auto& [genre, structure] : StructuresDe(relation)) genres.insert(genre);
  EXPECT_EQ(genres, (std::set<TypeGenreDureePrev>{gdpClasse, gdpDedoublee}));
  // Its curriculum is taught in both forecast classes.
  std::set<uint32_t> classes;
  for (const uint32_t service : ServicesDe(relation)) classes.insert(Lu(service).NumeroClassePrev);
  EXPECT_EQ(classes, (std::set<uint32_t>{FClasseA, FClasseB}));
}

TEST_F(RelationsMatiereMEF, ActivationOfAnArrayGoesPastAMissingRelation) {
  const uint32_t relation = Relation(FMEF30, 3, 0, 0);
  FRelations->GererActivationTableau({999, relation}, false, OOT_ContinuerSiErreur);
  EXPECT_TRUE(FEssai.Table<TXiRelationMatiereMEF>().Donnees(relation).Desactivee);
  EXPECT_EQ(Message([&] { FRelations->GererActivation(999, true); }), "Article inexistant");
}

TEST_F(RelationsMatiereMEF, AnEstablishmentDurationRebuildsTheStructuresOfItsKind) {
  const uint32_t relation = Relation(FMEF30, 0, 1, 0);
  FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(relation, kTousGenresDureePrev);
  const uint32_t dedoublee = StructureDeGenre(relation, gdpDedoublee);
  ASSERT_NE(dedoublee, 0u);
  FStructures->ModifierNombreGroupes(dedoublee, 2, false);

  // From zero: the first structure of that kind.
  FRelations->ModifierDureeClasseEtablissement(relation, TypeDuree::Heures(3));
  const uint32_t classe = StructureDeGenre(relation, gdpClasse);
  ASSERT_NE(classe, 0u);
  EXPECT_EQ(Structure(classe).DureeMEF, TypeDuree::Heures(3));
  // The same value again: the structures stay as they are.
  FRelations->ModifierDureeDedoubleeEtablissement(relation, TypeDuree::Heures(1));
  EXPECT_EQ(StructureDeGenre(relation, gdpDedoublee), dedoublee);
  EXPECT_EQ(Structure(dedoublee).NombreGroupes, 2u);
  // Another value: the relation's own structure goes for one of the new duration.
  FRelations->ModifierDureeDedoubleeEtablissement(relation, TypeDuree::Heures(2));
  // Its row number may be taken again: only the two structures of the relation are left.
  EXPECT_EQ(NombreLignes<TXiStructurePRV>(), 2u);
  const uint32_t nouvelle = StructureDeGenre(relation, gdpDedoublee);
  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(Structure(nouvelle).DureeMEF, TypeDuree::Heures(2));
  EXPECT_EQ(StructureDeGenre(relation, gdpClasse), classe);
  EXPECT_EQ(Message([&] { FRelations->ModifierDureeReduiteEtablissement(999, {}); }),
            "Article inexistant");
}

// A shared structure stays for the other relations: the one that changes moves to a structure
// of its new duration, or leaves when it has no more hours of that kind.
TEST_F(RelationsMatiereMEF, AChangedDurationLeavesASharedStructureToTheOthers) {
  const uint32_t relation = Relation(FMEF30, 3, 0, 0);
  const uint32_t autre = Relation(FMEF35, 3, 0, 0);
  for (const uint32_t r : {relation, autre})
    FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(r, kTousGenresDureePrev);
  const uint32_t partagee = StructureDeGenre(autre, gdpClasse);
  ASSERT_EQ(StructureDeGenre(relation, gdpClasse), partagee);

  FRelations->ModifierDureeClasseEtablissement(relation, TypeDuree::Heures(4));
  const uint32_t propre = StructureDeGenre(relation, gdpClasse);
  ASSERT_NE(propre, 0u);
  EXPECT_NE(propre, partagee);
  EXPECT_EQ(Structure(propre).DureeMEF, TypeDuree::Heures(4));
  EXPECT_EQ(StructureDeGenre(autre, gdpClasse), partagee);
  EXPECT_EQ(Structure(partagee).DureeMEF, TypeDuree::Heures(3));

  // Back to the shared duration, then none: the link goes, the structure stays for the other.
  FRelations->ModifierDureeClasseEtablissement(relation, TypeDuree::Heures(3));
  EXPECT_EQ(StructureDeGenre(relation, gdpClasse), partagee);
  FRelations->ModifierDureeClasseEtablissement(relation, TypeDuree{});
  EXPECT_TRUE(StructuresDe(relation).empty());
  EXPECT_EQ(StructureDeGenre(autre, gdpClasse), partagee);
}

// A forecast service of the relation alone takes the new duration; one shared with another
// relation stays as it is for it, the relation going to a service of its own.
TEST_F(RelationsMatiereMEF, AChangedDurationReachesTheForecastServices) {
  const uint32_t relation = Relation(FMEF30, 3, 0, 0);
  const uint32_t seul = Pere(relation, FClasseB);
  FRelations->ModifierDureeClasseEtablissement(relation, TypeDuree::Heures(4));
  ASSERT_TRUE(Existe(seul));
  EXPECT_EQ(Lu(seul).DureeClasse, TypeDuree::Heures(4));
  EXPECT_EQ(ServicesDe(relation), std::vector<uint32_t>{seul});

  const uint32_t autre = Relation(FMEF35, 4, 0, 0);
  const uint32_t partage = Pere(relation, FClasseA);
  uint32_t lien = 0;
  ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*FServices)->Creer(partage, autre, lien);
  FRelations->ModifierDureeClasseEtablissement(relation, TypeDuree::Heures(2));
  ASSERT_TRUE(Existe(partage));
  EXPECT_EQ(Lu(partage).DureeClasse, TypeDuree::Heures(4));
  EXPECT_EQ(ServicesDe(autre), std::vector<uint32_t>{partage});
  std::set<uint32_t> classes;
  for (const uint32_t service : ServicesDe(relation)) {
    EXPECT_NE(service, partage);
    EXPECT_EQ(Lu(service).DureeClasse, TypeDuree::Heures(2));
    classes.insert(Lu(service).NumeroClassePrev);
  }
  EXPECT_EQ(classes, (std::set<uint32_t>{FClasseA, FClasseB}));
}

// A relation takes the discipline, 0 included, and so does the forecast service it holds alone;
// an array stops at a missing relation.
TEST_F(RelationsMatiereMEF, ADisciplineIsSetOnTheRelationAndItsForecastService) {
  TypeDiscipline discipline;
  discipline.Nom = "LETTRES";
  const uint32_t lettres = FEssai.Table<TXiDiscipline>().Creer(discipline);
  const uint32_t libre = Relation(FMEF30, 3, 0, 0);
  const uint32_t servie = Relation(FMEF35, 3, 0, 0);
  const uint32_t service = Pere(servie, FClasseA);
  ASSERT_NE(service, 0u);
  const auto disciplineDe = [&](uint32_t ARelation) {
    return FEssai.Table<TXiRelationMatiereMEF>().Donnees(ARelation).NumeroDiscipline;
  };
  FRelations->ModifierDiscipline(libre, lettres);
  EXPECT_EQ(disciplineDe(libre), lettres);
  FRelations->ModifierDiscipline(servie, lettres);
  EXPECT_EQ(disciplineDe(servie), lettres);
  ASSERT_TRUE(Existe(service));
  EXPECT_EQ(Lu(service).NumeroDiscipline, lettres);
  EXPECT_EQ(ServicesDe(servie), std::vector<uint32_t>{service});
  EXPECT_ANY_THROW(FRelations->ModifierDisciplineTableau({libre, 999}, 0, OOT_AnnulerSiErreur));
  FRelations->ModifierDisciplineTableau({libre, servie}, 0, OOT_AnnulerSiErreur);
  EXPECT_EQ(disciplineDe(libre), 0u);
  EXPECT_EQ(disciplineDe(servie), 0u);
  EXPECT_EQ(Message([&] { FRelations->ModifierDiscipline(999, 0); }), "Article inexistant");
}

// A structure held alone takes the new discipline with its discipline links; a shared one is
// emptied and left to the others, the relation going to a structure of its new key; and a
// structure held alone whose new key another structure has already gives way to it.
TEST_F(RelationsMatiereMEF, ADisciplineMovesTheRelationToTheStructuresOfItsKey) {
  TypeDiscipline discipline;
  discipline.Nom = "LETTRES";
  const uint32_t lettres = FEssai.Table<TXiDiscipline>().Creer(discipline);
  const uint32_t relation = Relation(FMEF30, 3, 2, 0);
  const uint32_t autre = Relation(FMEF35, 3, 0, 0);
  for (const uint32_t r : {relation, autre})
    FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(r, kTousGenresDureePrev);
  const uint32_t partagee = StructureDeGenre(autre, gdpClasse);
  const uint32_t dedoublee = StructureDeGenre(relation, gdpDedoublee);
  ASSERT_EQ(StructureDeGenre(relation, gdpClasse), partagee);
  ASSERT_NE(dedoublee, 0u);
  const uint32_t ancienne =
      FEssai.Table<TXiRelationMatiereMEF>().Donnees(relation).NumeroDiscipline;
  ASSERT_NE(ancienne, lettres);
  auto& liensDiscipline = FEssai.Table<TXiRelationDisciplineStructurePRV>();
  const auto lienDiscipline = [&](uint32_t AStructure) {
    TypeRelationDisciplineStructurePRV lien;
    lien.NumeroStructure = AStructure;
    lien.NumeroDiscipline = ancienne;
    return essai::CreerSansControle(liensDiscipline, lien);
  };
  const uint32_t lienDedoublee = lienDiscipline(dedoublee);
  lienDiscipline(partagee);
  FStructures->ModifierNombreClasses(partagee, 2, false);

  FRelations->ModifierDiscipline(relation, lettres);
  EXPECT_EQ(Structure(dedoublee).NumeroDiscipline, lettres) << "held alone, it is changed";
  EXPECT_EQ(StructureDeGenre(relation, gdpDedoublee), dedoublee);
  EXPECT_EQ(liensDiscipline.Donnees(lienDedoublee).NumeroDiscipline, lettres);
  const uint32_t propre = StructureDeGenre(relation, gdpClasse);
  ASSERT_NE(propre, 0u);
  EXPECT_NE(propre, partagee);
  EXPECT_EQ(Structure(propre).NumeroDiscipline, lettres);
  EXPECT_EQ(StructureDeGenre(autre, gdpClasse), partagee);
  EXPECT_EQ(Structure(partagee).NumeroDiscipline, ancienne);
  EXPECT_EQ(LiensDiscipline(partagee), 0u);
  EXPECT_EQ(Structure(partagee).NombreClasses, 0u);

  // The other relation's structure, now its alone, cannot take the key the first one has.
  lienDiscipline(partagee);
  FRelations->ModifierDiscipline(autre, lettres);
  EXPECT_EQ(StructureDeGenre(autre, gdpClasse), propre);
  EXPECT_FALSE(FEssai.Table<TXiStructurePRV>().ArticleExiste(partagee));
  EXPECT_EQ(liensDiscipline.RelationsDeDiscipline(ancienne).size(), 0u);
  EXPECT_EQ(NombreLignes<TXiStructurePRV>(), 2u);
}

// A structure the relation holds alone takes the new weighting; from a shared one it moves to a
// structure of its new key, and a second relation that follows joins that structure, its own
// old one going once no relation holds it.
TEST_F(RelationsMatiereMEF, AWeightingMovesTheRelationToTheStructuresOfItsKey) {
  TypePonderation ponderation;
  ponderation.Numerateur = 3;
  ponderation.Denominateur = 2;
  const uint32_t neuve = essai::CreerSansControle(FEssai.Table<TXiPonderation>(), ponderation);
  const uint32_t relation = Relation(FMEF30, 3, 2, 0);
  const uint32_t autre = Relation(FMEF35, 3, 0, 0);
  for (const uint32_t r : {relation, autre})
    FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(r, kTousGenresDureePrev);
  const uint32_t partagee = StructureDeGenre(autre, gdpClasse);
  const uint32_t dedoublee = StructureDeGenre(relation, gdpDedoublee);
  ASSERT_EQ(StructureDeGenre(relation, gdpClasse), partagee);
  ASSERT_NE(dedoublee, 0u);
  const uint32_t ancienne = Structure(partagee).NumeroPonderation;
  ASSERT_NE(ancienne, neuve);

  FRelations->ModifierPonderation(relation, neuve);
  EXPECT_EQ(FEssai.Table<TXiRelationMatiereMEF>().Donnees(relation).NumeroPonderation, neuve);
  const uint32_t propre = StructureDeGenre(relation, gdpClasse);
  ASSERT_NE(propre, 0u);
  EXPECT_NE(propre, partagee);
  EXPECT_EQ(Structure(propre).NumeroPonderation, neuve);
  EXPECT_EQ(Structure(propre).DureeMEF, TypeDuree::Heures(3));
  EXPECT_EQ(StructureDeGenre(autre, gdpClasse), partagee);
  EXPECT_EQ(Structure(partagee).NumeroPonderation, ancienne);
  EXPECT_EQ(StructureDeGenre(relation, gdpDedoublee), dedoublee) << "held alone, it is changed";
  EXPECT_EQ(Structure(dedoublee).NumeroPonderation, neuve);

  FRelations->ModifierPonderation(autre, neuve);
  EXPECT_EQ(StructureDeGenre(autre, gdpClasse), propre);
  EXPECT_FALSE(FEssai.Table<TXiStructurePRV>().ArticleExiste(partagee));
  EXPECT_EQ(NombreLignes<TXiStructurePRV>(), 2u);
}

// A forecast service of the relation alone takes the weighting; one shared with another relation
// keeps its own for it, the relation going to a service of the new weighting.
TEST_F(RelationsMatiereMEF, AWeightingReachesTheForecastServices) {
  TypePonderation ponderation;
  ponderation.Numerateur = 1;
  ponderation.Denominateur = 2;
  const uint32_t neuve = essai::CreerSansControle(FEssai.Table<TXiPonderation>(), ponderation);
  const uint32_t relation = Relation(FMEF30, 3, 0, 0);
  const uint32_t autre = Relation(FMEF35, 3, 0, 0);
  const uint32_t seul = Pere(relation, FClasseB);
  const uint32_t partage = Pere(relation, FClasseA);
  uint32_t lien = 0;
  ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*FServices)->Creer(partage, autre, lien);
  const uint32_t ancienne = Lu(partage).NumeroPonderation;
  ASSERT_NE(ancienne, neuve);

  FRelations->ModifierPonderation(relation, neuve);
  ASSERT_TRUE(Existe(seul));
  EXPECT_EQ(Lu(seul).NumeroPonderation, neuve);
  ASSERT_TRUE(Existe(partage));
  EXPECT_EQ(Lu(partage).NumeroPonderation, ancienne);
  EXPECT_EQ(ServicesDe(autre), std::vector<uint32_t>{partage});
  std::set<uint32_t> classes;
  for (const uint32_t service : ServicesDe(relation)) {
    EXPECT_NE(service, partage);
    EXPECT_EQ(Lu(service).NumeroPonderation, neuve);
    classes.insert(Lu(service).NumeroClassePrev);
  }
  EXPECT_EQ(classes, (std::set<uint32_t>{FClasseA, FClasseB}));
}

// Setting the weighting the relation already has keeps it on its own structures: the structure
// that fits is the one it holds, which must not be deleted to be joined again.
TEST_F(RelationsMatiereMEF, TheSameWeightingAgainKeepsTheStructures) {
  TypePonderation ponderation;
  ponderation.Numerateur = 5;
  ponderation.Denominateur = 4;
  const uint32_t neuve = essai::CreerSansControle(FEssai.Table<TXiPonderation>(), ponderation);
  const uint32_t relation = Relation(FMEF30, 3, 2, 0);
  FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(relation, kTousGenresDureePrev);
  FRelations->ModifierPonderation(relation, neuve);
  const auto installees = StructuresDe(relation);
  ASSERT_EQ(installees.size(), 2u);
  FRelations->ModifierPonderation(relation, neuve);
  EXPECT_EQ(StructuresDe(relation), installees);
  for (const auto& [genre, structure] : installees) {
    ASSERT_TRUE(FEssai.Table<TXiStructurePRV>().ArticleExiste(structure)) << genre;
    EXPECT_EQ(Structure(structure).NumeroPonderation, neuve) << genre;
  }
  EXPECT_EQ(NombreLignes<TXiStructurePRV>(), 2u);
}

// A missing weighting or relation is refused before anything changes; the array stops at it.
TEST_F(RelationsMatiereMEF, AMissingWeightingChangesNothing) {
  const uint32_t relation = Relation(FMEF30, 3, 0, 0);
  FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(relation, kTousGenresDureePrev);
  const uint32_t seul = Pere(relation, FClasseB);
  const uint32_t structure = StructureDeGenre(relation, gdpClasse);
  const uint32_t avant = FEssai.Table<TXiRelationMatiereMEF>().Donnees(relation).NumeroPonderation;
  const uint32_t absente = 999;
  ASSERT_FALSE(FEssai.Table<TXiPonderation>().ArticleExiste(absente));
  EXPECT_EQ(Message([&] { FRelations->ModifierPonderation(relation, absente); }),
            "Article inexistant");
  EXPECT_EQ(Message([&] { FRelations->ModifierPonderation(999, avant); }), "Article inexistant");
  EXPECT_ANY_THROW(
      FRelations->ModifierPonderationTableau({relation}, absente, OOT_AnnulerSiErreur));
  EXPECT_EQ(FEssai.Table<TXiRelationMatiereMEF>().Donnees(relation).NumeroPonderation, avant);
  EXPECT_EQ(StructureDeGenre(relation, gdpClasse), structure);
  EXPECT_EQ(Structure(structure).NumeroPonderation, avant);
  EXPECT_EQ(Lu(seul).NumeroPonderation, avant);
}

// Creations that bring their forecast with them: a mother split into sub-services, a subject
// set by hand in several curricula, a relation given its structures and services at once, and a
// subject whose discipline comes from the national database.
class CreationsRelationsMatiereMEF : public RelationsMatiereMEF {
 protected:
  CreationsRelationsMatiereMEF() { Service<TServiceRelationRelationsMatiereMEF>(); }

  // A mother relation of the curriculum with these establishment durations.
  uint32_t Mere(uint32_t AMEF, double AClasse, double ADedoublee, uint32_t AMatiere = 0) {
    uint32_t mere = 0;
    FRelations->Creer(0, AMatiere != 0 ? AMatiere : FMaths, AMEF, false, 0, mere);
    auto& relations = FEssai.Table<TXiRelationMatiereMEF>();
    TypeRelationMatiereMEF ligne = relations.Donnees(mere);
    ligne.DureeClasseEtablissement = TypeDuree::Heures(AClasse);
    ligne.DureeDedoubleeEtablissement = TypeDuree::Heures(ADedoublee);
    relations.Modifier(mere, ligne);
    return mere;
  }
  std::set<uint32_t> ClassesDe(uint32_t ARelation) {
    std::set<uint32_t> classes;
    for (const uint32_t service : ServicesDe(ARelation))
      classes.insert(Lu(service).NumeroClassePrev);
    return classes;
  }
};

TEST_F(CreationsRelationsMatiereMEF, TheFirstSubServiceTakesItsMothersForecast) {
  const uint32_t mere = Mere(FMEF30, 3, 1);
  FRelations->CreerStructurePRVEtServicesPrevisionnels(mere);
  const auto structuresMere = StructuresDe(mere);
  ASSERT_EQ(structuresMere.size(), 2u);
  const std::vector<uint32_t> servicesMere = ServicesDe(mere);
  ASSERT_EQ(servicesMere.size(), 2u);

  uint32_t fille = 0;
  FRelations->CreerUnSousService(mere, fille);
  ASSERT_NE(fille, 0u);
  const TypeRelationMatiereMEF lue = FEssai.Table<TXiRelationMatiereMEF>().Donnees(fille);
  EXPECT_EQ(lue.NumeroRelationMere, mere);
  EXPECT_TRUE(lue.CreationManuelle);
  EXPECT_FALSE(lue.DepuisGEP);
  EXPECT_EQ(lue.DureeClasseEtablissement, TypeDuree::Heures(3));
  EXPECT_EQ(FEssai.Table<TXiRelationRelationsMatiereMEF>().NombreDeFilles(mere), 1);
  // The mother's links went to her daughter: same structures, same services.
  EXPECT_EQ(StructuresDe(fille), structuresMere);
  EXPECT_TRUE(StructuresDe(mere).empty());
  EXPECT_TRUE(ServicesDe(mere).empty());
  EXPECT_EQ(ClassesDe(fille), (std::set<uint32_t>{FClasseA, FClasseB}));
  for (const uint32_t service : servicesMere) EXPECT_TRUE(Existe(service)) << service;

  // A second sub-service gets services and structures of its own key, here the same.
  uint32_t seconde = 0;
  FRelations->CreerUnSousService(mere, seconde);
  ASSERT_NE(seconde, 0u);
  EXPECT_NE(seconde, fille);
  EXPECT_EQ(StructuresDe(seconde), structuresMere);
  EXPECT_EQ(ClassesDe(seconde), (std::set<uint32_t>{FClasseA, FClasseB}));
  EXPECT_EQ(ClassesDe(fille), (std::set<uint32_t>{FClasseA, FClasseB}));
}

TEST_F(CreationsRelationsMatiereMEF, ADaughterIsNotSplitAndAMissingMotherIsRefused) {
  const uint32_t mere = Mere(FMEF30, 3, 0);
  uint32_t fille = 0;
  FRelations->CreerUnSousService(mere, fille);
  ASSERT_NE(fille, 0u);
  const size_t avant = NombreLignes<TXiRelationMatiereMEF>();
  uint32_t rien = 4242;
  FRelations->CreerUnSousService(fille, rien);
  EXPECT_EQ(rien, 4242u) << "nothing is set";
  EXPECT_EQ(NombreLignes<TXiRelationMatiereMEF>(), avant);
  EXPECT_EQ(Message([&] { FRelations->CreerUnSousService(999, rien); }), "Article inexistant");
}

TEST_F(CreationsRelationsMatiereMEF, AManualSubjectGetsOneSequenceInEachCurriculum) {
  const uint32_t sansNiveau = [&] {
    TypeMEF mef = FEssai.Table<TXiMEF>().NouvelArticle();
    mef.Code = "Hors niveau";
    return essai::CreerSansControle(FEssai.Table<TXiMEF>(), mef);
  }();
  const uint32_t latin = Matiere("Latin");
  const TypeDuree sequence = ParametresDeBase<TParametresGrille>(*FEssai.FBase).GetDureeSequence();
  ASSERT_GT(sequence, TypeDuree());
  const size_t avant = NombreLignes<TXiRelationMatiereMEF>();
  FRelations->CreerManuelle(latin, {FMEF30, FMEF35, sansNiveau});
  auto& relations = FEssai.Table<TXiRelationMatiereMEF>();
  ASSERT_EQ(NombreLignes<TXiRelationMatiereMEF>(), avant + 3);
  std::map<uint32_t, uint32_t> parMEF;
  for (const uint32_t numero : relations.ListeNumeros()) {
    const TypeRelationMatiereMEF& lue = relations.Donnees(numero);
    if (lue.NumeroMatiere != latin) continue;
    parMEF[lue.NumeroMEF] = numero;
    EXPECT_EQ(lue.NumeroRelationMere, numero) << "a mother";
    EXPECT_TRUE(lue.CreationManuelle);
    EXPECT_EQ(lue.DureeClasseEtablissement, sequence);
  }
  ASSERT_EQ(parMEF.size(), 3u);
  // A whole-class structure where the curriculum has a level; a service in each forecast class.
  EXPECT_NE(StructureDeGenre(parMEF[FMEF30], gdpClasse), 0u);
  EXPECT_TRUE(StructuresDe(parMEF[sansNiveau]).empty());
  EXPECT_EQ(ClassesDe(parMEF[FMEF30]), (std::set<uint32_t>{FClasseA, FClasseB}));
  EXPECT_EQ(ClassesDe(parMEF[FMEF35]), (std::set<uint32_t>{FClasseA}));
  EXPECT_TRUE(ServicesDe(parMEF[sansNiveau]).empty());

  EXPECT_EQ(Message([&] { FRelations->CreerManuelle(999, {FMEF30}); }), "Article inexistant");
  EXPECT_EQ(NombreLignes<TXiRelationMatiereMEF>(), avant + 3);
}

// Each new service heads its own tree, is split into its children, has its head-count computed,
// and asked again the relation is linked to nothing twice.
TEST_F(CreationsRelationsMatiereMEF, StructuresAndServicesAreMadeOnceForEachForecastClass) {
  const uint32_t mere = Mere(FMEF30, 3, 1);
  FRelations->CreerStructurePRVEtServicesPrevisionnels(mere);
  std::set<TypeGenreDureePrev> genres;
  for (const auto& [genre, structure] : StructuresDe(mere)) genres.insert(genre);
  EXPECT_EQ(genres, (std::set<TypeGenreDureePrev>{gdpClasse, gdpDedoublee}));
  const std::vector<uint32_t> services = ServicesDe(mere);
  ASSERT_EQ(services.size(), 2u);
  auto& table = FEssai.Table<TXiServicePrevisionnel>();
  for (const uint32_t service : services) {
    EXPECT_TRUE(table.EstServiceRacine(service)) << service;
    EXPECT_FALSE(Lu(service).Desactive);
    EXPECT_EQ(Lu(service).DureeClasse, TypeDuree::Heures(3));
    EXPECT_EQ(Lu(service).NombreDeFils, 2u) << "one child of each kind with hours";
    EXPECT_EQ(Lu(service).Effectif, Lu(service).NumeroClassePrev == FClasseA ? 28u : 30u);
  }
  const size_t lignes = NombreLignes<TXiServicePrevisionnel>();
  const size_t liens = NombreLignes<TXiRelationServicePrevisionnelMatiereMEF>();
  FRelations->CreerStructurePRVEtServicesPrevisionnels(mere);
  EXPECT_EQ(ServicesDe(mere), services);
  EXPECT_EQ(NombreLignes<TXiServicePrevisionnel>(), lignes);
  EXPECT_EQ(NombreLignes<TXiRelationServicePrevisionnelMatiereMEF>(), liens);

  // Without hours the service is made deactivated.
  const uint32_t vide = Mere(FMEF35, 0, 0, Matiere("Vide"));
  FRelations->CreerStructurePRVEtServicesPrevisionnels(vide);
  ASSERT_EQ(ServicesDe(vide).size(), 1u);
  EXPECT_TRUE(Lu(ServicesDe(vide).front()).Desactive);
  EXPECT_TRUE(StructuresDe(vide).empty());
}

// The mother gets her own forecast back only when her last sub-service goes: services in each
// forecast class of the curriculum and her structures again.
TEST_F(CreationsRelationsMatiereMEF, DeletingTheLastSubServiceGivesTheMotherHerForecastBack) {
  const struct {
    const char* Nom;
    int Filles;
    bool Ravivee;
  } cas[] = {
      {"her only daughter", 1, true},
      {"one of two daughters", 2, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t mere = Mere(FMEF30, c.Filles + 1, 0, Matiere(c.Nom));
    FRelations->CreerStructurePRVEtServicesPrevisionnels(mere);
    std::vector<uint32_t> filles(c.Filles);
    for (uint32_t& fille : filles) FRelations->CreerUnSousService(mere, fille);
    ASSERT_TRUE(ServicesDe(mere).empty());
    ASSERT_TRUE(StructuresDe(mere).empty());

    FRelations->Supprimer(filles.front());
    EXPECT_FALSE(FEssai.Table<TXiRelationMatiereMEF>().ArticleExiste(filles.front()));
    EXPECT_EQ(FEssai.Table<TXiRelationRelationsMatiereMEF>().NombreDeFilles(mere), c.Filles - 1);
    const std::set<uint32_t> toutes{FClasseA, FClasseB};
    EXPECT_EQ(ClassesDe(mere), c.Ravivee ? toutes : std::set<uint32_t>{});
    EXPECT_EQ(StructureDeGenre(mere, gdpClasse) != 0, c.Ravivee);
    if (!c.Ravivee) EXPECT_EQ(ClassesDe(filles.back()), toutes);
  }
}

// A structure held by one relation alone takes the relation's new subject as its key has it: a
// mother's subject both above and below, a daughter's below her mother's; the relation then still
// finds it by its key.
TEST_F(CreationsRelationsMatiereMEF, ANewSubjectGivesAHeldStructureTheRelationsKey) {
  const uint32_t physique = Matiere("Physique");
  const struct {
    const char* Nom;
    bool Fille;
    uint32_t MatiereAttendue;
  } cas[] = {
      {"a mother", false, physique},
      {"a daughter", true, FMaths},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Hours of their own, so that the two cases share no structure.
    const uint32_t mere = Mere(FMEF30, c.Fille ? 2 : 3, 0);
    FRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(mere, kTousGenresDureePrev);
    uint32_t relation = mere;
    if (c.Fille) FRelations->CreerUnSousService(mere, relation);
    const uint32_t structure = StructureDeGenre(relation, gdpClasse);
    ASSERT_NE(structure, 0u);
    ASSERT_EQ(FEssai.Table<TXiRelationStructureMatiereMEF>().RelationsDeStructure(structure).size(),
              1u);

    FRelations->ModifierMatiere(relation, physique);
    EXPECT_EQ(StructureDeGenre(relation, gdpClasse), structure);
    EXPECT_EQ(Structure(structure).NumeroMatiere, c.MatiereAttendue);
    EXPECT_EQ(Structure(structure).NumeroSousMatiere, physique);
    uint32_t trouvee = 0;
    EXPECT_TRUE(RequetesExigeesDeBaseMrv<TRequetesRelationMatiereMEF>(*FEssai.FBase)
                    .StructureDeLienParCle(relation, gdpClasse, trouvee));
    EXPECT_EQ(trouvee, structure);
  }
}

TEST_F(CreationsRelationsMatiereMEF, TheNationalDatabaseGivesTheDisciplineOfItsEstablishment) {
  auto& matieres = FEssai.Table<TXiMatiere>();
  const uint32_t latin = Matiere("Latin");
  TypeMatiere ligne = matieres.Donnees(latin);
  ligne.NumeroDiscipline = FDiscipline;
  matieres.Modifier(latin, ligne);
  const uint32_t disciplineGEP = essai::CreerSansControle(FEssai.Table<TXiDisciplineGEP>(),
                                                          TypeDisciplineGEP{0, "LETTRES", "L"});
  const uint32_t autreDisciplineGEP = essai::CreerSansControle(
      FEssai.Table<TXiDisciplineGEP>(), TypeDisciplineGEP{0, "SCIENCES", "S"});
  TypeDiscipline discipline = FEssai.Table<TXiDiscipline>().NouvelArticle();
  discipline.Nom = "Lettres nationales";
  discipline.NumeroDisciplineGEP = disciplineGEP;
  const uint32_t nationale = essai::CreerSansControle(FEssai.Table<TXiDiscipline>(), discipline);
  // The same subject is national in two establishments, each with its own discipline.
  const auto national = [&](uint32_t AEtablissement, uint32_t ADisciplineGEP) {
    TypeMatiereGEP matiereGEP;
    matiereGEP.Code = "LAT" + std::to_string(AEtablissement);
    matiereGEP.NumeroEtablissementBase = AEtablissement;
    const uint32_t numero = essai::CreerSansControle(FEssai.Table<TXiMatiereGEP>(), matiereGEP);
    essai::CreerSansControle(FEssai.Table<TXiRelationMatiereMatiereGEP>(),
                             TypeRelationMatiereMatiereGEP{0, latin, numero, "", ""});
    TypeServiceGEP service = FEssai.Table<TXiServiceGEP>().NouvelArticle();
    service.NumeroMatiere = numero;
    service.NumeroDiscipline = ADisciplineGEP;
    service.NumeroEtablissement = AEtablissement;
    essai::CreerSansControle(FEssai.Table<TXiServiceGEP>(), service);
  };
  national(7, autreDisciplineGEP);
  national(8, disciplineGEP);
  const struct {
    const char* Nom;
    bool DepuisGEP;
    uint32_t Etablissement;
    uint32_t Attendue;
  } cas[] = {
      {"national, its establishment", true, 8, nationale},
      {"national, no school discipline", true, 7, 0},
      {"national, no national subject", true, 9, 0},
      {"national without establishment", true, 0, FDiscipline},
      {"not national", false, 8, FDiscipline},
  };
  for (const auto& c : cas) {
    uint32_t relation = 0;
    FRelations->Creer(0, latin, FMEF30, c.DepuisGEP, c.Etablissement, relation);
    const TypeRelationMatiereMEF& lue = FEssai.Table<TXiRelationMatiereMEF>().Donnees(relation);
    EXPECT_EQ(lue.NumeroDiscipline, c.Attendue) << c.Nom;
    EXPECT_EQ(lue.DepuisGEP, c.DepuisGEP) << c.Nom;
  }
}

}  // namespace
}  // namespace calvane
