#pragma once

// The natures of punishments: exclusion from a course, detention, community
// work, extra homework and the school's own.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeOrigineCreationNaturePunition : uint8_t {
  OCNP_Utilisateur,
  OCNP_Pre_ExclusionCours,
  OCNP_Pre_Retenue,
  OCNP_Pre_TIG,
  OCNP_Pre_DevoirsSupp
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNaturePunition, OCNP_Utilisateur, OCNP_Pre_ExclusionCours,
                    OCNP_Pre_Retenue, OCNP_Pre_TIG, OCNP_Pre_DevoirsSupp)

enum TypeGenrePunition : uint8_t { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
BOOST_DESCRIBE_ENUM(TypeGenrePunition, GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre)

struct TypeNaturePunition {
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = OCNP_Utilisateur;
  std::string Libelle;
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool Programmable = false;
};
BOOST_DESCRIBE_STRUCT(TypeNaturePunition, (),
                      (Ident, OrigineCreation, Libelle, GenrePunition, NumeroLettreType,
                       NumeroSMSType, Programmable))

class TXiNaturePunition : public TXiMrv<TypeNaturePunition> {
  CALVANE_CLASSE(TXiNaturePunition, TXiMrv<TypeNaturePunition>)

 public:
  // GP_Autre for a missing nature.
  TypeGenrePunition GenrePunition(uint32_t ANature) const {
    return ArticleExiste(ANature) ? Donnees(ANature).GenrePunition : GP_Autre;
  }
  // Punishments of this nature may be scheduled in sessions; false when missing.
  bool EstProgrammable(uint32_t ANature) const {
    return ArticleExiste(ANature) && Donnees(ANature).Programmable;
  }
};

void EnregistrerTableMrv_NaturePunition(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
