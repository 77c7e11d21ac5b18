/*
 * Holds the rule that decides whether a generated class part may carry a given value, next to the
 * row-number table and the registration of the class part interface.
 */
#include "services/structure/ServiceMrv_PartieDeClasse.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// Which argument counts depends on the kind: the subject kind looks only at AMatiereExiste, and
// the others look at AValeur or at neither.
bool ValeurGenerationValide(TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur,
                            bool AMatiereExiste) {
  switch (AGenre) {
    case GAPMatiere:
      return AMatiereExiste;
    // Two-way splits number their parts 1 and 2, so GAPFillesGarcons with 2 is accepted while 0 or
    // 3 is refused.
    case GAPDedoublement:
    case GAPFillesGarcons:
    case GAPDedoublementManuel:
      return AValeur == 1 || AValeur == 2;
    // Refused whatever the value, even 1 or 2.
    case GAPUnTiersDeuxTiers:
      return false;
    // Every other kind must carry 0. An enumerator added later lands here silently unless it gets
    // its own case.
    default:
      return AValeur == 0;
  }
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePartieDeClasse() {
  // Linking a part to something else takes two rows: ModifierDivisionGEP lists both the part and
  // the DivisionGEP.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "PartieDeClasse"},
      {"Creer", "ANumeroClasse", "Classe"},
      {"Creer", "ANumeroPartition", "Partition"},
      {"Creer", "ANumeroCree", "PartieDeClasse"},
      {"CreerParGenerationAuto", "ANumeroClasse", "Classe"},
      {"CreerParGenerationAuto", "ANumeroPartition", "Partition"},
      {"CreerParGenerationAuto", "ANumeroCree", "PartieDeClasse"},
      {"ModifierNom", "ANumeroPartieDeClasse", "PartieDeClasse"},
      {"ModifierEffectif", "ANumeroPartieDeClasse", "PartieDeClasse"},
      {"ModifierEffectifTableau", "ATableauPartiesDeClasse.Elements", "PartieDeClasse"},
      {"ModifierHorsEnseignement", "ANumeroPartieDeClasse", "PartieDeClasse"},
      {"ModifierGenerationAutomatique", "ANumeroPartieDeClasse", "PartieDeClasse"},
      {"ModifierGenerationAutomatiqueMatiere", "ANumeroPartieDeClasse", "PartieDeClasse"},
      {"ModifierGenerationAutomatiqueMatiere", "ANumeroMatiere", "Matiere"},
      {"ModifierDivisionGEP", "ANumeroPartieDeClasse", "PartieDeClasse"},
      {"ModifierDivisionGEP", "ANumeroDivisionGEP", "DivisionGEP"},
      {"ModifierNomDivisionGEP", "ANumeroPartieDeClasse", "PartieDeClasse"},
      {"Supprimer", "ANumeroPartieDeClasse", "PartieDeClasse"},
      {"SupprimerTableau", "ATableauPartiesDeClasse.Elements", "PartieDeClasse"},
  };
  return numeros;
}

void EnregistrerServicePartieDeClasse() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePartieDeClasse::Table());
}

}  // namespace calvane
