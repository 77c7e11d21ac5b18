/*
 * Builds the display text of a town from its number: it looks the town up, then its department
 * through the number the town carries, and a lookup that finds nothing shortens the text.
 */
#include "schooldata/visu/RequetesVisu_Ville.h"

#include "foundation/texte/Format.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Ville.h"

namespace calvane {

std::string TRequetesVisuVille::CodeDepartementCourt(std::string_view ACode) {
  // One zero goes at most, and only at length three: 001 gives 01, while 974 stays whole.
  if (ACode.size() == 3 && ACode.front() == '0') return std::string(ACode.substr(1));
  return std::string(ACode);
}

std::string TRequetesVisuVille::VilleEtDepartement(uint32_t ANumero) const {
  const TypeVille* ville = ANumero == 0 ? nullptr : FVilles.Article(ANumero, 0);
  if (!ville) return {};
  const TypeDepartement* departement =
      ville->NumeroDepartement == 0 ? nullptr : FDepartements.Article(ville->NumeroDepartement, 0);
  if (!departement) return ville->Libelle;
  return Formater("%s (%s)", {ville->Libelle, CodeDepartementCourt(departement->Code)});
}

}  // namespace calvane
