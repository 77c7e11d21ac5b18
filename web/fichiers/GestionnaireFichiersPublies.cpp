/*
 * Maintains the map of published files, FFichiers, and turns a requested URL into a file on disk.
 * DemarrerSynchronisation attaches the table of external files and publishes its rows, change
 * notifications then keep the map in step, and StopperSynchronisation detaches the table. Storing
 * and searching both build their key with TransformerUrl, so the two always agree on the form of a
 * path. The real file name is resolved only on request, through the folders given to AddChemin.
 */
#include "web/fichiers/GestionnaireFichiersPublies.h"

#include <algorithm>
#include <vector>

#include "http/commun/CustomJournal.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"

namespace calvane {

void TGestionnaireFichiersPubliesServeurHttp::Journaliser(const std::string& ATexte) {
  if (FJournal) FJournal->EcrireLigne(ATexte);
}

void TGestionnaireFichiersPubliesServeurHttp::AddChemin(const std::string& AChemin) {
  FChemins.Ajouter(AChemin);
  Journaliser("AddChemin> " + AChemin);
}

std::string TGestionnaireFichiersPubliesServeurHttp::TransformerUrl(const std::string& AUrl) const {
  std::string cle = AUrl;
  std::replace(cle.begin(), cle.end(), '\\', '/');
  return MinusculesNomFichier(cle);
}

// "/FichiersExternes/Photos\A.jpg" first loses its prefix, then gets uniform separators and case,
// and last its leading slash, so it meets the key built from the row's name "Photos\A.jpg". The
// prefix is removed first because it is searched with its capitals.
std::string TGestionnaireFichiersPubliesTrelvix::TransformerUrl(const std::string& AUrl) const {
  std::string cle = AUrl;
  static constexpr std::string_view prefixe = "/FichiersExternes";
  // The search resumes at the same position, since erasing may bring another prefix right there.
  for (size_t position = cle.find(prefixe); position != std::string::npos;
       position = cle.find(prefixe, position))
    cle.erase(position, prefixe.size());
  cle = TGestionnaireFichiersPubliesServeurHttp::TransformerUrl(cle);
  if (cle.starts_with('/')) cle.erase(0, 1);
  return cle;
}

// An empty result means "not published" and covers every refusal: no table attached, row absent,
// kind not in the list, path not accepted. Callers test only for that.
std::string TGestionnaireFichiersPubliesTrelvix::NomDeLArticle(uint32_t ANumero) const {
  if (!FTableFichierExterne || !FTableFichierExterne->ArticleExiste(ANumero)) return {};
  const TypeFichierExterne& article = FTableFichierExterne->Donnees(ANumero);
  auto genre = FGenresAPublier.find(article.Genre);
  // The path comes from the data server: one that would leave the kind's folder is not published.
  if (genre == FGenresAPublier.end() ||
      !TXiFichierExterne::CheminRelatifAccepte(article.CheminRelatif))
    return {};
  return genre->second.empty() ? article.CheminRelatif
                               : genre->second + "\\" + article.CheminRelatif;
}

// The table is held by address and not owned: it must stay alive until StopperSynchronisation.
void TGestionnaireFichiersPubliesTrelvix::DemarrerSynchronisation(
    TXiFichierExterne& ATable, std::map<uint32_t, std::string> AGenresAPublier) {
  FTableFichierExterne = &ATable;
  FGenresAPublier = std::move(AGenresAPublier);
  Journaliser("");
  Journaliser("TGestionnaireFichiersPubliesTrelvix.DemarrerSynchronisation");
  for (const auto& [genre, sousRepertoire] : FGenresAPublier) {
    // The index on (Genre, CheminRelatif) gives the kind's rows in path order.
    std::vector<uint32_t> articles;
    auto& index = *ATable.IndexGenreChemin();
    // Ranks start at 1, and a row number of 0 marks the end of the index.
    for (int32_t rang = 1; uint32_t numero = index.NumeroParRang(rang); ++rang)
      if (ATable.Donnees(numero).Genre == genre) articles.push_back(numero);
    Journaliser("TGestionnaireFichiersPubliesTrelvix.DemarrerSynchronisation> Genre : " +
                std::to_string(genre) + " / Nombre : " + std::to_string(articles.size()));
    for (uint32_t numero : articles) AjouterFichierExterne(numero);
  }
  Journaliser("");
}

void TGestionnaireFichiersPubliesTrelvix::StopperSynchronisation() {
  // Entries of other classes stay in the map. Erasing returns the next position, so the loop
  // advances by itself only when it keeps an entry.
  for (auto position = FFichiers.begin(); position != FFichiers.end();)
    if (dynamic_cast<TInfosPublicationFichierExterne*>(position->second.get()))
      position = FFichiers.erase(position);
    else
      ++position;
  // From here on NomDeLArticle returns an empty name, so late notifications have no effect.
  FTableFichierExterne = nullptr;
  FGenresAPublier.clear();
}

// A modification takes two steps: the entry is removed while the row still has its old path, then
// added under the new one. Removal must come before the change, because the key is computed from
// the row.
void TGestionnaireFichiersPubliesTrelvix::OnChangeFichiersExternes(TypeOperation AOperation,
                                                                   uint32_t ANumero) {
  if (AOperation == cNotifApresCreation || AOperation == cNotifApresModification)
    AjouterFichierExterne(ANumero);
  else if (AOperation == cNotifAvantModification || AOperation == cNotifAvantSuppression)
    EnleverFichierExterne(ANumero);
}

void TGestionnaireFichiersPubliesTrelvix::AjouterFichierExterne(uint32_t ANumero) {
  std::string nom = NomDeLArticle(ANumero);
  if (nom.empty()) return;
  // A non-empty name guarantees that the table is attached and the row exists, so both can be read
  // here.
  auto infos = Creer<TInfosPublicationFichierExterne>(
      ANumero, nom, FTableFichierExterne->Donnees(ANumero).Checksum);
  std::string cle = TransformerUrl(infos->Nom());
  // Two rows whose paths differ only by their separators share a key: the first keeps it, and the
  // rest of the base is still published.
  if (!FFichiers.emplace(cle, infos).second) {
    Journaliser("AjouterFichierExterne> Clé déjà présente : " + cle);
    return;
  }
  Journaliser("AjouterFichierExterne> " + cle);
}

void TGestionnaireFichiersPubliesTrelvix::EnleverFichierExterne(uint32_t ANumero) {
  std::string nom = NomDeLArticle(ANumero);
  if (nom.empty()) return;
  std::string cle = TransformerUrl(nom);
  // The key may be held by another row of the same path.
  auto trouve = FFichiers.find(cle);
  auto* externe = trouve == FFichiers.end()
                      ? nullptr
                      : dynamic_cast<TInfosPublicationFichierExterne*>(trouve->second.get());
  // Otherwise removing a row that never obtained the key would withdraw the file of the row
  // holding it.
  if (!externe || externe->Numero() != ANumero) return;
  FFichiers.erase(trouve);
  Journaliser("EnleverFichierExterne> " + cle);
}

int32_t TGestionnaireFichiersPubliesTrelvix::GetNbrFichiersExternes() const {
  return static_cast<int32_t>(FFichiers.size());
}

TInfosPublicationFichierExterne*
TGestionnaireFichiersPubliesTrelvix::GetInfosPublicationFichierExterne(uint32_t ANumero) const {
  std::string nom = NomDeLArticle(ANumero);
  return nom.empty() ? nullptr : GetFichierDUrl(nom);
}

// The pointer refers to an object held by the map; do not keep it across a notification or a stop,
// which may remove the entry.
TInfosPublicationFichierExterne* TGestionnaireFichiersPubliesTrelvix::GetFichierDUrl(
    const std::string& AUrl) const {
  auto trouve = FFichiers.find(TransformerUrl(AUrl));
  return trouve == FFichiers.end()
             ? nullptr
             : dynamic_cast<TInfosPublicationFichierExterne*>(trouve->second.get());
}

std::string TGestionnaireFichiersPubliesTrelvix::GetNomFichierDUrl(const std::string& AUrl) {
  TInfosPublicationFichierExterne* infos = GetFichierDUrl(AUrl);
  if (!infos) return {};
  std::string nomComplet;
  // Searches with the stored name, not the key, whose case was changed and might not match on a
  // case-sensitive disk. An unknown URL returns empty silently, a file missing from the folders is
  // journaled.
  if (FChemins.TrouverFichier(infos->Nom(), nomComplet)) {
    Journaliser("GetNomFichierDUrl> " + nomComplet);
    return nomComplet;
  }
  Journaliser("GetNomFichierDUrl> Fichier introuvable : " + infos->Nom() + " / " +
              "Chemins: " + FChemins.EnChaine());
  return {};
}

}  // namespace calvane
