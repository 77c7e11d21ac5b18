/*
 * Gives domain code one interface for showing, reading and computing durations, and the counted
 * object behind it. Durations are held as fractions of a day, so conversions from units per hour
 * go through a factor of 24. Some text calls follow the display mode, while others name their
 * format and ignore it. The mode and the sequence length are settings shared by all users of the
 * same tool, so a change made by one is seen by the others. The sequence length must be set before
 * sequences are formatted, whichever way they are reached.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/FormateurDuree.h"

namespace calvane {

// Hundredths of an hour without trailing zeros: 1.5, 2, not 1.50, 2.00.
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
 public:
  // Only writing is overridden; reading is inherited, so the shortened text goes through the same
  // parser as the two-decimal one.
  std::string DureeEnChaine(TypeDuree ADuree) const override;
};

// Formats and parses durations in the display mode chosen for the base (0
// hours and minutes, 1 hours and hundredths, 2 timetable sequences), and the
// duration arithmetic the domain code needs. Parsers answer an error result,
// null on success.
struct IOutilDuree : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B70DA47C-0BEE-4650-AFB0-8A784F9C10EA}");
  // Returns the tool itself so that a call can be chained on it. The mode governs DureeEnChaine,
  // TryChaineEnDuree and the calls built on them, as well as the two SansSequences methods.
  virtual IOutilDuree* SetModeAffichage(uint8_t AMode) = 0;
  virtual void SetDureeSequence(uint32_t AValeur) = 0;
  virtual std::string DureeEnChaine(TypeDuree ADuree) = 0;
  virtual TRef<TErreurChaineEnDuree> TryChaineEnDuree(std::string_view AChaine,
                                                      TypeDuree& ADuree) = 0;
  virtual std::string DureeEnHeuresEtMinutes(TypeDuree ADuree) = 0;
  virtual TRef<TErreurChaineEnDuree> TryChaineEnDureeHeuresEtMinutes(std::string_view AChaine,
                                                                     TypeDuree& ADuree) = 0;
  virtual std::string DureeEnHeuresMinutesSecondes(TypeDuree ADuree) = 0;
  virtual std::string DureeEnHeuresEtCentiemes(TypeDuree ADuree) = 0;
  virtual TRef<TErreurChaineEnDuree> TryChaineEnDureeHeuresEtCentiemes(std::string_view AChaine,
                                                                       TypeDuree& ADuree) = 0;
  virtual std::string DureeEnCentiemesMinimise(TypeDuree ADuree) = 0;
  // The product is formed before formatting, so any rounding in the text applies to the total and
  // not to the single duration.
  virtual std::string DureeMultiplieeEnChaine(TypeDuree ADuree, double AFacteur) = 0;
  // AValeur counts units of which AUnitesParHeure make an hour: 6 units at 4 per hour are shown as
  // 1h30 in mode 0.
  virtual std::string UnitesEnChaine(double AUnitesParHeure, double AValeur) = 0;
  virtual std::string MinutesEnChaine(int32_t AMinutes) = 0;
  // Whole minutes (nearest); 0 when the text does not parse.
  virtual int32_t ChaineEnMinutes(std::string_view AChaine) = 0;
  virtual std::string MinutesEnHeuresEtMinutes(int32_t AMinutes) = 0;
  virtual std::string DureePourDebogage(TypeDuree ADuree) = 0;
  virtual std::string DureeEnSequences(TypeDuree ADuree) = 0;
  virtual TRef<TErreurChaineEnDuree> TryChaineEnDureeSequences(std::string_view AChaine,
                                                               TypeDuree& ADuree) = 0;
  // Same as DureeEnChaine except in sequence mode, where hours and minutes are used instead.
  virtual std::string DureeEnChaineSansSequences(TypeDuree ADuree) = 0;
  virtual TRef<TErreurChaineEnDuree> TryChaineEnDureeSansSequences(std::string_view AChaine,
                                                                   TypeDuree& ADuree) = 0;
  // ADuree / AReference to the nearest integer, halves to even; the options (bits
  // 1, 2 and 8) leave it so.
  virtual int32_t NombreDe(TypeDuree ADuree, TypeDuree AReference, uint32_t AOptions) = 0;
  // Gives the multiple of AReference nearest to ADuree, with ties going to the even multiple: to
  // the quarter hour, 22.5 minutes is 1.5 quarters and becomes 30 minutes, and 37.5 minutes is 2.5
  // quarters and becomes 30 minutes too.
  virtual void ArrondirA(TypeDuree ADuree, TypeDuree AReference, TypeDuree& AResultat,
                         uint32_t AOptions) = 0;
  // Counts how many AReference fit ANombre times ADuree, rounded once on the total: 3 times 50
  // minutes is 2.5 hours, so 2 with an hour as reference, where rounding each 50 minutes first
  // would give 3.
  virtual int32_t NombreDeMultiple(int32_t ANombre, TypeDuree ADuree, uint32_t AOptions,
                                   TypeDuree AReference) = 0;
  virtual void Multiplier(TypeDuree ADuree, TypeDuree& AResultat, double AFacteur) = 0;
  virtual int32_t DiviserEntier(TypeDuree ADividende, TypeDuree ADiviseur) = 0;
  virtual void DeUnites(double AUnitesParHeure, TypeDuree& AResultat, double AValeur) = 0;
  // The way back from DeUnites: 1h30 at 4 units per hour gives 6.
  virtual int32_t EnNombreDUnites(TypeDuree ADuree, double AUnitesParHeure) = 0;
  // AHeures is first rounded to a whole number of APas, then counted in halves of APas.
  virtual int32_t NombreDeDemiPas(TypeDuree APas, double AHeures) = 0;
  virtual void Somme(const std::vector<TypeDuree>& AValeurs, TypeDuree& ASomme) = 0;
  // ATriees is replaced, not appended to.
  virtual void TrierDurees(const std::vector<TypeDuree>& AValeurs, std::vector<TypeDuree>& ATriees,
                           bool ACroissant) = 0;
};

// The one duration tool of a program, created counted; its formatters are
// made on first use. Not protected against concurrent first use.
class TOutilDuree : public TObjetInterfacable, public virtual IOutilDuree {
  CALVANE_CLASSE(TOutilDuree, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IOutilDuree)

 public:
  TOutilDuree();
  ~TOutilDuree() override;

  // The value is stored unchecked; outside 0 to 2 the texts that follow the mode come out empty.
  IOutilDuree* SetModeAffichage(uint8_t AMode) override {
    FModeAffichage = AMode;
    return this;
  }
  uint8_t ModeAffichage() const { return FModeAffichage; }
  // Goes through the accessor, so the sequence formatter is built here if needed. The length can
  // therefore be set before or after the mode, and it survives mode changes.
  void SetDureeSequence(uint32_t AValeur) override { Sequences().SetDureeSequence(AValeur); }
  std::string DureeEnChaine(TypeDuree ADuree) override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(std::string_view AChaine, TypeDuree& ADuree) override;
  std::string DureeEnHeuresEtMinutes(TypeDuree ADuree) override {
    return HeuresMinutes().DureeEnChaine(ADuree);
  }
  TRef<TErreurChaineEnDuree> TryChaineEnDureeHeuresEtMinutes(std::string_view AChaine,
                                                             TypeDuree& ADuree) override {
    return HeuresMinutes().TryChaineEnDuree(AChaine, ADuree);
  }
  std::string DureeEnHeuresMinutesSecondes(TypeDuree ADuree) override {
    return HeuresMinutesSecondes().DureeEnChaine(ADuree);
  }
  std::string DureeEnHeuresEtCentiemes(TypeDuree ADuree) override {
    return Centiemes().DureeEnChaine(ADuree);
  }
  TRef<TErreurChaineEnDuree> TryChaineEnDureeHeuresEtCentiemes(std::string_view AChaine,
                                                               TypeDuree& ADuree) override {
    return Centiemes().TryChaineEnDuree(AChaine, ADuree);
  }
  std::string DureeEnCentiemesMinimise(TypeDuree ADuree) override {
    return CentiemesMinimise().DureeEnChaine(ADuree);
  }
  std::string DureeMultiplieeEnChaine(TypeDuree ADuree, double AFacteur) override {
    return DureeEnChaine(AFacteur * ADuree);
  }
  std::string UnitesEnChaine(double AUnitesParHeure, double AValeur) override {
    // 24 times the units per hour is the units per day, so the quotient is in days: 6 / (24 * 4) =
    // 0.0625, or 1h30. AUnitesParHeure must not be zero, which would make the quotient infinite or
    // NaN.
    return DureeEnChaine(TypeDuree(AValeur / (24 * AUnitesParHeure)));
  }
  std::string MinutesEnChaine(int32_t AMinutes) override {
    // Follows the display mode, unlike MinutesEnHeuresEtMinutes: 61 minutes show as 1h01 in mode 0
    // and as 1.02 in mode 1.
    return DureeEnChaine(TypeDuree::Minutes(AMinutes));
  }
  int32_t ChaineEnMinutes(std::string_view AChaine) override;
  std::string MinutesEnHeuresEtMinutes(int32_t AMinutes) override {
    return HeuresMinutes().DureeEnChaine(TypeDuree::Minutes(AMinutes));
  }
  std::string DureePourDebogage(TypeDuree ADuree) override {
    return Debogage().DureeEnChaine(ADuree);
  }
  std::string DureeEnSequences(TypeDuree ADuree) override {
    return Sequences().DureeEnChaine(ADuree);
  }
  TRef<TErreurChaineEnDuree> TryChaineEnDureeSequences(std::string_view AChaine,
                                                       TypeDuree& ADuree) override {
    return Sequences().TryChaineEnDuree(AChaine, ADuree);
  }
  std::string DureeEnChaineSansSequences(TypeDuree ADuree) override;
  TRef<TErreurChaineEnDuree> TryChaineEnDureeSansSequences(std::string_view AChaine,
                                                           TypeDuree& ADuree) override;
  int32_t NombreDe(TypeDuree ADuree, TypeDuree AReference, uint32_t AOptions) override;
  void ArrondirA(TypeDuree ADuree, TypeDuree AReference, TypeDuree& AResultat,
                 uint32_t AOptions) override {
    // The durations come in by value, so AResultat may be the very variable the caller passed as
    // ADuree or AReference.
    AResultat = NombreDe(ADuree, AReference, AOptions) * AReference;
  }
  int32_t NombreDeMultiple(int32_t ANombre, TypeDuree ADuree, uint32_t AOptions,
                           TypeDuree AReference) override {
    // The product is taken in floating point and handed over unrounded, leaving NombreDe the only
    // rounding.
    return NombreDe(static_cast<double>(ANombre) * ADuree, AReference, AOptions);
  }
  void Multiplier(TypeDuree ADuree, TypeDuree& AResultat, double AFacteur) override {
    AResultat = AFacteur * ADuree;
  }
  int32_t DiviserEntier(TypeDuree ADividende, TypeDuree ADiviseur) override {
    // Takes the whole quotient from TypeDuree::Div, without the rounding to nearest that NombreDe
    // applies.
    return TypeDuree::Div(ADividende, ADiviseur);
  }
  void DeUnites(double AUnitesParHeure, TypeDuree& AResultat, double AValeur) override {
    AResultat = TypeDuree(AValeur / (24 * AUnitesParHeure));
  }
  int32_t EnNombreDUnites(TypeDuree ADuree, double AUnitesParHeure) override {
    // EnNombreDUnites of the duration expects units per day, hence the factor of 24.
    return ADuree.EnNombreDUnites(24 * AUnitesParHeure);
  }
  int32_t NombreDeDemiPas(TypeDuree APas, double AHeures) override;
  void Somme(const std::vector<TypeDuree>& AValeurs, TypeDuree& ASomme) override;
  void TrierDurees(const std::vector<TypeDuree>& AValeurs, std::vector<TypeDuree>& ATriees,
                   bool ACroissant) override;

 private:
  // The accessors return references to objects the tool owns; they stay valid as long as the tool
  // does, since no method replaces a formatter once built.
  TFormateurDureeEnHeuresEtMinutes& HeuresMinutes();
  TFormateurDureeEnHeuresEtMinutesEtSecondes& HeuresMinutesSecondes();
  TFormateurDureeEnHeuresEtCentiemes& Centiemes();
  TFormateurDureePourDebogage& Debogage();
  TFormateurDureeEnHeuresEtCentiemesMinimise& CentiemesMinimise();
  TFormateurDureeEnSequences& Sequences();
  // The formatter of the display mode; null for another mode.
  const TCustomFormateurDuree* ParMode();

  // Hours and minutes until SetModeAffichage is called.
  uint8_t FModeAffichage = 0;
  // Each pointer stays null until its accessor is first called, so read it through the accessor
  // and not directly.
  std::unique_ptr<TFormateurDureeEnHeuresEtMinutes> FHeuresMinutes;
  std::unique_ptr<TFormateurDureeEnHeuresEtMinutesEtSecondes> FHeuresMinutesSecondes;
  std::unique_ptr<TFormateurDureeEnHeuresEtCentiemes> FCentiemes;
  std::unique_ptr<TFormateurDureePourDebogage> FDebogage;
  std::unique_ptr<TFormateurDureeEnHeuresEtCentiemesMinimise> FCentiemesMinimise;
  // The one formatter here whose setting changes after it is built. Rebuilding it would put the
  // sequence length back to 0.
  std::unique_ptr<TFormateurDureeEnSequences> FSequences;
};

}  // namespace calvane
