#include "schooldata/viescolaire/TableMrv_Punition.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiPunition::TXiPunition(TXiNaturePunition& ANatures) : FNatures(ANatures) {
  FIndexEleveDate = CreerIndex(false, {"NumeroEleve", "DateDemande"});
}

TypeGenrePunition TXiPunition::GenrePunition(uint32_t APunition) const {
  if (!ArticleExiste(APunition)) return GP_Autre;
  return FNatures.GenrePunition(Donnees(APunition).NumeroNaturePunition);
}

bool TXiPunition::NatureEstProgrammable(uint32_t APunition) const {
  return ArticleExiste(APunition) &&
         FNatures.EstProgrammable(Donnees(APunition).NumeroNaturePunition);
}

bool TXiPunition::EstProgrammable(uint32_t APunition) const {
  const TypeGenrePunition genre = GenrePunition(APunition);
  return (genre == GP_Retenues || genre == GP_TIG || genre == GP_Autre) &&
         NatureEstProgrammable(APunition);
}

bool TXiPunition::EstRetenueOuTIGProgrammable(uint32_t APunition) const {
  const TypeGenrePunition genre = GenrePunition(APunition);
  return (genre == GP_Retenues || genre == GP_TIG) && EstProgrammable(APunition);
}

bool TXiPunition::EstRetenueProgrammable(uint32_t APunition) const {
  return GenrePunition(APunition) == GP_Retenues && EstProgrammable(APunition);
}

void EnregistrerTableMrv_Punition(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPunition>([](TBaseXi& ABase) {
    return CreerPossede<TXiPunition>(TableDeBase<TXiNaturePunition>(ABase));
  });
}

}  // namespace calvane
