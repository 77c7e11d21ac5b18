/*
 * Links each replacement request to its cancellation, teacher and letter, and lists requests
 * starting from any of the three. Each list comes from an index whose first column is the number
 * searched. The lookup by weeks filters the list of the cancellation, and so keeps its order.
 */
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiInfosDemandeRemplacement::TXiInfosDemandeRemplacement(TXiAnnulationCours& AAnnulations,
                                                         TXiProfesseur& AProfesseurs,
                                                         TXiLettreEnvoyee& ALettres)
    : FAnnulations(AAnnulations), FProfesseurs(AProfesseurs), FLettres(ALettres) {
  // This index both forbids a second request for the same cancellation, week and teacher, and
  // serves the lookup by cancellation. Its column order is what sorts that list by week, then
  // teacher.
  FIndexAnnulation =
      CreerIndex(true, {"NumeroAnnulation", "SemaineRemplacement", "NumeroProfesseur"});
  FIndexLettre = CreerIndex(false, {"NumeroLettreEnvoyee"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiInfosDemandeRemplacement::DeclarerReferencements() {
  DeclarerReferencement("NumeroAnnulation", &FAnnulations, false);
  DeclarerReferencement("NumeroLettreEnvoyee", &FLettres, true);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::DemandesDAnnulation(uint32_t AAnnulation) {
  TypeInfosDemandeRemplacement cle;
  cle.NumeroAnnulation = AAnnulation;
  // Only the first column is compared, so the week and teacher left at 0 in the key do not
  // restrict the result.
  return FIndexAnnulation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::DemandesDeLettre(uint32_t ALettre) {
  TypeInfosDemandeRemplacement cle;
  cle.NumeroLettreEnvoyee = ALettre;
  return FIndexLettre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::DemandesDeProfesseur(uint32_t AProfesseur) {
  TypeInfosDemandeRemplacement cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::DemandesDAnnulationSurDomaine(
    uint32_t AAnnulation, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> demandes;
  for (uint32_t numero : DemandesDAnnulation(AAnnulation)) {
    // The row is read only once it is known to exist.
    if (!ArticleExiste(numero)) continue;
    // A stored week past any week of a set is in none.
    const uint32_t semaine = Donnees(numero).SemaineRemplacement;
    // The bound is tested before the cast: a very large stored value would otherwise turn negative
    // on its way to Contient. A row with week 70 is skipped without asking the set.
    if (semaine <= 64 && ADomaine.Contient(static_cast<int32_t>(semaine)))
      demandes.push_back(numero);
  }
  return demandes;
}

std::unique_ptr<TXiInfosDemandeRemplacement> TXiInfosDemandeRemplacement::CreerDansBase(
    TBaseXi& ABase) {
  // The arguments follow the constructor's order. The new table keeps references to these three,
  // so they must outlive it.
  return CreerPossede<TXiInfosDemandeRemplacement>(TableDeBase<TXiAnnulationCours>(ABase),
                                                   TableDeBase<TXiProfesseur>(ABase),
                                                   TableDeBase<TXiLettreEnvoyee>(ABase));
}

}  // namespace calvane
