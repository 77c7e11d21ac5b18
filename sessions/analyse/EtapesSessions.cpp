/*
 * Builds the two sets of steps that a session table can run with: one whose sessions are tied to a
 * school's base, one whose sessions know none. Each set is a plain value whose lambdas capture
 * nothing, so it can be copied and kept after the factory returns. Neither factory sets the step
 * that draws a session number.
 */
#include "sessions/analyse/EtapesSessions.h"

#include "schooldata/visu/RequetesVisu_PublicationSurInternet.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"

namespace calvane {

TEtapesSessions TEtapesSessions::Scolaires() {
  TEtapesSessions etapes;
  // The description comes by value so that its texts and owned objects can be moved on; a moved
  // field must not be read again here.
  etapes.CreerSessionUtilisateur = [](TNouvelleSessionXml ASession) {
    return std::unique_ptr<TSessionUtilisateurXml>(std::make_unique<TSessionUtilisateurXmlMrv>(
        ASession.Numero, ASession.GenreEspace, ASession.EtatModeExclusif,
        std::move(ASession.Challenge), std::move(ASession.CleAES), std::move(ASession.CryptageXml),
        std::move(ASession.Polling), std::move(ASession.GestionnaireRequetes), ASession.CleRsa,
        ASession.Horloge));
  };
  etapes.NomEspace = [](TypeGenreEspace AGenreEspace) {
    return TRequetesVisuPublicationSurInternet::LibelleEspace(static_cast<uint32_t>(AGenreEspace));
  };
  return etapes;
}

TEtapesSessions TEtapesSessions::Simples() {
  TEtapesSessions etapes;
  etapes.CreerSessionUtilisateur = [](TNouvelleSessionXml ASession) {
    // The parameters take their share of the description first; the registry, space and RSA key
    // then go to the user part, with the same clock.
    TRef<TParametresHttpSession> parametres = Creer<TParametresHttpSession>(
        ASession.Numero, ASession.EtatModeExclusif, std::move(ASession.Challenge),
        std::move(ASession.CleAES), std::move(ASession.CryptageXml), std::move(ASession.Polling),
        ASession.Horloge);
    return std::make_unique<TSessionUtilisateurXml>(std::move(ASession.GestionnaireRequetes),
                                                    std::move(parametres), ASession.GenreEspace,
                                                    ASession.CleRsa, ASession.Horloge);
  };
  etapes.NomEspace = [](TypeGenreEspace AGenreEspace) {
    return std::to_string(static_cast<int>(AGenreEspace));
  };
  return etapes;
}

}  // namespace calvane
