/*
 * Turns an error tree into one indented text and hands that same text to three outlets in turn:
 * FDerniereErreur, the display callback and the log file. The outlets are independent, so an error
 * is kept even when it is neither shown nor logged.
 */
#include "storage/debug/ImplDebugRuzBase.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "shared/application/LigneDeCommande.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSTitreDebugRuzBase{"ImplDebugRuzBase_STitre", 81003,
                                               "Erreur Base de données"};
constexpr TChaineRessource kSJournalDebugRuzBase{
    "ImplDebugRuzBase_SJournal", 81004, "Impossible d'ajouter l'erreur de base au fichier %s : %s"};

// Walks parent first, two spaces per level: a parent "A" with one child "B" gives "A\r\n  B\r\n".
void AjouterTexteDebugRuzBase(const TRef<IResultat>& AResultat, int32_t AProfondeur,
                              std::string& ATexte) {
  if (!AResultat) return;
  ATexte +=
      std::string(static_cast<size_t>(AProfondeur) * 2, ' ') + AResultat->GetMessage() + "\r\n";
  for (const TRef<IResultat>& fils : AResultat->GetResultats())
    AjouterTexteDebugRuzBase(fils, AProfondeur + 1, ATexte);
}

}  // namespace

TDebugRuzBase::TDebugRuzBase(bool AAffichage, const TLigneDeCommande& ALigne,
                             TypeAffichage AAfficher, TypeJournal AJournaliser)
    : FAffichage(AAffichage),
      FAfficher(std::move(AAfficher)),
      FJournaliser(std::move(AJournaliser)) {
  ALigne.ValeurParam("logerreurbase", FFichierJournal);
}

std::string TDebugRuzBase::TexteComplet(const TRef<IResultat>& AErreur) {
  std::string texte;
  AjouterTexteDebugRuzBase(AErreur, 0, texte);
  return texte;
}

void TDebugRuzBase::EnregistrerErreur(const TRef<IErreur>& AErreur) {
  // A null error leaves the previous text in place instead of clearing it.
  if (!AErreur) return;
  // Replaces the earlier text: an error not extracted before the next one is lost here, though the
  // log file keeps both.
  FDerniereErreur = TexteComplet(TRef<IResultat>(AErreur.get()));
  if (FAffichage && FAfficher) FAfficher(ChaineRessource(kSTitreDebugRuzBase), FDerniereErreur);
  if (FFichierJournal.empty()) return;
  // The load itself went on: a log that cannot be written is only noted.
  std::ofstream fichier(FFichierJournal, std::ios::binary | std::ios::app);
  // The file is open in binary mode, so the "\r\n" of the text is written as it stands on every
  // platform.
  if (fichier) fichier << FDerniereErreur;
  // Forces the buffered text out now: a full disk then shows in the stream's state, which the next
  // test reads, and not in the destructor, where it would go unnoticed.
  if (fichier) fichier.flush();
  if (!fichier && FJournaliser)
    FJournaliser(Formater(ChaineRessource(kSJournalDebugRuzBase),
                          {FFichierJournal, std::string(std::strerror(errno))}));
}

std::string TDebugRuzBase::ExtraireDerniereErreur() {
  // Empties the field as it reads it, so a second call answers an empty string until another error
  // arrives.
  return std::exchange(FDerniereErreur, std::string());
}

void EnregistrerDebugRuzBase() {
  static constexpr TChaineRessource chaines[] = {kSTitreDebugRuzBase, kSJournalDebugRuzBase};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
