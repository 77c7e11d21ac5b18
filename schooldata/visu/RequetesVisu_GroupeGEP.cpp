/*
 * Answers 0 without reading the table; otherwise reads the row into a local and returns its name.
 */
#include "schooldata/visu/RequetesVisu_GroupeGEP.h"

#include "schooldata/groupes/TableMrv_GroupeGEP.h"

namespace calvane {

std::string TRequetesVisuGroupeGEP::Nom(uint32_t AGroupe) const {
  if (AGroupe == 0) return {};
  TypeGroupeGEP groupe;
  FGroupes.LireArticle(AGroupe, groupe);
  return groupe.Nom;
}

}  // namespace calvane
