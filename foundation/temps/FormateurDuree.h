#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/erreurs/Erreur.h"
#include "foundation/temps/Duree.h"

namespace calvane {

// The error result of a text that does not read as a duration: "Impossible de
// convertir en durée la chaîne "...".", followed by the detail when there is one.
class TErreurChaineEnDuree : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TErreurChaineEnDuree, TErreur)

 public:
  TErreurChaineEnDuree() = default;
  TErreurChaineEnDuree(std::string_view AChaine, std::string_view ADetail);
};

// Durations to display texts and back. Parsing never raises: it answers an
// error result (null on success) and sets the duration to NaN on failure.
// Formatters are plain objects owned by their creator; they keep only their
// settings and may be shared by threads that only format and parse.
class TCustomFormateurDuree {
 public:
  virtual ~TCustomFormateurDuree() = default;
  // NaN and the infinities give the empty text (except the debugging form).
  virtual std::string DureeEnChaine(TypeDuree ADuree) const = 0;
  virtual TRef<TErreurChaineEnDuree> TryChaineEnDuree(std::string_view AChaine,
                                                      TypeDuree& ADuree) const = 0;
  // Raises Exception with the error's message.
  TypeDuree ChaineEnDuree(std::string_view AChaine) const;
  TypeDuree ChaineEnDureeDef(std::string_view AChaine, TypeDuree ADefaut) const;
};

// "1h30", "- 1h30", "1 234h00": hours with thousands grouping, the hours unit,
// two-digit minutes, the minutes unit. Reading accepts blanks, parentheses,
// grouping in the hours only, and minutes alone.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutes(std::string AUniteHeures, std::string AUniteMinutes,
                                   std::string ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(std::string_view AChaine,
                                              TypeDuree& ADuree) const override;

 private:
  std::string FUniteHeures, FUniteMinutes, FSeparateurMilliers;
  std::u32string FMasqueUnites, FMasqueSeparateurMilliers;
};

// "1h 02mn 05s". Hours first and once, minutes need their unit, a number
// without unit is seconds.
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(std::string AUniteHeures, std::string AUniteMinutes,
                                             std::string AUniteSecondes,
                                             std::string ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(std::string_view AChaine,
                                              TypeDuree& ADuree) const override;

 private:
  std::string FUniteHeures, FUniteMinutes, FUniteSecondes, FSeparateurMilliers;
  std::u32string FMasqueUnites, FMasqueSeparateurMilliers;
};

// "2.50": hours with two decimals ("." as decimal separator).
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
 public:
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(std::string_view AChaine,
                                              TypeDuree& ADuree) const override;
};

// Decimal hours on the hundredth grid: 1 h 01 min shows as "1.02" and "1.02"
// reads back as 1 h 01 min.
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
 public:
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(std::string_view AChaine,
                                              TypeDuree& ADuree) const override;
};

// A number of timetable sequences of FDureeSequence minutes (set it before
// formatting). A text that is not a number leaves the duration unchanged.
class TFormateurDureeEnSequences : public TCustomFormateurDuree {
 public:
  void SetDureeSequence(uint32_t AValeur) { FDureeSequence = AValeur; }
  uint32_t DureeSequence() const { return FDureeSequence; }
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(std::string_view AChaine,
                                              TypeDuree& ADuree) const override;

 private:
  uint32_t FDureeSequence = 0;
};

// "1.5 soit 1 jour 12 heures", "NAN", "+ infini", "- infini".
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
 public:
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(std::string_view AChaine,
                                              TypeDuree& ADuree) const override;
};

// Start-up step of the unit: its resource strings and error class.
void EnregistrerFormateurDuree();

}  // namespace calvane
