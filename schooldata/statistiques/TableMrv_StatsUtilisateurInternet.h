#pragma once

// The connection days of each user of each web space, month by month. The
// user is a row of the table of the space's kind of user.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/statistiques/TableauFixeDeDomaineJour.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeStatsUtilisateurInternet {
  uint32_t Ident = 0;
  // The web space (TypeGenreEspace), kept in a byte.
  uint8_t Espace = 0;
  uint32_t NumeroUtilisateur = 0;
  // Tells several accounts of one person apart.
  uint32_t RangUtilisateur = 0;
  TypeTableauFixeDeDomaineJour Connexion;
};
BOOST_DESCRIBE_STRUCT(TypeStatsUtilisateurInternet, (),
                      (Ident, Espace, NumeroUtilisateur, RangUtilisateur, Connexion))

class TXiStatsUtilisateurInternet : public TXiMrv<TypeStatsUtilisateurInternet> {
  CALVANE_CLASSE(TXiStatsUtilisateurInternet, TXiMrv<TypeStatsUtilisateurInternet>)

 public:
  TXiStatsUtilisateurInternet();

  // The user in the table of the space's kind of user.
  void DeclarerReferencements() override;

  // The statistics rows of that user in that space.
  std::vector<uint32_t> NumerosDIndividu(uint8_t AEspace, uint32_t AUtilisateur);

 private:
  TIndex* FIndexUtilisateur;
  TIndex* FIndexEspace;
};

}  // namespace calvane
