/*
 * Checks that one query object answers for several kinds of pupil event: who its author is, what
 * day it falls on, which medium it used and how many of a kind a pupil has. The fixture stores
 * event rows in their own tables, then wraps some of them in elements that carry a genre and an
 * event number. Author and media queries start from an element, while dates can also be asked by
 * genre and event number. Counts need no element, because they take a genre and a pupil. The
 * exemption, lateness and absence queries are built first and handed to the object under test, so
 * their state, such as the clock set on the absence query, shows in its counts.
 */
#include <gtest/gtest.h>

#include "schooldata/tests/cours/CoursDEleveEssai.h"
#include "schooldata/viescolaire/Requetes_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"

namespace calvane {
namespace {

using essai::kLundiCoursDEleve;
using essai::LundiDeSemaineCoursDEleve;

// Martin's events, written straight into their tables, each in one file of
// his. The year runs from 1 September 2025 to 3 July 2026.
class RequetesElementDossier : public testing::Test, public essai::TCoursDEleveEssai {
 protected:
  // The member initialisers below have already run here, so the tables exist and FEleve can be
  // attached to class A. The subject row must be created before the file, which stores its number.
  RequetesElementDossier() {
    B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
    auto& objets = B.FBase->Table<TXiObjetDossier>();
    TypeObjetDossier objet = objets.NouvelArticle();
    objet.Libelle = "Insulte";
    TypeDossier dossier = B.FBase->Table<TXiDossier>().NouvelArticle();
    dossier.NumeroEleve = FEleve;
    dossier.NumeroObjetDossier = objets.Creer(objet);
    dossier.DateDossier = LundiDeSemaineCoursDEleve(3);
    FDossier = B.FBase->Table<TXiDossier>().Creer(dossier);
  }
  // The row is taken by value, so numbering it leaves the caller's copy unchanged. The qualified
  // call goes to the base class's Creer and not to one the table type declares itself.
  template <class X, class T>
  uint32_t Evenement(X& ATable, T ALigne) {
    // One counter serves all the tables, so two events written through here never share a number,
    // even when their genres differ. The increment comes first, so numbering starts at 1.
    ALigne.Ident = ++FIdent;
    return ATable.TCustomXi::Creer(&ALigne);
  }
  uint32_t Element(TypeGenreElementDossier AGenre, uint32_t AEvenement) {
    TypeElementDossier element;
    element.NumeroDossier = FDossier;
    element.GenreElement = AGenre;
    element.NumeroElement = AEvenement;
    return FElements.Creer(element);
  }
  // Leaving out AEleve, or passing 0, gives the absence to Martin. The fixed teacher 4 is what the
  // author test expects back.
  uint32_t Absence(uint32_t APremiere, uint32_t ADerniere, uint32_t AEleve = 0) {
    TypeAbsenceEleve absence;
    absence.NumeroEleve = AEleve != 0 ? AEleve : FEleve;
    absence.PlaceDebut = APremiere;
    absence.PlaceFin = ADerniere;
    absence.NumeroProfesseur = 4;
    return Evenement(FAbsences, absence);
  }
  // Either requester may be 0, meaning none. The request time is 0.6 of a day, 14:24, so a date
  // query has a time of day to drop.
  uint32_t Punition(uint32_t AProfesseur, uint32_t APersonnel, uint32_t AEleve = 0) {
    TypePunition punition;
    punition.NumeroEleve = AEleve != 0 ? AEleve : FEleve;
    punition.DateDemande = LundiDeSemaineCoursDEleve(4) + 0.6;
    punition.NumeroProfesseurDemandeur = AProfesseur;
    punition.NumeroPersonnelDemandeur = APersonnel;
    return Evenement(FPunitions, punition);
  }
  // Slots count from 0, so slot 3 is the fourth place of the day.
  uint32_t PlaceDuJour(TDateTime AJour, uint32_t ASlot) {
    return static_cast<uint32_t>(FPlaces->PremierePlaceDeDate(AJour)) + ASlot;
  }

  TXiAbsenceEleve& FAbsences = B.FBase->Table<TXiAbsenceEleve>();
  TXiRetard& FRetards = B.FBase->Table<TXiRetard>();
  TXiPunition& FPunitions = B.FBase->Table<TXiPunition>();
  TXiSanction& FSanctions = B.FBase->Table<TXiSanction>();
  TXiDispense& FDispenses = B.FBase->Table<TXiDispense>();
  TXiConvocationVieScolaire& FConvocations = B.FBase->Table<TXiConvocationVieScolaire>();
  TXiCommunication& FCommunications = B.FBase->Table<TXiCommunication>();
  TXiElementDossier& FElements = B.FBase->Table<TXiElementDossier>();
  // Members are initialised in the order of declaration, so this must stay below the tables it
  // receives and above FRequetes, which dereferences it.
  std::unique_ptr<TRequetesDispense> FRequetesDispense = CreerPossede<TRequetesDispense>(
      FDispenses, FCours, *R, *FPlaces, *G.FAnnee, *G.FGrille, *FSubstituts);
  std::unique_ptr<TRequetesRetard> FRequetesRetard =
      CreerPossede<TRequetesRetard>(FRetards, B.FBase->Table<TXiMotifRetard>(), *FPlaces,
                                    *B.FRequetes, *G.FGrille, *G.FAnnee);
  std::unique_ptr<TRequetesAbsenceEleve> FRequetesAbsence = CreerPossede<TRequetesAbsenceEleve>(
      FAbsences, B.FBase->Table<TXiMotifAbsenceEleve>(), *G.FGrille, *G.FAnnee, *FPlaces);
  std::unique_ptr<TRequetesElementDossier> FRequetes = CreerPossede<TRequetesElementDossier>(
      *G.FAnnee, *FPlaces, FSanctions, FRetards, FPunitions, FDispenses, FConvocations,
      FCommunications, FAbsences, FElements, *FRequetesDispense, *FRequetesRetard,
      *FRequetesAbsence);
  uint32_t FDossier = 0;
  uint32_t FIdent = 0;
};

// Each expected author has a different number, so reading the wrong row or field shows up in the
// result.
TEST_F(RequetesElementDossier, AuteurSelonLeGenreDeLEvenement) {
  TypeSanction sanction;
  sanction.NumeroEleve = FEleve;
  sanction.GenreIndividu = GIA_Inspecteur;
  sanction.NumeroIndividu = 6;
  TypeConvocationVieScolaire convocation;
  convocation.NumeroEleve = FEleve;
  convocation.GenreIndividu = GIA_Professeur;
  convocation.NumeroIndividu = 8;
  TypeCommunication communication;
  communication.NumeroEleve = FEleve;
  communication.NumeroPersonnel = 9;
  TypeRetard retard;
  retard.NumeroEleve = FEleve;
  retard.NumeroProfesseur = 5;
  TypeDispense dispense;
  dispense.NumeroEleve = FEleve;
  dispense.NumeroMatiere = 1;
  struct TCas {
    uint32_t Element;
    uint32_t Numero;
    TypeGenreIndividuAuteur Genre;
  };
  // The first punishment names both teacher 2 and staff member 3, and the teacher wins. The second
  // has teacher 0, so the staff member is used. With no author the genre is still GIA_Personnel,
  // so only the number 0 tells that case apart.
  const TCas cas[] = {
      {Element(GE_Punition, Punition(2, 3)), 2, GIA_Professeur},
      {Element(GE_Punition, Punition(0, 3)), 3, GIA_Personnel},
      {Element(GE_Absence, Absence(10, 12)), 4, GIA_Professeur},
      {Element(GE_Retard, Evenement(FRetards, retard)), 5, GIA_Professeur},
      {Element(GE_Sanction, Evenement(FSanctions, sanction)), 6, GIA_Inspecteur},
      {Element(GE_ConvocationVS, Evenement(FConvocations, convocation)), 8, GIA_Professeur},
      {Element(GE_Communication, Evenement(FCommunications, communication)), 9, GIA_Personnel},
      // An exemption has no author; nor has an element that is missing.
      {Element(GE_Dispense, Evenement(FDispenses, dispense)), 0, GIA_Personnel},
      {999, 0, GIA_Personnel},
  };
  for (const TCas& un : cas) {
    const TypeAuteurElement auteur = FRequetes->AuteurDElement(un.Element);
    EXPECT_EQ(auteur.Numero, un.Numero) << un.Element;
    EXPECT_EQ(auteur.Genre, un.Genre) << un.Element;
  }
}

TEST_F(RequetesElementDossier, DateDuJourDeLEvenementEtMedia) {
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  // An absence from Monday slot 3 to Tuesday: its first place's day.
  const uint32_t absence =
      Element(GE_Absence, Absence(PlaceDuJour(lundi, 3), PlaceDuJour(lundi + 1, 4)));
  EXPECT_EQ(FRequetes->DateElement(absence), lundi);
  EXPECT_EQ(FRequetes->DateElement(Element(GE_Punition, Punition(2, 0))),
            LundiDeSemaineCoursDEleve(4));
  TypeCommunication communication;
  communication.NumeroEleve = FEleve;
  // 2.75 days after Monday is Wednesday at 18:00, and the expected date is Wednesday with no time.
  communication.Date = lundi + 2.75;
  communication.NumeroMedia = 3;
  const uint32_t courrier = Element(GE_Communication, Evenement(FCommunications, communication));
  EXPECT_EQ(FRequetes->DateElement(courrier), lundi + 2);
  EXPECT_EQ(FRequetes->MediaDElement(courrier), 3u);
  EXPECT_EQ(FRequetes->MediaDElement(absence), 0u);
  EXPECT_EQ(FRequetes->DateElement(999), 0);
  EXPECT_EQ(FRequetes->DateEvenement(GE_Punition, 999), 0);
  // Number 1 was given to the absence above, but the genre decides where to look, and this one
  // yields no date.
  EXPECT_EQ(FRequetes->DateEvenement(GE_PassageInfirmerie, 1), 0);
}

TEST_F(RequetesElementDossier, NombreDEvenementsDeLEleve) {
  const uint32_t autre = B.Eleve("Durand");
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  // Of Martin's five absences three count: this one, the next and the one left open on Thursday.
  // The next falls in week 6, after the clock set below, yet counts because it has an end; the
  // clock matters only for open absences.
  Absence(PlaceDuJour(lundi, 1), PlaceDuJour(lundi, 3));
  Absence(PlaceDuJour(lundi + 7, 1), PlaceDuJour(lundi + 8, 3));
  // After the year ends (20 July): not counted.
  Absence(PlaceDuJour(EncoderDate(2026, 7, 20), 1), PlaceDuJour(EncoderDate(2026, 7, 20), 3));
  Absence(PlaceDuJour(lundi, 1), PlaceDuJour(lundi, 3), autre);
  // Open since Thursday of week 5, now the Friday: it counts. One opened
  // after now has not begun.
  FRequetesAbsence->SetMaintenant([lundi] { return lundi + 4.5; });
  Absence(PlaceDuJour(lundi + 3, 4), TRequetesAbsenceEleve::kPlaceFinOuverte);
  Absence(PlaceDuJour(lundi + 14, 4), TRequetesAbsenceEleve::kPlaceFinOuverte);
  // Lateness in the year, with an exemption reason too; one after the year.
  TypeMotifRetard infirmerie = B.FBase->Table<TXiMotifRetard>().NouvelArticle();
  infirmerie.Libelle = "Infirmerie";
  // A reason flagged this way does not take the lateness out of the count: two of the three rows
  // count, and the third is dropped for its date alone.
  infirmerie.Dispense = true;
  // The braced list needs pairs of one same type, hence 0u beside the number returned by Creer. A
  // reason of 0 means none.
  for (const auto& [place, motif] :
       {std::pair{PlaceDuJour(lundi, 2), 0u},
        std::pair{PlaceDuJour(lundi + 1, 2), B.FBase->Table<TXiMotifRetard>().Creer(infirmerie)},
        std::pair{PlaceDuJour(EncoderDate(2026, 7, 20), 1), 0u}}) {
    TypeRetard retard;
    retard.NumeroEleve = FEleve;
    retard.Place = place;
    retard.NumeroMotif = motif;
    Evenement(FRetards, retard);
  }
  Punition(1, 0);
  Punition(0, 2);
  Punition(1, 0, autre);
  // The other pupil appears twice on purpose, giving counts of 1 and 2 that cannot be confused.
  for (uint32_t eleve : {FEleve, autre, autre}) {
    TypeConvocationVieScolaire convocation;
    convocation.NumeroEleve = eleve;
    convocation.DTConvocation = lundi + 0.7;
    Evenement(FConvocations, convocation);
  }
  // Sport exempted over weeks 5-6, music exempted but never taught.
  const uint32_t sport = Matiere("EPS");
  const uint32_t musique = Matiere("MUS");
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), sport);
  // Martin has this course only through his class, so without the link the sport exemption would
  // meet no lesson and the count would be 0.
  Lien(cours, Classe, B.FClasseA);
  for (uint32_t matiere : {sport, musique}) {
    TypeDispense dispense;
    dispense.NumeroEleve = FEleve;
    dispense.NumeroMatiere = matiere;
    dispense.DateDebut = lundi;
    // Eleven days after the Monday of week 5 is the Friday of week 6, so the Monday lesson is met
    // twice, yet the exemption counts once.
    dispense.DateFin = lundi + 11;
    FDispenses.Creer(dispense);
  }
  struct TCas {
    TypeGenreElementDossier Genre;
    int32_t Nombre;
  };
  const TCas cas[] = {{GE_Absence, 3},       {GE_Retard, 2},           {GE_Dispense, 1},
                      {GE_Punition, 2},      {GE_Sanction, 0},         {GE_Communication, 0},
                      {GE_ConvocationVS, 1}, {GE_PassageInfirmerie, 0}};
  for (const TCas& un : cas)
    EXPECT_EQ(FRequetes->NombreEvenementsDEleve(un.Genre, FEleve), un.Nombre) << int(un.Genre);
  EXPECT_EQ(FRequetes->NombreEvenementsDEleve(GE_Absence, autre), 1);
  EXPECT_EQ(FRequetes->NombreEvenementsDEleve(GE_ConvocationVS, autre), 2);
}

}  // namespace
}  // namespace calvane
