#pragma once

// Pupils' absences: spans of year places, each for one motive, with what the
// report card counts of them and the letters and messages they call for.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineCompacte.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiProfesseur;
class TXiSMSType;

// How the report-card half-days of an absence were obtained.
// Scoped: a calendar model is also "Personnalise".
enum class TypeModeCalculDJBulletin : uint8_t { DJBrute, DJCalculee, Personnalise };
BOOST_DESCRIBE_ENUM(TypeModeCalculDJBulletin, DJBrute, DJCalculee, Personnalise)
using TypeSetModeCalculDJBulletin = TEnsemble<TypeModeCalculDJBulletin>;

enum TypeGenreSignalementAbsence : uint8_t {
  AucunSignalement,
  SignalementFamille,
  SignalementAcademie
};
BOOST_DESCRIBE_ENUM(TypeGenreSignalementAbsence, AucunSignalement, SignalementFamille,
                    SignalementAcademie)

// Laid in memory by alignment (its numbers, its dates and text, its other numbers, then its
// flags), without padding: a loaded base holds a pupil's absences by the thousand. The
// description keeps the order in which the row is sent and shown.
struct TypeAbsenceEleve {
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  int32_t DemiJourneesBulletin = 0;
  TDateTime DateEcheance = 0;
  TDateTime DTSignalementFamille = 0;
  TDateTime DTSignalementAcademie = 0;
  TChaineCompacte Justification;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroLettreTypeEntreprise = 0;
  uint32_t NumeroSMSType = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroMotifParent = 0;
  TypeModeCalculDJBulletin ModeCalculDJBulletin = TypeModeCalculDJBulletin::DJBrute;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  bool VuVieScolaire = false;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  bool EnvoyerSMS = false;
  TypeGenreSignalementAbsence StatutSignalement = AucunSignalement;
};
BOOST_DESCRIBE_STRUCT(TypeAbsenceEleve, (),
                      (Ident, PlaceDebut, PlaceFin, NumeroEleve, NumeroMotif, DemiJourneesBulletin,
                       ModeCalculDJBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee,
                       VuVieScolaire, NumeroLettreType, NumeroLettreTypeEntreprise, DateEcheance,
                       EnvoyerLettre, EnvoyerLettreEntreprise, NumeroSMSType, EnvoyerSMS,
                       NumeroProfesseur, StatutSignalement, DTSignalementFamille,
                       DTSignalementAcademie, Justification, NumeroMotifParent))
template <>
inline constexpr bool kDispositionPropre<TypeAbsenceEleve> = true;

class TXiAbsenceEleve : public TXiMrv<TypeAbsenceEleve> {
  CALVANE_CLASSE(TXiAbsenceEleve, TXiMrv<TypeAbsenceEleve>)

 public:
  static std::unique_ptr<TXiAbsenceEleve> CreerDansBase(TBaseXi& ABase);
  TXiAbsenceEleve(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs, TXiLettreType& ALettres,
                  TXiSMSType& ASMS, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;
  // Outside the school until said otherwise, half-days not computed yet, the
  // reason not known yet.
  void InitialiserNouvelArticle(TypeAbsenceEleve& AArticle) const override;

  // The end of an open absence.
  static constexpr uint32_t kPlaceFinOuverte = 0xFFFFFFFF;

  // By ascending first place.
  std::vector<uint32_t> AbsencesDEleve(uint32_t AEleve);
  void AbsencesDEleve(uint32_t AEleve, std::vector<uint32_t>& AAbsences);
  std::vector<uint32_t> AbsencesDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> AbsencesDeLettreTypeEntreprise(uint32_t ALettreType);
  std::vector<uint32_t> AbsencesDeMotif(uint32_t AMotif);
  std::vector<uint32_t> AbsencesDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> AbsencesDeSMSType(uint32_t ASMSType);

  // A field of the row; 0 when it is missing.
  uint32_t PlaceDebut(uint32_t AAbsence) const;
  uint32_t PlaceFin(uint32_t AAbsence) const;
  uint32_t NumeroMotif(uint32_t AAbsence) const;
  uint32_t NumeroEleve(uint32_t AAbsence) const;
  // Personnalise when the row is missing.
  TypeModeCalculDJBulletin ModeCalculDJBulletin(uint32_t AAbsence) const;
  bool EstAbsenceOuverte(uint32_t AAbsence) const;
  // Whether the absence's reason marks an exempted pupil; false when missing.
  bool EstMotifDispense(uint32_t AAbsence) const;

  // The absences that overlap [APremiere, ADerniere] as stored: an open one
  // that began at or before ADerniere always does. By first place.
  std::vector<uint32_t> AbsencesSurPlaces(uint32_t APremiere, uint32_t ADerniere);
  std::vector<uint32_t> AbsencesDEleveSurPlaces(uint32_t AEleve, uint32_t APremiere,
                                                uint32_t ADerniere);
  int32_t NombreAbsencesDEleveSurPlaces(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere) {
    return static_cast<int32_t>(AbsencesDEleveSurPlaces(AEleve, APremiere, ADerniere).size());
  }
  std::vector<uint32_t> AbsencesReglees(bool AReglee);
  std::vector<uint32_t> AbsencesDEleveReglees(uint32_t AEleve, bool AReglee);
  // The absences in one of the modes whose reason is not an exemption reason.
  std::vector<uint32_t> AbsencesSelonModeCalcul(TypeSetModeCalculDJBulletin AModes);
  // The pupil's absence that starts last; 0 when none.
  uint32_t DerniereAbsenceDEleve(uint32_t AEleve);
  // The pupil's first open absence; 0 when none.
  uint32_t AbsenceOuverteDEleve(uint32_t AEleve);

  TIndex& IndexEleve() { return *FIndexEleve; }

 private:
  TXiEleve& FEleves;
  TXiMotifAbsenceEleve& FMotifs;
  TXiLettreType& FLettres;
  TXiSMSType& FSMS;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexEleve;
  TIndex* FIndexReglee;
  TIndex* FIndexPlaceDebut;
  TIndex* FIndexLettreType;
  TIndex* FIndexLettreTypeEntreprise;
  TIndex* FIndexMotif;
  TIndex* FIndexProfesseur;
  TIndex* FIndexSMSType;
};

}  // namespace calvane
