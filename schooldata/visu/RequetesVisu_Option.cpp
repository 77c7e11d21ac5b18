#include "schooldata/visu/RequetesVisu_Option.h"

#include "schooldata/orientation/TableMrv_Option.h"

namespace calvane {

std::string TRequetesVisuOption::Libelle(uint32_t AOption) const {
  const TypeOption* option = AOption == 0 ? nullptr : FOptions.Article(AOption, 0);
  if (!option) return {};
  std::string texte = option->Option1;
  for (const std::string* partie : {&option->Option2, &option->Option3})
    if (!partie->empty()) texte += " - " + *partie;
  return texte;
}

}  // namespace calvane
