/*
 * Groups the printing switches with their defaults and connects them to the shared wrapper code
 * through a title, an option list and a wrapper class.
 */
#pragma once

#include "shared/options/OptionsWrapperRTTI.h"

namespace calvane {

// Switches of the printing of the product.
struct TypeOptionsApplicationImpression {
  bool TraceCadre = false;
  bool ExportICal = false;
  bool AvecLoginMDP = false;
  // Its members are listed with the member name as prefix, as in Parametres.InfosLecture.
  struct {
    bool InfosLecture = false;
    bool Reinitialisation = false;
  } Parametres;
  bool NouveauPublipostage = false;
  bool ImpCdtAvecChromium = false;
  // The one switch here that starts on.
  bool ActiverExportLSL = true;
};

template <>
struct DeclarationOptions<TypeOptionsApplicationImpression> {
  static constexpr DeclNomOptions NomOptions{"Options CALVANE Impression"};
  static std::vector<TDeclarationOption<TypeOptionsApplicationImpression>> Options();
};

TypeOptionsApplicationImpression& OptionsApplicationImpression();

class TOptionsWrapperImpressionCALVANE
    : public TOptionsWrapperRTTI<TypeOptionsApplicationImpression> {
 public:
  TOptionsWrapperImpressionCALVANE();
  std::string NomClasse() const override { return "TOptionsWrapperImpressionCALVANE"; }
};

}  // namespace calvane
