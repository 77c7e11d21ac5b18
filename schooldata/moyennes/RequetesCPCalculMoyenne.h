#pragma once

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/notes/ReserveTableauxDeNotes.h"
#include "schooldata/notes/SommesNotesOrdinaires.h"
#include "schooldata/notes/TableauDeNotes.h"

namespace calvane {

// The weighted-average calculator of a school base: every average goes through it. Its only
// state is a reserve of emptied grade tables that the averages borrow for their work tables
// and give back (Tableaux); the tables it computes over are the callers'.
class TRequetesCPCalculMoyenne : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCPCalculMoyenne, TRequetesXi)

 public:
  // The calculator's scale B (20.00 is 5120).
  virtual TypeNote BaremeCalcul() const = 0;

  TypeNote DemiBareme() const;
  TypeNote DeuxCinquiemesBareme() const;
  TypeNote TroisCinquiemesBareme() const;
  uint32_t UnitesBareme() const;
  TypeNote DemiBaremeDe(TypeNote ABareme) const;

  void AjouterNote(TypeTableauDeNotes& ATableau, TypeNote ANote, TypeNote ACoefficient,
                   bool AFacultatifNote, bool AFacultatifBonus, bool ASiSuperieureA10,
                   TypeNote ABareme, bool ARamenerSur20) const;
  void ExtraireNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible, bool ATous,
                     bool AOrdinaires, bool AFacultativesNotes, bool ABonus,
                     bool AFiltreSuperieureA10) const;
  TypeLongNote SommeNotesPonderees(const TypeTableauDeNotes& ATableau, bool APondere) const;
  TypeLongNote SommeBaremesPonderes(const TypeTableauDeNotes& ATableau, bool APondere) const;
  void Arrondir(TypeNote& ANote, TypeArrondiNote AArrondi) const;
  TypeNote CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool APondere,
                                    TypeNote ACoefficientPlusHaute, TypeNote ACoefficientPlusBasse,
                                    TypeArrondiNote AArrondi, TypeNote ABareme) const;
  TypeNote CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool APondere,
                           TypeNote ACoefficientPlusHaute, TypeNote ACoefficientPlusBasse,
                           TypeArrondiNote AArrondi) const;
  // Both means of ordinary grades summed as they came: what CalculerMoyenne gives, with neutral
  // extreme coefficients, of a table holding the same grades, unweighted and unrounded in ABrute,
  // weighted and rounded by AArrondi in APonderee. Every pupil's averages of a class ask for both.
  void CalculerMoyennesBruteEtPonderee(
      const TSommesNotesOrdinaires& ASommes, TypeNote& ABrute, TypeNote& APonderee,
      TypeArrondiNote AArrondi = TypeArrondiNote::PasDArrondi) const;
  TypeNote AppliquerBonusMalus(TypeNote ANote, TypeNote ADelta) const;
  // The tail of a pupil's average of ordinary grades: both means as CalculerMoyennesBruteEtPonderee
  // gives them unrounded, then ABonus applied to the net one (AppliquerBonusMalus) and the net one
  // rounded by AArrondi (Arrondir), the scale read once. Each of a class's pupils asks for it.
  void ConclureMoyennesOrdinaires(const TSommesNotesOrdinaires& ASommes, TypeNote ABonus,
                                  TypeArrondiNote AArrondi, TypeNote& ABrute,
                                  TypeNote& ANette) const;
  void CalculerEcartsMoyens(const TypeTableauDeNotes& ATableau, TypeNote AReference,
                            TypeArrondiNote AArrondi, TypeNote& AEcartSuperieur,
                            TypeNote& AEcartInferieur) const;
  TypeNote NoteLaPlusHaute(const TypeTableauDeNotes& ATableau) const;
  // Where an average takes its work tables and gives them back: a term's averages fill and
  // drop several tables for each pupil and service.
  TReserveTableauxDeNotes& Tableaux() const { return FTableaux; }
  TypeNote NoteLaPlusBasse(const TypeTableauDeNotes& ATableau) const;
  int CompterNotesDansIntervalle(const TypeTableauDeNotes& ATableau, TypeNote ABorneInferieure,
                                 TypeNote ABorneSuperieure) const;
  // Truncated, not rounded, to ADecimales.
  double PourcentageNotesDansIntervalle(const TypeTableauDeNotes& ATableau,
                                        TypeNote ABorneInferieure, TypeNote ABorneSuperieure,
                                        int ADecimales) const;
  TypeNote CalculerHyperNote(TypeNote ANote, TypeNote AReference, TypeNote AEcartMoyenSuperieur,
                             TypeNote AEcartMoyenInferieur, TypeNote ABase,
                             TypeNote AEcartCibleSuperieur, TypeNote AEcartCibleInferieur) const;
  // The hyper-grade, and the two gaps converted to the target gaps (0 where the mean gap is 0).
  void CalculerHyperNoteEtEcarts(TypeNote ANote, TypeNote AEcartSuperieur, TypeNote AEcartInferieur,
                                 TypeNote AReference, TypeNote AEcartMoyenSuperieur,
                                 TypeNote AEcartMoyenInferieur, TypeNote ABase,
                                 TypeNote AEcartCibleSuperieur, TypeNote AEcartCibleInferieur,
                                 TypeNote& AHyperNote, TypeNote& AEcartSuperieurConverti,
                                 TypeNote& AEcartInferieurConverti) const;

 private:
  bool AuDessusDeLaMoitie(TypeNote ANote, TypeNote ABareme) const {
    return ANote > DemiBaremeDe(ABareme);
  }
  TypeNote Plafonner(TypeLongNote ANote) const;
  // The same against ABareme, the calculator's scale read by the caller.
  static TypeNote PlafonnerSur(TypeLongNote ANote, TypeNote ABareme);
  static void ArrondirSur(TypeNote& ANote, TypeArrondiNote AArrondi, TypeNote ABareme);
  static TypeNote BonusMalusSur(TypeNote ANote, TypeNote ADelta, TypeNote ABareme);
  void MoyennesBruteEtPondereeSur(const TSommesNotesOrdinaires& ASommes, TypeNote& ABrute,
                                  TypeNote& APonderee, TypeArrondiNote AArrondi,
                                  TypeNote ABareme) const;

  mutable TReserveTableauxDeNotes FTableaux;
};

}  // namespace calvane
