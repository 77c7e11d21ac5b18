#include "foundation/evenements/Publisher.h"

#include <algorithm>
#include <charconv>

#include "foundation/texte/Utf16.h"

namespace calvane {

namespace {

constexpr std::string_view kSegments[] = {
    "NotifGenerique",    "AvantCreation",    "ApresCreation",   "AvantModification",
    "ApresModification", "AvantSuppression", "ApresSuppression"};

}  // namespace

std::string_view SegmentOperation(TypeOperation AOperation) {
  return kSegments[AOperation];
}

int32_t HashSegment(std::string_view ASegment) {
  const std::u16string unites = Utf8VersUtf16(ASegment);
  const auto n = static_cast<int32_t>(unites.size());
  auto unite = [&](int32_t AIndice) -> uint32_t {
    return AIndice >= 0 ? unites[static_cast<size_t>(AIndice)] : 0;
  };
  const uint32_t hash =
      (static_cast<uint32_t>(n) << 24) + unite(n - 2) + (unite(n - 3) << 8) + (unite(n - 4) << 16);
  return static_cast<int32_t>(hash);
}

TNoeudEvenement::TNoeudEvenement(std::string AContenu, TNoeudEvenement* AParent)
    : FContenu(std::move(AContenu)),
      FParent(AParent),
      FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(HashSegment(FContenu)) {}

TNoeudEvenement* TNoeudEvenement::Suffixe(std::string_view ASegment, int32_t AHash) const {
  for (const auto& s : FSuffixes)
    if (s->FHashContenu == AHash && s->FContenu == ASegment) return s.get();
  return nullptr;
}

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(std::string(), nullptr)) {}

TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::Trouver(const TypeSegments& AChemin,
                                     bool AIgnorerDesactivations) const {
  TNoeudEvenement* noeud = FRacine.get();
  for (;;) {
    if (!AIgnorerDesactivations && noeud->FNbDesactivations > 0) return nullptr;
    if (static_cast<size_t>(noeud->FNiveau) == AChemin.size()) return noeud;
    const std::string& segment = AChemin[static_cast<size_t>(noeud->FNiveau)];
    TNoeudEvenement* suivant = noeud->Suffixe(segment, HashSegment(segment));
    if (!suivant) return noeud;
    noeud = suivant;
  }
}

TNoeudEvenement* TPublisher::Creer(const TypeSegments& AChemin) {
  TNoeudEvenement* noeud = FRacine.get();
  for (const std::string& segment : AChemin) {
    TNoeudEvenement* suivant = noeud->Suffixe(segment, HashSegment(segment));
    if (!suivant) {
      noeud->FSuffixes.push_back(std::make_unique<TNoeudEvenement>(segment, noeud));
      suivant = noeud->FSuffixes.back().get();
    }
    noeud = suivant;
  }
  return noeud;
}

void TPublisher::Ranger(TNoeudEvenement* ANoeud) {
  while (ANoeud->FParent && ANoeud->FNbDesactivations == 0 && ANoeud->FCallbacks.empty() &&
         ANoeud->FSuffixes.empty()) {
    TNoeudEvenement* parent = ANoeud->FParent;
    std::erase_if(parent->FSuffixes,
                  [&](const auto& ASuffixe) { return ASuffixe.get() == ANoeud; });
    ANoeud = parent;
  }
}

bool TPublisher::Abonner(const TypeSegments& AChemin, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* noeud = Creer(AChemin);
  if (std::ranges::find(noeud->FCallbacks, ACallback) != noeud->FCallbacks.end()) return false;
  noeud->FCallbacks.push_back(ACallback);
  return true;
}

bool TPublisher::Desabonner(const TypeSegments& AChemin,
                            const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* noeud = Trouver(AChemin, true);
  if (std::erase(noeud->FCallbacks, ACallback) == 0) return false;
  Ranger(noeud);
  return true;
}

void TPublisher::Notifier(const TypeSegments& AChemin, std::any& AArg) {
  TNoeudEvenement* noeud = Trouver(AChemin, false);
  if (!noeud) return;
  // Taken before any call: subscriptions changed by a callback apply next time.
  struct TAppels {
    TypeSegments Segments;
    std::vector<TypeCallbackNotification> Callbacks;
  };
  std::vector<TAppels> appels;
  for (TNoeudEvenement* n = noeud; n; n = n->FParent)
    if (!n->FCallbacks.empty())
      appels.push_back({TypeSegments(AChemin.begin() + n->FNiveau, AChemin.end()), n->FCallbacks});
  for (TAppels& a : appels)
    for (const TypeCallbackNotification& c : a.Callbacks)
      c.Fonction(c.Objet, *this, a.Segments, AArg);
}

void TPublisher::ActivationEvenement(const TypeSegments& AChemin, bool AReactiver) {
  TNoeudEvenement* noeud = Creer(AChemin);
  noeud->FNbDesactivations += AReactiver ? -1 : 1;
  Ranger(noeud);
}

// TPublisherStd

void TPublisherStd::InhiberEvenementsBase() {
  ActivationEvenement({std::string(cEvenementApi)}, false);
}

void TPublisherStd::DesinhiberEvenementsBase() {
  ActivationEvenement({std::string(cEvenementApi)}, true);
}

TypeSegments TPublisherStd::EvenementApi(std::string_view ARefObjet, TypeOperation AOperation,
                                         uint32_t ANumeroArticle) {
  TypeSegments chemin{std::string(cEvenementApi), std::string(ARefObjet)};
  if (AOperation != cNotifGenerique || ANumeroArticle != 0) {
    chemin.emplace_back(SegmentOperation(AOperation));
    if (ANumeroArticle != 0) chemin.push_back(std::to_string(ANumeroArticle));
  }
  return chemin;
}

TypeSegments TPublisherStd::EvenementApi(const TypeSegments& ASegments) {
  TypeSegments chemin{std::string(cEvenementApi)};
  chemin.insert(chemin.end(), ASegments.begin(), ASegments.end());
  return chemin;
}

void TPublisherStd::NotifierApi(std::string_view ARefObjet, TypeOperation AOperation,
                                std::any& AArg, uint32_t ANumeroArticle) {
  if (!EvenementsInhibes()) Notifier(EvenementApi(ARefObjet, AOperation, ANumeroArticle), AArg);
}

TypeOperation TPublisherStd::QuelleOperation(std::string_view ASegment) {
  for (size_t i = 0; i < std::size(kSegments); ++i)
    if (kSegments[i] == ASegment) return static_cast<TypeOperation>(i);
  return cNotifGenerique;
}

int32_t TPublisherStd::QuelArticle(std::string_view ASegment) {
  int32_t valeur = 0;
  auto [fin, erreur] = std::from_chars(ASegment.data(), ASegment.data() + ASegment.size(), valeur);
  if (ASegment.empty() || erreur != std::errc() || fin != ASegment.data() + ASegment.size())
    return 0;
  return valeur;
}

TypeOperation TPublisherStd::OpEtArticle(const TypeSegments& AEvenement, int32_t& AArticle) {
  AArticle = AEvenement.size() >= 2 ? QuelArticle(AEvenement[1]) : 0;
  return AEvenement.empty() ? cNotifGenerique : QuelleOperation(AEvenement[0]);
}

void TPublisherStd::BloquerApi() {
  if (EvenementsInhibes()) return;
  if (++FCompteurBlocageApi == 1)
    Notifier({std::string(cEvenementMono), std::string(cEvenementOn)});
}

void TPublisherStd::DebloquerApi() {
  if (EvenementsInhibes() || FCompteurBlocageApi < 1) return;
  if (--FCompteurBlocageApi == 0)
    Notifier({std::string(cEvenementMono), std::string(cEvenementOff)});
}

}  // namespace calvane
