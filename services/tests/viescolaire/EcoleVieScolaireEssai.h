/*
 * Sets up one small school that tests of the absence, canteen and sanction services can share. The
 * constructor fills the base with the grid, the bank holiday, the motives and a teacher, then
 * creates four services in one list and attaches that list to the base. Helpers then add the rows
 * a test needs: absences go through their service, while latenesses, internships and sanctions are
 * written straight to their tables, so no service runs for them. Every "now" asked of the two
 * absence query objects is read from one field, which a test can set at any point. The destructor
 * undoes the attachment before the members go.
 */
#pragma once

// A school for the school-life services: eight one-hour places a day from 08:00, the afternoon
// from place 4, Wednesday afternoon free, Tuesday 11 November 2025 a bank holiday; motives of
// absence (not yet known, illness, family), a teacher, pupils; the absence, follow-up, canteen
// and half-board control services listed in the base; "now" injected (Wednesday 1 October 2025
// at 10:30 by default).

#include <cmath>
#include <string>
#include <vector>

#include "foundation/invocation/ServiceInvocable.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceEleve.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceRepas.h"
#include "services/viescolaire/ImplServiceMrv_ControleDemiPension.h"
#include "services/viescolaire/ImplServiceMrv_SuiviAbsenceRetard.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

// Days of a week, from Monday.
enum TypeJourEssai : int32_t { Lundi, Mardi, Mercredi, Jeudi, Vendredi };

// The members are public on purpose of use: tests read the row numbers, move the clock, call the
// services and add others to the list directly.
class TEcoleVieScolaireEssai {
 public:
  // Eight places of one hour from 08:00: place 0 is 08:00 to 09:00 and place 7 is 15:00 to 16:00.
  // Place 4 therefore starts at 12:00, leaving places 0 to 3 for the morning.
  static constexpr uint32_t kPlacesParJour = 8;
  static constexpr uint32_t kApresMidi = 4;

  TEcoleVieScolaireEssai() {
    TypeGrilleParDefaut grille;
    // One place per sequence makes sequences and places the same thing, so the number of places in
    // a day is 8 x 1 = 8.
    grille.SequencesParJour = kPlacesParJour;
    grille.PlacesParSequence = 1;
    // The seven flags start at Monday, so Saturday and Sunday are the two closed days.
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    auto& parametresGrille = ParametresDeBase<TParametresGrille>(*FEssai.FBase);
    parametresGrille.InitialiserDepuis(grille);
    parametresGrille.SetPlaceDemiJourneeAbsence(kApresMidi);
    // Wednesday is the third working day.
    parametresGrille.SetJoursLibres(1, 2, true);
    // The first and last day are the same date, which makes a holiday of a single day.
    FEssai.Table<TXiJourFerie>().Creer(
        TypeJourFerie{0, EncoderDate(2025, 11, 11), EncoderDate(2025, 11, 11), "Armistice"});
    auto& motifs = FEssai.Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve inconnu = motifs.NouvelArticle();
    // This origin is what marks the motive as the "not yet known" one; the two motives below leave
    // the origin as NouvelArticle gave it and differ by their flags.
    inconnu.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    inconnu.Libelle = "Motif non encore connu";
    inconnu.HorsEtablissement = true;
    FInconnu = motifs.Creer(inconnu);
    TypeMotifAbsenceEleve maladie = motifs.NouvelArticle();
    maladie.Libelle = "Maladie";
    maladie.Sante = true;
    maladie.Recevable = true;
    FMaladie = motifs.Creer(maladie);
    TypeMotifAbsenceEleve famille = motifs.NouvelArticle();
    famille.Libelle = "Raison familiale";
    famille.Recevable = true;
    FFamille = motifs.Creer(famille);
    auto& motifsRetard = FEssai.Table<TXiMotifRetard>();
    TypeMotifRetard retard = motifsRetard.NouvelArticle();
    retard.Libelle = "Transport";
    FMotifRetard = motifsRetard.Creer(retard);
    FProfesseur = NouveauProfesseurCours(FEssai, "Martin");
    // The lambda reads the field at each call, so assigning FMaintenant changes the time for later
    // queries without setting anything again. It captures this, so the school must stay at the
    // same address while the base is in use.
    FEssai.Requetes<TRequetesAbsenceEleve>().SetMaintenant([this] { return FMaintenant; });
    FAbsences =
        TServiceInvocable::CreerService<TServiceAbsenceEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    FSuivis = TServiceInvocable::CreerService<TServiceSuiviAbsenceRetard>(FListe, *FImage.Ruz,
                                                                          *FEssai.FBase);
    FRepas =
        TServiceInvocable::CreerService<TServiceAbsenceRepas>(FListe, *FImage.Ruz, *FEssai.FBase);
    FControles = TServiceInvocable::CreerService<TServiceControleDemiPension>(FListe, *FImage.Ruz,
                                                                              *FEssai.FBase);
    FEssai.Requetes<TRequetesAbsenceRepas>().SetMaintenant([this] { return FMaintenant; });
    // The base is given the address of the list, not a list of its own, so the list must outlive
    // that link; the destructor cuts it.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  // Members are destroyed in reverse order, so FListe goes before the base held by FEssai.
  // Detaching first keeps the base from pointing at a list that no longer exists, and only then is
  // the list emptied.
  ~TEcoleVieScolaireEssai() {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  TBaseXiMrv& Base() { return *FEssai.FBase; }
  TXiAbsenceEleve& Absences() { return FEssai.Table<TXiAbsenceEleve>(); }
  TXiSuiviAbsenceRetard& Suivis() { return FEssai.Table<TXiSuiviAbsenceRetard>(); }
  TRequetesPlaces& Places() { return FEssai.Requetes<TRequetesPlaces>(); }
  TParametresAbsenceEleve& ParametresAbsences() {
    return ParametresDeBase<TParametresAbsenceEleve>(*FEssai.FBase);
  }

  // The enum starts at 0 for Monday, so its value is the number of days to add: Jour(6, Mercredi)
  // is the Monday of week 6 plus 2.
  static TDateTime Jour(int32_t ASemaine, TypeJourEssai AJour) {
    return LundiBaseXiMrv(ASemaine) + static_cast<int32_t>(AJour);
  }
  // The year place of a place of the day.
  uint32_t Place(int32_t ASemaine, TypeJourEssai AJour, uint32_t APlaceDuJour) {
    // APlaceDuJour counts from 0 and is not checked; it must stay below kPlacesParJour, or the
    // result is no longer a place of that day.
    return static_cast<uint32_t>(Places().PremierePlaceDeDate(Jour(ASemaine, AJour))) +
           APlaceDuJour;
  }

  uint32_t Eleve(const std::string& ANom) { return FEssai.NouvelEleve(ANom); }
  // Both ends are included, so passing the same place twice makes an absence of one place. The row
  // is created by the service, which gives back its number through the last argument.
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
    TypeAbsenceEleve absence = Absences().NouvelArticle();
    absence.NumeroEleve = AEleve;
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    absence.NumeroMotif = AMotif;
    uint32_t numero = 0;
    FAbsences->Creer(absence, true, numero);
    return numero;
  }
  // Written straight to the table, so a lateness can be put where a test needs it, even on a place
  // that already has an absence.
  uint32_t Retard(uint32_t AEleve, uint32_t APlace) {
    auto& retards = FEssai.Table<TXiRetard>();
    TypeRetard retard = retards.NouvelArticle();
    retard.NumeroEleve = AEleve;
    retard.Place = APlace;
    retard.NumeroMotif = FMotifRetard;
    // The motive is its own parent, which places it at the top level.
    retard.NumeroMotifParent = FMotifRetard;
    retard.Duree = 10;
    return retards.Creer(retard);
  }
  // An internship of the pupil over the days.
  void Stage(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    // The type and the session are made at the first internship only; later ones reuse the session
    // through its number, 0 meaning that none exists yet.
    if (FSession == 0) {
      const uint32_t type =
          FEssai.Table<TXiTypeDeStage>().Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, "Découverte"});
      TypeSessionDeStage session;
      session.Libelle = "Stage";
      session.NumeroTypeDeStage = type;
      FSession = FEssai.Table<TXiSessionDeStage>().Creer(session);
    }
    TypeStage stage;
    stage.NumeroEleve = AEleve;
    stage.NumeroSessionDeStage = FSession;
    // The internship must be created before its dates, because the dates row refers to it by
    // number.
    const uint32_t numero = FEssai.Table<TXiStage>().Creer(stage);
    FEssai.Table<TXiDatesStage>().Creer(TypeDatesStage{0, numero, ADebut, AFin});
  }

  // The pupil's absences as (start, stored end, motive), by start.
  struct TTrancheEssai {
    uint32_t Debut;
    uint32_t Fin;
    uint32_t Motif;
    // The default comparison covers all three fields, so a test can compare a whole vector of
    // slices at once.
    friend bool operator==(const TTrancheEssai&, const TTrancheEssai&) = default;
  };
  // A sanction row of the genre over one whole day, of a nature and an object of its own.
  void Exclusion(uint32_t AEleve, TypeGenreSanction AGenre, TDateTime AJour) {
    // The counter goes up before it is used, so the first call makes "Nature 1" and "Objet 1" and
    // the second "Nature 2" and "Objet 2", even when both have the same genre.
    const std::string nom = std::to_string(++FSanctionsCreees);
    TypeNatureSanction nature;
    nature.Libelle = "Nature " + nom;
    nature.GenreSanction = AGenre;
    TypeObjetDossier objet;
    objet.Libelle = "Objet " + nom;
    TypeSanction sanction;
    sanction.NumeroEleve = AEleve;
    sanction.NumeroNatureSanction = FEssai.Table<TXiNatureSanction>().Creer(nature);
    sanction.NumeroObjetDossier = FEssai.Table<TXiObjetDossier>().Creer(objet);
    sanction.DateDebut = AJour;
    sanction.DateFin = AJour;
    // Must agree with the dates above: the same first and last day count as 1 day.
    sanction.NombreDeJours = 1;
    FEssai.Table<TXiSanction>().Creer(sanction);
  }
  // Nothing is sorted here; the order is the one AbsencesDEleve gives.
  std::vector<TTrancheEssai> Tranches(uint32_t AEleve) {
    std::vector<TTrancheEssai> tranches;
    for (const uint32_t numero : Absences().AbsencesDEleve(AEleve)) {
      const TypeAbsenceEleve& absence = Absences().Donnees(numero);
      tranches.push_back({absence.PlaceDebut, absence.PlaceFin, absence.NumeroMotif});
    }
    return tranches;
  }

  // Must stay the first member: FImage is built from its base, and being destroyed last it
  // outlives the image, the list and the service references.
  TBaseXiMrvEssai FEssai;
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceAbsenceEleve> FAbsences;
  TRef<TServiceSuiviAbsenceRetard> FSuivis;
  TRef<TServiceAbsenceRepas> FRepas;
  TRef<TServiceControleDemiPension> FControles;
  // A TDateTime counts in days, so 10:30 is 10.5 / 24 = 0.4375 of a day. That falls in place 2,
  // from 10:00 to 11:00.
  TDateTime FMaintenant = EncoderDate(2025, 10, 1) + 10.5 / 24;
  uint32_t FInconnu = 0;
  uint32_t FMaladie = 0;
  uint32_t FFamille = 0;
  uint32_t FMotifRetard = 0;
  uint32_t FProfesseur = 0;
  uint32_t FSession = 0;
  uint32_t FSanctionsCreees = 0;
};

}  // namespace calvane::essai
