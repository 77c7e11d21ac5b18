#pragma once

// The kinds of internship; three are predefined.

#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeOrigineCreationTypeDeStage : uint8_t {
  OCTDS_Utilisateur,
  OCTDS_Pre_DomaineProfessionnel,
  OCTDS_Pre_Ouvrier,
  OCTDS_Pre_EnEntreprise
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationTypeDeStage, OCTDS_Utilisateur,
                    OCTDS_Pre_DomaineProfessionnel, OCTDS_Pre_Ouvrier, OCTDS_Pre_EnEntreprise)

struct TypeTypeDeStage {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeDeStage OrigineCreation = OCTDS_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeTypeDeStage, (), (Ident, OrigineCreation, Libelle))

class TXiTypeDeStage : public TXiMrv<TypeTypeDeStage> {
  CALVANE_CLASSE(TXiTypeDeStage, TXiMrv<TypeTypeDeStage>)

 public:
  // 0 when no kind has this label.
  uint32_t TypeDeLibelle(std::string_view ALibelle) const;

  // The predefined kinds, as the default rows found or made them.
  void AjouterTypePredefini(uint32_t ANumero) { FTypesPredefinis.insert(ANumero); }
  const std::set<uint32_t>& TypesPredefinis() const { return FTypesPredefinis; }
  // The kind "in a company"; 0 when there is none.
  uint32_t TypeEnEntreprise() const { return FTypeEnEntreprise; }
  void SetTypeEnEntreprise(uint32_t ANumero) { FTypeEnEntreprise = ANumero; }

 private:
  std::set<uint32_t> FTypesPredefinis;
  uint32_t FTypeEnEntreprise = 0;
};

void EnregistrerTableMrv_TypeDeStage(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
