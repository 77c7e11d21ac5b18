/*
 * Looks up the label of a professional domain; number 0 skips the lookup, and a null row gives an
 * empty text.
 */
#include "schooldata/visu/RequetesVisu_DomaineProfessionnel.h"

#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"

namespace calvane {

std::string TRequetesVisuDomaineProfessionnel::LibelleDomaine(uint32_t ANumero) const {
  const TypeDomaineProfessionnel* domaine = ANumero == 0 ? nullptr : FDomaines.Article(ANumero, 0);
  return domaine ? domaine->Libelle : std::string();
}

}  // namespace calvane
