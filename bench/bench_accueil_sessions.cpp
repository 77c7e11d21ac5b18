// The home page of 200 pupils' sessions on a base of 1,500 pupils, called in turn through the
// registry of the web spaces (name, space, tab and signature controls, then the handler):
// requests per second and the 99th percentile latency (bench_connexion_espaces measures the
// authenticated read request through the listener).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/invocation/InvocateurMultiple.h"
#include "http/tests/EchangeEssai.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"
#include "web/routes/RoutesWeb.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

constexpr int KClasses = 60;
constexpr int KElevesParClasse = 25;
constexpr int KSessions = 200;

// A year's base of 60 classes of 25 pupils, each class with its Monday lesson, its registry of
// the web spaces publishing the pupils' home and timetable tabs, and 200 pupils' sessions.
struct TAccueilBanc : TCahierDeTexteEssai {
  TAccueilBanc() {
    const uint32_t matiere = Matiere("MATHEMATIQUES");
    const uint32_t professeur = Professeur("DUPONT", "Jean");
    auto& inscriptions = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    for (int rang = 0; rang < KClasses; ++rang) {
      const uint32_t classe = NouvelleClasse("C" + std::to_string(rang));
      const uint32_t cours = Cours(static_cast<uint32_t>(rang % 10), matiere);
      Lien(cours, TypeGenreRessource::Classe, classe);
      Lien(cours, TypeGenreRessource::Professeur, professeur);
      for (int numero = 0; numero < KElevesParClasse; ++numero) {
        TypeRelationRessourceEleve inscription;
        inscription.GenreRessource = TypeGenreRessource::Classe;
        inscription.NumeroRessource = classe;
        inscription.NumeroEleve =
            Eleve("ELEVE" + std::to_string(rang) + "_" + std::to_string(numero), "");
        inscription.DateDebut = EncoderDate(2025, 9, 1);
        inscription.DateFin = DateInfinie;
        inscriptions.Creer(inscription);
        if (Eleves.size() < KSessions) Eleves.push_back(inscription.NumeroEleve);
      }
    }
    Requetes->Publies = {TypeGenreEspace::Espace_Eleve};
    Requetes->Onglets[TypeGenreEspace::Espace_Eleve] = {
        static_cast<uint8_t>(TypeGenreOngletInternet::Onglet_Accueil),
        static_cast<uint8_t>(TypeGenreOngletInternet::Onglet_EmploiDuTemps)};
    Registre = TGestionnaireRequetesHttp::CreerRegistre(
        TDependancesGestionnaireRequetesHttp{
            *FBase,
            BaseScolaire.get(),
            *Requetes,
            Dialogue,
            {"https://site.essai", "Calvane 2024", "2024", "2024.0.1"},
            &Evenements,
            nullptr,
            {},
            Horloge,
            false,
            {},
            {},
            {}},
        TableRoutesWeb(TDependancesListeUtilitaires{
            .Dialogue = Dialogue, .GestionnaireEvenements = &Evenements, .Horloge = Horloge}));
    for (size_t rang = 0; rang < Eleves.size(); ++rang)
      Sessions.push_back(SessionRequetesEssai(TypeGenreEspace::Espace_Eleve, Eleves[rang], Horloge,
                                              static_cast<uint32_t>(2000 + rang)));
    Racine = {
        {"_Signature_", {{"onglet", static_cast<int>(TypeGenreOngletInternet::Onglet_Accueil)}}},
        {"donnees", boost::json::object()}};
  }
  ~TAccueilBanc() { Registre.Reset(); }

  THorlogeWebEssai Horloge;
  TGestionnaireInvocateursMultiples Evenements;
  TXmlDonnee XmlDialogue{*FBase};
  TUtilitaireHttpDialogueServeurMrv Dialogue{
      *FBase,           XmlDialogue, &Evenements, TRef<IBlackListServeurHttp>(),
      [] { return 0; }, {},          Horloge};
  TRef<TBaseRequetesEssai> BaseScolaire = Creer<TBaseRequetesEssai>();
  TRef<essai::TRequetesEspacesEssai> Requetes = Creer<essai::TRequetesEspacesEssai>();
  TRef<TGestionnaireRequetesHttp> Registre;
  std::vector<uint32_t> Eleves;
  std::vector<TRef<TParametresHttpSessionMrv>> Sessions;
  TRef<TEchangeConnexionHttp> Connexion = EchangeEssai(TRequeteEssai{});
  boost::json::object Racine;
};

TAccueilBanc& Banc() {
  static TAccueilBanc banc;
  return banc;
}

// One call of the named read per iteration, the sessions in turn.
void AppelsEnTour(benchmark::State& AEtat, const std::string& ANom) {
  TAccueilBanc& banc = Banc();
  const boost::json::value sansFichiers;
  std::vector<double> latences;
  size_t suivante = 0;
  for (auto _ : AEtat) {
    TParametresHttpSessionMrv& session = *banc.Sessions[suivante++ % banc.Sessions.size()];
    const auto debut = std::chrono::steady_clock::now();
    boost::json::object reponse;
    boost::json::object nonSec;
    TParametresConsultationHttp parametres{session,      *banc.Connexion, reponse, nonSec,
                                           sansFichiers, banc.Racine,     ANom};
    banc.Registre->ExecuterConsultation(parametres);
    latences.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut)
            .count());
    benchmark::DoNotOptimize(reponse);
  }
  if (latences.empty()) return;
  std::sort(latences.begin(), latences.end());
  AEtat.counters["p99_us"] = latences[latences.size() * 99 / 100];
  AEtat.SetItemsProcessed(AEtat.iterations());
}

void BM_PageAccueil200Sessions1500Eleves(benchmark::State& AEtat) {
  AppelsEnTour(AEtat, "PageAccueil");
}
BENCHMARK(BM_PageAccueil200Sessions1500Eleves)->UseRealTime();

}  // namespace
}  // namespace calvane
