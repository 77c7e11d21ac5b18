#include "http/serveur/ServeurHttp.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/objet/OptionsLibrairies.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

namespace {

uint32_t Tic() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

std::string MessageArret(uint32_t ACode, const std::string& AMessageSysteme,
                         const std::string& AComplement) {
  char code[16];
  std::snprintf(code, sizeof code, "%.8x", ACode);
  std::string texte =
      "Arrêt du serveur HTTP (0x" + std::string(code) + ") : " + AMessageSysteme + ".";
  if (!AComplement.empty()) texte += "\r\n" + AComplement;
  return texte;
}

// CALVANE_FILS_ECOUTE: the listening threads, a whole number from 1 to 64; unset or anything
// else, the listener's default.
void LireFilsEcoute(TReglagesFileRequetesHttp& AReglages) {
  const char* valeur = std::getenv("CALVANE_FILS_ECOUTE");
  if (!valeur || !*valeur) return;
  const std::string_view texte(valeur);
  uint32_t fils = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), fils);
  if (erreur == std::errc() && fin == texte.data() + texte.size() && fils >= 1 && fils <= 64)
    AReglages.FilsEcoute = fils;
}

}  // namespace

EExceptionServeurHttp::EExceptionServeurHttp(uint32_t ACode, const std::string& AMessageSysteme,
                                             const std::string& AComplement)
    : Exception(MessageArret(ACode, AMessageSysteme, AComplement)), FCode(ACode) {}

// Shared with the wake-ups posted from the listening thread, which may outlive the server.
struct TServeurHttp::TEtatReveil {
  // A pump is queued on the loop and has not started.
  std::atomic<bool> Demande{false};
  // That pump was posted with a wake-up, or the loop woken since: a call that finds it queued
  // needs no other. A pump queued without one (a reply's follow-up) leaves it false.
  std::atomic<bool> Eveille{false};
  TServeurHttp* Serveur = nullptr;  // main thread only; null once the server is gone
  TBouclePrincipale* Boucle = nullptr;
};

TServeurHttp::TServeurHttp(std::string APrefixeUrl, TBouclePrincipale* ABoucle,
                           TReglagesFileRequetesHttp AReglages, bool ADemarrerImmediatement,
                           TCustomTraceur* ATraceur)
    : FPrefixeUrl(std::move(APrefixeUrl)),
      FBoucle(ABoucle),
      FTraceur(OptionsLibrairies().serveurhttp.TracesThreadEcoute ? ATraceur : nullptr),
      FReglages(AReglages),
      FReveil(std::make_shared<TEtatReveil>()) {
  FReglages.Tracer = FTraceur != nullptr;
  LireFilsEcoute(FReglages);
  // Every reply names the product and its version in its Server header.
  if (const TRef<IInformationApplication> information = InformationApplication())
    FNomServeur = information->MotProduit() + " " + information->Version().EnChaine();
  FReveil->Serveur = this;
  FReveil->Boucle = ABoucle;
  TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, ADemarrerImmediatement);
}

TServeurHttp::~TServeurHttp() {
  SetActif(false);
  TServicesApplication::SignalerDestruction(this);
  FReveil->Serveur = nullptr;
  if (FBoucle && FMinuterie) FBoucle->ArreterMinuterie(FMinuterie);
  if (FBoucle && FMinuterieSuites) FBoucle->ArreterMinuterie(FMinuterieSuites);
}

void TServeurHttp::SetPrefixeUrl(const std::string& APrefixeUrl,
                                 const std::string& AFichierCertificat,
                                 const std::string& AFichierCle) {
  FPrefixeUrl = APrefixeUrl;
  FFichierCertificat = AFichierCertificat;
  FFichierCle = AFichierCle;
}

uint16_t TServeurHttp::PortEcoute() const {
  return FFile ? FFile->PortDuPrefixe(FPrefixeUrl) : 0;
}

void TServeurHttp::SetActif(bool AActif) {
  if (AActif == GetActif()) return;
  if (AActif) {
    std::weak_ptr<TEtatReveil> etat = FReveil;
    const auto pompe = [](std::shared_ptr<TEtatReveil> APartage) {
      return [partage = std::move(APartage)] {
        // In this order: a call that still finds this pump queued may have woken the loop
        // for it, and that wake-up must not be taken for one of the next pump, which a reply's
        // follow-up may post without one.
        partage->Demande = false;
        partage->Eveille = false;
        if (partage->Serveur) {
          ++partage->Serveur->FReveils;
          partage->Serveur->Pomper();
        }
      };
    };
    auto reveil = [etat, pompe] {
      auto partage = etat.lock();
      if (!partage || !partage->Boucle) return;
      if (partage->Demande.exchange(true)) {
        if (!partage->Eveille.exchange(true)) partage->Boucle->Reveiller();
        return;
      }
      partage->Eveille = true;
      partage->Boucle->Poster(pompe(partage));
    };
    // A reply's follow-up: queued for the loop's next turn, which the next call brings, or at
    // the latest the bound of ProgrammerSuites.
    auto reveilSansAttente = [etat, pompe] {
      auto partage = etat.lock();
      if (!partage || !partage->Boucle || partage->Demande.exchange(true)) return;
      partage->Boucle->PosterSansReveil(pompe(partage));
    };
    if (FBoucle) FReveiller = reveil;
    auto file = std::make_unique<TFileRequetesHttp>(FReglages, reveil, reveilSansAttente);
    try {
      if (PrefixeReserve && !PrefixeReserve(FPrefixeUrl))
        throw EFileRequetesHttp(C_CodeAccesRefuse, "Accès refusé");
      file->AjouterUrl(FPrefixeUrl, FFichierCertificat, FFichierCle);
      file->Demarrer();
      FFile = std::move(file);
      FNotifierEcoute = true;
    } catch (const EFileRequetesHttp& AErreur) {
      std::string complement;
      if (AErreur.Code() == C_CodeAccesRefuse || AErreur.Code() == C_CodeConflitPartage ||
          AErreur.Code() == C_CodeDejaExistant)
        complement = "Les raisons possibles sont :\r\n- Le préfixe d'URL " + FPrefixeUrl +
                     " n'est pas réservé ou vous n'avez pas les droits nécessaires\r\n- Une autre "
                     "application écoute actuellement sur la même adresse";
      FExceptionEnAttente =
          EExceptionServeurHttp(AErreur.Code(), AErreur.what(), complement).Message();
    }
    reveil();
    return;
  }
  FDifferes.clear();
  ProgrammerPompe();
  if (FMinuterieSuites) FBoucle->ArreterMinuterie(std::exchange(FMinuterieSuites, 0));
  FFile->Arreter();
  TransfererTraces();
  FFile.reset();
  for (auto& [id, echange] : FEchanges) LibererEchange(*echange);
  FEchanges.clear();
}

bool TServeurHttp::Entrer() {
  if (FReentrance != 0) return false;
  ++FReentrance;
  return true;
}

void TServeurHttp::Sortir() {
  if (FReentrance > 0) --FReentrance;
}

void TServeurHttp::Pomper() {
  // The registry's idle pass pumps when it runs on this loop; the wake-up alone otherwise.
  if (FBoucle && TServicesApplication::Boucle() == FBoucle && GetActif()) return;
  if (!Entrer()) return;
  try {
    Executer();
  } catch (...) {
    Sortir();
    throw;
  }
  Sortir();
}

void TServeurHttp::ProgrammerPompe() {
  if (!FBoucle) return;
  // The nearest time at which a deferred call must run without being woken: the end of its
  // wait, or the time its answer is due.
  const uint32_t maintenant = Tic();
  std::optional<int32_t> prochaine;
  const auto retenir = [&](uint32_t AEcheance) {
    const int32_t dans = std::max<int32_t>(0, static_cast<int32_t>(AEcheance - maintenant));
    if (!prochaine || dans < *prochaine) prochaine = dans;
  };
  for (const TAppel& appel : FDifferes) {
    const TEchangeServeurHttp& echange = *appel.Echange;
    if (echange.DureeMaxDifferee != 0)
      retenir(echange.DebutDifferee + echange.DureeMaxDifferee + 1);
    if (appel.Relance) retenir(*appel.Relance);
  }
  const std::optional<uint32_t> echeance =
      prochaine ? std::optional<uint32_t>(maintenant + static_cast<uint32_t>(*prochaine))
                : std::nullopt;
  if (FMinuterie && echeance == FEcheanceMinuterie) return;
  if (FMinuterie) FBoucle->ArreterMinuterie(std::exchange(FMinuterie, 0));
  FEcheanceMinuterie = echeance;
  if (!echeance) return;
  std::weak_ptr<TEtatReveil> etat = FReveil;
  FMinuterie = FBoucle->DemarrerMinuterie(std::chrono::milliseconds(*prochaine), false, [etat] {
    auto partage = etat.lock();
    if (!partage || !partage->Serveur) return;
    partage->Serveur->FMinuterie = 0;
    partage->Serveur->FEcheanceMinuterie.reset();
    // The pass that follows (this pump, or the registry's idle pass) arms the next one.
    partage->Serveur->Pomper();
  });
}

TRef<TEchangeServeurHttp> TServeurHttp::CreerEchange() {
  TRef<TEchangeServeurHttp> echange = Creer<TEchangeServeurHttp>();
  if (!FNomServeur.empty()) echange->SetEnteteReponse(C_EnteteReponseServer, FNomServeur);
  return echange;
}

void TServeurHttp::RefuserCorpsTropGrand(TEchangeServeurHttp& AEchange) {
  AEchange.SetStatutEtRaison(403, "Forbidden");
  AEchange.SetCorpsReponse("", "");
}

void TServeurHttp::SurException(const std::string&) {}

bool TServeurHttp::Executer() {
  if (!FExceptionEnAttente.empty()) {
    std::string message = std::exchange(FExceptionEnAttente, {});
    if (GetActif()) SetActif(false);
    for (auto& abonne : FSurException) abonne(message);
    SurException(message);
    return true;
  }
  if (!FFile) return true;
  if (FNotifierEcoute) {
    FNotifierEcoute = false;
    for (auto& abonne : FSurActivation) abonne();
    SurActivation();
    if (!FFile) return true;  // stopped by a subscriber
  }
  TransfererTraces();
  std::vector<TAppel> appels;
  for (TAppelHttpApi& recu : FFile->RecupererAppels()) {
    switch (recu.Genre) {
      case TAppelHttpApi::TypeGenre::EntetesRecues: {
        TRef<TEchangeServeurHttp> echange = CreerEchange();
        echange->SetRequete(std::move(recu.Requete));
        echange->ReveilDiffere = FReveiller;
        FEchanges[recu.IdRequete] = echange;
        appels.push_back({TypeGenreAppelThreadPrincServeurHttp::atpVerifierEntetes, echange, {}});
        break;
      }
      case TAppelHttpApi::TypeGenre::CorpsRecu: {
        auto trouve = FEchanges.find(recu.IdRequete);
        if (trouve == FEchanges.end()) break;
        TRef<TEchangeServeurHttp> echange = trouve->second;
        echange->AjouterCorpsRecu(recu.Corps);
        if (recu.CorpsTropGrand) {
          RefuserCorpsTropGrand(*echange);
          echange->Deconnecter = true;
          Envoyer(*echange);
        } else {
          appels.push_back({TypeGenreAppelThreadPrincServeurHttp::atpTraiterRequete, echange, {}});
        }
        break;
      }
      case TAppelHttpApi::TypeGenre::Abandonnee:
        Oublier(recu.IdRequete);
        break;
      case TAppelHttpApi::TypeGenre::Suite:
        recu.Suite();
        break;
    }
  }
  appels.insert(appels.end(), FDifferes.begin(), FDifferes.end());
  const uint64_t reveils = FReveils;

  for (size_t indice = 0; indice < appels.size(); ++indice) {
    const TAppel appel = appels[indice];
    TEchangeServeurHttp& echange = *appel.Echange;
    if (!FFile || !FEchanges.contains(echange.GetIdRequete())) continue;
    bool executer = true;
    if (echange.ReponseDifferee && echange.DureeMaxDifferee != 0 &&
        static_cast<uint32_t>(Tic() - echange.DebutDifferee) > echange.DureeMaxDifferee) {
      echange.ReponseDifferee = false;
      echange.RepondreErreurInterne("");
      executer = false;
    }
    if (executer) {
      echange.DelaiRelanceDifferee.reset();
      try {
        if (appel.Genre == TypeGenreAppelThreadPrincServeurHttp::atpVerifierEntetes)
          VerifierEntetes(echange);
        else
          TraiterRequete(echange);
      } catch (const std::exception& AErreur) {
        echange.ReponseDifferee = false;
        echange.RepondreErreurInterne(AErreur.what());
      }
    }
    auto differe = std::find_if(FDifferes.begin(), FDifferes.end(),
                                [&](const TAppel& A) { return A.Echange == appel.Echange; });
    if (!echange.ReponseDifferee) {
      if (differe != FDifferes.end()) FDifferes.erase(differe);
      // A request without body, or whose body came with its headers, goes on to its handling
      // within this pass, without crossing to the listener and back.
      if (appel.Genre == TypeGenreAppelThreadPrincServeurHttp::atpVerifierEntetes &&
          echange.GetStatutBrut() == 0 &&
          (echange.GetRequete().SansCorps || echange.PrendreCorpsArrive()))
        appels.push_back(
            {TypeGenreAppelThreadPrincServeurHttp::atpTraiterRequete, appel.Echange, {}});
      else
        Signaler(appel);
    } else {
      std::optional<uint32_t> relance;
      if (echange.DelaiRelanceDifferee)
        relance = Tic() + std::max<uint32_t>(1, *echange.DelaiRelanceDifferee);
      if (differe != FDifferes.end()) {
        differe->Relance = relance;
      } else {
        echange.DebutDifferee = Tic();
        FDifferes.push_back({appel.Genre, appel.Echange, relance});
      }
    }
  }
  // A wake-up taken while this pass ran (from a wait on the loop within a handler) may have
  // found the pump held: one more pass sees the answer it brought.
  if (reveils != FReveils && !FDifferes.empty() && FReveiller) FReveiller();
  ProgrammerPompe();
  ProgrammerSuites();
  return true;
}

void TServeurHttp::ProgrammerSuites() {
  // A body that a listening thread makes leaves its follow-up (a journal line) without waking
  // the loop: the next call's wake-up brings it, and while one may still come without a call
  // after it, a pass is due within this bound.
  constexpr std::chrono::milliseconds C_DelaiMaxSuites{2};
  if (!FBoucle || FMinuterieSuites || !FFile || !FFile->CorpsEnRoute()) return;
  std::weak_ptr<TEtatReveil> etat = FReveil;
  FMinuterieSuites = FBoucle->DemarrerMinuterie(C_DelaiMaxSuites, false, [etat] {
    auto partage = etat.lock();
    if (!partage || !partage->Serveur) return;
    partage->Serveur->FMinuterieSuites = 0;
    // The pass that follows (this pump, or the registry's idle pass) arms the next one.
    partage->Serveur->Pomper();
  });
}

void TServeurHttp::TransfererTraces() {
  if (!FFile) return;
  for (const std::string& ligne : FFile->RecupererTraces())
    if (FTraceur) FTraceur->TracerChaine(ligne);
}

void TServeurHttp::Signaler(const TAppel& AAppel) {
  if (!FFile) return;  // stopped by a handler meanwhile
  TEchangeServeurHttp& echange = *AAppel.Echange;
  if (AAppel.Genre == TypeGenreAppelThreadPrincServeurHttp::atpVerifierEntetes &&
      echange.GetStatutBrut() == 0) {
    FFile->LireCorps(echange.GetIdRequete(), echange.TailleMaxCorps);
    return;
  }
  Envoyer(echange);
}

void TServeurHttp::Envoyer(TEchangeServeurHttp& AEchange) {
  TRef<TEchangeServeurHttp> garde(&AEchange);
  if (!FFile) return;
  TReponseHttpApi reponse = AEchange.ExtraireReponse();
  // Answered before its body was taken, the request closes its connection as when that body
  // has not been read: the listener read it ahead only to spare a crossing.
  if (AEchange.CorpsArriveNonPris()) reponse.Deconnecter = true;
  FFile->EnvoyerReponse(AEchange.GetIdRequete(), std::move(reponse));
  FEchanges.erase(AEchange.GetIdRequete());
  LibererEchange(AEchange);
}

void TServeurHttp::Oublier(uint64_t AIdRequete) {
  auto trouve = FEchanges.find(AIdRequete);
  if (trouve == FEchanges.end()) return;
  TRef<TEchangeServeurHttp> echange = trouve->second;
  std::erase_if(FDifferes, [&](const TAppel& A) { return A.Echange == echange; });
  FEchanges.erase(trouve);
  LibererEchange(*echange);
}

}  // namespace calvane
