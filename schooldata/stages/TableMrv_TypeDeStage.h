#pragma once

// The kinds of internship; three are predefined.

#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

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
  TXiTypeDeStage();

  // 0 when no kind has this label.
  uint32_t TypeDeLibelle(std::string_view ALibelle) const;
  bool EstTypePredefini(uint32_t ANumero) const;
  int32_t PredicatIndexOrigine(const TypeTypeDeStage& AType) const;

  // The kinds a loaded base must hold: they may be neither changed nor deleted.
  void AjouterTypeInitial(uint32_t ANumero) { FTypesInitiaux.insert(ANumero); }
  const std::set<uint32_t>& TypesInitiaux() const { return FTypesInitiaux; }
  bool ArticleModifiable(uint32_t ANumero) override { return !FTypesInitiaux.contains(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FTypesInitiaux.contains(ANumero); }
  // The kind a new session takes; 0 until it is set.
  uint32_t TypeDeStageParDefaut() const { return FTypeDeStageParDefaut; }
  void SetTypeDeStageParDefaut(uint32_t ANumero) { FTypeDeStageParDefaut = ANumero; }
  // The rows, the initial kinds and the default kind.
  void Vider() override;

 private:
  std::set<uint32_t> FTypesInitiaux;
  uint32_t FTypeDeStageParDefaut = 0;
  TIndex* FIndexLibelle;
};

}  // namespace calvane
