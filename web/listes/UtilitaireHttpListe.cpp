#include "web/listes/UtilitaireHttpListe.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::string TLibellesUniques::Prendre(const std::string& ALibelle) {
  std::string libelle = ALibelle;
  for (uint32_t variante = 2; !FPris.insert(libelle).second; ++variante)
    libelle = ALibelle + " (" + std::to_string(variante) + ")";
  return libelle;
}

uint32_t TUtilitaireHttpListe::OrdreFonction(TypeGenreFonctionPersonnel AGenreFonction) {
  switch (AGenreFonction) {
    case FP_Direction:
      return 1;
    case FP_VieScolaire:
      return 2;
    case FP_Administratif:
      return 3;
    case FP_Encadrement:
      return 4;
    case FP_Autre:
      return 5;
    default:
      return 6;
  }
}

void TUtilitaireHttpListe::ListeGroupesVisibles(std::vector<uint32_t>& AGroupes) const {
  AGroupes.clear();
  const auto& groupes = TableDeBase<TXiGroupe>(FBaseXi);
  for (uint32_t numero : groupes.ListeNumeros()) {
    const TypeGroupe& groupe = groupes.Donnees(numero);
    if (groupe.Visible && !groupe.NomCALVANE.empty()) AGroupes.push_back(numero);
  }
}

}  // namespace calvane
