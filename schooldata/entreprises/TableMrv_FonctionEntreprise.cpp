/*
 * Keeps the company functions' table, with a unique index on the name through which FonctionDeNom
 * finds a row's number.
 */
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiFonctionEntreprise::FonctionDeNom(const std::string& ANom) {
  TypeFonctionEntreprise cle;
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle);
}

TXiFonctionEntreprise::TXiFonctionEntreprise() {
  FIndexNom = CreerIndex(true, {"Nom"});
}

}  // namespace calvane
