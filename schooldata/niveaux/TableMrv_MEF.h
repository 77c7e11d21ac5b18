#pragma once

// The school's MEF: course-year codes of the national nomenclature, each tied
// to a level and to its national-database counterpart.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"

namespace calvane {

class TBaseXi;

struct TypeMEF {
  uint32_t Ident = 0;
  std::string Matricule;
  std::string Code;
  std::string Code2;
  std::string Libelle;
  std::string LibelleLong;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMEFGEP = 0;
  uint32_t EffectifParClasse = 0;
  uint32_t EffectifMEF = 0;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeMEF, (),
                      (Ident, Matricule, Code, Code2, Libelle, LibelleLong, NumeroNiveau,
                       NumeroMEFGEP, EffectifParClasse, EffectifMEF, CreationManuelle))

class TXiMEF : public TXiMrv<TypeMEF> {
  CALVANE_CLASSE(TXiMEF, TXiMrv<TypeMEF>)

 public:
  static std::unique_ptr<TXiMEF> CreerDansBase(TBaseXi& ABase);
  // AEffectifParClasseParDefaut reads the forecast's default number of pupils
  // per class, each time a new row is initialised.
  TXiMEF(std::function<uint32_t()> AEffectifParClasseParDefaut, TXiMEFGEP& AMEFGEP,
         TXiNiveau& ANiveaux);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeMEF& AArticle) const override;

  std::vector<uint32_t> MEFsDeMEFGEP(uint32_t ANumeroMEFGEP);
  // In Code order.
  std::vector<uint32_t> MEFsDeNiveau(uint32_t ANumeroNiveau);
  uint32_t NumeroNiveau(uint32_t ANumero) const;

 private:
  std::function<uint32_t()> FEffectifParClasseParDefaut;
  TXiMEFGEP& FMEFGEP;
  TXiNiveau& FNiveaux;
  TIndex* FIndexCode;
  TIndex* FIndexMEFGEP;
  TIndex* FIndexLibelleLong;
  TIndex* FIndexNiveau;
};

}  // namespace calvane
