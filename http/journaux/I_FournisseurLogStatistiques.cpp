/*
 * Keeps a list of statistics providers and copies the previous day's file of each into a folder
 * tree, tracing each step. Ajouter and Enlever maintain the list; TransfererLogHier walks a copy
 * of it and handles each provider separately, so one failure is reported without stopping the
 * rest.
 */
#include "http/journaux/I_FournisseurLogStatistiques.h"

#include <filesystem>

#include "foundation/texte/I_JournalEvenements.h"
#include "shared/systeme/QSRegistry.h"

namespace calvane {

namespace {

// Gives "?" for a provider that is not a TObjetInterfacable, and for a null reference.
std::string NomClasse(const TRef<IFournisseurLogStatistiques>& AFournisseur) {
  auto* objet = dynamic_cast<TObjetInterfacable*>(AFournisseur.get());
  return objet ? std::string(objet->Classe().Nom) : std::string("?");
}

}  // namespace

TListeFournisseurLogStatistiques::TListeFournisseurLogStatistiques(
    const std::string& ADossierApplication, std::string ASousDossier)
    : FSousDossier(std::move(ASousDossier)),
      FTrace(new TTraceSimple(
          "StatsHebergement", true, 1, true,
          (std::filesystem::path(ADossierApplication) / "StatsHebergement.trace").string())) {
  // A level of 0 or less in the registry leaves the trace without a call to Activer.
  if (const int32_t niveau = NiveauTraceRegistre("StatsHebergement"); niveau > 0)
    FTrace->Activer(niveau);
}

TListeFournisseurLogStatistiques::~TListeFournisseurLogStatistiques() {
  delete FTrace;
}

// Null is ignored, so the list holds no empty reference, but duplicates are not filtered: a
// provider added twice is transferred twice.
void TListeFournisseurLogStatistiques::Ajouter(
    const TRef<IFournisseurLogStatistiques>& AFournisseur) {
  if (!AFournisseur) return;
  FTrace->Tracer("Ajout du journal " + NomClasse(AFournisseur));
  FFournisseurs.push_back(AFournisseur);
}

void TListeFournisseurLogStatistiques::Enlever(
    const TRef<IFournisseurLogStatistiques>& AFournisseur) {
  FTrace->Tracer("Suppression du journal " + NomClasse(AFournisseur));
  // Removes every occurrence, and does nothing for a provider that is not in the list. The
  // positions of those that follow shift down.
  std::erase(FFournisseurs, AFournisseur);
}

TRef<IFournisseurLogStatistiques> TListeFournisseurLogStatistiques::GetFournisseur(
    int32_t APosition) {
  if (APosition < 0 || APosition >= GetNombre()) return nullptr;
  return FFournisseurs[static_cast<size_t>(APosition)];
}

void TListeFournisseurLogStatistiques::TransfererLogHier(const std::string& ADossier) {
  namespace fs = std::filesystem;
  // A copy: a provider may be added or removed by a subscriber of the anomaly.
  const std::vector<TRef<IFournisseurLogStatistiques>> fournisseurs = FFournisseurs;
  for (const TRef<IFournisseurLogStatistiques>& fournisseur : fournisseurs) {
    std::string erreur;
    try {
      FTrace->Tracer("Transfert log d'hier de " + NomClasse(fournisseur));
      const fs::path fichier = fournisseur->GetCheminFichierStatistiques();
      std::error_code code;
      // A missing file is normal: it is traced and skipped, not reported as an anomaly. The
      // error_code overloads keep file system failures from being thrown.
      if (!fs::is_regular_file(fichier, code)) {
        FTrace->Tracer("Log d'hier inexistant");
        continue;
      }
      FTrace->Tracer("Transfert du log " + fichier.string());
      const fs::path destination =
          fs::path(ADossier) / FSousDossier / fournisseur->GetNomStatistiques();
      // create_directories also answers false when the folder already exists, hence the
      // is_directory test first. With ADossier "D", sub-folder "S" and name "N", the file lands in
      // D/S/N.
      if (!fs::is_directory(destination, code) &&
          (!fs::create_directories(destination, code) || code)) {
        erreur = "Impossible de créer le répertoire " + destination.string();
      } else {
        const fs::path cible = destination / fichier.filename();
        // Overwriting lets a transfer be run again: the earlier copy is replaced instead of
        // causing an error.
        if (!fs::copy_file(fichier, cible, fs::copy_options::overwrite_existing, code) || code)
          erreur = "Erreur de la copie du fichier " + fichier.string() + " vers " + cible.string();
      }
    } catch (const std::exception& AErreur) {
      // Catches what the provider's own methods may throw, so the loop goes on to the next one.
      erreur = AErreur.what();
    }
    if (erreur.empty()) continue;
    FTrace->Tracer(erreur);
    if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
      journaux->Ecrire("Base", "Anomalie", 1, erreur, "TransfererLogHier");
  }
}

}  // namespace calvane
