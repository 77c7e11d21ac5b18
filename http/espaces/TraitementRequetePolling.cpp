#include "http/espaces/TraitementRequetePolling.h"

#include <boost/json.hpp>
#include <typeindex>

namespace calvane {

void TTraitementRequetePolling::ComposerReponse(IConnexionHttp& AConnexion) {
  if (!FPollingActif || !FPollingActif()) {
    AConnexion.RepondreInterdit();
    AConnexion.SetReponseDifferee(false);
    return;
  }
  auto* parametres = static_cast<TParametresRequetePolling*>(
      AConnexion.GetObjet(std::type_index(typeid(TParametresRequetePolling))));
  if (!AConnexion.GetReponseDifferee() || !parametres) {
    auto nouveaux = std::make_unique<TParametresRequetePolling>();
    boost::system::error_code erreur;
    boost::json::value corps = boost::json::parse(AConnexion.GetCorpsTexte(), erreur);
    if (!erreur && corps.is_object()) {
      const boost::json::object& objet = corps.get_object();
      if (const boost::json::value* session = objet.if_contains("session")) {
        if (session->is_int64() && session->get_int64() >= 0 && session->get_int64() <= UINT32_MAX)
          nouveaux->NumeroSession = static_cast<uint32_t>(session->get_int64());
        else if (session->is_uint64() && session->get_uint64() <= UINT32_MAX)
          nouveaux->NumeroSession = static_cast<uint32_t>(session->get_uint64());
      }
      if (const boost::json::value* ordre = objet.if_contains("numeroOrdre");
          ordre && ordre->is_string())
        nouveaux->NumeroOrdreChiffre = std::string(ordre->get_string());
    }
    parametres = nouveaux.release();
    AConnexion.AjouterObjet(
        std::type_index(typeid(TParametresRequetePolling)), parametres,
        [](void* AObjet) { delete static_cast<TParametresRequetePolling*>(AObjet); });
  }
  FAnalyseRequeteXML->Polling(AConnexion, *parametres);
}

}  // namespace calvane
