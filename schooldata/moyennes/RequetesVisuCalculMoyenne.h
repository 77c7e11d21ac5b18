#pragma once

#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "schooldata/moyennes/RequetesCPCalculMoyenne.h"

namespace calvane {

// The pieces of the formula by which an average was obtained, and their HTML.
struct TDescriptionCalculMoyenne {
  bool PourMoyenneNette = false;
  std::string ChaineTitre;
  std::string ChaineNumerateur;
  std::string ChaineDenominateur;
  std::string ChaineMultiplicateur;
  std::string ChaineBonus;
  std::string ChaineResultat;
  std::string ChaineNotePonderee;
  std::string ChaineNoteArrondie;
  std::string ResultatAffiche;

  // AOperande + AOperation + AOperateur, without AOperation when AOperande is empty.
  static void ConcatAdd(std::string& AOperande, std::string_view AOperateur,
                        std::string_view AOperation);
  // A product, each factor that is not a simple term put in parentheses; "1" for an empty
  // operand.
  static void ConcatMult(std::string& AOperande, std::string_view AOperateur,
                         std::string_view AOperation);
  // No "+" and no "-" outside parentheses.
  static bool EstTermeSimple(std::string_view ATexte);
  std::string DescriptionEnHTMLBody(bool AEnDebug) const;
};

// The texts of grades and coefficients of a school base, and the explanation of an average.
class TRequetesVisuCalculMoyenne : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuCalculMoyenne, TRequetesVisu)

 public:
  // ASeparateurDecimal: the decimal separator of the format settings.
  explicit TRequetesVisuCalculMoyenne(const TRequetesCPCalculMoyenne& ACalculMoyenne,
                                      std::string ASeparateurDecimal = ".")
      : FCalculMoyenne(ACalculMoyenne), FSeparateurDecimal(std::move(ASeparateurDecimal)) {}

  const std::string& SeparateurDecimal() const { return FSeparateurDecimal; }
  // Special codes as their long or short texts; -1 and -2 empty.
  std::string NoteEnChaine(TypeNote ANote, bool ADeuxChiffres = false, bool ACourt = false) const;
  // "0.##"; empty for -1 and -2.
  std::string CoefficientEnChaine(TypeNote ACoefficient) const;
  void DecrireCalculMoyenne(TDescriptionCalculMoyenne& ADescription,
                            const TypeTableauDeNotes& ATableau, TypeNote ACoefficientPlusHaute,
                            TypeNote ACoefficientPlusBasse, TypeNote ABonusMalus,
                            TypeArrondiNote AArrondi) const;

 private:
  const TRequetesCPCalculMoyenne& FCalculMoyenne;
  std::string FSeparateurDecimal;
};

// Declares the unit's resource strings.
void EnregistrerRequetesVisuCalculMoyenne();

}  // namespace calvane
