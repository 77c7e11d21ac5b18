#pragma once

// The stored form of the table "AUTHENTIFIANT": the login accounts, their
// enciphered login and password copied as they are, and the reader of bases
// below 22 whose login and password are fixed-size enciphered blocks.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/chiffrement/LoginChiffre.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzEmpreinteMD5 {
  std::array<uint8_t, 16> Valeur{};
};
BOOST_DESCRIBE_STRUCT(TypeRuzEmpreinteMD5, (), (Valeur))

struct TypeRuzAuthentifiant {
  uint32_t Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Morvex;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
  TypeValeurChiffree Login;
  TypeValeurChiffree MotDePasse;
  TypeRuzEmpreinteMD5 MD5MotDePasse;
  bool MasquerMDP = false;
  TypeModificationMotDePasse GenreModifMDP = TMMDP_Initialisation;
  double DateModifMDP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAuthentifiant, (),
                      (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MD5MotDePasse,
                       MasquerMDP, GenreModifMDP, DateModifMDP))

struct TypeRuzAuthentifiantAvant22 {
  uint32_t Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Morvex;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
  std::array<uint8_t, 68> Login{};
  std::array<uint8_t, 28> MotDePasse{};
  bool MasquerMDP = false;
  TypeModificationMotDePasse GenreModifMDP = TMMDP_Initialisation;
  double DateModifMDP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAuthentifiantAvant22, (),
                      (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MasquerMDP,
                       GenreModifMDP, DateModifMDP))

class TRuzAuthentifiant : public TRuzXiMrvType<TXiAuthentifiant, TypeRuzAuthentifiant> {
  CALVANE_CLASSE(TRuzAuthentifiant, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAuthentifiant& ARuz, TypeAuthentifiant& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAuthentifiant& AArticle, TypeRuzAuthentifiant& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzAuthentifiantAvant22
    : public TRuzXiMrvTypeAncien<TXiAuthentifiant, TypeRuzAuthentifiantAvant22> {
  CALVANE_CLASSE(TRuzAuthentifiantAvant22, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzAuthentifiantAvant22& ARuz, TypeAuthentifiant& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiAuthentifiant*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
