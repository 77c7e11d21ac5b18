/*
 * Declares the MEF rows and their table, each row pointing by number to a row of the statistical
 * MEF table. The constructor receives that table and DeclarerReferencements registers the link,
 * which MEFGEPsDeMEFStat4 follows backwards.
 */
#pragma once

// MEF of the national database.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/gep/TableMrv_MEFStat4GEP.h"

namespace calvane {

class TBaseXi;

struct TypeMEFGEP {
  uint32_t Ident = 0;
  std::string Matricule;
  // Code and Code2 form one key, with Code leading; Matricule is not part of it.
  std::string Code;
  std::string Code2;
  std::string Libelle;
  std::string LibelleLong;
  uint32_t Effectif = 0;
  // Holds the number of a TXiMEFStat4GEP row, not the statistical code itself.
  uint32_t NumeroMEFStat4 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMEFGEP, (),
                      (Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif,
                       NumeroMEFStat4))

class TXiMEFGEP : public TXiMrv<TypeMEFGEP> {
  CALVANE_CLASSE(TXiMEFGEP, TXiMrv<TypeMEFGEP>)

 public:
  static std::unique_ptr<TXiMEFGEP> CreerDansBase(TBaseXi& ABase);
  explicit TXiMEFGEP(TXiMEFStat4GEP& AStats);

  void DeclarerReferencements() override { DeclarerReferencement("NumeroMEFStat4", &FStats, true); }
  std::vector<uint32_t> MEFGEPsDeMEFStat4(uint32_t ANumeroMEFStat4);

 private:
  // Not owned: the statistical table must outlive this one.
  TXiMEFStat4GEP& FStats;
  TIndex* FIndexCode;
  TIndex* FIndexStat4;
};

}  // namespace calvane
