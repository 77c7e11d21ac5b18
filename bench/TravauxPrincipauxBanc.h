// The work a school's server does on its main thread beside the web calls, for the benchmark of
// the main loop's waits (bench/SondeBoucleBanc.h): in turn, every period, a class's 30 report
// cards as protected PDF (laid out in one message, then one message a card, so that the loop
// turns between documents) and a 3,000-pupil base file loaded again. Each message tells the probe
// what it is while it holds the loop.
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BulletinsClasseBanc.h"
#include "bench/ChargementBaseBanc.h"
#include "bench/EcoleMoyennesBanc.h"
#include "bench/SondeBoucleBanc.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"

namespace calvane::banc {

class TTravauxPrincipauxBanc {
 public:
  static constexpr std::chrono::milliseconds KPeriode{1000};
  static constexpr int32_t KClassesBase = 100;

  // The base file is written in AChemin's folder before the loop runs.
  TTravauxPrincipauxBanc(TBouclePrincipale& ABoucle, TSondeBoucleBanc& ASonde,
                         std::filesystem::path AFichierBase)
      : FBoucle(ABoucle), FSonde(ASonde), FFichierBase(std::move(AFichierBase)) {
    EnregistrerStockageScolaire();
    EcrireFichierEcole(KClassesBase, FFichierBase);
    PreparerBulletins(FEcole);
    FBoucle.DemarrerMinuterie(KPeriode, true, [this] { Suivant(); });
  }

  ~TTravauxPrincipauxBanc() {
    if (!FEdition) return;
    FEdition->Cible.LibererPDF();
    FEdition->Rapport.LibererPages();
  }
  TTravauxPrincipauxBanc(const TTravauxPrincipauxBanc&) = delete;
  TTravauxPrincipauxBanc& operator=(const TTravauxPrincipauxBanc&) = delete;

  void Imprimer() const {
    std::printf(
        "meanwhile on the main thread: %u classes' report cards (%u cards), %u base loads\n",
        FClasses, FCartes, FChargements);
    std::fflush(stdout);
  }

 private:
  struct TEdition {
    explicit TEdition(TBaseXiMrv& ABase) : Rapport(ABase), Cible(Rapport) {}
    TRapportMrv Rapport;
    TCibleRapportGenerationPDF Cible;
    int32_t Suivant = 0;
  };

  void Suivant() {
    if (FEdition) return;  // the class's cards are still being made
    if (FTour++ % 2 == 0) {
      FSonde.Tenir("a class's report cards laid out");
      FEdition = std::make_unique<TEdition>(*FEcole.FBase);
      MettreEnPageBulletins(FEdition->Rapport, FEdition->Cible, *FEcole.FBase,
                            FEcole.Classes.front(), FEcole.T(0), 0);
      FSonde.Liberer();
      FBoucle.Poster([this] { Carte(); });
    } else {
      FSonde.Tenir("a base loaded again (and the one before freed)");
      TBaseChargee nouvelle = Charger(FFichierBase.c_str());
      FBaseChargee.Liberer();
      FBaseChargee = std::move(nouvelle);
      FSonde.Liberer();
      ++FChargements;
    }
  }

  // One card's PDF a message; after the last, the class's edition is freed.
  void Carte() {
    TListeDocuments& documents = FEdition->Cible.ListeDocuments();
    if (FEdition->Suivant < documents.Count()) {
      FSonde.Tenir("a report card's PDF");
      std::vector<uint8_t> octets;
      if (const TDocument* document = documents.GetValeur(FEdition->Suivant))
        if (FEdition->Cible.GenererUnDocumentPDF(*document, &octets)) ++FCartes;
      ++FEdition->Suivant;
      FSonde.Liberer();
      FBoucle.Poster([this] { Carte(); });
      return;
    }
    FEdition->Cible.LibererPDF();
    FEdition->Rapport.LibererPages();
    FEdition.reset();
    ++FClasses;
  }

  TBouclePrincipale& FBoucle;
  TSondeBoucleBanc& FSonde;
  std::filesystem::path FFichierBase;
  TEcoleBanc FEcole;
  std::unique_ptr<TEdition> FEdition;
  // The base loaded last, held until the next load, as a server holds its base.
  TBaseChargee FBaseChargee;
  uint32_t FTour = 0;
  uint32_t FClasses = 0;
  uint32_t FCartes = 0;
  uint32_t FChargements = 0;
};

}  // namespace calvane::banc
