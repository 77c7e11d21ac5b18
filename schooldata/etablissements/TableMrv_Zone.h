#pragma once

// Zones in which establishments lie with respect to the school (its academy,
// its sector, abroad...): six predefined ones and the user's.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationZone : uint8_t {
  OCZ_Utilisateur,
  OCZ_Pre_PRAcademie,
  OCZ_Pre_Etranger,
  OCZ_Pre_PUAcademie,
  OCZ_Pre_PUHorsAcademie,
  OCZ_Pre_PUHorsSecteur,
  OCZ_Pre_PUSecteur
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationZone, OCZ_Utilisateur, OCZ_Pre_PRAcademie, OCZ_Pre_Etranger,
                    OCZ_Pre_PUAcademie, OCZ_Pre_PUHorsAcademie, OCZ_Pre_PUHorsSecteur,
                    OCZ_Pre_PUSecteur)

struct TypeZone {
  uint32_t Ident = 0;
  TypeOrigineCreationZone OrigineCreation = OCZ_Utilisateur;
  uint32_t Ordre = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeZone, (), (Ident, OrigineCreation, Ordre, Libelle))

class TXiZone : public TXiMrv<TypeZone> {
  CALVANE_CLASSE(TXiZone, TXiMrv<TypeZone>)

 public:
  TXiZone();

  int32_t PredicatIndex(const TypeZone& AZone) const;
  // Only a live user zone may change or go.
  bool ArticleSupprimable(uint32_t ANumero) override;
  bool ArticleModifiable(uint32_t ANumero) override { return ArticleSupprimable(ANumero); }

  TIndex* IndexLibelle() const { return FIndexLibelle; }
  TIndex* IndexOrdre() const { return FIndexOrdre; }
  TIndex* IndexOrigine() const { return FIndexOrigine; }

 private:
  TIndex* FIndexLibelle;
  TIndex* FIndexOrdre;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
