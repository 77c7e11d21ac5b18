/*
 * Checks the group table, the table of group components and the contract query on one shared test
 * base. The fixture creates groups, classes, parts and component links in that base, and each test
 * then asks the tables what follows from those rows. Name tests feed generated names back into the
 * table, so a later call has to avoid the earlier ones. The contract test builds its query object
 * by hand and supplies the contract lookups as lambdas.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/groupes/Requetes_Contrat.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Groupes : public ::testing::Test {
 protected:
  // The member references below are bound before this body runs, so FMaquettes can be used here.
  // The lambda is called on the spot to fill the row that Creer receives.
  Groupes() {
    FMaquettes.MaquetteStandard = FMaquettes.Creer([] {
      TypeMaquetteReleve standard;
      standard.OrigineCreation = OCMR_Pre_Standard;
      standard.Libelle = "Standard";
      return standard;
    }());
  }
  // An empty ZAV name is replaced by zav1, zav2 and so on, which keeps groups apart in tests that
  // only look at the CALVANE name. A ZAV name given by the caller leaves the counter alone.
  uint32_t Groupe(std::string ANomCalvane, std::string ANomZav = {}, uint32_t AContrat = 0) {
    TypeGroupe groupe = FTable.NouvelArticle();
    groupe.NomZAV = ANomZav.empty() ? "zav" + std::to_string(++FCompteur) : std::move(ANomZav);
    groupe.NomCALVANE = std::move(ANomCalvane);
    groupe.NumeroContrat = AContrat;
    return FTable.Creer(groupe);
  }
  // The class gets a constraints row of its own, created first because the class row stores its
  // number.
  uint32_t Classe(std::string ANom, uint32_t ADivision = 0) {
    TypeClasse classe = FClasses.NouvelArticle();
    classe.Nom = std::move(ANom);
    auto& contraintes = FBase->Table<TXiContraintesClasse>();
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    classe.NumeroDivisionGEP = ADivision;
    return FClasses.Creer(classe);
  }
  uint32_t Partie(uint32_t AClasse, std::string ANom) {
    TypePartieDeClasse partie = FParties.NouvelArticle();
    partie.NumeroClasse = AClasse;
    partie.Nom = std::move(ANom);
    return FParties.Creer(partie);
  }
  // The row takes the component's number before its genre, the reverse of this helper's
  // parameters.
  void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    FComposantes.Creer(TypeRelationGroupeComposante{0, AGroupe, ANumero, AGenre});
  }

  // Must stay the first member: the references below are initialised from it in declaration order
  // and point into it for the life of the fixture.
  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiMaquetteReleve& FMaquettes = FBase->Table<TXiMaquetteReleve>();
  TXiGroupe& FTable = FBase->Table<TXiGroupe>();
  TXiClasse& FClasses = FBase->Table<TXiClasse>();
  TXiPartieDeClasse& FParties = FBase->Table<TXiPartieDeClasse>();
  TXiRelationGroupeComposante& FComposantes = FBase->Table<TXiRelationGroupeComposante>();
  int FCompteur = 0;
};

TEST_F(Groupes, ANewGroupTakesTheBasesGradingRhythm) {
  EXPECT_EQ(FTable.NouvelArticle().GenreNotation, Trimestrielle);
  ParametresDeBase<TParametresNotation>(*FBase).SetNotationParDefaut(Annuelle);
  // The rhythm is read from the parameters at each call, so a change applies to the next new row.
  EXPECT_EQ(FTable.NouvelArticle().GenreNotation, Annuelle);
}

TEST_F(Groupes, AFreeBaseNameComesBackCutToTwentyCharacters) {
  // Twenty characters with the é counted as one: 7 letters, a space, 8 letters, a space, then
  // "gro".
  EXPECT_EQ(FTable.NomCalvaneUnique("Anglais renforcé groupe 1", 0), "Anglais renforcé gro");
  const uint32_t anglais = Groupe("Anglais");
  // The second argument is the group whose own name does not count as a clash; 0 exempts no group.
  EXPECT_EQ(FTable.NomCalvaneUnique("Anglais", anglais), "Anglais");
  EXPECT_EQ(FTable.NomCalvaneUnique("Anglais", 0), "_Anglais");
  Groupe("_Anglais");
  // Names are compared without regard to case: ANGLAIS meets Anglais and _ANGLAIS meets _Anglais,
  // so two marks are needed. The result keeps the case that was asked for.
  EXPECT_EQ(FTable.NomCalvaneUnique("ANGLAIS", 0), "__ANGLAIS");
}

TEST_F(Groupes, AZavNameTakesAsManyUnderscoresAsNeeded) {
  Groupe("g1", "B");
  const uint32_t souligne = Groupe("g2", "_B");
  EXPECT_EQ(FTable.NomZavUnique("B", 0), "__B");
  // With g2 left out of the comparison, only B is held, so one underscore is enough.
  EXPECT_EQ(FTable.NomZavUnique("B", souligne), "_B");
}

TEST_F(Groupes, NameGenerationStopsAndSaysSoWhenEveryNameIsHeld) {
  // Twenty pad characters are among the names taken on the way: the
  // generator must move on to the next mark instead of looping.
  Groupe(std::string(20, '_'));
  Groupe(std::string(20, '-'));
  int crees = 0;
  bool epuise = false;
  // Each name is taken as soon as it is given, so the next call must find another. The limit of
  // 2000 ends the loop if the generator never reports that it has run out.
  for (; crees < 2000 && !epuise; ++crees) {
    try {
      const std::string nom = FTable.NomCalvaneUnique("B", 0);
      ASSERT_EQ(FTable.GroupeDeNomCalvane(nom), 0u) << nom;
      ASSERT_LE(nom.size(), 20u);
      Groupe(nom);
    } catch (const Exception& erreur) {
      // The message has to quote the name asked for, so that a user can tell which one could not
      // be made unique.
      EXPECT_NE(std::string(erreur.what()).find("\"B\""), std::string::npos) << erreur.what();
      epuise = true;
    }
  }
  EXPECT_TRUE(epuise);
  // The count includes the call that threw, so more than 300 means at least 300 names were created
  // first.
  EXPECT_GT(crees, 300);
}

TEST_F(Groupes, LinkedGroupsAndClassesOfAGroup) {
  const uint32_t seul = Groupe("Seul");
  // A group without components is not even linked to itself, whereas demi below appears in its own
  // list.
  EXPECT_TRUE(FComposantes.GroupesLies(seul).empty());
  const uint32_t classe = Classe("3A");
  const uint32_t moitie1 = Partie(classe, "1");
  const uint32_t moitie2 = Partie(classe, "2");
  const uint32_t demi = Groupe("Demi");
  Composante(demi, PartieDivision, moitie1);
  Composante(demi, PartieDivision, moitie2);
  const uint32_t autre = Groupe("Autre");
  Composante(autre, PartieDivision, moitie2);
  // Both halves belong to 3A, and the class is still given once.
  EXPECT_TRUE(FComposantes.ClassesDeGroupe(demi).IsEqual({classe}));
  EXPECT_EQ(FComposantes.GroupesLies(demi), (std::vector<uint32_t>{demi, autre}));
  EXPECT_TRUE(FComposantes.OntComposanteCommune(autre, demi));
  EXPECT_FALSE(FComposantes.OntComposanteCommune(seul, demi));
  // With true only demi qualifies, since it has both halves; with false autre is added, which has
  // moitie2 alone.
  EXPECT_EQ(FComposantes.GroupesDeComposantes(PartieDivision, {moitie1, moitie2}, true),
            std::vector<uint32_t>{demi});
  EXPECT_EQ(FComposantes.GroupesDeComposantes(PartieDivision, {moitie1, moitie2}, false),
            (std::vector<uint32_t>{demi, autre}));
  // An empty list of components matches no group, rather than every group.
  EXPECT_TRUE(FComposantes.GroupesDeComposantes(PartieDivision, {}, true).empty());
  EXPECT_THROW(Composante(demi, PartieDivision, moitie1), EExceptionCreationImpossible);
  EXPECT_EQ(FTable.GroupePredefini(OCGr_Utilisateur), 0u);

  TypeEnsemblesRessources ensembles;
  // The genre is qualified because the fixture's method Groupe hides the enumerator of the same
  // name.
  ensembles[TypeGenreRessource::Groupe].Add(autre);
  ensembles[PartieDivision].Add({moitie1, moitie2});
  // Autre is in the set and already brings moitie2, so that part is removed. Moitie1 stays: it
  // belongs to demi, which is not in the set.
  const TypeEnsemblesRessources reste = FComposantes.RetirerComposantesDesGroupes(ensembles);
  EXPECT_TRUE(reste[PartieDivision].IsEqual({moitie1}));
  EXPECT_TRUE(reste[TypeGenreRessource::Groupe].IsEqual({autre}));
  TypeEnumEnsembleRessources paires(reste);
  // MoveNext comes before the first Current, and the group is given before the part.
  ASSERT_TRUE(paires.MoveNext());
  EXPECT_EQ(paires.Current(), (TypeGenreRessourceEtNumero{TypeGenreRessource::Groupe, autre}));
  ASSERT_TRUE(paires.MoveNext());
  EXPECT_EQ(paires.Current(), (TypeGenreRessourceEtNumero{PartieDivision, moitie1}));
  EXPECT_FALSE(paires.MoveNext());
}

// Contracts stand as plain numbers here: 1 the empty contract, 2 and 3 two others.
TEST_F(Groupes, AGroupsContractAgreesWithItsDivisions) {
  auto& divisions = FBase->Table<TXiDivisionGEP>();
  const auto division = [&](std::string ANom, uint32_t AContrat) {
    TypeDivisionGEP ligne = divisions.NouvelArticle();
    ligne.Nom = std::move(ANom);
    ligne.NumeroContrat = AContrat;
    return divisions.Creer(ligne);
  };
  auto& contrats = FBase->Table<TXiContrat>();
  const uint32_t vide = contrats.ContratVide();
  const uint32_t contratA = contrats.Creer(TypeContrat{0, "A", "A", "A", "Contrat A"});
  const uint32_t contratB = contrats.Creer(TypeContrat{0, "B", "B", "B", "Contrat B"});
  const uint32_t surA1 = Classe("A1", division("A1", contratA));
  const uint32_t surA2 = Classe("A2", division("A2", contratA));
  const uint32_t surB = Classe("B1", division("B1", contratB));
  const uint32_t sansDivision = Classe("X");
  // Contrat is the contract shared by the divisions of all the classes, or the empty one when they
  // differ, when a class has no division or when there is no class. The group is valid if its own
  // contract is that one. In the third case B differs from A but code 3 leads to A, so it passes;
  // in the fourth the group's contract is empty and code 3 does not help.
  struct {
    std::vector<uint32_t> Classes;
    uint32_t ContratGroupe;
    uint32_t ContratCode3;
    bool Valide;
    uint32_t Contrat;
  } const cas[] = {
      {{surA1, surA2}, contratA, 0, true, contratA},
      {{surA1, surA2}, contratB, 0, false, contratA},
      {{surA1, surA2}, contratB, contratA, true, contratA},
      {{surA1, surA2}, vide, contratA, false, contratA},
      {{surA1, surB}, contratA, 0, false, vide},
      {{surA1, sansDivision}, contratA, 0, false, vide},
      {{}, contratA, 0, false, vide},
  };
  for (const auto& c : cas) {
    // The counter is read before Groupe advances it, and each group here uses one generated ZAV
    // name, so the names run G0, G1 and on without repeating.
    const uint32_t groupe = Groupe("G" + std::to_string(FCompteur), {}, c.ContratGroupe);
    for (uint32_t classe : c.Classes) Composante(groupe, TypeGenreRessource::Classe, classe);
    TLiensTablesExterieures liens;
    // The lambdas hold references to vide and to the current case, so liens must not outlive this
    // iteration.
    liens.ContratVide = [&] { return vide; };
    liens.ContratDeCode = [&](std::string_view ACode) { return ACode == "3" ? c.ContratCode3 : 0; };
    TRequetesContrat requetes(FClasses, liens, divisions, FTable, FComposantes);
    // The value 99 shows whether the query writes its output: it does in each case above, even
    // when it answers false, but not for the unknown group 1000 below.
    uint32_t contrat = 99;
    EXPECT_EQ(requetes.ContratDeGroupeValide(groupe, contrat), c.Valide) << groupe;
    EXPECT_EQ(contrat, c.Contrat) << groupe;
  }
  TRequetesContrat requetes(FClasses, {}, divisions, FTable, FComposantes);
  uint32_t contrat = 99;
  EXPECT_FALSE(requetes.ContratDeGroupeValide(1000, contrat));
  EXPECT_EQ(contrat, 99u);
}

}  // namespace
}  // namespace calvane
