#include "application/resultats/JournalChargementBase.h"

#include "application/resultats/FormatageResultat.h"
#include "http/commun/CustomJournal.h"

namespace calvane {

namespace {

// The first rows named for each table and reason; the others are counted.
constexpr size_t KLignesMontreesParTable = 10;

void Journaliser(const char* ATitre, IResultat* AArbre) {
  if (!AArbre) return;
  TCustomJournal::TracerDansJournal(
      "Application",
      std::string(ATitre) + "\r\n" + TexteArbreResultat(*AArbre, KLignesMontreesParTable));
}

}  // namespace

void JournaliserChargementBase(IResultat* AErreurs, IResultat* ARapport) {
  // The administrator learns of them here.
  Journaliser("Chargement de la base : lignes refusées ou corrigées", AErreurs);
  Journaliser("Chargement de la base : lignes abandonnées", ARapport);
}

}  // namespace calvane
