#pragma once

// The stored form of the table "STATSUTILISATEURINTERNET": the connection days
// of each web user. The user is an ident in the table of the space's kind of
// user; the common and mobile spaces have none.

#include <boost/describe.hpp>
#include <cstdint>
#include <string_view>

#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzStatsUtilisateurInternet {
  uint32_t Ident = 0;
  uint8_t Espace = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t RangUtilisateur = 0;
  TypeTableauFixeDeDomaineJour::TypeTableauAnnuel Connexion{};
};
BOOST_DESCRIBE_STRUCT(TypeRuzStatsUtilisateurInternet, (),
                      (Ident, Espace, IdentUtilisateur, RangUtilisateur, Connexion))

// The in-memory table of the users of a space; empty for a space without one.
std::string_view ClasseUtilisateurDEspace(uint8_t AEspace);

class TRuzStatsUtilisateurInternet
    : public TRuzXiMrvType<TXiStatsUtilisateurInternet, TypeRuzStatsUtilisateurInternet> {
  CALVANE_CLASSE(TRuzStatsUtilisateurInternet, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzStatsUtilisateurInternet& ARuz,
                      TypeStatsUtilisateurInternet& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeStatsUtilisateurInternet& AArticle,
                      TypeRuzStatsUtilisateurInternet& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzStatsUtilisateurInternet RuzDeTable(const TXiStatsUtilisateurInternet*);

}  // namespace calvane
