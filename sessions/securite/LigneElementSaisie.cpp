/*
 * Turns the "N" of a JSON element into a row of a given table, decoding it with LireNumeroElement
 * under that table's own class name. Lessons take the same path once TXiCours has been looked up
 * in the base.
 */
#include "sessions/securite/LigneElementSaisie.h"

#include <boost/json.hpp>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/securite/ControleSecurite.h"

namespace calvane {

uint32_t LigneElementSaisie(TXiClientServeur_& ATable, TParametresHttpSession& ASession,
                            const boost::json::value& AElement) {
  const boost::json::object* objet = AElement.if_object();
  uint32_t ident = 0;
  if (!objet || LireNumeroElement(ASession, TElementParametreHttp{{}, objet}, ATable.Classe().Nom,
                                  ident) != TLectureRessource::Lue)
    return 0;
  // The decoded number is an identifier to translate when AIdent() holds; otherwise it is the row
  // itself, returned only if it exists.
  if (ATable.AIdent()) return ATable.NumeroDIdent(ident);
  return ATable.ArticleExiste(ident) ? ident : 0;
}

uint32_t CoursNommeSaisie(TBaseXi& ABase, TParametresHttpSession& ASession,
                          const boost::json::value& AElement) {
  // A base without the lessons table gives 0, as an unreadable element does.
  auto* cours = TableDeBaseSiPresente<TXiCours>(ABase);
  return cours ? LigneElementSaisie(*cours, ASession, AElement) : 0;
}

}  // namespace calvane
