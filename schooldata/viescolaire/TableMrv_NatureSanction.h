#pragma once

// The natures of sanctions, from a warning to a definitive exclusion.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

// Scoped: the support natures use the same prefix.
enum class TypeOrigineCreationNatureSanction : uint8_t {
  OCNS_Utilisateur,
  OCNS_Pre_Avertissement,
  OCNS_Pre_Blame,
  OCNS_Pre_ExclusionTemporaireEtablissement,
  OCNS_Pre_ExclusionTemporaireClasse,
  OCNS_Pre_ExclusionDefinitive,
  OCNS_Pre_ExclusionInternat,
  OCNS_Pre_ExclusionDP,
  OCNS_Pre_Responsabilisation
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNatureSanction, OCNS_Utilisateur, OCNS_Pre_Avertissement,
                    OCNS_Pre_Blame, OCNS_Pre_ExclusionTemporaireEtablissement,
                    OCNS_Pre_ExclusionTemporaireClasse, OCNS_Pre_ExclusionDefinitive,
                    OCNS_Pre_ExclusionInternat, OCNS_Pre_ExclusionDP, OCNS_Pre_Responsabilisation)

enum TypeGenreSanction : uint8_t {
  GS_Avertissement,
  GS_Blame,
  GS_ExclusionTemporaireEtablissement,
  GS_ExclusionTemporaireClasse,
  GS_ExclusionDefinitive,
  GS_Autre_Exclusion,
  GS_ExclusionInternat,
  GS_ExclusionDP,
  GS_Autre_Sanction,
  GS_Responsabilisation
};
BOOST_DESCRIBE_ENUM(TypeGenreSanction, GS_Avertissement, GS_Blame,
                    GS_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireClasse,
                    GS_ExclusionDefinitive, GS_Autre_Exclusion, GS_ExclusionInternat,
                    GS_ExclusionDP, GS_Autre_Sanction, GS_Responsabilisation)

struct TypeNatureSanction {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSanction OrigineCreation =
      TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
  std::string Libelle;
  TypeGenreSanction GenreSanction = GS_Avertissement;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNatureSanction, (),
                      (Ident, OrigineCreation, Libelle, GenreSanction, NumeroLettreType,
                       NumeroSMSType))

class TXiNatureSanction : public TXiMrv<TypeNatureSanction> {
  CALVANE_CLASSE(TXiNatureSanction, TXiMrv<TypeNatureSanction>)
};

void EnregistrerTableMrv_NatureSanction(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
