#include "http/journaux/ListeJournauxHttp.h"

#include <charconv>

namespace calvane {

void TListeJournauxHttp::AjouterJournal(TRef<IAdministrationJournal> AJournal,
                                        const std::string& ANomNoeud) {
  std::string nom = AJournal->GetNom();
  if (FListeJournaux.contains(nom)) return;
  FListeJournaux[nom] = {std::move(AJournal), ANomNoeud};
  if (!ANomNoeud.empty()) Lire(nom);
}

void TListeJournauxHttp::Lire(const std::string& ANom) {
  auto trouve = FListeJournaux.find(ANom);
  if (!FPersistance || trouve == FListeJournaux.end() || trouve->second.NomNoeudSauvegarde.empty())
    return;
  std::optional<std::string> actif =
      FPersistance->LireAttribut(trouve->second.NomNoeudSauvegarde, "ACTIF");
  if (!actif) return;
  int valeur = 0;
  auto [fin, erreur] = std::from_chars(actif->data(), actif->data() + actif->size(), valeur);
  if (erreur != std::errc() || fin != actif->data() + actif->size()) valeur = 0;
  trouve->second.Journal->SetActif(valeur > 0);
}

void TListeJournauxHttp::Ecrire(const std::string& ANom) {
  auto trouve = FListeJournaux.find(ANom);
  if (trouve == FListeJournaux.end() || trouve->second.NomNoeudSauvegarde.empty()) return;
  Ecrire(FPersistance.get(), trouve->second.NomNoeudSauvegarde, trouve->second.Journal->GetActif());
}

void TListeJournauxHttp::Ecrire(IPersistanceParametresApplicatif* APersistance,
                                const std::string& ANomNoeud, bool AActif) {
  if (!APersistance || ANomNoeud.empty()) return;
  std::vector<std::pair<std::string, std::string>> attributs;
  if (AActif) attributs.emplace_back("ACTIF", "1");
  APersistance->EcrireElement(ANomNoeud, attributs);
  APersistance->Sauver();
}

TRef<IAdministrationJournal> TListeJournauxHttp::GetJournal(const std::string& ANom) const {
  auto trouve = FListeJournaux.find(ANom);
  return trouve == FListeJournaux.end() ? nullptr : trouve->second.Journal;
}

std::vector<TRef<IAdministrationJournal>> TListeJournauxHttp::GetListeJournaux() const {
  std::vector<TRef<IAdministrationJournal>> journaux;
  for (const auto& [nom, info] : FListeJournaux) journaux.push_back(info.Journal);
  return journaux;
}

}  // namespace calvane
