#pragma once

// Combinations of up to three options a pupil's orientation names.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeOption {
  uint32_t Ident = 0;
  std::string Option1;
  std::string Option2;
  std::string Option3;
};
BOOST_DESCRIBE_STRUCT(TypeOption, (), (Ident, Option1, Option2, Option3))

using TXiOption_Base = TXiMrv<TypeOption>;

class TXiOption : public TXiOption_Base {
  CALVANE_CLASSE(TXiOption, TXiOption_Base)

 public:
  TXiOption();

  uint32_t OptionDeTextes(const std::string& AOption1, const std::string& AOption2,
                          const std::string& AOption3);
  std::string Option1(uint32_t ANumero) const { return ArticleOuDefaut(ANumero).Option1; }
  std::string Option2(uint32_t ANumero) const { return ArticleOuDefaut(ANumero).Option2; }
  std::string Option3(uint32_t ANumero) const { return ArticleOuDefaut(ANumero).Option3; }
  // The options that are filled in, joined by " - ".
  std::string Libelle(uint32_t ANumero) const;
  // Its three texts joined by " - ", the empty ones left out.
  static std::string LibelleDe(const TypeOption& AOption);

 private:
  TIndex* FIndex123;
  TIndex* FIndex213;
  TIndex* FIndex312;
};

}  // namespace calvane
