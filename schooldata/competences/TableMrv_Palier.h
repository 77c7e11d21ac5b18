#pragma once

// The stages of the competence reference (end of a school cycle), each with
// its code, rank and equivalence in the European framework.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypePalier {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
  int32_t Ordre = 0;
  std::string EquivalenceCadreEuropeen;
  bool DepuisXML = false;
  std::string IdLPC;
};
BOOST_DESCRIBE_STRUCT(TypePalier, (),
                      (Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML, IdLPC))

class TXiPalier : public TXiMrv<TypePalier> {
  CALVANE_CLASSE(TXiPalier, TXiMrv<TypePalier>)

 public:
  TXiPalier();

  // A stage enters the external-identifier index only when it has one.
  int32_t PredicatIndexIdLPC(const TypePalier& APalier) const {
    return APalier.IdLPC.empty() ? modeNonIndexe : modeUnique;
  }
  bool ArticleModifiable(uint32_t APalier) override { return ArticleExiste(APalier); }

  // 0 when none.
  uint32_t ChercherParCode(const std::string& ACode) const;
  uint32_t ChercherParOrdre(int32_t AOrdre) const;
  uint32_t ChercherParIdLPC(const std::string& AIdLPC) const;
  uint32_t GetPalier1() const { return ChercherParCode("P1"); }
  uint32_t GetPalier2() const { return ChercherParCode("P2"); }
  uint32_t GetPalier3() const { return ChercherParCode("P3"); }
  uint32_t GetPalier4() const { return ChercherParCode("P4"); }
  uint32_t GetPalier5() const { return ChercherParCode("P5"); }
  // False for 0, a missing row, or when that predefined stage does not exist.
  bool EstPalier1(uint32_t APalier) const { return APalier != 0 && APalier == GetPalier1(); }
  bool EstPalier2(uint32_t APalier) const { return APalier != 0 && APalier == GetPalier2(); }
  bool EstPalier3(uint32_t APalier) const { return APalier != 0 && APalier == GetPalier3(); }
  bool EstPalier4(uint32_t APalier) const { return APalier != 0 && APalier == GetPalier4(); }
  bool EstPalier1a3(uint32_t APalier) const {
    return EstPalier1(APalier) || EstPalier2(APalier) || EstPalier3(APalier);
  }
  bool EstPalier2a4(uint32_t APalier) const {
    return EstPalier2(APalier) || EstPalier3(APalier) || EstPalier4(APalier);
  }
  std::string GetLibelle(uint32_t APalier) const {
    return ArticleExiste(APalier) ? Donnees(APalier).Libelle : std::string();
  }
  // Every stage by ascending order.
  std::vector<uint32_t> ListerPaliersParOrdre() const {
    return FIndexOrdre->ListeNumeros().Items();
  }

 private:
  TIndex* FIndexCode;
  TIndex* FIndexOrdre;
  TIndex* FIndexIdLPC;
};

}  // namespace calvane
