#pragma once

// The stored forms of "COPIEGROUPEUTILISATEUR" and "COPIEUTILISATEUR", the
// base's copies of the groups and accounts of the users base. A copy read
// from a file keeps the link to its source only while the source bears the
// same name; a replayed modification keeps any source found.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzCopieGroupeUtilisateur {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentOriginal = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCopieGroupeUtilisateur, (), (Ident, Nom, IdentOriginal))

struct TypeRuzCopieUtilisateur {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentOriginal = 0;
  uint32_t IdentCopieGroupe = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCopieUtilisateur, (),
                      (Ident, Nom, Prenom, IdentOriginal, IdentCopieGroupe))

// Bases below 22.0.0: no first name.
struct TypeRuzCopieUtilisateurAvant22_0_0 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentOriginal = 0;
  uint32_t IdentCopieGroupe = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCopieUtilisateurAvant22_0_0, (),
                      (Ident, Nom, IdentOriginal, IdentCopieGroupe))

class TRuzCopieGroupeUtilisateur
    : public TRuzXiMrvType<TXiCopieGroupeUtilisateur, TypeRuzCopieGroupeUtilisateur> {
  CALVANE_CLASSE(TRuzCopieGroupeUtilisateur, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzCopieGroupeUtilisateur& ARuz,
                      TypeCopieGroupeUtilisateur& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeCopieGroupeUtilisateur& AArticle,
                      TypeRuzCopieGroupeUtilisateur& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

class TRuzCopieUtilisateur : public TRuzXiMrvType<TXiCopieUtilisateur, TypeRuzCopieUtilisateur> {
  CALVANE_CLASSE(TRuzCopieUtilisateur, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzCopieUtilisateur& ARuz, TypeCopieUtilisateur& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeCopieUtilisateur& AArticle, TypeRuzCopieUtilisateur& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzCopieUtilisateurAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiCopieUtilisateur, TypeRuzCopieUtilisateurAvant22_0_0> {
  CALVANE_CLASSE(TRuzCopieUtilisateurAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzCopieUtilisateurAvant22_0_0& ARuz,
                      TypeCopieUtilisateur& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiCopieUtilisateur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

TRuzCopieGroupeUtilisateur RuzDeTable(const TXiCopieGroupeUtilisateur*);

}  // namespace calvane
