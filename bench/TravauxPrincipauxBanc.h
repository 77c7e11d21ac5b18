// The work a school's server does on its main thread beside the web calls, for the benchmark of
// the main loop's waits (bench/SondeBoucleBanc.h): in turn, every period, a class's 30 report
// cards as protected PDF and a 3,000-pupil base file loaded again. The server makes a report card
// in the message of the web request that asks for it, one pupil's card a request (laid out, then
// written as PDF, by the request's own code): so are the class's cards here, one message a
// pupil, the loop turning between cards. Each message tells the probe what it is while it holds
// the loop.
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
#include "web/notation/CvlGestionGenerationPDF_Bulletin.h"
#include "web/notation/DocumentGenerationPDF.h"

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

  TTravauxPrincipauxBanc(const TTravauxPrincipauxBanc&) = delete;
  TTravauxPrincipauxBanc& operator=(const TTravauxPrincipauxBanc&) = delete;

  void Imprimer() const {
    std::printf(
        "meanwhile on the main thread: %u classes' report cards (%u cards), %u base loads\n",
        FClasses, FCartes, FChargements);
    std::fflush(stdout);
  }

 private:
  void Suivant() {
    if (FCarte >= 0) return;  // the class's cards are still being made
    if (FTour++ % 2 == 0) {
      FCarte = 0;
      Carte();
    } else {
      FSonde.Tenir("a base loaded again (and the one before freed)");
      TBaseChargee nouvelle = Charger(FFichierBase.c_str());
      FBaseChargee.Liberer();
      FBaseChargee = std::move(nouvelle);
      FSonde.Liberer();
      ++FChargements;
    }
  }

  // One pupil's card a message, as the web request makes it; after the last, the class is done.
  void Carte() {
    const TClasseBanc& classe = FEcole.Classes.front();
    if (FCarte < static_cast<int32_t>(classe.Eleves.size())) {
      FSonde.Tenir("a pupil's report card, laid out and written as PDF");
      TParametresGenerationPDF_Bulletin parametres;
      parametres.NumeroRessource = classe.Eleves[static_cast<size_t>(FCarte)];
      parametres.GenreRessource = static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Eleve);
      parametres.NumeroPeriode = FEcole.T(0);
      parametres.Portrait = true;
      parametres.TaillePolice = parametres.TaillePolicePied = 8;
      parametres.TaillePoliceMin = parametres.TaillePolicePiedMin = 6;
      parametres.HauteurServiceMin = 8;
      parametres.HauteurServiceMax = 20;
      std::string nom;
      if (!GenererDocumentGenerationPDF(
               *FEcole.FBase, FGenre, parametres, 0,
               static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Responsable), nom)
               .empty())
        ++FCartes;
      ++FCarte;
      FSonde.Liberer();
      FBoucle.Poster([this] { Carte(); });
      return;
    }
    FCarte = -1;
    ++FClasses;
  }

  TBouclePrincipale& FBoucle;
  TSondeBoucleBanc& FSonde;
  std::filesystem::path FFichierBase;
  TEcoleBanc FEcole;
  const TGenreGenerationPDF FGenre = GenreGenerationPDFBulletin();
  // The next pupil's card of the class being made; -1 between classes.
  int32_t FCarte = -1;
  // The base loaded last, held until the next load, as a server holds its base.
  TBaseChargee FBaseChargee;
  uint32_t FTour = 0;
  uint32_t FClasses = 0;
  uint32_t FCartes = 0;
  uint32_t FChargements = 0;
};

}  // namespace calvane::banc
