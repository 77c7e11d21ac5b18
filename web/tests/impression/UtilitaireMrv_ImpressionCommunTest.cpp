/*
 * Checks the texts that identify a pupil and a school year in printed documents, and the list of
 * resources whose lessons make up a pupil's or a class's timetable. The text tests change rows or
 * parameters in the test base and read the result back through the function under test. The
 * timetable tests share a fixture whose constructor builds classes, parts, a group and dated
 * memberships. They then vary the weeks and the filter flags and compare the whole list, order
 * included.
 */
#include <gtest/gtest.h>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {
namespace {

class UtilitaireMrvImpressionCommunTest : public ::testing::Test, public essai::TBaseXiMrvEssai {};

TEST_F(UtilitaireMrvImpressionCommunTest, LaCleDUnEleveNeDonneSaNaissanceQueSIlEnAUne) {
  const uint32_t eleve = NouvelEleve("PETIT");
  // With no first name and no birth date the key is the bare name, without a trailing space
  // either.
  EXPECT_EQ(TCleUnique::StrEleve(*FBase, eleve, " - "), "PETIT") << "no separator alone";
  TypeEleve petit = Table<TXiEleve>().Donnees(eleve);
  petit.Prenom = "Léa";
  petit.InfoNaissance.Date = EncoderDate(2012, 1, 9);
  Table<TXiEleve>().TCustomXi::Modifier(eleve, &petit);
  EXPECT_EQ(TCleUnique::StrEleve(*FBase, eleve, " - "), "PETIT Léa - 09/01/2012");
  // A number that has no row gives an empty text rather than an error.
  EXPECT_EQ(TCleUnique::StrEleve(*FBase, 9999, " "), "");
}

TEST_F(UtilitaireMrvImpressionCommunTest,
       LAnneeScolaireNommeSesDeuxAnneesCivilesQuandElleLesCouvre) {
  // Must be a reference: the label is computed from the base, so changing a copy of the parameters
  // would have no effect on it.
  auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  annee.InitialiserDepuisDates(EncoderDate(2014, 9, 1), EncoderDate(2015, 7, 4), true);
  EXPECT_EQ(LibelleAnneeScolaire(*FBase), "Année scolaire : 2014/2015");
  // Both bounds fall in 2015, so a single year is printed, whereas the first case runs from 2014
  // into 2015.
  annee.InitialiserDepuisDates(EncoderDate(2015, 1, 5), EncoderDate(2015, 12, 18), true);
  EXPECT_EQ(LibelleAnneeScolaire(*FBase), "Année scolaire : 2015");
}

// A pupil in 6A until Friday 3 October 2025 (week 5), in 6B from Monday 6 October (week 6), in a
// part of 6B of his own; 6A is in a group. 6A has a part of a partition that he is not in, and a
// part of no partition.
class CompositionEmploiEleveTest : public UtilitaireMrvImpressionCommunTest {
 protected:
  CompositionEmploiEleveTest() {
    FEleve = NouvelEleve("PETIT");
    F6A = NouvelleClasse("6A");
    F6B = NouvelleClasse("6B");
    FPartie6A = NouvellePartie(F6A, "6A1");
    auto& parties = Table<TXiPartieDeClasse>();
    // Built by hand instead of through NouvellePartie so that no partition is set on it.
    TypePartieDeClasse horsPartition = parties.NouvelArticle();
    horsPartition.NumeroClasse = F6A;
    horsPartition.Nom = "6A entière";
    FHorsPartition = parties.Creer(horsPartition);
    FPartie6B = NouvellePartie(F6B, "6B2");
    auto& groupes = Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = "Latin";
    FGroupe = groupes.Creer(groupe);
    // The two class memberships leave just the weekend of 4 and 5 October between them, so no date
    // belongs to both classes.
    Inscrire(Classe, F6A, EncoderDate(2025, 9, 1), EncoderDate(2025, 10, 3));
    Inscrire(Classe, F6B, EncoderDate(2025, 10, 6), EncoderDate(2026, 7, 3));
    Inscrire(PartieDivision, FPartie6B, EncoderDate(2025, 10, 6), EncoderDate(2026, 7, 3));
    // The group is linked to the class 6A, not to the pupil, so he reaches it through his
    // membership of 6A and loses it when he moves to 6B.
    Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, FGroupe, F6A, Classe});
  }
  // Writes one dated membership for the fixture's pupil. AGenre says which table ARessource
  // belongs to, as a class and a part may carry the same number.
  void Inscrire(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve relation;
    relation.NumeroEleve = FEleve;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.DateDebut = ADebut;
    relation.DateFin = AFin;
    Table<TXiRelationRessourceEleve>().Creer(relation);
  }
  static TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(ADebut, AFin);
    return domaine;
  }
  static TypeRessourceImp Ressource(uint32_t ANumero, TypeGenreRessourceImp AGenre) {
    TypeRessourceImp ressource;
    ressource.Init(ANumero, AGenre);
    return ressource;
  }

  uint32_t FEleve = 0, F6A = 0, F6B = 0, FPartie6A = 0, FHorsPartition = 0, FPartie6B = 0,
           FGroupe = 0;
};

TEST_F(CompositionEmploiEleveTest, APupilWhoChangesClassWithinTheWeeksKeepsBothClasses) {
  using GIC = TypeGenreRessourceImp;
  struct Cas {
    const char* Nom;
    int32_t Debut, Fin;
    TypeOptionsFiltreCours Filtre;
    std::vector<TypeRessourceImp> Attendu;
  };
  const TypeOptionsFiltreCours avecGroupes =
      Filtre(impAvecClassePourClasse) | Filtre(impAvecGroupePourClasse);
  // The vectors compare in order: classes, then parts, then groups, with 6A ahead of 6B. The part
  // 6A1 is expected while he is in 6A although he is not a member of it, but the part without a
  // partition is not. Dropping the group flag removes Latin and leaves the parts in place.
  const std::vector<Cas> cas = {
      {"over the change",
       4,
       7,
       avecGroupes,
       {Ressource(F6A, GIC::ClasseImp), Ressource(F6B, GIC::ClasseImp),
        Ressource(FPartie6A, GIC::PartieImp), Ressource(FPartie6B, GIC::PartieImp),
        Ressource(FGroupe, GIC::GroupeImp)}},
      {"before it",
       1,
       5,
       avecGroupes,
       {Ressource(F6A, GIC::ClasseImp), Ressource(FPartie6A, GIC::PartieImp),
        Ressource(FGroupe, GIC::GroupeImp)}},
      // The Friday of week 5 is his last day in 6A: the week after holds only 6B.
      {"after it",
       6,
       6,
       avecGroupes,
       {Ressource(F6B, GIC::ClasseImp), Ressource(FPartie6B, GIC::PartieImp)}},
      {"over the change, without the groups",
       4,
       7,
       Filtre(impAvecClassePourClasse),
       {Ressource(F6A, GIC::ClasseImp), Ressource(F6B, GIC::ClasseImp),
        Ressource(FPartie6A, GIC::PartieImp), Ressource(FPartie6B, GIC::PartieImp)}},
      {"no week", 0, -1, avecGroupes, {}},
  };
  for (const Cas& un : cas) {
    // An end before the start, as in 0 to -1, stands for an empty set of weeks, for which no
    // resource is expected.
    const TypeDomaine semaines = un.Debut <= un.Fin ? Semaines(un.Debut, un.Fin) : TypeDomaine();
    EXPECT_EQ(RessourcesComposantEmploi(*FBase, Ressource(FEleve, GIC::EleveImp), un.Filtre,
                                        TypeDateEffet{}, semaines),
              un.Attendu)
        << un.Nom;
  }
}

TEST_F(CompositionEmploiEleveTest, AClassWithoutAnyFilterFlagComposesNoTimetable) {
  using GIC = TypeGenreRessourceImp;
  // No flag is set, so even the class itself is left out.
  EXPECT_TRUE(RessourcesComposantEmploi(*FBase, Ressource(F6A, GIC::ClasseImp), 0, TypeDateEffet{},
                                        Semaines(1, 44))
                  .empty());
  // With the part flag alone the class is still absent, but both of its parts are listed,
  // including the one without a partition that the pupil's timetable leaves out.
  EXPECT_EQ(
      RessourcesComposantEmploi(*FBase, Ressource(F6A, GIC::ClasseImp),
                                Filtre(impAvecPartiePourClasse), TypeDateEffet{}, Semaines(1, 44)),
      (std::vector<TypeRessourceImp>{Ressource(FPartie6A, GIC::PartieImp),
                                     Ressource(FHorsPartition, GIC::PartieImp)}));
}

}  // namespace
}  // namespace calvane
