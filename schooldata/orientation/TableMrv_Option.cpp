/*
 * Indexes the option triples from each of their three positions, finds a triple by its texts and
 * builds its label.
 */
#include "schooldata/orientation/TableMrv_Option.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiOption::TXiOption() {
  FIndex123 = CreerIndex(true, {"Option1", "Option2", "Option3"});
  FIndex213 = CreerIndex(false, {"Option2", "Option1", "Option3"});
  FIndex312 = CreerIndex(false, {"Option3", "Option1", "Option2"});
}

// Position counts: "A", "B" and "B", "A" are different keys.
uint32_t TXiOption::OptionDeTextes(const std::string& AOption1, const std::string& AOption2,
                                   const std::string& AOption3) {
  return FIndex123->ChercherNumero(TypeOption{0, AOption1, AOption2, AOption3});
}

std::string TXiOption::Libelle(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? LibelleDe(Donnees(ANumero)) : std::string();
}

std::string TXiOption::LibelleDe(const TypeOption& AOption) {
  std::string libelle;
  for (const std::string* texte : {&AOption.Option1, &AOption.Option2, &AOption.Option3}) {
    if (texte->empty()) continue;
    // The separator waits until some text precedes it: "Latin", "" and "Grec" give "Latin - Grec".
    if (!libelle.empty()) libelle += " - ";
    libelle += *texte;
  }
  return libelle;
}

}  // namespace calvane
