/*
 * Implements the curriculum interface, registers it, and builds its table of row-number parameters
 * by groups of methods that share a parameter name.
 */
#include "services/structure/ServiceMrv_MEF.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMEF, CALVANE_METHODES_IServiceMEF)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMEF() {
  // The lambda runs once, on the first call, and its result is kept for the life of the program,
  // so the returned reference stays valid.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "MEF"},
        {"Creer", "ANumeroCree", "MEF"},
    };
    // The names are string literals, which outlive the loop, so a row may keep pointing at them.
    for (const char* methode :
         {"ModifierLibelle", "ModifierLibelleLong", "ModifierNiveau", "ModifierMEFGEP",
          "ModifierEffectifParClasse", "ModifierEffectifMEF", "ModifierCode", "ModifierCode2",
          "ModifierMatricule", "Supprimer"})
      liste.push_back({methode, "ANumeroMEF", "MEF"});
    for (const char* methode :
         {"ModifierNiveauTableau", "ModifierMEFGEPTableau", "ModifierEffectifParClasseTableau",
          "ModifierEffectifMEFTableau", "SupprimerTableau"})
      liste.push_back({methode, "ATableauMEF.Elements", "MEF"});
    // These methods already got a row for the curriculum itself; they need a second one because
    // they also carry a level number. ModifierNiveau thus ends up with ANumeroMEF and
    // ANumeroNiveau.
    for (const char* methode : {"ModifierNiveau", "ModifierNiveauTableau"})
      liste.push_back({methode, "ANumeroNiveau", "Niveau"});
    for (const char* methode : {"ModifierMEFGEP", "ModifierMEFGEPTableau"})
      liste.push_back({methode, "ANumeroMEFGEP", "MEFGEP"});
    return liste;
  }();
  return numeros;
}

void EnregistrerServiceMEF() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMEF::Table());
}

}  // namespace calvane
