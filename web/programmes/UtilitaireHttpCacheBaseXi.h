#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "web/utilitaires/ConteneurHttp.h"
#include "web/utilitaires/SourceProgrammesNiveau.h"

namespace calvane {

// Keeps the official subject programmes of every level, asked once at creation, for the
// requests that list them. Main thread only.
class TUtilitaireHttpCacheBaseXi : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpCacheBaseXi, TConteneurHttp)

 public:
  // Builds the cache from ASource.
  TUtilitaireHttpCacheBaseXi(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                             TSourceProgrammesNiveau ASource);

  // Rebuilds the whole cache, level by level in table order; a level whose programmes cannot
  // be read is journalled in "Exceptions" and left out.
  void ConstruireCache();
  // The array "ListeProgrammesNiveaux" (always written): the levels that have at least one
  // programme, each with its "Liste" of {"L", "T", "F"}.
  void AjouterListeProgrammesNiveaux(boost::json::object& AReponse) const;

 private:
  TSourceProgrammesNiveau FSource;
  std::map<uint32_t, TStringMatiereProgrammeDynArray> FCache;
};

}  // namespace calvane
