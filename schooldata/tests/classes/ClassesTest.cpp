/*
 * Checks the class tables: levels, colours, names, defaults, partitions, parts and the links
 * between parts. The fixture opens one base, and its helpers create rows in the order their
 * references need, so a test gets row numbers to pass on to the next helper or to a query. Number
 * 0 stands for no row or no common value. The number of the empty class is state kept on the class
 * table, and it changes counts, lists and rights.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Classes : public ::testing::Test {
 protected:
  // The members below are already bound when this body runs. The standard template must exist
  // before any class is created, because NouvelArticle copies its number into the new class.
  Classes() {
    FMaquettes.MaquetteStandard = FMaquettes.Creer([] {
      TypeMaquetteReleve standard;
      standard.OrigineCreation = OCMR_Pre_Standard;
      standard.Libelle = "Standard";
      return standard;
    }());
  }
  uint32_t Classe(std::string ANom, uint32_t ANiveau = 0,
                  TColor ACouleur = kCouleurClasseParDefaut) {
    TypeClasse classe = FTable.NouvelArticle();
    classe.Nom = std::move(ANom);
    // The constraints row is created first so that the class can hold its number.
    auto& contraintes = FBase->Table<TXiContraintesClasse>();
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    classe.NumeroNiveau = ANiveau;
    classe.Couleur = ACouleur;
    return FTable.Creer(classe);
  }
  uint32_t Niveau(std::string ALibelle) {
    TypeNiveau niveau = FNiveaux.NouvelArticle();
    niveau.Libelle = std::move(ALibelle);
    return FNiveaux.Creer(niveau);
  }
  uint32_t Partition(uint32_t AClasse, std::string ANom) {
    TypePartition partition = FPartitions.NouvelArticle();
    partition.NumeroClasse = AClasse;
    partition.Nom = std::move(ANom);
    return FPartitions.Creer(partition);
  }
  // Throws when the partition already has a part whose name differs only in letter case, which one
  // test relies on.
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, std::string ANom) {
    TypePartieDeClasse partie = FParties.NouvelArticle();
    partie.NumeroClasse = AClasse;
    partie.NumeroPartition = APartition;
    partie.Nom = std::move(ANom);
    return FParties.Creer(partie);
  }

  // Must stay the first member: the references below are bound to its tables, and members are
  // initialised in declaration order.
  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiMaquetteReleve& FMaquettes = FBase->Table<TXiMaquetteReleve>();
  TXiNiveau& FNiveaux = FBase->Table<TXiNiveau>();
  TXiClasse& FTable = FBase->Table<TXiClasse>();
  TXiPartition& FPartitions = FBase->Table<TXiPartition>();
  TXiPartieDeClasse& FParties = FBase->Table<TXiPartieDeClasse>();
};

TEST_F(Classes, CommonLevelNeedsOneLevelOnceOneIsFound) {
  const uint32_t cinq = Niveau("5");
  const uint32_t six = Niveau("6");
  const uint32_t sansNiveau = Classe("A");
  const uint32_t deCinq = Classe("B", cinq);
  const uint32_t autreDeCinq = Classe("C", cinq);
  const uint32_t deSix = Classe("D", six);
  // Order matters. Classes without a level are skipped until a level is found: A, B, C gives level
  // 5. After that, a class without one breaks the agreement: B, A gives 0. Two different levels,
  // an empty list or an unknown number also give 0.
  struct {
    std::vector<uint32_t> Classes;
    uint32_t Niveau;
  } const cas[] = {{{sansNiveau, deCinq, autreDeCinq}, cinq},
                   {{deCinq, sansNiveau}, 0},
                   {{deCinq, deSix}, 0},
                   {{}, 0},
                   {{deCinq + 99}, 0}};
  for (const auto& c : cas) EXPECT_EQ(FTable.NiveauCommun(c.Classes), c.Niveau);
}

TEST_F(Classes, CommonColourFallsBackOnTheDefault) {
  const uint32_t rouge = Classe("A", 0, 0xFF);
  const uint32_t autreRouge = Classe("B", 0, 0xFF);
  const uint32_t vert = Classe("C", 0, 0xFF00);
  EXPECT_EQ(FTable.CouleurCommune({rouge, autreRouge}), 0xFF);
  // Different colours and an empty list both give the default colour, so this result alone does
  // not prove that the classes share it.
  EXPECT_EQ(FTable.CouleurCommune({rouge, vert}), 0x0099FFFF);
  EXPECT_EQ(FTable.CouleurCommune({}), 0x0099FFFF);
}

TEST_F(Classes, TheEmptyClassIsCountedOnlyUntilItIsKnown) {
  const uint32_t vide = Classe("");
  const uint32_t b = Classe("B");
  const uint32_t a = Classe("A");
  EXPECT_EQ(FTable.NombreClasses(), 3);
  // Until this number is set, the class with the empty name is a row like the others and the count
  // is 3. Afterwards it leaves the count and the list by name, and can be neither changed nor
  // deleted.
  FTable.NumeroClasseVide = vide;
  EXPECT_EQ(FTable.NombreClasses(), 2);
  // Sorted by name, not by creation: A was created after B.
  EXPECT_EQ(FTable.ClassesParNom(), (std::vector<uint32_t>{a, b}));
  EXPECT_FALSE(FTable.ArticleModifiable(vide));
  EXPECT_FALSE(FTable.ArticleSupprimable(vide));
  EXPECT_TRUE(FTable.ArticleSupprimable(a));
  FTable.Vider();
  // Emptying the table also forgets the number, which would otherwise point to a row that is gone.
  EXPECT_EQ(FTable.NumeroClasseVide, 0u);
}

TEST_F(Classes, ANewClassTakesTheStandardTemplateAndTheDefaults) {
  const TypeClasse classe = FTable.NouvelArticle();
  EXPECT_EQ(classe.NumeroMaquetteReleve, FMaquettes.MaquetteStandard);
  EXPECT_TRUE(classe.Visible && classe.PublierBrevet && classe.PublierCompetence);
  EXPECT_EQ(classe.Couleur, 0x0099FFFF);
  EXPECT_EQ(classe.GenreNotation, Trimestrielle);
  // With three periods, the last one starts the day after the second trimester ends.
  const auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  EXPECT_EQ(FTable.DateDebutDernierePeriode(classe),
            annee.GetDateFinPeriodeNotation(SecondTrimestre) + 1);
  // The rhythm is read when the row is initialised, not kept from creation.
  ParametresDeBase<TParametresNotation>(*FBase).SetNotationParDefaut(Semestrielle);
  EXPECT_EQ(FTable.NouvelArticle().GenreNotation, Semestrielle);
}

TEST_F(Classes, TolerantSearchLooksAtOneRowOnly) {
  const uint32_t eleve = Classe("Élève 1");
  EXPECT_EQ(FTable.ChercherParNom("ELEVE 1", true), eleve);
  EXPECT_EQ(FTable.ChercherParNom("ELEVE 1", false), 0u);
  // The tolerant search ignores case and accents, but still needs the whole name: a beginning is
  // not enough.
  EXPECT_EQ(FTable.ChercherParNom("ELEVE", true), 0u);
}

TEST_F(Classes, ANewPartitionFailsTheReferenceCheck) {
  FTable.NumeroClasseVide = Classe("");
  // Called once the empty class is known, as that class is the value a partition may not refer to.
  FPartitions.DeclarerValeursInterdites();
  TypePartition partition = FPartitions.NouvelArticle();
  // A new partition starts on the empty class, so Creer refuses it until a real class is chosen.
  // This forces the caller to set NumeroClasse.
  EXPECT_EQ(partition.NumeroClasse, FTable.NumeroClasseVide);
  partition.Nom = "Groupes";
  EXPECT_THROW(FPartitions.Creer(partition), EExceptionReferencementInvalide);
  partition.NumeroClasse = Classe("3A");
  EXPECT_NE(FPartitions.Creer(partition), 0u);
}

TEST_F(Classes, SisterPartsNeverHoldThePartItself) {
  const uint32_t classe = Classe("3A");
  const uint32_t langues = Partition(classe, "Langues");
  const uint32_t moities = Partition(classe, "Moitiés");
  const uint32_t anglais = Partie(classe, langues, "Anglais");
  const uint32_t allemand = Partie(classe, langues, "Allemand");
  const uint32_t espagnol = Partie(classe, langues, "Espagnol");
  const uint32_t moitie = Partie(classe, moities, "1");
  // Sisters are the other parts of the same partition. The part itself is left out, and so is
  // moitie, which has the same class but another partition.
  EXPECT_EQ(FParties.PartiesSoeurs(allemand), (std::vector<uint32_t>{anglais, espagnol}));
  EXPECT_FALSE(FParties.EstPartieSoeur(allemand, allemand));
  EXPECT_TRUE(FParties.EstPartieSoeur(allemand, anglais));
  EXPECT_FALSE(FParties.EstPartieSoeur(allemand, moitie));
  EXPECT_EQ(FParties.AutresPartiesDeClasse(moitie),
            (std::vector<uint32_t>{anglais, allemand, espagnol}));
  EXPECT_THROW(Partie(classe, langues, "ANGLAIS"), EExceptionCreationImpossible);

  auto& liens = FBase->Table<TXiRelationPartiesDeClasse>();
  liens.Creer(TypeRelationPartiesDeClasse{0, anglais, moitie, true});
  // The link was stored from anglais to moitie and is found with the two swapped, so direction
  // does not matter.
  EXPECT_EQ(liens.LiensEntreParties(moitie, anglais).size(), 1u);
  liens.Creer(TypeRelationPartiesDeClasse{0, moitie, anglais, true});
  EXPECT_EQ(liens.LiensEntreParties(moitie, anglais).size(), 2u);
  // Two rows now link the pair, one each way, yet the linked part is listed once.
  EXPECT_EQ(liens.PartiesLieesA(moitie), std::vector<uint32_t>{anglais});
}

}  // namespace
}  // namespace calvane
