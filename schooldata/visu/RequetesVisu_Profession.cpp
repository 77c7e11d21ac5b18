/*
 * Resolves profession labels by number, either directly or by going from a guardian's row to the
 * profession it names.
 */
#include "schooldata/visu/RequetesVisu_Profession.h"

#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Responsable.h"

namespace calvane {

std::string TRequetesVisuProfession::LibelleLong(uint32_t AProfession) const {
  const TypeProfession* profession =
      AProfession == 0 ? nullptr : FProfessions.Article(AProfession, 0);
  return profession ? profession->LibelleLong : std::string();
}

std::string TRequetesVisuProfession::ProfessionDuResponsable(uint32_t AResponsable) const {
  const TypeResponsable* responsable =
      AResponsable == 0 ? nullptr : FResponsables.Article(AResponsable, 0);
  // A profession number of 0 needs no test here: LibelleLong answers it with an empty text without
  // querying the table.
  return responsable ? LibelleLong(responsable->NumeroProfession) : std::string();
}

}  // namespace calvane
