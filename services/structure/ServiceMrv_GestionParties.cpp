/*
 * Describes the row numbers carried by the methods that link and unlink class parts, and registers
 * the interface along with the link exceptions. All the numbers are those of class parts.
 */
#include "services/structure/ServiceMrv_GestionParties.h"

#include "foundation/invocation/TableServiceInvocable.h"
#include "storage/verificateurs/ErreursLienParties.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGestionParties() {
  // Methods and arguments are matched by text, so renaming one in the interface requires the same
  // change here, which the compiler does not check. Built on the first call and kept until the
  // program ends, so the returned reference stays valid.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"LierLesParties", "ANumeroPartie1", "PartieDeClasse"},
      {"LierLesParties", "ANumeroPartie2", "PartieDeClasse"},
      {"LierLaPartieAuxParties", "ANumeroPartie", "PartieDeClasse"},
      {"LierLaPartieAuxParties", "ATableauPartiesDeClasse.Elements", "PartieDeClasse"},
      {"DelierLesParties", "ANumeroPartie1", "PartieDeClasse"},
      {"DelierLesParties", "ANumeroPartie2", "PartieDeClasse"},
      {"RendreObligatoireOuPasLeLienEntreLesParties", "ANumeroPartie1", "PartieDeClasse"},
      {"RendreObligatoireOuPasLeLienEntreLesParties", "ANumeroPartie2", "PartieDeClasse"},
      {"RetablirLesLiensParDefautDeLaPartie", "ANumeroPartie", "PartieDeClasse"},
      // Declared on the array itself, as the peer declares it.
      {"RetablirLesLiensParDefautDesParties", "ATableauPartiesDeClasse", "PartieDeClasse"},
  };
  return numeros;
}

void EnregistrerServiceGestionParties() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionParties::Table());
  // Link refusals are exceptions with a registration of their own, done here so that one start-up
  // call covers both.
  EnregistrerErreursLienParties();
}

}  // namespace calvane
