/*
 * Declares the records written for the school's and the national curricula, and the classes that
 * convert them. A record holds plain values plus the Idents of the rows it refers to, and its
 * stored class overrides one conversion for each direction. The RuzDeTable overloads link a table
 * type to its stored class.
 */
#pragma once

// The stored forms of the curriculum code tables: the school's curricula
// ("MEF"), the national staffing curricula ("MEFGEP") and their statistical
// groups ("MEFSTAT4GEP"). Current format only. The statistical groups are
// stored as their rows stand.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_MEFStat4GEP.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzMEF {
  uint32_t Ident = 0;
  std::string Matricule;
  std::string Code;
  std::string Code2;
  std::string Libelle;
  std::string LibelleLong;
  // Holds the Ident of the level, where the row holds its number; the same goes for IdentMEFGEP.
  uint32_t IdentNiveau = 0;
  uint32_t IdentMEFGEP = 0;
  uint32_t EffectifParClasse = 0;
  uint32_t EffectifMEF = 0;
  bool CreationManuelle = false;
};
// Code that goes through Boost.Describe sees just the members listed here, so a field added to the
// struct must be added to this list as well.
BOOST_DESCRIBE_STRUCT(TypeRuzMEF, (),
                      (Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau,
                       IdentMEFGEP, EffectifParClasse, EffectifMEF, CreationManuelle))

struct TypeRuzMEFGEP {
  uint32_t Ident = 0;
  std::string Matricule;
  std::string Code;
  std::string Code2;
  std::string Libelle;
  std::string LibelleLong;
  uint32_t Effectif = 0;
  // Ident of the statistical group, converted to and from NumeroMEFStat4.
  uint32_t IdentMEFStat4 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMEFGEP, (),
                      (Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif,
                       IdentMEFStat4))

class TRuzMEF : public TRuzXiMrvType<TXiMEF, TypeRuzMEF> {
  CALVANE_CLASSE(TRuzMEF, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMEF& ARuz, TypeMEF& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // Must undo what RuzVersArticle does, or a reference would not survive being saved and loaded
  // again.
  void ArticleVersRuz(const TypeMEF& AArticle, TypeRuzMEF& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

class TRuzMEFGEP : public TRuzXiMrvType<TXiMEFGEP, TypeRuzMEFGEP> {
  CALVANE_CLASSE(TRuzMEFGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMEFGEP& ARuz, TypeMEFGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMEFGEP& AArticle, TypeRuzMEFGEP& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The parameter has no name because its type alone selects the overload; the return type tells
// which stored class serves TXiMEF.
TRuzMEF RuzDeTable(const TXiMEF*);

TRuzMEFGEP RuzDeTable(const TXiMEFGEP*);

}  // namespace calvane
