#pragma once

#include <cstdint>

#include "schooldata/notes/Note.h"

namespace calvane {

class TRequetesCPCalculMoyenne;

// Ordinary grades summed as they come, in hundredths, for their raw and weighted means without
// keeping them: a class's averages add each pupil's grades of a service here in one walk of the
// class's arrays. A sum of grades carried one addition at a time is the sum of their hundredths;
// a product by a coefficient is MultiplierNotes' own in hundredths; a grade brought back to 20
// goes through the grade arithmetic (its quotient rounds, a scale of 0 gives no value). What the
// means of one grade or of codes alone read of the grades themselves is kept beside.
class TSommesNotesOrdinaires {
 public:
  // No grade; what Ajouter last looked up is kept (a class's grades share their scales and
  // coefficients).
  void Vider();
  // ABaremeCalcul is the calculator's scale, which the grades on another scale are counted against.
  // Inline: asked for every grade of every pupil of a class; the rare cases out of line.
  [[gnu::always_inline]] void Ajouter(TypeNote ANote, TypeNote ACoefficient, TypeNote ABareme,
                                      bool ARamenerSur20, TypeNote ABaremeCalcul) {
    AjouterAvec(ANote, ACoefficient, ABareme, ARamenerSur20, ABaremeCalcul,
                ABareme != ABaremeCalcul, EnCentiemes(ACoefficient), EnCentiemes(ABareme),
                TPeseeEnCache{*this, ARamenerSur20 ? ABaremeCalcul : ABareme, ACoefficient});
  }

  // What the sums ask of an assessment's coefficient and scale, worked out once for all the
  // grades of the assessment: a class's pass adds its pupils' grades of each assessment with it.
  struct TDevoirPese {
    TDevoirPese() = default;
    // ABaremePondere is MultiplierNotesReel of the weighted scale (the calculator's when the
    // grades are brought back to 20) and the coefficient, in hundredths.
    TDevoirPese(TypeNote ACoefficient, TypeNote ABareme, bool ARamenerSur20, TypeNote ABaremeCalcul,
                uint64_t ABaremePondere)
        : Coefficient(ACoefficient),
          Bareme(ABareme),
          BaremeCalcul(ABaremeCalcul),
          RamenerSur20(ARamenerSur20),
          AutreBareme(ABareme != ABaremeCalcul),
          CoefficientEnCentiemes(EnCentiemes(ACoefficient)),
          BaremeEnCentiemes(EnCentiemes(ABareme)),
          BaremePondere(ABaremePondere) {}
    TypeNote Coefficient = 0;
    TypeNote Bareme = 0;
    TypeNote BaremeCalcul = 0;
    bool RamenerSur20 = false;
    bool AutreBareme = false;
    uint64_t CoefficientEnCentiemes = 0;
    uint64_t BaremeEnCentiemes = 0;
    uint64_t BaremePondere = 0;
  };
  static TDevoirPese Peser(TypeNote ACoefficient, TypeNote ABareme, bool ARamenerSur20,
                           TypeNote ABaremeCalcul);
  // The same as Ajouter with the assessment's values worked out by Peser.
  [[gnu::always_inline]] void AjouterPese(TypeNote ANote, const TDevoirPese& ADevoir) {
    AjouterAvec(ANote, ADevoir.Coefficient, ADevoir.Bareme, ADevoir.RamenerSur20,
                ADevoir.BaremeCalcul, ADevoir.AutreBareme, ADevoir.CoefficientEnCentiemes,
                ADevoir.BaremeEnCentiemes, TPeseeDonnee{ADevoir.BaremePondere});
  }

 private:
  // The weighted scale in hundredths, asked for a numeric grade only: looked up in the last one
  // kept, or given.
  struct TPeseeEnCache {
    TSommesNotesOrdinaires& Sommes;
    TypeNote Bareme;
    TypeNote Coefficient;
    [[gnu::always_inline]] uint64_t operator()() const {
      if (!Sommes.FDernierConnu || Bareme != Sommes.FDernierBareme ||
          Coefficient != Sommes.FDernierCoefficient)
        Sommes.PeserBareme(Bareme, Coefficient);
      return Sommes.FDernierBaremePondere;
    }
  };
  struct TPeseeDonnee {
    uint64_t BaremePondere;
    [[gnu::always_inline]] uint64_t operator()() const { return BaremePondere; }
  };
  template <class Pesee>
  [[gnu::always_inline]] void AjouterAvec(TypeNote ANote, TypeNote ACoefficient, TypeNote ABareme,
                                          bool ARamenerSur20, TypeNote ABaremeCalcul,
                                          bool AAutreBareme, uint64_t ACoefficientEnCentiemes,
                                          uint64_t ABaremeEnCentiemes, Pesee ABaremePondere) {
    if (FTotal++ == 0) {
      FPremiere = ANote;
      FBaremePremiere = ABareme;
    }
    if (AAutreBareme) ++FAutresBaremes;
    if (!EstNoteNumerique(ANote)) {
      AjouterCode(ANote);
      return;
    }
    ++FNumeriques;
    const uint64_t note = EnCentiemes(ANote);
    FNotes += note;
    FCoefficients += ACoefficientEnCentiemes;
    FNotesPonderees +=
        ARamenerSur20 ? PondereeRameneeSur20(ANote, ACoefficient, ABareme, ABaremeCalcul)
                      : note * UnitesNote(ACoefficient) + note * CentiemesNote(ACoefficient) / 100;
    // Needed only when a scale differs from the calculator's, which is known at the end.
    FBaremes += ABaremeEnCentiemes;
    FBaremesPonderes += ABaremePondere();
  }

  friend class TRequetesCPCalculMoyenne;
  void AjouterCode(TypeNote ANote);
  // A grade brought back to 20, weighed: through the grade arithmetic, 0 without a value.
  static uint64_t PondereeRameneeSur20(TypeNote ANote, TypeNote ACoefficient, TypeNote ABareme,
                                       TypeNote ABaremeCalcul);
  void PeserBareme(TypeNote ABareme, TypeNote ACoefficient);
  uint32_t FTotal = 0;
  uint32_t FNumeriques = 0;
  uint32_t FAutresBaremes = 0;
  TypeNote FPremiere = 0;
  TypeNote FBaremePremiere = 0;
  // Codes alone: the code they come to, as the means of codes fold them, and whether the fold
  // is done.
  TypeNote FCodes = KNoteSansValeur;
  bool FCodesFaits = false;
  uint64_t FNotes = 0, FNotesPonderees = 0, FBaremes = 0, FBaremesPonderes = 0, FCoefficients = 0;
  // The last weighted scale: MultiplierNotesReel of (scale, coefficient) in hundredths.
  bool FDernierConnu = false;
  TypeNote FDernierBareme = 0;
  TypeNote FDernierCoefficient = 0;
  uint64_t FDernierBaremePondere = 0;
};

}  // namespace calvane
