#pragma once

// Pupils' absences: spans of year places, each for one motive, with what the
// report card counts of them and the letters and messages they call for.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiProfesseur;
class TXiSMSType;

// How the report-card half-days of an absence were obtained.
// Scoped: a calendar model is also "Personnalise".
enum class TypeModeCalculDJBulletin : uint8_t { DJBrute, DJCalculee, Personnalise };
BOOST_DESCRIBE_ENUM(TypeModeCalculDJBulletin, DJBrute, DJCalculee, Personnalise)

enum TypeGenreSignalementAbsence : uint8_t {
  AucunSignalement,
  SignalementFamille,
  SignalementAcademie
};
BOOST_DESCRIBE_ENUM(TypeGenreSignalementAbsence, AucunSignalement, SignalementFamille,
                    SignalementAcademie)

struct TypeAbsenceEleve {
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  int32_t DemiJourneesBulletin = 0;
  TypeModeCalculDJBulletin ModeCalculDJBulletin = TypeModeCalculDJBulletin::DJBrute;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  bool VuVieScolaire = false;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroLettreTypeEntreprise = 0;
  TDateTime DateEcheance = 0;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t NumeroProfesseur = 0;
  TypeGenreSignalementAbsence StatutSignalement = AucunSignalement;
  TDateTime DTSignalementFamille = 0;
  TDateTime DTSignalementAcademie = 0;
  std::string Justification;
  uint32_t NumeroMotifParent = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAbsenceEleve, (),
                      (Ident, PlaceDebut, PlaceFin, NumeroEleve, NumeroMotif, DemiJourneesBulletin,
                       ModeCalculDJBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee,
                       VuVieScolaire, NumeroLettreType, NumeroLettreTypeEntreprise, DateEcheance,
                       EnvoyerLettre, EnvoyerLettreEntreprise, NumeroSMSType, EnvoyerSMS,
                       NumeroProfesseur, StatutSignalement, DTSignalementFamille,
                       DTSignalementAcademie, Justification, NumeroMotifParent))

class TXiAbsenceEleve : public TXiMrv<TypeAbsenceEleve> {
  CALVANE_CLASSE(TXiAbsenceEleve, TXiMrv<TypeAbsenceEleve>)

 public:
  TXiAbsenceEleve(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs, TXiLettreType& ALettres,
                  TXiSMSType& ASMS, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;

  // By ascending first place.
  std::vector<uint32_t> AbsencesDEleve(uint32_t AEleve);

 private:
  TXiEleve& FEleves;
  TXiMotifAbsenceEleve& FMotifs;
  TXiLettreType& FLettres;
  TXiSMSType& FSMS;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexEleve;
};

void EnregistrerTableMrv_AbsenceEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
