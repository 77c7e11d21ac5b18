/*
 * Resolves the session named by a request element through the generic row reader bound to the
 * session table, turning a reader exception into 0.
 */
#include "web/rencontres/SessionRencontreHttp.h"

#include <boost/json.hpp>

#include "platform/erreurs/Exception.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

uint32_t LireSessionRencontreHttp(const TXmlDonnee& AXmlDonnee, TXiSessionRencontre& ASessions,
                                  const boost::json::object* AElement) {
  TXmlUtilitaireXi lignes(ASessions, nullptr);
  lignes.SetXmlDonnee(&AXmlDonnee);
  uint32_t session = 0;
  try {
    lignes.GetNumeroJSON(AElement, session);
  } catch (const Exception&) {
    // Discards any number set before the exception, so callers have a single failure value to
    // test.
    session = 0;
  }
  return session;
}

}  // namespace calvane
