/*
 * Checks the queries and tables for pupils' lateness and for the reasons given for it. The fixture
 * puts two pupils in two classes and creates three reasons: one not yet known, one ordinary and
 * one that counts as an exemption. Tests write lateness rows at a place, worked out from a date
 * and a slot, then compare the row numbers returned by span, filter, day, class, reason or
 * punishment. Whether the last place of a span is included depends on the method called, and
 * several tests fix that rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/tests/cours/CoursDEleveEssai.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {
namespace {

using essai::LundiDeSemaineCoursDEleve;

// Martin's and Durand's lateness over the test year (Monday 1 September 2025
// to Friday 3 July 2026, ten slots a day, Monday to Friday). Martin is in
// class A, Durand in class B.
class RequetesRetard : public testing::Test, public essai::TCoursDEleveEssai {
 protected:
  // Both pupils join their class from week 1, so counts by class find them on the dates used
  // below. The reasons are created here because their numbers serve as default arguments and
  // expected values throughout.
  RequetesRetard() {
    B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
    B.Membre(FDurand, Classe, B.FClasseB, LundiDeSemaineCoursDEleve(1));
    FInconnu = Motif("", TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu, false);
    FTransport = Motif("Transport", TypeOrigineCreationMotifRetard::OCMR_Utilisateur, false);
    FInfirmerie = Motif("Infirmerie", TypeOrigineCreationMotifRetard::OCMR_Utilisateur, true);
  }
  // The origin tells a reason entered by a user from a predefined one, and ADispense marks the
  // reasons that some queries leave out on request.
  uint32_t Motif(std::string ALibelle, TypeOrigineCreationMotifRetard AOrigine, bool ADispense) {
    TypeMotifRetard motif = FMotifs.NouvelArticle();
    motif.Libelle = std::move(ALibelle);
    motif.OrigineCreation = AOrigine;
    motif.Dispense = ADispense;
    return FMotifs.Creer(motif);
  }
  // The first place of the day plus a slot from 0 to 9. AJour has to be a date of the test year.
  uint32_t Place(TDateTime AJour, uint32_t ASlot) {
    return static_cast<uint32_t>(FPlaces->PremierePlaceDeDate(AJour)) + ASlot;
  }
  // Writes the row through the base class version of Creer, with a number from the fixture's own
  // counter. A pupil number of 0 means the fixture's main pupil, so a row without a pupil cannot
  // be made this way. ARegle marks the lateness as settled.
  uint32_t Retard(uint32_t APlace, uint32_t AMotif, bool ARegle = false, uint32_t AEleve = 0) {
    TypeRetard retard;
    retard.Ident = ++FIdent;
    retard.NumeroEleve = AEleve != 0 ? AEleve : FEleve;
    retard.Place = APlace;
    retard.NumeroMotif = AMotif;
    retard.Regle = ARegle;
    return FRetards.TCustomXi::Creer(&retard);
  }

  // Created through B, which belongs to a base class and therefore exists before this initialiser
  // runs. The table references below depend on it in the same way.
  const uint32_t FDurand = B.Eleve("Durand");
  TXiRetard& FRetards = B.FBase->Table<TXiRetard>();
  TXiMotifRetard& FMotifs = B.FBase->Table<TXiMotifRetard>();
  std::unique_ptr<TRequetesRetard> FRequetes = CreerPossede<TRequetesRetard>(
      FRetards, FMotifs, *FPlaces, *B.FRequetes, *G.FGrille, *G.FAnnee);
  const TDateTime FLundi = LundiDeSemaineCoursDEleve(5);  // 29 September 2025
  uint32_t FInconnu = 0;
  uint32_t FTransport = 0;
  uint32_t FInfirmerie = 0;
  uint32_t FIdent = 0;
};

// For one pupil both dates count in full: a span of one Monday holds slot 2 and slot 9. Rows of
// the other pupil at the same place must not appear, and the count must match the length of the
// list.
TEST_F(RequetesRetard, APupilsLatenessOverASpanOfDates) {
  const uint32_t matin = Retard(Place(FLundi, 2), FTransport);
  const uint32_t soir = Retard(Place(FLundi, 9), FInfirmerie);
  const uint32_t mardi = Retard(Place(FLundi + 1, 0), FInconnu);
  Retard(Place(FLundi, 2), FTransport, false, FDurand);
  // Place 0 is the first slot of the year, Monday 1 September, which the last case reaches with a
  // start date in August.
  const uint32_t rentree = Retard(0, FTransport);
  const struct {
    TDateTime Debut;
    TDateTime Fin;
    bool SansDispenses;
    std::vector<uint32_t> Retards;
  } cas[] = {
      // The last slot of the last day is in the span.
      {FLundi, FLundi, false, {matin, soir}},
      // Exemption reasons left out when asked.
      {FLundi, FLundi, true, {matin}},
      {FLundi, FLundi + 1, false, {matin, soir, mardi}},
      {FLundi + 1, FLundi + 1, false, {mardi}},
      {FLundi + 2, FLundi + 4, false, {}},
      // Dates before the first week start at place 0.
      {EncoderDate(2025, 8, 1), EncoderDate(2025, 9, 1), false, {rentree}},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(FRequetes->ListerRetardsSurPeriode(FEleve, un.SansDispenses, un.Debut, un.Fin),
              un.Retards)
        << un.Debut << " " << un.Fin << " " << un.SansDispenses;
    EXPECT_EQ(FRequetes->NombreRetardsSurPeriode(FEleve, un.SansDispenses, un.Debut, un.Fin),
              static_cast<int32_t>(un.Retards.size()));
  }
}

// The two filters are sets of two bits: 1 keeps the unsettled or unknown, 2 the settled or known,
// 3 both, and 0 keeps nothing. The conditions add up, so 1 on settled with 2 on known leaves just
// the unsettled lateness with the exemption reason.
TEST_F(RequetesRetard, FiltersOfReportCards) {
  const uint32_t connu = Retard(Place(FLundi, 1), FTransport, true);
  const uint32_t inconnu = Retard(Place(FLundi, 3), FInconnu, false);
  // Reason 0 means no reason at all. It counts as unknown, like the row of the reason not yet
  // known, but it is not an exemption and stays when exemptions are left out.
  const uint32_t sansMotif = Retard(Place(FLundi, 4), 0, true);
  const uint32_t dispense = Retard(Place(FLundi, 5), FInfirmerie, false);
  const uint32_t premiere = Place(FLundi, 0);
  const uint32_t derniere = Place(FLundi, 9);
  const struct {
    const char* Nom;
    // An empty list puts no condition on the reason; it does not mean that no reason is accepted.
    std::vector<uint32_t> Motifs;
    TypeFiltreBooleen Regle;
    TypeFiltreBooleen Connu;
    bool SansDispenses;
    std::vector<uint32_t> Retards;
  } cas[] = {
      {"all", {}, 3, 3, false, {connu, inconnu, sansMotif, dispense}},
      {"known reasons", {}, 3, 2, false, {connu, dispense}},
      {"unknown or no reason", {}, 3, 1, false, {inconnu, sansMotif}},
      {"settled", {}, 2, 3, false, {connu, sansMotif}},
      {"unsettled known", {}, 1, 2, false, {dispense}},
      {"without exemption reasons", {}, 3, 3, true, {connu, inconnu, sansMotif}},
      {"listed reasons", {FTransport, FInfirmerie}, 3, 3, false, {connu, dispense}},
      {"no filter bit", {}, 0, 3, false, {}},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(FRequetes->RetardsDEleveFiltres(FEleve, premiere, un.Motifs, un.Regle, un.Connu,
                                              un.SansDispenses, derniere),
              un.Retards)
        << un.Nom;
    // The counting method must apply the same filters as the listing one, so it is held to the
    // length of the same expected list.
    EXPECT_EQ(FRequetes->NombreRetardsDEleveFiltres(FEleve, premiere, un.Motifs, un.Regle, un.Connu,
                                                    un.SansDispenses, derniere),
              static_cast<int32_t>(un.Retards.size()))
        << un.Nom;
  }
  // No pupil, or a reversed span: nothing.
  EXPECT_TRUE(FRequetes->RetardsDEleveFiltres(0, premiere, {}, 3, 3, false, derniere).empty());
  EXPECT_TRUE(FRequetes->RetardsDEleveFiltres(FEleve, derniere, {}, 3, 3, false, premiere).empty());
}

// Over places 1 to 4 of the Monday, the query on all pupils stops before slot 4 and the query on
// one pupil includes it. Code that moves from one to the other has to adjust the end by one place.
TEST_F(RequetesRetard, TheLastPlaceOfARangeOverAllPupilsIsLeftOut) {
  const uint32_t premiere = Retard(Place(FLundi, 1), FTransport);
  const uint32_t bord = Retard(Place(FLundi, 4), FTransport);
  const uint32_t durand = Retard(Place(FLundi, 2), FTransport, false, FDurand);
  Retard(Place(FLundi, 5), FTransport, false, FDurand);
  EXPECT_EQ(FRetards.RetardsEntrePlaces(Place(FLundi, 1), Place(FLundi, 4)),
            (std::vector<uint32_t>{premiere, durand}));
  EXPECT_EQ(FRetards.RetardsDEleveEntrePlaces(FEleve, Place(FLundi, 1), Place(FLundi, 4)),
            (std::vector<uint32_t>{premiere, bord}));
  // Looks for an exact pair of pupil and place. The other pupil has a lateness at slot 2, this one
  // does not, so the answer is 0.
  EXPECT_EQ(FRetards.RetardDEleveALaPlace(FDurand, Place(FLundi, 2)), durand);
  EXPECT_EQ(FRetards.RetardDEleveALaPlace(FEleve, Place(FLundi, 2)), 0u);
  // Over whole days the last day's last slot is in.
  const uint32_t soir = Retard(Place(FLundi + 1, 9), FTransport);
  EXPECT_EQ(FRequetes->RetardsSurPeriode(FLundi + 1, FLundi + 1), std::vector<uint32_t>{soir});
  // The Monday holds slots 1 and 4 of one pupil and 2 and 5 of the other. The Tuesday row added
  // just above is not counted.
  EXPECT_EQ(FRequetes->RetardsSurPeriode(FLundi, FLundi).size(), 4u);
  // Two dates before the first week both give place 0: no span.
  Retard(0, FTransport);
  EXPECT_TRUE(
      FRequetes->RetardsSurPeriode(EncoderDate(2025, 8, 1), EncoderDate(2025, 8, 1)).empty());
}

// The date is reduced to its day, so a time of day makes no difference: 0.6 of a day after
// midnight still finds the Monday row at slot 3. Dates before the year give nothing.
TEST_F(RequetesRetard, TheDaysLatenessOnlyWithinTheYear) {
  const uint32_t lundi = Retard(Place(FLundi, 3), FTransport);
  Retard(Place(FLundi + 1, 0), FTransport);
  const TDateTime derniere = EncoderDate(2026, 7, 3);
  const uint32_t fin = Retard(Place(derniere - 1, 2), FTransport);
  // A row does exist on the year's last date, so the empty result expected for that date comes
  // from the date limit and not from missing data.
  Retard(Place(derniere, 2), FTransport);
  const struct {
    TDateTime Date;
    std::vector<uint32_t> Retards;
  } cas[] = {
      {FLundi, {lundi}},
      {FLundi + 0.6, {lundi}},
      {derniere - 1, {fin}},
      // The year's last date is left out.
      {derniere, {}},
      {EncoderDate(2025, 8, 29), {}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(FRequetes->RetardsDEleveDuJour(FEleve, un.Date), un.Retards) << un.Date;
}

// The count goes through the pupils who belong to the class. Class A has two rows from Monday to
// Friday, one of them with an exemption reason, so leaving exemptions out gives 1.
TEST_F(RequetesRetard, AClassCountsItsPupilsLateness) {
  Retard(Place(FLundi, 1), FTransport);
  Retard(Place(FLundi + 1, 1), FInfirmerie);
  Retard(Place(FLundi, 1), FTransport, false, FDurand);
  // Outside the dates asked.
  Retard(Place(FLundi + 7, 1), FTransport);
  EXPECT_EQ(FRequetes->NombreRetardsDeRessource(B.FClasseA, false, FLundi, FLundi + 4), 2);
  EXPECT_EQ(FRequetes->NombreRetardsDeRessource(B.FClasseA, true, FLundi, FLundi + 4), 1);
  EXPECT_EQ(FRequetes->NombreRetardsDeRessource(B.FClasseB, false, FLundi, FLundi + 4), 1);
}

// The second row goes through the lateness table's own Creer, which throws when the pupil already
// has a lateness at that place. The pair of pupil and place is what must be unique: either one
// alone may repeat.
TEST_F(RequetesRetard, ASecondLatenessAtOnePlaceIsRefused) {
  Retard(Place(FLundi, 2), FTransport);
  TypeRetard second = FRetards.NouvelArticle();
  second.NumeroEleve = FEleve;
  second.Place = Place(FLundi, 2);
  EXPECT_ANY_THROW(FRetards.Creer(second));
  // Another pupil at that place, the pupil at another one.
  EXPECT_NE(Retard(Place(FLundi, 2), FTransport, false, FDurand), 0u);
  EXPECT_NE(Retard(Place(FLundi, 3), FTransport), 0u);
}

// A new row starts with the reason not yet known, for the school and for the parents alike, and
// without a teacher. This needs that predefined reason in the table, which the fixture creates. A
// new reason starts as a user's own and is not offered to parents.
TEST_F(RequetesRetard, ANewLatenessWaitsForItsReason) {
  const TypeRetard retard = FRetards.NouvelArticle();
  EXPECT_EQ(retard.NumeroMotif, FInconnu);
  EXPECT_EQ(retard.NumeroMotifParent, FInconnu);
  EXPECT_EQ(retard.NumeroProfesseur, 0u);
  const TypeMotifRetard motif = FMotifs.NouvelArticle();
  EXPECT_EQ(motif.OrigineCreation, TypeOrigineCreationMotifRetard::OCMR_Utilisateur);
  EXPECT_EQ(motif.Couleur, 0x0000FFFFu);
  EXPECT_FALSE(motif.ADispositionParents);
}

// The predefined reason leads the display order, and the rest follow by label without regard to
// case. A plain byte comparison would put "absent" after "Transport", because lowercase letters
// come after uppercase ones.
TEST_F(RequetesRetard, TheReasonNotYetKnownComesFirstStaysAndReadsEmpty) {
  const uint32_t absent = Motif("absent", TypeOrigineCreationMotifRetard::OCMR_Utilisateur, false);
  // Case ignored: "absent" before "Infirmerie" before "Transport".
  EXPECT_EQ(FMotifs.IndexAffichage()->ListeNumeros().Items(),
            (std::vector<uint32_t>{FInconnu, absent, FInfirmerie, FTransport}));
  EXPECT_FALSE(FMotifs.SuppressionAutorisee(FInconnu));
  EXPECT_TRUE(FMotifs.SuppressionAutorisee(FTransport));
  TypeMotifRetard inconnu = FMotifs.Donnees(FInconnu);
  inconnu.Libelle = "Motif non encore connu";
  FMotifs.Modifier(FInconnu, inconnu);
  // Even with a stored label this reason reads as empty; passing true asks for the stored text.
  // For an ordinary reason the label is returned without the flag.
  EXPECT_EQ(FMotifs.Libelle(FInconnu), "");
  EXPECT_EQ(FMotifs.Libelle(FInconnu, true), "Motif non encore connu");
  EXPECT_EQ(FMotifs.Libelle(FTransport), "Transport");
  EXPECT_EQ(FMotifs.Libelle(99, true), "");
  EXPECT_EQ(FMotifs.MotifPredefini(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu),
            FInconnu);
  // User reasons exist, but their origin does not identify a single row, so the search by origin
  // gives 0. It also gives 0 for a predefined origin with no row in the table.
  EXPECT_EQ(FMotifs.MotifPredefini(TypeOrigineCreationMotifRetard::OCMR_Utilisateur), 0u);
  EXPECT_EQ(FMotifs.MotifPredefini(TypeOrigineCreationMotifRetard::OCMR_Expl_Divers), 0u);
  // A number with no reason gives a default colour and is not an exemption, so callers need not
  // test for existence first.
  EXPECT_EQ(FMotifs.Couleur(99), 0x00FFFFFFu);
  EXPECT_TRUE(FMotifs.EstMotifDispense(FInfirmerie));
  EXPECT_FALSE(FMotifs.EstMotifDispense(99));
}

// Setting up a predefined reason decides from its origin whether parents may choose it, and
// overwrites fields already filled in.
TEST_F(RequetesRetard, PredefinedReasonsOfferedToParents) {
  using O = TypeOrigineCreationMotifRetard;
  const struct {
    O Origine;
    bool ADispositionParents;
  } cas[] = {{O::OCMR_Expl_Divers, true},           {O::OCMR_Expl_ProblemeDeTransport, true},
             {O::OCMR_Expl_RaisonFamilliale, true}, {O::OCMR_Expl_ProblemeDeReveil, false},
             {O::OCMR_Expl_SansExcuses, false},     {O::OCMR_Expl_MotifNonEncoreConnu, false}};
  for (const auto& un : cas) {
    TypeMotifRetard motif;
    // Set beforehand so that the check below shows the setup clearing it, rather than finding a
    // default left as it was.
    motif.Dispense = true;
    FMotifs.InitialiserMotifPredefini(un.Origine, motif);
    EXPECT_EQ(motif.OrigineCreation, un.Origine);
    EXPECT_EQ(motif.ADispositionParents, un.ADispositionParents) << static_cast<int>(un.Origine);
    EXPECT_FALSE(motif.Dispense);
  }
  const uint32_t autre = Motif("Autobus", TypeOrigineCreationMotifRetard::OCMR_Utilisateur, false);
  for (uint32_t numero : {FTransport, autre}) {
    TypeMotifRetard motif = FMotifs.Donnees(numero);
    motif.ADispositionParents = true;
    FMotifs.Modifier(numero, motif);
  }
  // The result follows the labels and not the order of creation or change: "Autobus" was created
  // and changed after "Transport" but comes first.
  EXPECT_EQ(FMotifs.MotifsADispositionParents(), (std::vector<uint32_t>{autre, FTransport}));
}

// One pupil has a known reason at slot 1 and an unknown one at slot 2, and the other pupil shares
// the first reason. The finders are then called by reason, punishment, pupil and place.
TEST_F(RequetesRetard, ReasonKnownAndFindersByReference) {
  const uint32_t connu = Retard(Place(FLundi, 1), FTransport);
  const uint32_t inconnu = Retard(Place(FLundi, 2), FInconnu);
  const uint32_t durand = Retard(Place(FLundi, 1), FTransport, false, FDurand);
  auto& natures = B.FBase->Table<TXiNaturePunition>();
  TypeNaturePunition nature = natures.NouvelArticle();
  nature.Libelle = "Retenue";
  TypePunition punition = B.FBase->Table<TXiPunition>().NouvelArticle();
  punition.NumeroEleve = FEleve;
  // The nature is stored first, then the punishment that refers to it, and last the lateness that
  // refers to the punishment; each step needs the number from the one before.
  punition.NumeroNaturePunition = natures.Creer(nature);
  const uint32_t numeroPunition = B.FBase->Table<TXiPunition>().Creer(punition);
  TypeRetard puni = FRetards.Donnees(inconnu);
  puni.NumeroPunition = numeroPunition;
  FRetards.Modifier(inconnu, puni);
  EXPECT_TRUE(FRetards.EstMotifConnu(connu));
  EXPECT_FALSE(FRetards.EstMotifConnu(inconnu));
  // A missing lateness counts as having no known reason.
  EXPECT_FALSE(FRetards.EstMotifConnu(99));
  EXPECT_EQ(FRetards.RetardsDeMotif(FTransport), (std::vector<uint32_t>{connu, durand}));
  EXPECT_EQ(FRetards.RetardsDeMotif(FInconnu), std::vector<uint32_t>{inconnu});
  EXPECT_EQ(FRetards.RetardsDePunition(numeroPunition), std::vector<uint32_t>{inconnu});
  // Number 0 selects the rows without a punishment, not an empty result.
  EXPECT_EQ(FRetards.RetardsDePunition(0), (std::vector<uint32_t>{connu, durand}));
  // The last lateness is the one at the latest place, here slot 2 after slot 1. A pupil with none
  // gives 0.
  EXPECT_EQ(FRetards.DernierRetardDEleve(FEleve), inconnu);
  EXPECT_EQ(FRetards.PlaceDernierRetardDEleve(FEleve), Place(FLundi, 2));
  EXPECT_EQ(FRetards.DernierRetardDEleve(99), 0u);
  EXPECT_EQ(FRetards.RetardsDEleveRegles(FEleve, false), (std::vector<uint32_t>{connu, inconnu}));
  EXPECT_TRUE(FRetards.RetardsDEleveRegles(FEleve, true).empty());
  // The rows come back in the order of the pupils given, and a pupil named twice is taken once:
  // the second mention of Durand adds nothing.
  EXPECT_EQ(FRetards.RetardsDElevesALaPlace({FDurand, FEleve, FDurand}, Place(FLundi, 1)),
            (std::vector<uint32_t>{durand, connu}));
}

// A value is common when every pupil in the list gives the same one, and a pupil who is not late
// counts as reason 0. One late and one not late therefore differ, while a list with just a pupil
// who is not late agrees on 0. An empty list has no common value.
TEST_F(RequetesRetard, ACommonReasonOrDurationAtAPlace) {
  const uint32_t place = Place(FLundi, 1);
  const uint32_t troisieme = B.Eleve("Bernard");
  Retard(place, FTransport, false, FEleve);
  Retard(place, FTransport, false, FDurand);
  const struct {
    const char* Nom;
    std::vector<uint32_t> Eleves;
    bool Commun;
    uint32_t Motif;
  } cas[] = {
      {"nobody", {}, false, 0},
      {"both late for the same reason", {FEleve, FDurand}, true, FTransport},
      {"one not late", {FEleve, troisieme}, false, 0},
      // Nobody late: a common value, not a positive one.
      {"nobody late", {troisieme}, true, 0},
  };
  for (const auto& un : cas) {
    // Starts on a number that no case expects, so a common reason, even 0, must have been written
    // by the call. When there is none, the output is not checked.
    uint32_t motif = 99;
    EXPECT_EQ(FRetards.MotifCommunALaPlace(un.Eleves, place, motif), un.Commun) << un.Nom;
    if (un.Commun) EXPECT_EQ(motif, un.Motif) << un.Nom;
  }
  const uint32_t retardDurand = FRetards.RetardDEleveALaPlace(FDurand, place);
  TypeRetard plusLong = FRetards.Donnees(retardDurand);
  // Changing one of the two durations is enough: the other row keeps its default, the values
  // differ, and no common duration is found.
  plusLong.Duree = 5;
  FRetards.Modifier(retardDurand, plusLong);
  uint32_t duree = 0;
  EXPECT_FALSE(FRetards.DureeCommuneALaPlace({FEleve, FDurand}, place, duree));
}

}  // namespace
}  // namespace calvane
