#include "schooldata/visu/RequetesVisu_Metier.h"

#include "foundation/texte/Format.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

std::string TRequetesVisuMetier::Libelle(uint32_t AMetier) const {
  const TypeMetier* metier = AMetier == 0 ? nullptr : FMetiers.Article(AMetier, 0);
  return metier ? std::string(SansBlancsVisu(metier->Libelle)) : std::string();
}

std::string TRequetesVisuMetier::ListeLibelles(const std::vector<uint32_t>& AMetiers) const {
  std::string texte;
  for (uint32_t metier : AMetiers)
    texte = texte.empty() ? Libelle(metier) : Formater("%s,%s", {texte, Libelle(metier)});
  return texte;
}

}  // namespace calvane
