/*
 * Declares the course label record and its table, which lets users change or delete their own
 * labels while refusing both for predefined ones. The origin stored in each row decides this, and
 * also which rows enter the index on the origin.
 */
#pragma once

// Course labels: three predefined ones (general, TD, TP) and the user's.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationLibelleCours : uint8_t {
  OCLC_Utilisateur,
  OCLC_Pre_General,
  OCLC_Pre_TD,
  OCLC_Pre_TP
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationLibelleCours, OCLC_Utilisateur, OCLC_Pre_General,
                    OCLC_Pre_TD, OCLC_Pre_TP)

struct TypeLibelleCours {
  uint32_t Ident = 0;
  TypeOrigineCreationLibelleCours OrigineCreation = OCLC_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeLibelleCours, (), (Ident, OrigineCreation, Libelle))

class TXiLibelleCours : public TXiMrv<TypeLibelleCours> {
  CALVANE_CLASSE(TXiLibelleCours, TXiMrv<TypeLibelleCours>)

 public:
  TXiLibelleCours();

  int32_t PredicatIndex(const TypeLibelleCours& ALibelle) const;
  // Only a live user label may change or go.
  bool ArticleModifiable(uint32_t ANumero) override { return EstUtilisateur(ANumero); }
  // A number with no live row is refused too, like a predefined label.
  bool ArticleSupprimable(uint32_t ANumero) override { return EstUtilisateur(ANumero); }

 private:
  bool EstUtilisateur(uint32_t ANumero) const;

  // Unique over the whole table, so a user label cannot repeat a predefined text.
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
