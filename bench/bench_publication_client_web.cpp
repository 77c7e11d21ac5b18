// The web client's publication: the texts script of a space built from its groups, and a bundle
// of scripts read from the declaration, each beside the simplest code that yields the same
// bytes (concatenating them).
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "bench/ClientWebBanc.h"
#include "bench/MesureLimite.h"
#include "foundation/serialisation/Flux.h"
#include "web/fichiers/GestionnaireTraductionHttp.h"

namespace calvane {
namespace {

// The teachers' space with every script that a group waits for.
class TTraductionsBanc : public TMrvGestionnaireTraductionHttp {
 public:
  TTraductionsBanc() : TMrvGestionnaireTraductionHttp(nullptr) {}

 protected:
  void RemplirPage(uint32_t AGenreEspace) override {
    static const std::set<std::string> scripts = {"InterfacePageAgenda",
                                                  "ObjetFenetre_SaisieAgenda",
                                                  "PageOrientations",
                                                  "InterfacePageSaisieCarnetCorrespondance",
                                                  "PageInformationsMedicales",
                                                  "InterfacePageRecapitulatifAbsenceEleve",
                                                  "InterfacePageManuelsEleves",
                                                  "InterfaceRencontreIndisponibilites",
                                                  "InterfaceCreneauxLibres",
                                                  "InterfaceSelectionRessourceCours",
                                                  "ObjetFenetre_ChoixEleveGAEV",
                                                  "ObjetFenetre_ChoixDateEleveGAEV",
                                                  "InterfacePageCompte",
                                                  "ObjetFenetre_InstallCalvane",
                                                  "ObjetListe",
                                                  "ObjetMessage"};
    AjouterTraductionsEspace(AGenreEspace, scripts);
  }
};

std::vector<std::string> LignesDe(const std::string& APage) {
  std::vector<std::string> lignes;
  for (size_t debut = 0; debut < APage.size();) {
    size_t fin = APage.find("\r\n", debut);
    fin = fin == std::string::npos ? APage.size() : fin + 2;
    lignes.push_back(APage.substr(debut, fin - debut));
    debut = fin;
  }
  return lignes;
}

// Subject: the page built from the resource texts, escaped line by line, with its CRC-32.
// Limit: the same lines, already written, put end to end.
void BM_ScriptDesTextesDUnEspace(benchmark::State& AEtat) {
  TTraductionsBanc traductions;
  const std::vector<std::string> lignes = LignesDe(traductions.GetPage(1));
  size_t octets = 0;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        traductions.ViderCache();
        octets = traductions.GetPage(1).size();
        benchmark::DoNotOptimize(octets);
      },
      [&] {
        std::string page;
        for (const std::string& ligne : lignes) page += ligne;
        benchmark::DoNotOptimize(page.data());
      });
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * octets));
  AEtat.counters["lignes"] = static_cast<double>(lignes.size());
}
BENCHMARK(BM_ScriptDesTextesDUnEspace)->UseManualTime();

// Subject: the bundle of 20 scripts of 10 KB read through the declaration. Limit: their bytes
// put end to end with the separators that the bundle writes.
void BM_RegroupementDeScripts(benchmark::State& AEtat) {
  TReglagesFichiersInternetEssai reglages;
  auto client = banc::CreerClientWebRegroupe(20, 10240);
  size_t octets = 0;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        std::unique_ptr<TStream> flux =
            client->Declaration->GetStreamFichier("Espace\\script\\Regroupement.js", 1);
        std::string texte(static_cast<size_t>(flux->Size()), '\0');
        flux->SetPosition(0);
        flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
        octets = texte.size();
        benchmark::DoNotOptimize(texte.data());
      },
      [&] {
        std::string texte;
        for (const std::string& contenu : client->Contenus) texte += contenu + "\r\n";
        benchmark::DoNotOptimize(texte.data());
      });
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * octets));
}
BENCHMARK(BM_RegroupementDeScripts)->UseManualTime();

}  // namespace
}  // namespace calvane
