/*
 * Turns the XML text of a server journal into plain records, and rewrites its dates for display.
 * The reader checks the size, parses under limits, then walks the root's children once and fills a
 * local journal that reaches the caller only when everything was read. The date function is
 * independent of the reader and works on one string.
 */
#include "admin/pages/LectureJournalEvenements.h"

#include <cstdio>

#include "platform/xml/DocumentXml.h"
#include "shared/maj/LectureEvenementJournal.h"

namespace calvane {

namespace {

// Only direct element children are compared and the first match wins; an absent child gives the
// same empty text as an empty one.
std::string TexteFils(const TNoeudXml& ANoeud, const char* ANom) {
  for (TNoeudXml fils = ANoeud.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) return fils.Texte();
  return {};
}

}  // namespace

bool LireJournalEvenements(const std::string& ATexte, TypeJournalLu& AJournal) {
  AJournal = {};
  if (ATexte.size() > KTailleJournalMax) return false;
  try {
    TLimitesLectureXml limites;
    limites.FTailleMax = KTailleJournalMax;
    limites.FProfondeurMax = 16;
    const TDocumentXml document = TDocumentXml::Charger(ATexte, limites);
    const TNoeudXml racine = document.ElementDocument();
    if (!racine || racine.Nom() != "ROOT") return false;
    // Filled aside, so that a refusal or an exception halfway leaves AJournal as emptied above.
    TypeJournalLu journal;
    for (TNoeudXml fils = racine.PremierFils(); fils; fils = fils.Suivant()) {
      if (fils.Type() != TypeNoeudXml::Element) continue;
      // Only the exact text "true" counts; "1" or "TRUE" gives false.
      if (fils.Nom() == "JOURNALSUIVANT") journal.JournalSuivant = fils.Texte() == "true";
      if (fils.Nom() != "EVENTS") continue;
      for (TNoeudXml evenement = fils.PremierFils(); evenement; evenement = evenement.Suivant()) {
        if (evenement.Type() != TypeNoeudXml::Element || evenement.Nom() != "EVENT") continue;
        // The count runs over the whole journal, so several EVENTS elements share one limit.
        if (journal.Evenements.size() >= KEvenementsJournalMax) return false;
        TypeEvenementJournalLu lu;
        lu.Date = TexteFils(evenement, "DATE");
        const std::string statut = TexteFils(evenement, "STATUT");
        // Only a single digit from 0 to 2 is kept: "2" gives 2, while "3", "12" and a missing
        // STATUT give -1.
        lu.Statut =
            statut.size() == 1 && statut[0] >= '0' && statut[0] <= '2' ? statut[0] - '0' : -1;
        lu.Categorie = TexteFils(evenement, "CATEGORIE");
        // An event written as an object gives its own text; a plain one its MESSAGE.
        const TRef<IEvenementJournal> objet = LireEvenementJournal(evenement);
        lu.Message = objet ? objet->GetLibelle() : TexteFils(evenement, "MESSAGE");
        journal.Evenements.push_back(std::move(lu));
      }
    }
    AJournal = std::move(journal);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string DateJournalAffichee(const std::string& ADate) {
  int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, lus = 0;
  if (std::sscanf(ADate.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &annee, &mois, &jour, &heure, &minute,
                  &seconde, &lus) != 6 ||
      lus != 19 || annee < 1 || mois < 1 || mois > 12 || jour < 1 || jour > 31 || heure > 23 ||
      minute > 59 || seconde > 59 || heure < 0 || minute < 0 || seconde < 0)
    return "???";
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d:%02d", jour, mois, annee, heure,
                minute, seconde);
  return texte;
}

}  // namespace calvane
