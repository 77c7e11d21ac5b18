#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using essai::SemainesBaseXiMrv;

// Class 3A with its parts 3A-1 and 3A-2 (linked to each other), class 3B, a
// teacher and a room, in a base made as the server makes it. Week places count
// ten slots a day from Monday; week 1 starts on Monday 1 September 2025.
class AbsencesRessourceDansBase : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  AbsencesRessourceDansBase() {
    Table<TXiRelationPartiesDeClasse>().Creer(TypeRelationPartiesDeClasse{0, F3A1, F3A2, false});
  }
  uint32_t NouveauMotif(const char* ALibelle, TypeStatutMotif AStatutProfesseur) {
    TypeMotifAbsenceRessource motif;
    motif.Libelle = ALibelle;
    motif.StatutMotif[Professeur] = AStatutProfesseur;
    return Table<TXiMotifAbsenceRessource>().Creer(motif);
  }
  // A teacher row written without the checks of its many references.
  uint32_t NouveauProfesseur(std::string ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 400;
    professeur.Nom = std::move(ANom);
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  uint32_t Place(uint32_t APlaceSemaine, int32_t ASemaine) {
    return Requetes<TRequetesPlaces>().PlaceAnnee(APlaceSemaine, ASemaine);
  }
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin,
                   uint32_t AMotif) {
    return Table<TXiAbsenceRessource>().Creer(
        TypeAbsenceRessource{0, ADebut, AFin, AMotif, AGenre, ARessource, ""});
  }
  TRequetesAbsenceRessource& R() { return Requetes<TRequetesAbsenceRessource>(); }

  // The accompanying motive is made first: its number is the smaller.
  const uint32_t FSortie = NouveauMotif("Sortie", Accompagnateur);
  const uint32_t FMaladie = NouveauMotif("Maladie", Personnel);
  const uint32_t F3A = NouvelleClasse("3A");
  const uint32_t F3A1 = NouvellePartie(F3A, "3A-1");
  const uint32_t F3A2 = NouvellePartie(F3A, "3A-2");
  const uint32_t F3B = NouvelleClasse("3B");
  const uint32_t FProf = NouveauProfesseur("P1");
  const uint32_t FSalle = NouvelleSalle("S1");
};

TEST_F(AbsencesRessourceDansBase, AResourcesAbsencesWithThoseItsOptionsBringInTheAskedOrder) {
  // The class's illness starts before its outing; the parts each have one.
  const uint32_t maladie3A = Absence(Classe, F3A, Place(0, 2), Place(9, 2), FMaladie);
  const uint32_t sortie3A = Absence(Classe, F3A, Place(0, 4), Place(9, 4), FSortie);
  const uint32_t partie1 = Absence(PartieDivision, F3A1, Place(0, 1), Place(9, 1), FSortie);
  const uint32_t partie2 = Absence(PartieDivision, F3A2, Place(0, 3), Place(9, 3), FSortie);
  Absence(Classe, F3B, Place(0, 1), Place(9, 1), FSortie);
  using T = TRequetesAbsenceRessource;
  const struct {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    uint32_t Options;
    uint32_t Ordre;
    std::vector<uint32_t> Absences;
  } cas[] = {
      {"motive first", Classe, F3A, 0, T::kOrdreMotifPuisDebut, {sortie3A, maladie3A}},
      {"start first", Classe, F3A, 0, T::kOrdreDebutPuisMotif, {maladie3A, sortie3A}},
      {"unknown order is motive first", Classe, F3A, 0, 7, {sortie3A, maladie3A}},
      // Kind before resource before anything else: the class's come first.
      {"a class with its parts", Classe, F3A, T::kAvecComposantes, T::kOrdreDebutPuisMotif,
       {maladie3A, sortie3A, partie1, partie2}},
      {"a class's mother option adds nothing", Classe, F3A, T::kAvecClasseMere,
       T::kOrdreDebutPuisMotif, {maladie3A, sortie3A}},
      {"a part alone", PartieDivision, F3A1, 0, T::kOrdreDebutPuisMotif, {partie1}},
      {"a part with its class", PartieDivision, F3A1, T::kAvecClasseMere, T::kOrdreMotifPuisDebut,
       {sortie3A, maladie3A, partie1}},
      // 3A-2 is linked to 3A-1, but a part's options never take its linked parts.
      {"a part's components option adds nothing", PartieDivision, F3A1,
       T::kAvecClasseMere | T::kAvecComposantes, T::kOrdreDebutPuisMotif,
       {maladie3A, sortie3A, partie1}},
      {"a resource without absence", Salle, FSalle, T::kAvecComposantes, T::kOrdreMotifPuisDebut,
       {}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(R().AbsencesDeRessource(un.Genre, un.Ressource, un.Options, un.Ordre), un.Absences)
        << un.Nom;
}

TEST_F(AbsencesRessourceDansBase, AResourceIsAbsentBetweenTwoPlacesOnlyWhenOneAbsenceCoversThem) {
  // The class all of Monday week 2; part 3A-1 Tuesday morning and afternoon
  // of week 2, in two absences; 3A-2 nothing of its own.
  Absence(Classe, F3A, Place(0, 2), Place(9, 2), FSortie);
  Absence(PartieDivision, F3A1, Place(10, 2), Place(14, 2), FMaladie);
  Absence(PartieDivision, F3A1, Place(15, 2), Place(19, 2), FSortie);
  const struct {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    bool AvecParties;
    uint32_t Debut, Fin;
    bool Absente;
  } cas[] = {
      {"the class's whole absence", Classe, F3A, false, Place(0, 2), Place(9, 2), true},
      {"inside the class's absence", Classe, F3A, true, Place(3, 2), Place(4, 2), true},
      {"one place past its end", Classe, F3A, false, Place(3, 2), Place(10, 2), false},
      {"one place before its start", Classe, F3A, false, Place(49, 1), Place(3, 2), false},
      // A part's absence does not make its class absent.
      {"the class on its part's day", Classe, F3A, true, Place(11, 2), Place(12, 2), false},
      {"a part on its class's day", PartieDivision, F3A2, false, Place(3, 2), Place(4, 2), false},
      {"a part with parts on its class's day", PartieDivision, F3A2, true, Place(3, 2),
       Place(4, 2), true},
      {"a part's own absence", PartieDivision, F3A1, false, Place(16, 2), Place(18, 2), true},
      // Two absences that meet still are not one covering the range.
      {"across a part's two absences", PartieDivision, F3A1, true, Place(13, 2), Place(16, 2),
       false},
  };
  for (const auto& un : cas)
    EXPECT_EQ(R().RessourceAbsenteEntre(un.Genre, un.Ressource, un.AvecParties, un.Debut, un.Fin),
              un.Absente)
        << un.Nom;
}

TEST_F(AbsencesRessourceDansBase, AnAbsenceMeetsACourseThroughTheResourcesOfItsLinks) {
  // Absences on the Monday of week 3, slots 2 and 3.
  const uint32_t debut = Place(2, 3);
  const uint32_t fin = Place(3, 3);
  Absence(Classe, F3A, debut, fin, FSortie);
  Absence(Professeur, FProf, debut, fin, FMaladie);
  // Course on Monday slots 2..3, weeks 1..10.
  const auto cours = [&](TypeGenreRessource AGenre, uint32_t ARessource,
                         const TypeDomaine& ASemainesLien) {
    const uint32_t numero = NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(1, 10));
    const uint32_t lien = Lien(numero, AGenre, ARessource);
    TypeRelationCoursRessource ligne = Table<TXiRelationCoursRessource>().Donnees(lien);
    ligne.DomaineRelation = ASemainesLien;
    Table<TXiRelationCoursRessource>().Modifier(lien, ligne);
    return numero;
  };
  const struct {
    const char* Nom;
    uint32_t Cours;
    TypeDomaine Semaines;
    bool Absence;
  } cas[] = {
      {"the absent class", cours(Classe, F3A, SemainesBaseXiMrv(1, 10)), SemainesBaseXiMrv(1, 10),
       true},
      {"the absent teacher", cours(Professeur, FProf, SemainesBaseXiMrv(1, 10)),
       SemainesBaseXiMrv(1, 10), true},
      // A part is absent when its class is.
      {"a part of the absent class", cours(PartieDivision, F3A1, SemainesBaseXiMrv(1, 10)),
       SemainesBaseXiMrv(1, 10), true},
      {"another class", cours(Classe, F3B, SemainesBaseXiMrv(1, 10)), SemainesBaseXiMrv(1, 10),
       false},
      {"the class, asked for other weeks", cours(Classe, F3A, SemainesBaseXiMrv(1, 10)),
       SemainesBaseXiMrv(4, 10), false},
      // The class leaves the course on week 3: its absence does not touch it.
      {"the class, not linked on the absence's week",
       cours(Classe, F3A, SemainesBaseXiMrv(4, 10)), SemainesBaseXiMrv(1, 10), false},
      {"a missing course", 999, SemainesBaseXiMrv(1, 10), false},
  };
  for (const auto& un : cas) {
    TypePlaceEtDuree plage{essai::kLundiBaseXiMrv, 2, SemaineAB, un.Semaines};
    EXPECT_EQ(R().AbsencesSurCours(un.Cours, plage, nullptr), un.Absence) << un.Nom;
  }

  // With an association: a course of the part and its class's teacher records
  // the class's absence and the teacher's, each with its week.
  const uint32_t deux = cours(PartieDivision, F3A1, SemainesBaseXiMrv(1, 10));
  Lien(deux, Professeur, FProf);
  auto association = Creer<TAssociationCardinalDomaine>();
  EXPECT_TRUE(R().AbsencesSurCours(
      deux, TypePlaceEtDuree{essai::kLundiBaseXiMrv, 2, SemaineAB, SemainesBaseXiMrv(1, 10)},
      association.get()));
  const auto semaine3 = SemainesBaseXiMrv(3, 3);
  const std::vector<uint32_t> absences =
      Table<TXiAbsenceRessource>().AbsencesDeRessource(Classe, F3A);
  ASSERT_EQ(absences.size(), 1u);
  EXPECT_EQ(association->GetValeur(absences[0]), semaine3);
  const std::vector<uint32_t> duProfesseur =
      Table<TXiAbsenceRessource>().AbsencesDeRessource(Professeur, FProf);
  ASSERT_EQ(duProfesseur.size(), 1u);
  EXPECT_EQ(association->GetValeur(duProfesseur[0]), semaine3);
}

TEST_F(AbsencesRessourceDansBase, AFatherCourseAsksItsChildrenOverTheirPlacesAndWeeks) {
  // Weeks A are the odd ones, B the even ones.
  TypeDomaine a;
  TypeDomaine b;
  for (int32_t semaine = 1; semaine <= 10; ++semaine)
    (semaine % 2 ? a : b).AjouterSemaine(semaine);
  ParametresDeBase<TParametresAnnee>(*FBase).SetDomaineFrequence(QZ1, a);
  ParametresDeBase<TParametresAnnee>(*FBase).SetDomaineFrequence(QZ2, b);
  auto& tableCours = Table<TXiCours>();
  // The father on Monday slots 2..5; its children at offsets 0 and 2.
  const uint32_t pere = NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(1, 10));
  TypeCours lignePere = tableCours.Donnees(pere);
  lignePere.Parente = CoursPere;
  lignePere.Duree = 4;
  lignePere.Periode = SemaineAB;
  tableCours.Modifier(pere, lignePere);
  const auto enfant = [&](uint32_t ADecalage, TypeGenrePeriode APeriode, uint32_t AClasse) {
    const uint32_t fils = NouveauCours(ADecalage, SemainesBaseXiMrv(1, 10));
    TypeCours ligne = tableCours.Donnees(fils);
    ligne.Parente = CoursFils;
    ligne.NumeroCoursPere = pere;
    ligne.Periode = APeriode;
    tableCours.Modifier(fils, ligne);
    Lien(fils, Classe, AClasse);
    return fils;
  };
  enfant(0, SemaineA, F3A);
  enfant(2, SemaineAB, F3B);
  const TypePlaceEtDuree plage{essai::kLundiBaseXiMrv, 4, SemaineAB, SemainesBaseXiMrv(1, 10)};

  // 3A, the week-A child's class, absent on Monday slot 2 of week 4 (a B week).
  const uint32_t absenceB = Absence(Classe, F3A, Place(2, 4), Place(2, 4), FMaladie);
  EXPECT_FALSE(R().AbsencesSurCours(pere, plage, nullptr));
  // The same in week 5 (an A week).
  const uint32_t absenceA = Absence(Classe, F3A, Place(2, 5), Place(2, 5), FMaladie);
  EXPECT_TRUE(R().AbsencesSurCours(pere, plage, nullptr));
  // The father's range asked for B weeks only skips the week-A child.
  EXPECT_FALSE(R().AbsencesSurCours(
      pere, TypePlaceEtDuree{essai::kLundiBaseXiMrv, 4, SemaineB, SemainesBaseXiMrv(1, 10)},
      nullptr));

  // 3B, the second child's class, absent before that child starts: no meeting.
  Absence(Classe, F3B, Place(2, 6), Place(3, 6), FMaladie);
  auto association = Creer<TAssociationCardinalDomaine>();
  EXPECT_TRUE(R().AbsencesSurCours(pere, plage, association.get()));
  EXPECT_EQ(association->GetValeur(absenceA), SemainesBaseXiMrv(5, 5));
  EXPECT_TRUE(association->GetValeur(absenceB).EstVide());
  // Within the child's places (slot 4, the father's slot 2 + the offset 2): met.
  const uint32_t absence3B = Absence(Classe, F3B, Place(4, 7), Place(4, 7), FMaladie);
  EXPECT_TRUE(R().AbsencesSurCours(pere, plage, association.get()));
  EXPECT_EQ(association->GetValeur(absence3B), SemainesBaseXiMrv(7, 7));
  // The child's range ends with the father's (slot 5), not its own length later.
  const uint32_t apres = Absence(Classe, F3B, Place(6, 8), Place(7, 8), FMaladie);
  EXPECT_TRUE(R().AbsencesSurCours(pere, plage, association.get()));
  EXPECT_TRUE(association->GetValeur(apres).EstVide());
}

TEST_F(AbsencesRessourceDansBase, TheOpenBoundsOfAnAbsenceSkipTheWeekend) {
  const struct {
    const char* Nom;
    uint32_t Debut, Fin;  // year places
    bool Resultat;
    uint32_t PremierePlace, DernierePlace;
    int32_t PremiereSemaine, DerniereSemaine;
  } cas[] = {
      {"working days", Place(13, 1), Place(27, 3), true, 13, 27, 1, 3},
      // Saturday of week 1 to Sunday of week 2: the Monday to the Friday of week 2.
      {"from a weekend to a weekend", 5 * 10 + 3, 13 * 10 + 3, true, 0, 49, 2, 2},
      {"a weekend alone", 5 * 10, 6 * 10 + 9, false, 0, 0, 0, 0},
  };
  for (const auto& un : cas) {
    const uint32_t absence = Absence(Salle, FSalle, un.Debut, un.Fin, FMaladie);
    uint32_t premiere = 99, derniere = 99;
    int32_t semaine1 = 99, semaine2 = 99;
    EXPECT_EQ(R().BornesOuvreesAbsence(absence, premiere, derniere, semaine1, semaine2),
              un.Resultat)
        << un.Nom;
    if (un.Resultat) {
      EXPECT_EQ(premiere, un.PremierePlace) << un.Nom;
      EXPECT_EQ(derniere, un.DernierePlace) << un.Nom;
      EXPECT_EQ(semaine1, un.PremiereSemaine) << un.Nom;
      EXPECT_EQ(semaine2, un.DerniereSemaine) << un.Nom;
    }
    Table<TXiAbsenceRessource>().Supprimer(absence);
  }
  uint32_t premiere = 99, derniere = 99;
  int32_t semaine1 = 99, semaine2 = 99;
  EXPECT_FALSE(R().BornesOuvreesAbsence(999, premiere, derniere, semaine1, semaine2));
  EXPECT_EQ(premiere, 0u);
  EXPECT_EQ(semaine2, 0);
}

TEST_F(AbsencesRessourceDansBase, TheResourcesOfAnAbsenceAreTheAbsentOnesAndThoseItTakes) {
  const uint32_t classe = Absence(Classe, F3A, Place(0, 2), Place(9, 2), FSortie);
  const uint32_t partie = Absence(PartieDivision, F3A1, Place(0, 2), Place(9, 2), FSortie);
  const uint32_t professeur = Absence(Professeur, FProf, Place(0, 2), Place(9, 2), FSortie);
  const struct {
    const char* Nom;
    uint32_t Absence;
    std::vector<uint32_t> Classes, Parties, Professeurs;
  } cas[] = {
      {"a class takes its parts", classe, {F3A}, {F3A1, F3A2}, {}},
      // Neither its class nor its linked part is away with it.
      {"a part alone", partie, {}, {F3A1}, {}},
      {"a teacher", professeur, {}, {}, {FProf}},
      {"a missing absence", 999, {}, {}, {}},
  };
  for (const auto& un : cas) {
    const TypeEnsemblesRessources ressources = R().RessourcesDAbsence(un.Absence);
    EXPECT_EQ(ressources[Classe].Items(), un.Classes) << un.Nom;
    EXPECT_EQ(ressources[PartieDivision].Items(), un.Parties) << un.Nom;
    EXPECT_EQ(ressources[Professeur].Items(), un.Professeurs) << un.Nom;
    EXPECT_EQ(ressources[Salle].Count(), 0) << un.Nom;
  }
}

TEST_F(AbsencesRessourceDansBase, OnlyPupilsAbsencesForAnAccompanyingMotiveHaveAccompanyingTeachers) {
  const struct {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    bool Sortie;
    bool AvecAccompagnateurs;
  } cas[] = {
      {"a class's outing", Classe, F3A, true, true},
      {"a part's outing", PartieDivision, F3A1, true, true},
      {"a class's illness", Classe, F3B, false, false},
      {"a teacher's outing", Professeur, FProf, true, false},
      {"a room's outing", Salle, FSalle, true, false},
  };
  for (const auto& un : cas) {
    const uint32_t absence = Absence(un.Genre, un.Ressource, Place(0, 2), Place(9, 2),
                                     un.Sortie ? FSortie : FMaladie);
    EXPECT_EQ(R().EstAbsenceAvecAccompagnateurs(absence), un.AvecAccompagnateurs) << un.Nom;
  }
  EXPECT_FALSE(R().EstAbsenceAvecAccompagnateurs(999));
}

}  // namespace
}  // namespace calvane
