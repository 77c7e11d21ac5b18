/*
 * Adds the school base's external-file table and registers a manager that later attaches the file
 * cache, using the path of the base.
 */
#include "storage/tables/fichiers/RuzTableMrv_FichierExterne.h"

#include <filesystem>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TGestionnaireArticlesInitiauxFichiersExternes::CreerArticlesSysteme(bool) {
  FFichiers.AttacherCacheFichiersExternes(FCheminFichierBase);
}

TRuzXi* InstancierTableStockee(const TXiFichierExterne*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzFichierExterne, TXiFichierExterne>(APremiereVersion, ANom);
  // The cache belongs to the in-memory table, not the stored one; when the base has no such table,
  // no manager is registered.
  auto* fichiers = dynamic_cast<TXiFichierExterne*>(
      ARuzBase.BaseXi().GetTableFromType(TXiFichierExterne::ClasseStatique()));
  if (!fichiers) return table;
  std::string chemin = ARuzBase.GetNomBase();
  if (!chemin.empty()) {
    std::error_code erreur;
    // Made absolute now because the manager uses the path later, when the working directory may
    // differ. On failure the name is kept as given, with no exception.
    const std::filesystem::path absolu = std::filesystem::absolute(chemin, erreur);
    if (!erreur) chemin = absolu.lexically_normal().string();
  }
  // The manager keeps a reference to the table, which must therefore outlive it.
  ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
      TXiFichierExterne::ClasseStatique(),
      Creer<TGestionnaireArticlesInitiauxFichiersExternes>(*fichiers, std::move(chemin)));
  return table;
}

}  // namespace calvane
