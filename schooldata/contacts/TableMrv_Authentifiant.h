#pragma once

// The login accounts of every kind of user of a school base: an enciphered
// login and password, the kind of account and the population it opens.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeGenreAuthentifiant : uint8_t {
  GAut_Morvex,
  GAut_ENT,
  GAut_CAS,
  GAut_Dalvarin,
  GAut_IManuel,
  GAut_ImportENT
};
BOOST_DESCRIBE_ENUM(TypeGenreAuthentifiant, GAut_Morvex, GAut_ENT, GAut_CAS, GAut_Dalvarin,
                    GAut_IManuel, GAut_ImportENT)

enum TypeGenreConnexion : uint8_t {
  GConnex_PersonnelProfs,
  GConnex_Resp,
  GConnex_Eleves,
  GConnex_MaitresStages,
  GConnex_Academie
};
BOOST_DESCRIBE_ENUM(TypeGenreConnexion, GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves,
                    GConnex_MaitresStages, GConnex_Academie)

enum TypeModificationMotDePasse : uint8_t {
  TMMDP_Initialisation,
  TMMDP_RecuperationZAV,
  TMMDP_Utilisateur
};
BOOST_DESCRIBE_ENUM(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_RecuperationZAV,
                    TMMDP_Utilisateur)

struct TypeEmpreinteMotDePasse {
  uint8_t Valeur[16] = {};
};
BOOST_DESCRIBE_STRUCT(TypeEmpreinteMotDePasse, (), (Valeur))

struct TypeAuthentifiant {
  uint32_t Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Morvex;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  TypeEmpreinteMotDePasse MD5MotDePasse;
  bool MasquerMDP = false;
  TypeModificationMotDePasse GenreModifMDP = TMMDP_Initialisation;
  TDateTime DateModifMDP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAuthentifiant, (),
                      (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MD5MotDePasse,
                       MasquerMDP, GenreModifMDP, DateModifMDP))

// Logins compare ignoring case and accents. A login that does not decipher
// sorts after every other by its bytes (and is journalled once per table)
// rather than making every lookup that meets it fail. The login index compares
// sort keys that it deciphers once per envelope and keeps by envelope; beside
// it, the accounts by sort key and kinds answer a look-up in one step, so that
// it deciphers only the login it is given.
class TXiAuthentifiant : public TXiMrv<TypeAuthentifiant> {
  CALVANE_CLASSE(TXiAuthentifiant, TXiMrv<TypeAuthentifiant>)

 public:
  TXiAuthentifiant();

  void InitialiserNouvelArticle(TypeAuthentifiant& AArticle) const override;

  // The account of that login (case and accents ignored), kind and population; 0 when none.
  uint32_t AuthentifiantDeLogin(const TypeLoginChiffre& ALogin,
                                TypeGenreAuthentifiant AGenreAuthentifiant,
                                TypeGenreConnexion AGenreConnexion);
  // The same; unless the login's mode is 3, the stored login must also equal
  // it under the union of both modes.
  uint32_t ChercherAuthentifiant(const TypeLoginChiffre& ALogin,
                                 TypeGenreAuthentifiant AGenreAuthentifiant,
                                 TypeGenreConnexion AGenreConnexion);
  std::vector<uint32_t> AuthentifiantsDeLogin(const TypeLoginChiffre& ALogin,
                                              TypeGenreAuthentifiant AGenreAuthentifiant,
                                              TypeGenreConnexion AGenreConnexion);
  // The accounts of every population for that login and kind, in index order.
  std::vector<uint32_t> AuthentifiantsDeLoginEtGenre(const TypeLoginChiffre& ALogin,
                                                     TypeGenreAuthentifiant AGenreAuthentifiant);

  TIndex* IndexLogin() const { return FIndexLogin; }
  TIndex* IndexGenres() const { return FIndexGenres; }

 private:
  // What the login index compares of an envelope: whether it deciphers, and
  // then the sort key of its text (else its own bytes).
  struct TCleLogin {
    bool Lisible = false;
    std::string Octets;
  };
  class TRechercheLogin;
  class THookComptesParCle;
  static TCleLogin CleDeLogin(const std::vector<uint8_t>& AEnveloppe);
  const TCleLogin& CleDe(const TypeAuthentifiant& ACompte) const;
  static int32_t ComparerComptesIndex(const void* ADonnees, const void* ACompte1,
                                      const void* ACompte2, int32_t ANbChamps);
  std::vector<uint32_t> NumerosPourCleLogin(const TypeAuthentifiant& ACle, int32_t ANbChamps);
  static std::string CleComplete(const TCleLogin& ACle, TypeGenreAuthentifiant AGenreAuthentifiant,
                                 TypeGenreConnexion AGenreConnexion);
  void IndexerCompte(uint32_t ANumero);

  // By envelope bytes. Emptied when it outgrows the rows by far, since keys
  // looked up through the index's general entry points land in it too.
  mutable std::unordered_map<std::string, TCleLogin> FClesLogins;
  // The key of the look-up in progress, deciphered once for all its comparisons.
  const TypeAuthentifiant* FCompteCherche = nullptr;
  TCleLogin FCleCherchee;
  // The account of each sort key and kinds as it was created or modified; an
  // entry counts only while its account still has that key, and a key absent
  // from it is looked for in the login index.
  std::unordered_map<std::string, uint32_t> FComptesParCle;
  TIndex* FIndexLogin;
  TIndex* FIndexGenres;
};

}  // namespace calvane
