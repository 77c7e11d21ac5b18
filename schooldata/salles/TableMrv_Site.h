/*
 * Declares the site row and its table, which remembers one row number as the main site. That
 * number starts at 0 and comes from SetSitePrincipal or Assigner; it bars the row from deletion,
 * and the room table reads it to place new rooms. Emptying the table resets it.
 */
#pragma once

// Sites (buildings or campuses) of the school; the main site stays.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

enum TypeOrigineCreationSite : uint8_t { OCS_Utilisateur, OCS_Pre_Principal };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationSite, OCS_Utilisateur, OCS_Pre_Principal)

struct TypeSite {
  uint32_t Ident = 0;
  TypeOrigineCreationSite OrigineCreation = OCS_Utilisateur;
  std::string Nom;
  TColor Couleur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSite, (), (Ident, OrigineCreation, Nom, Couleur))

class TXiSite : public TXiMrv<TypeSite> {
  CALVANE_CLASSE(TXiSite, TXiMrv<TypeSite>)

 public:
  TXiSite();

  int32_t PredicatIndex(const TypeSite& ASite) const;
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != FSitePrincipal; }
  void Vider() override;
  // Copies the main site's number alone, not the rows, so it means the same site just when both
  // tables number their sites alike.
  void Assigner(const TXiSite& AAutre) { FSitePrincipal = AAutre.FSitePrincipal; }

  uint32_t SitePrincipal() const { return FSitePrincipal; }
  void SetSitePrincipal(uint32_t ANumero) { FSitePrincipal = ANumero; }
  TIndex* IndexNom() const { return FIndexNom; }
  TIndex* IndexOrigine() const { return FIndexOrigine; }

 private:
  TIndex* FIndexNom;
  TIndex* FIndexOrigine;
  uint32_t FSitePrincipal = 0;
};

}  // namespace calvane
