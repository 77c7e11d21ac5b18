/*
 * Supplies what surrounds the remote GAEV interface: its invocable description, the table telling
 * which arguments hold row numbers and of which kind, and the text form of a set of refusal
 * causes. The description has to be registered through the function at the end.
 */
#include "services/structure/ServiceMrv_GestionGAEV.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// Uses the same method list as the header's declaration, so a method is added or changed in that
// list alone.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionGAEV, CALVANE_METHODES_IServiceGestionGAEV)

std::string NomsCausesRefusGAEV(TypeCausesRefusGAEV ACauses, bool ASansSubstituts) {
  // Indexed by the cause's numeric value, so the order must follow the enumeration and a new cause
  // needs its name at the same position.
  static constexpr const char* kNoms[] = {"CRGAEV_PartieFixe",
                                          "CRGAEV_CoursMixte",
                                          "CRGAEV_CoursSubstitutMixte",
                                          "CRGAEV_GroupeMixte",
                                          "CRGAEV_GroupePartiesMultiples",
                                          "CRGAEV_CoursPartiesMultiples",
                                          "CRGAEV_CoursSubstitutPartiesMultiples",
                                          "CRGAEV_LiensCours",
                                          "CRGAEV_LiensEleves",
                                          "CRGAEV_LiensSubstitutsGenants",
                                          "CRGAEV_Autre"};
  std::string noms;
  for (uint8_t cause = CRGAEV_PartieFixe; cause <= CRGAEV_Autre; ++cause) {
    const TypeCausesRefusGAEV bit = BitGAEV(static_cast<TypeCauseRefusGAEV>(cause));
    // With ASansSubstituts, causes in the substitutes mask are left out even when present; an
    // empty set gives an empty string.
    if ((ACauses & bit) == 0 || (ASansSubstituts && (bit & kCausesSubstitutsGAEV) != 0)) continue;
    noms += kNoms[cause];
  }
  return noms;
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGestionGAEV() {
  // The Elements suffix marks the numbers held inside the array argument, here one partition per
  // element.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"ModifierGAEVDuCours", "ANumeroCours", "Cours"},
      {"ModifierGAEVDuCours", "ATableauPartitions.Elements", "Partition"},
  };
  return numeros;
}

void EnregistrerServiceGestionGAEV() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionGAEV::Table());
}

}  // namespace calvane
