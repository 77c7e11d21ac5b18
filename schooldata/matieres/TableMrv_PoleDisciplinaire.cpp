#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiPoleDisciplinaire::PoleDOrigine(TypeOrigineCreationPoleDisciplinaire AOrigine) const {
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).OrigineCreation == AOrigine) return numero;
  return 0;
}

uint32_t TXiPoleDisciplinaire::PoleDeLibelle(const std::string& ALibelle) const {
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).Libelle == ALibelle) return numero;
  return 0;
}

bool TXiPoleDisciplinaire::ModifierOrigineCreation(uint32_t ANumero,
                                                   TypeOrigineCreationPoleDisciplinaire AOrigine) {
  if (!ArticleExiste(ANumero)) return false;
  TypePoleDisciplinaire pole = Donnees(ANumero);
  pole.OrigineCreation = AOrigine;
  return Modifier(ANumero, pole);
}

void EnregistrerTableMrv_PoleDisciplinaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPoleDisciplinaire>();
}

}  // namespace calvane
