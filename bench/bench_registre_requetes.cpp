// A read request of the web spaces reached through the base's registry (the name looked up, the
// space, tab and signature controls, the rights sent after the read) beside the same handler
// called directly on the same parameters: 100,000 calls each, and the ratio of the two.

#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <memory>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "http/tests/EchangeEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"
#include "web/routes/RoutesWeb.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

// A hundredth in the smoke run.
const int KNombreAppels = banc::TailleBanc(100000, 1000);

// A loaded base, its registry of the web spaces and a teacher's session with the agenda tab.
struct TRegistreBanc {
  TRegistreBanc() {
    CreerLignesSpecialesWebEssai(*Base);
    Registre = TGestionnaireRequetesHttp::CreerRegistre(
        TDependancesGestionnaireRequetesHttp{
            *Base,
            BaseScolaire.get(),
            *Requetes,
            Dialogue,
            {"https://site.essai", "Calvane 2024", "2024", "2024.0.1"},
            &Evenements,
            nullptr,
            {},
            THorlogeSessions::Systeme(),
            false,
            {},
            {},
            {}},
        TableRoutesWeb(TDependancesListeUtilitaires{.Dialogue = Dialogue,
                                                    .GestionnaireEvenements = &Evenements}));
    Session =
        SessionRequetesEssai(TypeGenreEspace::Espace_Professeur, 5, THorlogeSessions::Systeme());
    Racine = {
        {"_Signature_", {{"onglet", static_cast<int>(TypeGenreOngletInternet::Onglet_Agenda)}}},
        {"donnees", boost::json::object()}};
  }

  std::unique_ptr<TBaseXiMrv> Base = CreerBaseXi<TBaseXiMrv>();
  TGestionnaireInvocateursMultiples Evenements;
  TXmlDonnee XmlDialogue{*Base};
  TUtilitaireHttpDialogueServeurMrv Dialogue{*Base,
                                             XmlDialogue,
                                             &Evenements,
                                             TRef<IBlackListServeurHttp>(),
                                             [] { return 0; },
                                             {},
                                             THorlogeSessions::Systeme()};
  TRef<TBaseRequetesEssai> BaseScolaire = Creer<TBaseRequetesEssai>();
  TRef<essai::TRequetesEspacesEssai> Requetes = Creer<essai::TRequetesEspacesEssai>();
  TRef<TGestionnaireRequetesHttp> Registre;
  TRef<TParametresHttpSessionMrv> Session;
  TRef<TEchangeConnexionHttp> Connexion = EchangeEssai(TRequeteEssai{});
  boost::json::object Racine;
};

void BM_CentMilleLecturesParLeRegistre(benchmark::State& AEtat) {
  TRegistreBanc banc;
  const std::string nom = "ConfirmationTransfertDeFichier";
  const boost::json::value sansFichiers;
  TRequeteHttpConsultation* requete = banc.Registre->GetRequeteConsultation(nom);
  const auto parLeRegistre = [&] {
    for (int appel = 0; appel < KNombreAppels; ++appel) {
      boost::json::object reponse;
      boost::json::object nonSec;
      TParametresConsultationHttp parametres{*banc.Session, *banc.Connexion, reponse, nonSec,
                                             sansFichiers,  banc.Racine,     nom};
      if (banc.Registre->EstRequeteConsultation(nom))
        banc.Registre->ExecuterConsultation(parametres);
      benchmark::DoNotOptimize(reponse);
    }
  };
  const auto directement = [&] {
    for (int appel = 0; appel < KNombreAppels; ++appel) {
      boost::json::object reponse;
      TParametresHttpConsultation parametres(*banc.Session, nom, banc.Racine, nullptr, reponse,
                                             nullptr, nullptr, THorlogeSessions::Systeme());
      requete->Traiter(parametres);
      parametres.Terminer();
      benchmark::DoNotOptimize(reponse);
    }
  };
  banc::MesurerContreLimite(AEtat, parLeRegistre, directement);
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * KNombreAppels);
}
BENCHMARK(BM_CentMilleLecturesParLeRegistre)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calvane
