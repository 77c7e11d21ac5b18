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
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  // Only what the file keeps: a journal keeps its own default otherwise.
  if (!FPersistance->ChercherElement(trouve->second.NomNoeudSauvegarde, section, version,
                                     depuisDefauts) ||
      depuisDefauts || !section || !section.AttributPresent("ACTIF"))
    return;
  const std::string actif = section.Attribut("ACTIF");
  int valeur = 0;
  auto [fin, erreur] = std::from_chars(actif.data(), actif.data() + actif.size(), valeur);
  if (erreur != std::errc() || fin != actif.data() + actif.size()) valeur = 0;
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
  TNoeudXml section;
  APersistance->ObtenirElement(ANomNoeud, 0, section, true);
  if (!section) return;
  if (AActif) section.SetAttribut("ACTIF", "1");
  APersistance->Sauver();
}

bool TListeJournauxHttp::EstNoeudJournal(std::string_view ANomNoeud) {
  return ANomNoeud == KNoeudJournalTracesICS || ANomNoeud == KNoeudJournalApplication ||
         ANomNoeud == KNoeudJournalSaisie;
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
