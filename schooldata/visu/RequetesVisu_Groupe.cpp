/*
 * Gives a group's two names, either from a row the caller already holds or from a number looked up
 * in the table.
 */
#include "schooldata/visu/RequetesVisu_Groupe.h"

#include "foundation/texte/Format.h"
#include "schooldata/groupes/TableMrv_Groupe.h"

namespace calvane {

std::string TRequetesVisuGroupe::NomGroupeDe(const TypeGroupe& AGroupe, bool ACrochets) {
  return ACrochets ? Formater("[%s]", {AGroupe.NomCALVANE}) : AGroupe.NomCALVANE;
}

std::string TRequetesVisuGroupe::NomZAVGroupeDe(const TypeGroupe& AGroupe) {
  return AGroupe.NomZAV;
}

std::string TRequetesVisuGroupe::NomGroupe(uint32_t ANumero, bool ACrochets) const {
  // Number 0 means no group and is answered without a lookup. The null test then covers numbers
  // without a row, so the brackets never surround an empty missing name.
  const TypeGroupe* groupe = ANumero == 0 ? nullptr : FGroupes.Article(ANumero, 0);
  return groupe ? NomGroupeDe(*groupe, ACrochets) : std::string();
}

std::string TRequetesVisuGroupe::NomZAVGroupe(uint32_t ANumero) const {
  const TypeGroupe* groupe = ANumero == 0 ? nullptr : FGroupes.Article(ANumero, 0);
  return groupe ? groupe->NomZAV : std::string();
}

}  // namespace calvane
