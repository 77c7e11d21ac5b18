#pragma once

// The stored forms of the tables "DISCIPLINEGEP" (the national disciplines)
// and "DISCIPLINE" (the school's, each optionally tied to a national one).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "storage/tables/RuzXiMrvCopie.h"

namespace calvane {

struct TypeRuzDisciplineGEP {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDisciplineGEP, (), (Ident, Nom, Libelle))

class TRuzDisciplineGEP : public TRuzXiMrvCopie<TXiDisciplineGEP, TypeRuzDisciplineGEP> {
  CALVANE_CLASSE(TRuzDisciplineGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvCopie::TRuzXiMrvCopie;
};

struct TypeRuzDiscipline {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentDisciplineGEP = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDiscipline, (), (Ident, Nom, IdentDisciplineGEP, Libelle))

class TRuzDiscipline : public TRuzXiMrvType<TXiDiscipline, TypeRuzDiscipline> {
  CALVANE_CLASSE(TRuzDiscipline, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDiscipline& ARuz, TypeDiscipline& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDiscipline& AArticle, TypeRuzDiscipline& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurDisciplineGEP {
  static constexpr const char* kNomTable = "DISCIPLINEGEP";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TInstanciateurDiscipline {
  static constexpr const char* kNomTable = "DISCIPLINE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
