/*
 * Runs the converter of old GEP absences on a small test year and checks the absences, latenesses
 * and grid changes it produces. TBaseFormatGEP holds the base, its grid and year settings, and one
 * journal, Appels, in which the test services note their calls. A test registers the services it
 * wants, calls Convertir, which passes the old rows and executes the converter, then reads the
 * tables or the journal. Without services the converter fills the tables itself and keeps the grid
 * as it is. The functions that compute a place or a duration are also tested directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/CalculDemiJourneesBulletin.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "storage/tables/absences/ConvertisseurAbsenceFormatGEPAvant24.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/absences/ServiceLibelleHoraire.h"
#include "storage/tables/absences/ServiceParametresGrille.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/absences/ServiceSequenceHoraire.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using Journal = std::vector<std::string>;

// The result is a fraction of a day, so it can be added to a date to give a moment in that day.
TDateTime Heure(uint16_t AHeures, uint16_t AMinutes) {
  return TCustomTime::EncoderHeures(AHeures, AMinutes);
}

// The grid service applies each change to the grid block and notes it.
class TServiceGrilleEssai : public TObjetInterfacable,
                            public TServiceParametresGrilleNonApplicable {
  CALVANE_CLASSE(TServiceGrilleEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresGrille)

 public:
  // Grid and journal are held by reference and belong to the test base, so the service must not be
  // called once that base is gone.
  TServiceGrilleEssai(TParametresGrille& AGrille, Journal& AJournal)
      : FGrille(AGrille), FJournal(AJournal) {}
  void ModifierPlacesParSequence(uint32_t AValeur) override {
    FJournal.push_back("PlacesParSequence " + std::to_string(AValeur));
    FGrille.SetPlacesParSequence(AValeur);
  }
  void ModifierSequencesParJour(uint32_t AValeur) override {
    FJournal.push_back("SequencesParJour " + std::to_string(AValeur));
    FGrille.SetSequencesParJour(AValeur);
  }
  void ModifierDureeSequence(double AValeur) override {
    FJournal.push_back("DureeSequence " + std::to_string(AValeur));
    FGrille.SetDureeSequence(TypeDuree(AValeur));
  }
  void ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) override {
    FJournal.push_back("PlaceDemiJourneeAbsence " + std::to_string(AValeur));
    FGrille.SetPlaceDemiJourneeAbsence(AValeur);
  }
  void ModifierGrilleImposeeparZAV(bool AValeur) override {
    // std::to_string has no overload for bool, so the flag is promoted to int and noted as 0 or 1,
    // as in "GrilleImposeeparZAV 0".
    FJournal.push_back("GrilleImposeeparZAV " + std::to_string(AValeur));
    FGrille.SetGrilleImposeeparZAV(AValeur);
  }

 private:
  TParametresGrille& FGrille;
  Journal& FJournal;
};

// One object answers for three services. It only notes what it is asked, and changes no course,
// sequence or label.
class TServicesHorairesEssai : public TObjetInterfacable,
                               public TServiceCoursNonAttendu,
                               public TServiceSequenceHoraireNonApplicable,
                               public TServiceLibelleHoraireNonApplicable {
  CALVANE_CLASSE(TServicesHorairesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours, IServiceSequenceHoraire,
                     IServiceLibelleHoraire)

 public:
  explicit TServicesHorairesEssai(Journal& AJournal) : FJournal(AJournal) {}
  // Notes the number of courses received, then the kind. The unnamed list is left as it came. The
  // grid test, whose base has no course, expects "AdapterCoursALaGrille 0 3".
  void AdapterCoursALaGrille(const std::vector<uint32_t>& ANumerosCours, std::vector<uint32_t>&,
                             int32_t AGenre) override {
    FJournal.push_back("AdapterCoursALaGrille " + std::to_string(ANumerosCours.size()) + " " +
                       std::to_string(AGenre));
  }
  void InitialiserSequencesDepuis(const std::vector<TypeSequenceHoraire>& ASequences) override {
    FJournal.push_back("InitialiserSequencesDepuis " + std::to_string(ASequences.size()));
  }
  void InitialiserParDefaut(TDateTime AHoraire) override {
    FJournal.push_back("InitialiserParDefaut " + TXiLibelleHoraire::HeureEnChaine(AHoraire));
  }

 private:
  Journal& FJournal;
};

// Creates the rows in the tables, as the services would, and notes each call;
// the lateness of a pupil of RetardsRefuses is refused.
class TServicesAbsencesEssai : public TObjetInterfacable,
                               public TServiceAbsenceEleveNonApplicable,
                               public TServiceRetardNonApplicable {
  CALVANE_CLASSE(TServicesAbsencesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve, IServiceRetard)

 public:
  TServicesAbsencesEssai(TXiAbsenceEleve& AAbsences, TXiRetard& ARetards, Journal& AJournal)
      : FAbsences(AAbsences), FRetards(ARetards), FJournal(AJournal) {}
  void Creer(TypeAbsenceEleve& AAbsence, bool AAffecterStatutMotif,
             uint32_t& ANumeroCree) override {
    FJournal.push_back("CreerAbsence " + std::to_string(AAbsence.PlaceDebut) + "-" +
                       std::to_string(AAbsence.PlaceFin) + " motif " +
                       std::to_string(AAbsence.NumeroMotif) + " statut " +
                       std::to_string(AAffecterStatutMotif));
    // The parent motive is copied from the motive here, so the caller does not have to fill it.
    AAbsence.NumeroMotifParent = AAbsence.NumeroMotif;
    // The number given back reappears in later calls: "ModifierDJBulletin 3 12 2" concerns the
    // third row created.
    ANumeroCree = FAbsences.Creer(AAbsence);
  }
  void ModifierPlaceFin(uint32_t ANumero, uint32_t APlaceFin) override {
    FJournal.push_back("ModifierPlaceFin " + std::to_string(ANumero) + " " +
                       std::to_string(APlaceFin));
  }
  // The change is noted but not applied to the row. A test that uses this service must therefore
  // look for half-days in the journal, not in the table. The last number noted is the mode
  // converted to int.
  void ModifierDJBulletin(uint32_t ANumero, uint32_t ADJBulletin,
                          TypeModeCalculDJBulletin AMode) override {
    FJournal.push_back("ModifierDJBulletin " + std::to_string(ANumero) + " " +
                       std::to_string(ADJBulletin) + " " + std::to_string(static_cast<int>(AMode)));
  }
  void ConvertirSuivantJoursOuvresEtFeries(bool AToutes) override {
    FJournal.push_back("ConvertirAbsences " + std::to_string(AToutes));
  }
  void Creer(uint32_t ANumeroEleve, uint32_t APlace, uint32_t ANumeroMotif, uint32_t ADuree,
             uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override {
    // The refusal comes before the note and the creation, so a refused lateness leaves neither a
    // journal entry nor a row.
    if (RetardsRefuses.contains(ANumeroEleve)) throw std::runtime_error("refus");
    FJournal.push_back("CreerRetard " + std::to_string(ANumeroEleve) + " place " +
                       std::to_string(APlace) + " motif " + std::to_string(ANumeroMotif) +
                       " duree " + std::to_string(ADuree) + " prof " +
                       std::to_string(ANumeroProfesseur));
    // The stored row receives the pupil and the place only; motive, duration and teacher can be
    // checked in the journal alone.
    TypeRetard retard = FRetards.NouvelArticle();
    retard.NumeroEleve = ANumeroEleve;
    retard.Place = APlace;
    ANumeroCree = FRetards.Creer(retard);
  }
  void ConvertirSuivantJoursOuvresEtFeries() override { FJournal.push_back("ConvertirRetards"); }

  // Holds pupil row numbers, not Idents: 2 stands for the pupil whose Ident is 202. It has to be
  // filled before Convertir runs.
  std::set<uint32_t> RetardsRefuses;

 private:
  TXiAbsenceEleve& FAbsences;
  TXiRetard& FRetards;
  Journal& FJournal;
};

class TCalculDemiJourneesFormatGEPEssai : public TCalculDemiJourneesBulletin {
 public:
  // Ignores its first argument and returns one of two fixed counts, so a test can tell which of
  // them the converter compared with the old value.
  int32_t DemiJourneesBulletin(uint32_t, bool ABrutes) override {
    return ABrutes ? Brutes : Calculees;
  }
  int32_t Brutes = 0;
  int32_t Calculees = 0;
};

// A year from Monday 1 Sep 2025; a grid of 10 one-hour places from 8:00 to
// 18:00, the half-day at place 4; two pupils; a user absence motive and the
// two "not yet known" motives.
struct TBaseFormatGEP {
  TBaseFormatGEP() {
    TypeGrilleParDefaut defaut;
    defaut.SequencesParJour = 10;
    defaut.PlacesParSequence = 1;
    Grille.InitialiserDepuis(defaut);
    // With one-hour places from 8:00, place 4 starts at 12:00.
    Grille.SetPlaceDemiJourneeAbsence(4);
    Grille.SetGrilleImposeeparZAV(false);
    Annee.InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    // Tests write their moments as Lundi plus a number of days plus Heure, so Lundi + 1 is the
    // Tuesday and its places start at 10.
    Lundi = Annee.GetDateDebutPremiereSemaine();
    auto& libelles = Base->Table<TXiLibelleHoraire>();
    // The places of a day go from 0 to 9. The label at place 10 lies just after them and gives the
    // hour at which the day ends.
    for (const auto& [place, heure] : {std::pair{0u, 8}, std::pair{10u, 18}}) {
      TypeLibelleHoraire libelle;
      libelle.PlaceDansJour = place;
      libelle.PositionPlage = TypePositionPlage::H_Debut;
      libelle.Horaire = Heure(static_cast<uint16_t>(heure), 0);
      libelles.Creer(libelle);
    }
    auto& eleves = Base->Table<TXiEleve>();
    for (uint32_t ident : {201u, 202u}) {
      TypeEleve eleve = eleves.NouvelArticle();
      eleve.Ident = ident;
      eleve.Nom = "E" + std::to_string(ident);
      // The qualified name calls the Creer of TCustomXi directly, without virtual dispatch. The
      // Idents are 201 and 202, but old rows name these pupils by their numbers, 1 and 2.
      EXPECT_NE(eleves.TCustomXi::Creer(&eleve), 0u);
    }
    auto& motifs = Base->Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Ident = 301;
    motif.Libelle = "Sport";
    MotifSport = motifs.TCustomXi::Creer(&motif);
    motif.Ident = 302;
    motif.Libelle = "Motif non encore connu";
    motif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    // Old absences that come with motive 0 are expected to end up with this one. The latenesses
    // have a counterpart of their own in MotifRetardInconnu.
    MotifInconnu = motifs.TCustomXi::Creer(&motif);
    auto& motifsRetard = Base->Table<TXiMotifRetard>();
    TypeMotifRetard retard = motifsRetard.NouvelArticle();
    retard.Ident = 401;
    retard.Libelle = "Bus";
    motifsRetard.TCustomXi::Creer(&retard);
    retard.Ident = 402;
    retard.Libelle = "Motif non encore connu";
    retard.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
    MotifRetardInconnu = motifsRetard.TCustomXi::Creer(&retard);
  }

  // A motive of 0 means that none was given. ADj counts half-days, while the new rows hold
  // hundredths of them: 1.5 becomes 150.
  TypeAbsenceFormatGEPAvant24 Ancienne(TypeGenreAbsenceGEP AGenre, TDateTime ADebut, TDateTime AFin,
                                       uint32_t AMotif = 0, float ADj = 0,
                                       uint32_t AEleve = 1) const {
    TypeAbsenceFormatGEPAvant24 absence;
    absence.NumeroEleve = AEleve;
    absence.NumeroMotif = AMotif;
    absence.DateHeureDebut = ADebut;
    absence.DateHeureFin = AFin;
    absence.Genre = AGenre;
    absence.DjAjustees = ADj;
    return absence;
  }
  static TypeSequenceAbsenceAvant24 Sequence(TypeGenreSequenceGEP AGenre, TDateTime ADebut,
                                             TDateTime AFin) {
    TypeSequenceAbsenceAvant24 sequence;
    sequence.GenreSequence = AGenre;
    sequence.HeureDebutSequence = ADebut;
    sequence.HeureFinSequence = AFin;
    return sequence;
  }
  // All these services write into the same Appels, so the journal shows the order of calls across
  // the four interfaces. They have to be registered before Convertir for the converter to use
  // them.
  void AvecServiceGrille() {
    Services.Ajouter<IServiceParametresGrille>(Creer<TServiceGrilleEssai>(Grille, Appels));
    const TRef<TServicesHorairesEssai> horaires = Creer<TServicesHorairesEssai>(Appels);
    Services.Ajouter<IServiceCours>(horaires);
    Services.Ajouter<IServiceSequenceHoraire>(horaires);
    Services.Ajouter<IServiceLibelleHoraire>(horaires);
  }
  // The services are returned so that a test can still fill RetardsRefuses after registering them.
  TRef<TServicesAbsencesEssai> AvecServicesAbsences() {
    const TRef<TServicesAbsencesEssai> services = Creer<TServicesAbsencesEssai>(
        Base->Table<TXiAbsenceEleve>(), Base->Table<TXiRetard>(), Appels);
    Services.Ajouter<IServiceAbsenceEleve>(services);
    Services.Ajouter<IServiceRetard>(services);
    return services;
  }
  // The rows go in first, in the order given, and Executer then treats them together; that order
  // shows in the row numbers and in the journal. The check on the error holds for each test that
  // calls this helper, so a lateness refused by its service must not come out as an error either.
  void Convertir(const std::vector<TypeAbsenceFormatGEPAvant24>& AAbsences,
                 const std::vector<TypeSequenceAbsenceAvant24>& ASequences = {}) {
    auto convertisseur = CreerPossede<TConvertisseurAbsenceFormatGEPAvant24>(*Base);
    for (const auto& absence : AAbsences) convertisseur->AjouterAbsence(absence);
    for (const auto& sequence : ASequences) convertisseur->AjouterSequence(sequence);
    TRef<IErreur> erreur;
    convertisseur->Executer(erreur);
    EXPECT_FALSE(erreur);
  }
  // Keeps the calls in their order, so that successive changes of one setting can be compared as a
  // list.
  Journal AppelsCommencantPar(const std::string& APrefixe) const {
    Journal choisis;
    for (const std::string& appel : Appels)
      if (appel.starts_with(APrefixe)) choisis.push_back(appel);
    return choisis;
  }
  std::vector<TypeAbsenceEleve> Absences() {
    auto& table = Base->Table<TXiAbsenceEleve>();
    std::vector<TypeAbsenceEleve> lignes;
    for (uint32_t numero : table.ListeNumeros()) lignes.push_back(table.Donnees(numero));
    return lignes;
  }
  std::vector<TypeRetard> Retards() {
    auto& table = Base->Table<TXiRetard>();
    std::vector<TypeRetard> lignes;
    for (uint32_t numero : table.ListeNumeros()) lignes.push_back(table.Donnees(numero));
    return lignes;
  }

  // Must stay the first member: Grille, Annee and Services are initialised from *Base, and members
  // are built in the order of declaration. All of them are ready when the constructor body starts.
  std::unique_ptr<essai::TBaseMrvEssai> Base = CreerBaseXi<essai::TBaseMrvEssai>();
  TParametresGrille& Grille = ParametresDeBase<TParametresGrille>(*Base);
  TParametresAnnee& Annee = ParametresDeBase<TParametresAnnee>(*Base);
  essai::TServicesBaseEssai Services{*Base};
  Journal Appels;
  TDateTime Lundi = 0;
  // The motives are kept as row numbers, the form used in absences and latenesses, and not as the
  // Idents 301, 302 and 402.
  uint32_t MotifSport = 0;
  uint32_t MotifInconnu = 0;
  uint32_t MotifRetardInconnu = 0;
};

TEST(PlaceDuJourFormatGEP, PlaceDUneHeureDansLaJournee) {
  // 8:00 to 18:00 in places of half an hour.
  const TypeGrillePlacesFormatGEP grille{Heure(8, 0), Heure(18, 0), 20, 2, 30};
  const struct {
    uint16_t Heures;
    uint16_t Minutes;
    uint32_t Place;
  } cas[] = {{7, 59, 0}, {8, 0, 0},    {8, 29, 0},  {8, 30, 1},
             {9, 45, 3}, {17, 59, 19}, {18, 0, 20}, {18, 1, 20}};
  // The date, here 45000, must play no part. 9:45 is 105 minutes after 8:00, and 105 / 30 gives
  // place 3. A time before the day falls on place 0, and the end or anything later gives 20, one
  // past the last place.
  for (const auto& un : cas)
    EXPECT_EQ(PlaceDuJourFormatGEP(grille, 45000 + Heure(un.Heures, un.Minutes)), un.Place)
        << un.Heures << ":" << un.Minutes;
}

TEST(PlaceDuJourFormatGEP, JourneeSansFinOuPlacesSansDuree) {
  // Without the label after the day, every time after its start is place 0.
  const TypeGrillePlacesFormatGEP sansFin{Heure(8, 0), 0, 10, 1, 60};
  // With hour-long places 9:00 would be place 1 if the end of the day were known; with an end of 0
  // it is place 0.
  EXPECT_EQ(PlaceDuJourFormatGEP(sansFin, Heure(9, 0)), 0u);
  EXPECT_EQ(PlaceDuJourFormatGEP(sansFin, Heure(7, 0)), 0u);
  const TypeGrillePlacesFormatGEP sansDuree{Heure(8, 0), Heure(18, 0), 10, 1, 0};
  // A duration of 0 fails only when it is needed. 9:00 lies inside the day and has to be divided
  // by it, whereas 19:00 is past the end and gets the number of places, 10, without that step.
  EXPECT_THROW(PlaceDuJourFormatGEP(sansDuree, Heure(9, 0)), std::exception);
  EXPECT_EQ(PlaceDuJourFormatGEP(sansDuree, Heure(19, 0)), 10u);
}

TEST(DureeRetardFormatGEP, MinutesEntreLesHeuresAuMoinsUne) {
  // Only the times of day count: from 8:05 on one date to 9:00 on the next is 55 minutes, not a
  // day more. Equal times give 1, and so does an end that comes before the start.
  const struct {
    TDateTime Debut;
    TDateTime Fin;
    uint32_t Duree;
  } cas[] = {{Heure(8, 5), Heure(8, 5), 1},
             {Heure(8, 5), Heure(8, 20), 15},
             {45000 + Heure(8, 5), 45001 + Heure(9, 0), 55},
             {Heure(8, 20), Heure(8, 5), 1}};
  for (const auto& un : cas) EXPECT_EQ(DureeRetardFormatGEP(un.Debut, un.Fin), un.Duree);
}

TEST(ConvertisseurAbsenceFormatGEP, PlacesParHeureSelonLaMinuteDuDebut) {
  // The minute at which an absence starts decides how finely an hour is cut: 60 / 10 = 6 places,
  // 60 / 15 = 4. Minutes 0 and 30 ask for nothing. The number is only ever raised: 15, 10, 20
  // gives 4, then 6, then no call, and after 10 a start at 15 changes nothing.
  const struct {
    std::vector<uint16_t> Minutes;
    Journal Appels;
    uint32_t PlacesParSequence;
  } cas[] = {{{10}, {"PlacesParSequence 6"}, 6},
             {{15}, {"PlacesParSequence 4"}, 4},
             {{0}, {}, 1},
             {{30}, {}, 1},
             {{15, 10, 20}, {"PlacesParSequence 4", "PlacesParSequence 6"}, 6},
             {{10, 15}, {"PlacesParSequence 6"}, 6}};
  for (const auto& un : cas) {
    TBaseFormatGEP base;
    base.AvecServiceGrille();
    std::vector<TypeAbsenceFormatGEPAvant24> absences;
    for (uint16_t minute : un.Minutes)
      absences.push_back(
          base.Ancienne(T_Absence, base.Lundi + Heure(8, minute), base.Lundi + Heure(10, 0)));
    base.Convertir(absences);
    EXPECT_EQ(base.AppelsCommencantPar("PlacesParSequence"), un.Appels);
    EXPECT_EQ(base.Grille.GetPlacesParSequence(), un.PlacesParSequence);
  }
}

TEST(ConvertisseurAbsenceFormatGEP, GrilleAjusteeAuxSequencesAnciennes) {
  using S = TBaseFormatGEP;
  // First case: 8:00 to 17:00 makes 9 sequences, and the morning's end at 12:30 is 4.5 hours in,
  // rounded up to place 5. The meal from 6:00 to 19:00 does not widen the day. Second case: with
  // no morning the day starts at 0:00, so 16:10 needs 17 sequences, and the half-day falls at 17 /
  // 2 = 8. Third case: the morning lasts 10.5 hours and gives place 11, which is outside a day of
  // 10 sequences, so a second call brings it back to the last place, 9.
  const struct {
    const char* Nom;
    std::vector<TypeSequenceAbsenceAvant24> Sequences;
    bool GrilleImposee;
    Journal Appels;
  } cas[] = {
      {"journee de 8h a 17h, matin jusqu'a 12h30",
       {S::Sequence(SeqMatin, Heure(9, 0), Heure(10, 0)),
        S::Sequence(SeqMatin, Heure(8, 0), Heure(12, 30)),
        S::Sequence(SeqRepas, Heure(6, 0), Heure(19, 0)),
        S::Sequence(SeqSoir, Heure(13, 30), Heure(17, 0))},
       false,
       {"SequencesParJour 9", "PlaceDemiJourneeAbsence 5", "AdapterCoursALaGrille 0 3",
        "GrilleImposeeparZAV 0", "InitialiserSequencesDepuis 0", "InitialiserParDefaut 08:00"}},
      {"sans matin",
       {S::Sequence(SeqSoir, Heure(13, 0), Heure(16, 10))},
       false,
       {"SequencesParJour 17", "PlaceDemiJourneeAbsence 8", "AdapterCoursALaGrille 0 3",
        "GrilleImposeeparZAV 0", "InitialiserSequencesDepuis 0", "InitialiserParDefaut 00:00"}},
      {"matin plus long que la journee, grille imposee",
       {S::Sequence(SeqMatin, Heure(8, 0), Heure(18, 30))},
       true,
       {"SequencesParJour 10", "PlaceDemiJourneeAbsence 11", "PlaceDemiJourneeAbsence 9"}}};
  for (const auto& un : cas) {
    TBaseFormatGEP base;
    // Set directly on the grid before the conversion, so it leaves no journal entry. When it is
    // true, the calls that adapt the courses and set up sequences and labels are not expected.
    base.Grille.SetGrilleImposeeparZAV(un.GrilleImposee);
    base.AvecServiceGrille();
    base.Convertir({base.Ancienne(T_Absence, base.Lundi + Heure(9, 0), base.Lundi + Heure(10, 0))},
                   un.Sequences);
    EXPECT_EQ(base.Appels, un.Appels) << un.Nom;
  }
}

// Without services the rows go to the tables, on the grid as it is.
TEST(ConvertisseurAbsenceFormatGEP, LignesCreeesDansLesTablesSansService) {
  TBaseFormatGEP base;
  const TDateTime mardi = base.Lundi + 1;
  // Tuesday's places start at 10. 9:10 is in place 1 of the day, hence 11; the end at 11:00 is
  // exclusive, so the last place is 12 and not 13. In the same way 14:00 to 18:00 gives 16 to 19.
  // The latenesses at 8:05 and 8:20 both fall on place 0 of Monday.
  base.Convertir(
      {base.Ancienne(T_Absence, mardi + Heure(9, 10), mardi + Heure(11, 0), 0, 1.5f),
       base.Ancienne(T_Absence, mardi + Heure(14, 0), mardi + Heure(18, 0), base.MotifSport, 0, 2),
       base.Ancienne(T_Retard, base.Lundi + Heure(8, 5), base.Lundi + Heure(8, 5)),
       base.Ancienne(T_Retard, base.Lundi + Heure(8, 20), base.Lundi + Heure(8, 40)),
       base.Ancienne(T_Retard, base.Lundi + Heure(10, 0), base.Lundi + Heure(10, 12), 1)});
  // The start at 9:10 would ask for 6 places per hour, but no grid service is registered to make
  // the change.
  EXPECT_EQ(base.Grille.GetPlacesParSequence(), 1u);
  const std::vector<TypeAbsenceEleve> absences = base.Absences();
  ASSERT_EQ(absences.size(), 2u);
  EXPECT_EQ(absences[0].NumeroEleve, 1u);
  EXPECT_EQ(absences[0].PlaceDebut, 11u);
  EXPECT_EQ(absences[0].PlaceFin, 12u);
  EXPECT_EQ(absences[0].NumeroMotif, base.MotifInconnu);
  EXPECT_EQ(absences[0].DemiJourneesBulletin, 150);
  EXPECT_EQ(absences[0].ModeCalculDJBulletin, TypeModeCalculDJBulletin::Personnalise);
  EXPECT_EQ(absences[1].NumeroEleve, 2u);
  EXPECT_EQ(absences[1].PlaceDebut, 16u);
  EXPECT_EQ(absences[1].PlaceFin, 19u);
  EXPECT_EQ(absences[1].NumeroMotif, base.MotifSport);
  // The base counts a half-day for Tuesday afternoon, the file none: its
  // value is kept as typed by a user.
  EXPECT_EQ(absences[1].DemiJourneesBulletin, 0);
  EXPECT_EQ(absences[1].ModeCalculDJBulletin, TypeModeCalculDJBulletin::Personnalise);
  // The second lateness falls on the first one's place and is dropped.
  const std::vector<TypeRetard> retards = base.Retards();
  ASSERT_EQ(retards.size(), 2u);
  EXPECT_EQ(retards[0].Place, 0u);
  EXPECT_EQ(retards[0].Duree, 1u);
  EXPECT_EQ(retards[0].NumeroMotif, base.MotifRetardInconnu);
  EXPECT_EQ(retards[1].Place, 2u);
  EXPECT_EQ(retards[1].Duree, 12u);
  // A motive given in the old row is kept as it is; 1 is the number of the "Bus" row, the first
  // one created.
  EXPECT_EQ(retards[1].NumeroMotif, 1u);
}

// Days counted from the first week's start.
TEST(ConvertisseurAbsenceFormatGEP, LignesHorsDeLAnneeIgnorees) {
  // The year accepted is 52 weeks, days 0 to 363. An end exactly at the start of day 364 is still
  // inside because ends are exclusive, but ten hours later the whole row is dropped and not
  // shortened. A start on the day before the first Monday is refused as well.
  const struct {
    const char* Nom;
    TDateTime Debut;
    TDateTime Fin;
    size_t Gardees;
  } cas[] = {{"la veille", -1 + Heure(9, 0), -1 + Heure(10, 0), 0},
             {"le premier jour", Heure(9, 0), Heure(10, 0), 1},
             {"jusqu'au debut du jour 364", 363 + Heure(9, 0), 364, 1},
             {"jusque dans le jour 364", 363 + Heure(9, 0), 364 + Heure(10, 0), 0},
             {"le jour 365", 365 + Heure(9, 0), 365 + Heure(10, 0), 0}};
  for (const auto& un : cas) {
    TBaseFormatGEP base;
    base.Convertir({base.Ancienne(T_Absence, base.Lundi + un.Debut, base.Lundi + un.Fin)});
    EXPECT_EQ(base.Absences().size(), un.Gardees) << un.Nom;
  }
}

TEST(ConvertisseurAbsenceFormatGEP, RienQuandIlNYARienAConvertirOuQueLesAbsencesExistent) {
  // The first pass gives the converter a sequence but no old row. The second gives it rows while
  // the table already holds an absence.
  for (bool absenceExistante : {false, true}) {
    TBaseFormatGEP base;
    base.AvecServiceGrille();
    base.AvecServicesAbsences();
    std::vector<TypeAbsenceFormatGEPAvant24> anciennes;
    if (absenceExistante) {
      auto& table = base.Base->Table<TXiAbsenceEleve>();
      TypeAbsenceEleve absence = table.NouvelArticle();
      absence.NumeroEleve = 1;
      absence.NumeroMotif = base.MotifSport;
      absence.NumeroMotifParent = base.MotifInconnu;
      ASSERT_NE(table.Creer(absence), 0u);
      anciennes.push_back(
          base.Ancienne(T_Absence, base.Lundi + Heure(8, 10), base.Lundi + Heure(10, 0)));
      anciennes.push_back(
          base.Ancienne(T_Retard, base.Lundi + Heure(8, 10), base.Lundi + Heure(8, 20)));
    }
    base.Convertir(anciennes, {TBaseFormatGEP::Sequence(SeqMatin, Heure(8, 0), Heure(12, 0))});
    // No service at all may be called. One existing absence also holds back the latenesses,
    // although their own table is empty, and the grid keeps 1 place per hour despite a start at
    // 8:10.
    EXPECT_TRUE(base.Appels.empty()) << absenceExistante;
    EXPECT_EQ(base.Absences().size(), absenceExistante ? 1u : 0u);
    // The count of absences above is the row that the test itself created, so nothing has been
    // added to either table.
    EXPECT_TRUE(base.Retards().empty());
    EXPECT_EQ(base.Grille.GetPlacesParSequence(), 1u);
  }
}

// With the services listed, the rows are made through them; a refused row
// does not stop the others, and the half-days are refreshed at the end.
TEST(ConvertisseurAbsenceFormatGEP, LignesCreeesParLesServices) {
  TBaseFormatGEP base;
  const TRef<TServicesAbsencesEssai> services = base.AvecServicesAbsences();
  // Pupil 2 has one lateness, placed before that of pupil 1, so the refusal comes while there is
  // still a row to treat.
  services->RetardsRefuses = {2};
  auto possede = CreerPossede<TCalculDemiJourneesFormatGEPEssai>();
  // The two counts must differ for the test to show which is used. An old value of 1.0 becomes 100
  // and causes no ModifierDJBulletin, so the comparison is made with the raw count and not with 7.
  possede->Brutes = 100;
  possede->Calculees = 7;
  // The counts have to be set before this call, since release() leaves the local pointer empty.
  // The object must be attached before the conversion, which looks at its results.
  base.Base->AttacherObjet(TCalculDemiJourneesBulletin::ClasseStatique(), possede.release(), true);
  const TDateTime mardi = base.Lundi + 1;
  base.Convertir(
      {base.Ancienne(T_Absence, mardi + Heure(9, 0), mardi + Heure(11, 0), 0, 1.5f),
       base.Ancienne(T_Absence, mardi + Heure(14, 0), mardi + Heure(16, 0), base.MotifSport, 1.0f),
       base.Ancienne(T_Absence, mardi + Heure(16, 0), mardi + Heure(17, 0), base.MotifSport,
                     -0.125f),
       base.Ancienne(T_Retard, base.Lundi + Heure(8, 5), base.Lundi + Heure(8, 5), 0, 0, 2),
       base.Ancienne(T_Retard, base.Lundi + Heure(9, 5), base.Lundi + Heure(9, 35))});
  // The whole journal is compared, so order and absence of calls count too. 1.5 half-days differ
  // from the raw 100 and are written as 150. The value -0.125 loses its sign and its half
  // hundredth and is written as 12. The refused lateness of pupil 2 leaves no line. The lateness
  // of pupil 1 from 9:05 to 9:35 gets place 1 and 30 minutes, and the two refresh calls come after
  // all the rows.
  const Journal attendus = {
      "CreerAbsence 11-12 motif " + std::to_string(base.MotifInconnu) + " statut 1",
      "ModifierDJBulletin 1 150 2",
      "CreerAbsence 16-17 motif " + std::to_string(base.MotifSport) + " statut 1",
      "CreerAbsence 18-18 motif " + std::to_string(base.MotifSport) + " statut 1",
      "ModifierDJBulletin 3 12 2",
      "CreerRetard 1 place 1 motif " + std::to_string(base.MotifRetardInconnu) + " duree 30 prof 0",
      "ConvertirAbsences 1",
      "ConvertirRetards"};
  EXPECT_EQ(base.Appels, attendus);
}

}  // namespace
}  // namespace calvane
