/*
 * Resolves a write's lesson element to its row: LireNumeroElement decodes the "N", then TXiCours
 * translates or verifies the number. An element that is no object, a missing table or an "N" that
 * is not read gives 0.
 */
#include "sessions/securite/CoursNommeSaisie.h"

#include <boost/json.hpp>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/securite/ControleSecurite.h"

namespace calvane {

uint32_t CoursNommeSaisie(TBaseXi& ABase, TParametresHttpSession& ASession,
                          const boost::json::value& AElement) {
  const boost::json::object* objet = AElement.if_object();
  auto* cours = TableDeBaseSiPresente<TXiCours>(ABase);
  uint32_t ident = 0;
  if (!objet || !cours ||
      LireNumeroElement(ASession, TElementParametreHttp{{}, objet}, "TXiCours", ident) !=
          TLectureRessource::Lue)
    return 0;
  // When AIdent() holds, the decoded number goes through NumeroDIdent; otherwise it is already the
  // row and must exist.
  if (cours->AIdent()) return cours->NumeroDIdent(ident);
  return cours->ArticleExiste(ident) ? ident : 0;
}

}  // namespace calvane
