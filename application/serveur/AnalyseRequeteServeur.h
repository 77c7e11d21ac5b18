#pragma once

#include <cstdint>
#include <functional>

#include "sessions/analyse/AnalyseRequeteXML.h"

namespace calvane {

class TGestionnaireFichiersPubliesTrelvix;

// The identifier of the server's current connection to the data server.
using TIdentConnexionServeur = std::function<int32_t()>;

// The server's session table of the school spaces: the school analyser over the base that the
// server loads, with the web-write dialogue of that base and the registry of the web spaces
// and grade requests. ACleRsa and AFichiersPublies (the server's published-files manager, none
// in tests) last as long as the analyser. ASuivreDonneesClientCas is told what the CAS sign-on
// reads from each loaded base (none when it goes). The sessions, the registry, its requests and
// their controls read the date from AHorloge, which outlives the analyser. Main thread only.
TRef<TAnalyseRequeteXML> CreerAnalyseRequeteServeur(
    TRef<IBlackListServeurHttp> ABlackList, TOptionsDialogueHttp AOptions,
    const TCleRsaEspaces* ACleRsa, TVersionProduitEspaces AVersion,
    TIdentConnexionServeur AIdentConnexion,
    TGestionnaireFichiersPubliesTrelvix* AFichiersPublies = nullptr,
    std::function<void(TRef<IDonneesClientCas>)> ASuivreDonneesClientCas = {},
    const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());

}  // namespace calvane
