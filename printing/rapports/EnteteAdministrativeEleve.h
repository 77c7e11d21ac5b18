#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "printing/moteur/ImpressionOptions.h"
#include "printing/moteur/InfosCours.h"

namespace calvane {

class TBlocImpression;
class TCanvas;
class TImprimableListe;
class TReservationRectsNumeroPage;

// What the administrative header reads from the school base; the school's printables answer
// it (this library does not see the base).
class IDonneesEnteteAdministrative {
 public:
  virtual ~IDonneesEnteteAdministrative() = default;
  virtual std::string NomEtablissement() = 0;
  virtual std::string TexteAnneeScolaire() = 0;
  // Of the base's main school.
  virtual void CodePostalEtVille(std::string& ACodePostal, std::string& AVille) = 0;
  // Today's date, short format.
  virtual std::string TexteDateDuJour() = 0;
  virtual TDateTime DebutAnneeScolaire() = 0;
  virtual TDateTime FinAnneeScolaire() = 0;
  // The pupil's name without a second first name; empty when the row does not exist.
  virtual std::string NomEleve(uint32_t ANumeroEleve) = 0;
  // ADate 0: the pupil's current class.
  virtual uint32_t ClasseEleve(uint32_t ANumeroEleve, TDateTime ADate) = 0;
  virtual std::string NomClasse(uint32_t ANumeroClasse) = 0;
  virtual int32_t NombreElevesDeClasse(uint32_t ANumeroClasse, TDateTime ADateDebut,
                                       TDateTime ADateFin) = 0;
  virtual std::string DateNaissance(uint32_t ANumeroEleve) = 0;
  virtual std::string LieuNaissance(uint32_t ANumeroEleve) = 0;
  // The JPEG of the header row's logo (ANumeroLogo, or the default header when 0 or missing),
  // the default logo when the row has none; false when no header row can be read.
  virtual bool LogoEntete(uint32_t ANumeroLogo, std::vector<uint8_t>& AJpeg, TSize& ATaille) = 0;
};

// Keeps the page number's width at the right end of a header line, the line shortened to what is
// left; nothing without a reservation (a measuring pass).
void ReserverNumeroPageEnFinDeLigne(TReservationRectsNumeroPage* AReservation, TCanvas& ACanvas,
                                    TRect& ALigne);

// The block that heads each pupil's pages of the school record booklet: the school and the
// year, its town and the day's date, a grey title box, the logo on the left, the pupil's name,
// class and class size, and the pupil's birth.
class TEnteteAdministrativeEleve {
 public:
  // True when the header took some height; the block's reference line is moved below it.
  // With AAvecAdresse, the full header keeps the window of a window envelope, where the address
  // lines go when given (framed with AAvecCadreAdresse); the pupil lines then stop before it.
  static bool Imprimer(TImprimableListe& AImprimable, TBlocImpression& ABloc,
                       IDonneesEnteteAdministrative& ADonnees, uint32_t ANumeroEleve,
                       bool ATitreComplet, const std::string& ATitre, const std::string& ASousTitre,
                       const TypeInfosCoursImp* AInfosAdresse, bool AAvecLogo, bool AAvecAdresse,
                       bool AAvecCadreAdresse, TReservationRectsNumeroPage* ARectsReservation,
                       TDateTime ADateFinPeriode, uint32_t ANumeroLogo);

  // "Né(e) le … à …", with what is known of the birth.
  static std::string TexteNaissance(const std::string& ADate, const std::string& ALieu);
  // "PETIT Léa - 6A (1 élève)".
  static std::string TexteEleve(const std::string& ANomEleve, const std::string& ANomClasse,
                                int32_t AEffectif);

 private:
  TEnteteAdministrativeEleve(TImprimableListe& AImprimable, TBlocImpression& ABloc,
                             IDonneesEnteteAdministrative& ADonnees, uint32_t ANumeroEleve);

  bool Imprimer(bool ATitreComplet, const std::string& ATitre, const std::string& ASousTitre,
                bool AAvecLogo);
  void ImprimerEnteteComplet(const std::string& ATitre, const std::string& ASousTitre,
                             bool AAvecLogo);
  void ImprimerLignesEleve(bool ASimple, const std::string& ATitre);
  void ImprimerAdresse();
  // In address mode with an address, a line stops at the envelope window's left.
  void ArreterAvantAdresse(TRect& ALigne) const;
  void ImprimerLogo(const TRect& AColonne);
  void Police(int32_t ATaille, bool AGras);
  int32_t HauteurLigne(int32_t ATaille) const;
  TRect Ligne0() const;
  void Avancer();
  void Ecrire(const TRect& ARect, const std::string& ATexte, int32_t AAlignHoriz) const;
  void ReserverNumeroPage(TRect& ALigne) const;

  bool FTest = true;
  TBlocImpression& FBloc;
  TImprimableListe& FImprimable;
  IDonneesEnteteAdministrative& FDonnees;
  uint32_t FNumeroEleve;
  TMarges FMargesTexte{0.04, 0.03, 0.04, 0.03};
  TReservationRectsNumeroPage* FRectsReservation = nullptr;
  TDateTime FDateFinPeriode = 0;
  uint32_t FNumeroLogo = 0;
  const TypeInfosCoursImp* FInfosAdresse = nullptr;
  bool FAvecAdresse = false;
  bool FAvecCadreAdresse = false;
};

}  // namespace calvane
