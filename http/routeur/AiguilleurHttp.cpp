/*
 * Keeps, for each kind of request, a sorted list of URL links, a list of filters and a default
 * handler, and finds the handler of a request in that order. Indice is at the heart of it: it
 * serves both lookup and insertion, so the links must stay sorted by the very comparison it uses.
 * Whatever alters the table also raises FGeneration.
 */
#include "http/routeur/AiguilleurHttp.h"

#include "http/chaines/EchappementUrl.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {

namespace {
size_t Rang(TypeGenreRequeteHttp AGenre) {
  return static_cast<size_t>(AGenre);
}
}  // namespace

TAiguilleurHttp::~TAiguilleurHttp() = default;

// ALiens must be sorted by this same comparison and AUrlNormale must come from TransformerUrl, or
// existing links are missed.
long TAiguilleurHttp::Indice(const TListeLiens& ALiens, const std::string& AUrlNormale) {
  long bas = 0, haut = static_cast<long>(ALiens.size()) - 1;
  while (bas <= haut) {
    long milieu = (bas + haut) / 2;
    int comparaison = ComparerSelonLocale(ALiens[static_cast<size_t>(milieu)]->Url(), AUrlNormale,
                                          kComparaisonIgnorerCasse);
    if (comparaison == 0) return milieu;
    if (comparaison < 0)
      bas = milieu + 1;
    else
      haut = milieu - 1;
  }
  // The extra 1 keeps a miss negative even at the front: an empty list gives -1, and callers get
  // index 0 back with -position - 1.
  return -(bas + 1);
}

void TAiguilleurHttp::AjouterLien(TypeGenreRequeteHttp AGenre, std::string_view AUrl,
                                  std::unique_ptr<TTraitementRequeteHttp> ATraitement) {
  AjouterAiguillage(
      std::make_unique<TLienUrlTraitementRequeteHttp>(AGenre, std::move(ATraitement), AUrl));
}

void TAiguilleurHttp::AjouterFiltre(std::unique_ptr<TFiltreTraitementRequeteHttp> AFiltre,
                                    std::unique_ptr<TTraitementRequeteHttp> ATraitement) {
  AFiltre->SetTraitementRequeteHttp(std::move(ATraitement));
  AjouterAiguillage(std::move(AFiltre));
}

void TAiguilleurHttp::AjouterAiguillage(
    std::unique_ptr<TAiguillageTraitementRequeteHttp> AAiguillage) {
  ++FGeneration;
  size_t genre = Rang(AAiguillage->GenreRequete);
  if (auto* lien = dynamic_cast<TLienUrlTraitementRequeteHttp*>(AAiguillage.get())) {
    long position = Indice(FLiens[genre], lien->Url());
    // AAiguillage still owns the duplicate here, so the entry and its handler are destroyed on
    // return.
    if (position >= 0) return;
    AAiguillage.release();
    FLiens[genre].insert(FLiens[genre].begin() + (-position - 1),
                         std::unique_ptr<TLienUrlTraitementRequeteHttp>(lien));
  } else if (auto* filtre = dynamic_cast<TFiltreTraitementRequeteHttp*>(AAiguillage.get())) {
    // Ownership passes to the list under the derived type. An entry that is neither link nor
    // filter stays with AAiguillage and is destroyed.
    AAiguillage.release();
    FFiltres[genre].emplace_back(filtre);
  }
}

std::unique_ptr<TTraitementRequeteHttp> TAiguilleurHttp::SetTraitementParDefaut(
    TypeGenreRequeteHttp AGenre, std::unique_ptr<TTraitementRequeteHttp> ATraitement) {
  ++FGeneration;
  return std::exchange(FParDefaut[Rang(AGenre)], std::move(ATraitement));
}

// Walks the links of every kind and gives the first match; handlers reached by a filter or by
// default give an empty text.
std::string TAiguilleurHttp::GetUrlDuTraitement(const TTraitementRequeteHttp* ATraitement) const {
  for (const TListeLiens& liens : FLiens)
    for (const auto& lien : liens)
      if (lien->TraitementRequeteHttp() == ATraitement) return lien->Url();
  return {};
}

bool TAiguilleurHttp::ChangerUrlDuTraitement(const TTraitementRequeteHttp* ATraitement,
                                             TypeGenreRequeteHttp AGenre, std::string_view AUrl) {
  TListeLiens& liens = FLiens[Rang(AGenre)];
  std::string url = TLienUrlTraitementRequeteHttp::TransformerUrl(AUrl);
  // A URL already taken within this kind is refused, even when the link holding it is the
  // handler's own.
  if (Indice(liens, url) >= 0) return false;
  for (auto lien = liens.begin(); lien != liens.end(); ++lien) {
    if ((*lien)->TraitementRequeteHttp() != ATraitement) continue;
    // The link leaves the list before its URL changes: renamed in place it would break the order
    // that the search for its new position relies on.
    std::unique_ptr<TLienUrlTraitementRequeteHttp> deplace = std::move(*lien);
    liens.erase(lien);
    ++FGeneration;
    deplace->ChangerUrl(url);
    long position = Indice(liens, url);
    liens.insert(liens.begin() + (-position - 1), std::move(deplace));
    return true;
  }
  return false;
}

bool TAiguilleurHttp::RechercherTraitement(TypeGenreRequeteHttp AGenre, const std::string& AChemin,
                                           TTraitementRequeteHttp*& ATraitement) const {
  size_t genre = Rang(AGenre);
  ATraitement = nullptr;
  // Decoding comes before normalising, so escaped capitals and backslashes are folded too.
  std::string url = TLienUrlTraitementRequeteHttp::TransformerUrl(DecoderUrl(AChemin));
  long position = Indice(FLiens[genre], url);
  if (position >= 0)
    ATraitement = FLiens[genre][static_cast<size_t>(position)]->TraitementRequeteHttp();
  // A link without a handler counts as no match and lets the filters try.
  if (!ATraitement)
    for (const auto& filtre : FFiltres[genre])
      if (filtre->EstConcernePar(AChemin)) {
        // The first filter concerned ends the walk even if its handler is null; the default then
        // answers.
        ATraitement = filtre->TraitementRequeteHttp();
        break;
      }
  if (!ATraitement) ATraitement = FParDefaut[genre].get();
  return ATraitement != nullptr;
}

}  // namespace calvane
