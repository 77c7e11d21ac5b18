/*
 * Lists the row-number parameters of the partition interface and registers its description; the
 * interface itself is declared in another header.
 */
#include "services/structure/ServiceMrv_Partition.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePartition() {
  // The table named in a row is that of the number, not of the service: CreerDedoublementTableau
  // receives classes, so its elements are tied to Classe, while SupprimerTableau receives
  // partitions. ANumeroCree is listed too, although it is an output.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Partition"},
      {"Creer", "ANumeroClasse", "Classe"},
      {"Creer", "ANumeroCree", "Partition"},
      {"CreerDedoublement", "ANumeroClasse", "Classe"},
      {"CreerDedoublement", "ANumeroCree", "Partition"},
      {"CreerDedoublementTableau", "ATableauClasses.Elements", "Classe"},
      {"ModifierNom", "ANumeroPartition", "Partition"},
      {"ModifierCouleurParties", "ANumeroPartition", "Partition"},
      {"ModifierGenerationAutomatique", "ANumeroPartition", "Partition"},
      {"ModifierGAEV", "ANumeroPartition", "Partition"},
      {"MettreAJourCouleurDeClasse", "ANumeroClasse", "Classe"},
      {"Supprimer", "ANumeroPartition", "Partition"},
      {"SupprimerTableau", "ATableauPartitions.Elements", "Partition"},
  };
  return numeros;
}

void EnregistrerServicePartition() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePartition::Table());
}

}  // namespace calvane
