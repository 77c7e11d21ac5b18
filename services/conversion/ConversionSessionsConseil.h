#pragma once

// The class-council sessions of a base carried to a new weekly grid. A session counts its places
// in its own working days (day rank × DureeParJour + slot), each place lasting the grid's
// sequence divided by the session's places per sequence: a session keeps its count when the new
// sequence divides into places of the old length, else takes the nearest that fits; its dates
// shrink to the new year's working days, and the places of its council courses and
// unavailabilities follow. Runs inside the conversion's transaction, after the grid block is
// rewritten; main thread only.

#include <cstdint>
#include <map>

#include "foundation/temps/CustomTime.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/conversion/ServiceMrv_GestionConversionBase.h"

namespace calvane {

class TBaseXi;
class TParametresSauvegardeConversion;

inline constexpr uint32_t kPlaceHorsSessionConseil = 65535;

// A session's values before the conversion.
struct TSessionConseilConversion {
  TDateTime DateDebut = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t DureeParJour = 0;
  // Its places can no longer be kept: its courses lose theirs.
  bool ForceDepositionnement = false;
};

// How a count of places of one length becomes a count of another.
enum class TypeArrondiPlaces : uint8_t { Proche, Superieur, Inferieur };

class TConversionSessionsConseil {
 public:
  TConversionSessionsConseil(TBaseXi& ABase, const TParametresSauvegardeConversion& ASauvegarde,
                             const TypeParametresGrilleConversion& AParametre);

  // AAncienne × AAncienneDuree ÷ ANouvelleDuree, rounded; 0 when a new place lasts nothing.
  static uint32_t ConvertirNombrePlaces(uint32_t ANombre, double AAncienneDuree,
                                        double ANouvelleDuree, TypeArrondiPlaces AArrondi);

  // Every session rewritten; its old values kept for the courses and unavailabilities.
  void ConvertirSessionsConseil();
  // True when the session had to take a new number of places per sequence.
  bool ConvertirSessionConseil(TypeSessionConseil& ASession, TSessionConseilConversion& AAncienne);
  // The new place and duration of a class-council course, in its session's places.
  void ConvertirCoursConseil(uint32_t ANumeroCours, uint32_t AAnciennePlace,
                             uint32_t AAncienneDuree, uint32_t& APlace, uint32_t& ADuree) const;
  void ConvertirIndisponibilitesConseil();
  void ConvertirIndisponibilitesParticipantsConseil();

  uint32_t PlaceCorrespondanteDansSessionConseil(uint32_t ADureeParJourSrc,
                                                 uint32_t APlaceParSequenceSrc, uint32_t APlace,
                                                 TDateTime ADateDebutSession,
                                                 uint32_t APlaceParSequenceDest,
                                                 uint32_t ADureeParJourDest) const;
  bool PlageCorrespondanteDansSessionConseil(uint32_t ADureeParJourSrc,
                                             uint32_t APlaceParSequenceSrc, uint32_t& APlaceFin,
                                             uint32_t& APlaceDebut, TDateTime APremiereDate,
                                             uint32_t APlaceParSequenceDest,
                                             uint32_t ADureeParJourDest) const;
  // The rank, from 1, of a date among the new grid's working days of a session from
  // APremiereDate; the date is first brought into the year and onto a working day.
  int32_t ConvertirDateEnJourDansDestination(TDateTime APremiereDate, TDateTime ADate) const;

 private:
  void PlageIndisponibiliteDansSession(uint32_t ANumeroSession, uint32_t& APlaceDebut,
                                       uint32_t& APlaceFin) const;
  bool OuvreNouveau(int64_t AJour) const;
  bool OuvreAncien(int64_t AJour) const;
  // Old session places of a session counting AParSequence a sequence, in minutes.
  double DureeAncienne(uint32_t AParSequence) const;
  double DureeNouvelle(uint32_t AParSequence) const;

  TBaseXi& FBase;
  const TParametresSauvegardeConversion& FSauvegarde;
  const TypeParametresGrilleConversion& FParametre;
  std::map<uint32_t, TSessionConseilConversion> FSessions;
};

}  // namespace calvane
