/*
 * Records what a transaction does to external files and turns the record into one stream. Actions
 * on the same kind and path are merged into one entry as they arrive, so the list holds the net
 * effect and not a history. Commit walks that list twice, first for deletions, then for contents,
 * which it reads from disk at that moment; the files must therefore still be in place when it
 * runs. Commit leaves the list as it is; Rollback, which the destructor also runs, empties it and
 * removes the temporary folder.
 */
#include "application/transferts/GestionTransactionnelFichierExterneClient.h"

#include <algorithm>

#include "foundation/chemins/QSDirectory.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "platform/erreurs/Exception.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/fichiers/FichierPrive.h"

namespace calvane {

namespace {

using TAction = TypeActionFichierExterneClient;

// "a" and "a/" joined with "b" both give "a/b"; an empty folder gives the name alone, with no
// leading slash.
std::string Joindre(const std::string& ADossier, const std::string& ANom) {
  if (ADossier.empty() || ADossier.back() == '/') return ADossier + ANom;
  return ADossier + "/" + ANom;
}

// "a/b/c.txt" gives "a/b". Both "c.txt" and "/c.txt" give an empty string, which the caller takes
// as no folder to create.
std::string DossierParent(const std::string& AChemin) {
  const size_t barre = AChemin.find_last_of('/');
  return barre == std::string::npos ? std::string() : AChemin.substr(0, barre);
}

// Writes a count placeholder and answers where it lies.
int64_t ReserverCompte(TStream& AFlux, TBinaryFormatter& AFormateur) {
  // Taken before the zero is written, so that EcrireCompte can come back and overwrite that zero.
  const int64_t position = AFlux.Position();
  AFormateur.EcrireInteger(0);
  return position;
}

void EcrireCompte(TStream& AFlux, TBinaryFormatter& AFormateur, int64_t APosition,
                  int32_t ACompte) {
  // The placeholder already holds zero. Any other count must take the same room as the
  // placeholder, since the entries follow it directly.
  if (ACompte == 0) return;
  const int64_t fin = AFlux.Position();
  AFlux.SetPosition(APosition);
  AFormateur.EcrireInteger(ACompte);
  // Without this return to the end, the next write would land on the entries just counted.
  AFlux.SetPosition(fin);
}

}  // namespace

bool TGestionTransactionnelFichierExterne::CreerFichierPhysique(const std::string& ANomRelatif,
                                                                uint32_t AGenre, TStream& AFlux) {
  // An unset function is handled like a kind without a folder; calling it would throw.
  const std::string dossier = FDossiers ? FDossiers(AGenre) : std::string();
  if (dossier.empty()) return false;
  const std::string chemin = Joindre(dossier, ANomRelatif);
  const std::string parent = DossierParent(chemin);
  if (!parent.empty() && !arborescence::CreerDossiers(parent))
    throw Exception("Création du dossier " + parent + " impossible (erreur 7)");
  // Starts after the folder is made, so that only failures to read or write become false.
  try {
    std::string octets(static_cast<size_t>(AFlux.Restant()), '\0');
    if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    return EcrireFichierPrive(chemin, octets);
  } catch (const std::exception&) {
    return false;
  }
}

TGestionTransactionnelFichierExterneClient::TGestionTransactionnelFichierExterneClient(
    TypeDossierGenreFichierExterne ADossiers, std::string ADossierTemporaire)
    : TGestionTransactionnelFichierExterne(std::move(ADossiers)),
      FDossierTemporaire(std::move(ADossierTemporaire)) {}

TGestionTransactionnelFichierExterneClient::~TGestionTransactionnelFichierExterneClient() {
  Rollback();
}

std::string TGestionTransactionnelFichierExterneClient::Cle(uint32_t AGenre,
                                                            const std::string& ACheminRelatif) {
  return std::to_string(AGenre) + ACheminRelatif;
}

// Creation then modification keeps both actions, and modification then deletion keeps only the
// deletion. Deletion then creation also keeps both, which shows that the file existed before the
// transaction: a further deletion then goes back to the deletion alone and does not drop the
// entry.
void TGestionTransactionnelFichierExterneClient::MemoriseActionFichier(
    uint32_t AGenre, const std::string& ACheminRelatif, TypeActionFichierExterneClient AAction) {
  const std::string cle = Cle(AGenre, ACheminRelatif);
  auto entree = std::find_if(FActions.begin(), FActions.end(),
                             [&](const auto& AEntree) { return AEntree.first == cle; });
  if (entree == FActions.end()) {
    FActions.push_back({cle, {AGenre, ACheminRelatif, {AAction}}});
    return;
  }
  TypeActionsFichierExterneClient& actions = entree->second.Actions;
  if (AAction == TAction::AFXC_Supprimer) {
    // A file created and deleted in the same transaction leaves no trace.
    if (actions.Contient(TAction::AFXC_Creer) && !actions.Contient(TAction::AFXC_Supprimer))
      FActions.erase(entree);
    else
      actions = {TAction::AFXC_Supprimer};
  } else {
    actions.Inclure(AAction);
  }
}

TypeActionsFichierExterneClient TGestionTransactionnelFichierExterneClient::GetMemoActionsFichier(
    uint32_t AGenre, const std::string& ACheminRelatif) const {
  const std::string cle = Cle(AGenre, ACheminRelatif);
  for (const auto& [cleEntree, valeur] : FActions)
    if (cleEntree == cle) return valeur.Actions;
  // The same empty set answers for a file never recorded and for one created then deleted.
  return {};
}

// Layout: a count, then kind and path for each deletion; a second count, then kind, path and
// content for each file. With no recorded action nothing is written, not even the counts. If a
// read raises, the entries already written stay in the stream and the second count is still zero,
// so the caller must discard the stream.
int32_t TGestionTransactionnelFichierExterneClient::Commit(TStream& AFlux) {
  if (FActions.empty()) return 0;
  TBinaryFormatterWithSize formateur(AFlux);
  const TypeActionsFichierExterneClient suppression{TAction::AFXC_Supprimer};
  int32_t suppressions = 0;
  const int64_t premier = ReserverCompte(AFlux, formateur);
  for (const auto& [cle, valeur] : FActions) {
    // Equality, not membership: a file deleted then created again holds both actions and belongs
    // only to the second list.
    if (!(valeur.Actions == suppression)) continue;
    formateur.EcrireInteger(static_cast<int32_t>(valeur.Genre));
    formateur.EcrireString(valeur.CheminRelatif);
    ++suppressions;
  }
  EcrireCompte(AFlux, formateur, premier, suppressions);
  int32_t fichiers = 0;
  const int64_t second = ReserverCompte(AFlux, formateur);
  for (const auto& [cle, valeur] : FActions) {
    if (!valeur.Actions.Contient(TAction::AFXC_Creer) &&
        !valeur.Actions.Contient(TAction::AFXC_Modifier))
      continue;
    const std::string dossier = FDossiers ? FDossiers(valeur.Genre) : std::string();
    const std::string chemin = Joindre(dossier, valeur.CheminRelatif);
    // An entry left out here is missing from both the second count and the result.
    if (dossier.empty() || !arborescence::EstFichier(chemin)) continue;
    std::string contenu;
    // Skipping it would commit the transaction without the file and report success.
    if (!LireFichier(chemin, contenu))
      throw Exception("Lecture du fichier externe " + chemin + " impossible");
    formateur.EcrireInteger(static_cast<int32_t>(valeur.Genre));
    formateur.EcrireString(valeur.CheminRelatif);
    // One item: its size, then its bytes.
    formateur.EcrireOctets(contenu.data(), static_cast<int32_t>(contenu.size()));
    ++fichiers;
  }
  EcrireCompte(AFlux, formateur, second, fichiers);
  return suppressions + fichiers;
}

// Can be called again without effect: the list is then empty and a folder that is gone is skipped.
void TGestionTransactionnelFichierExterneClient::Rollback() {
  FActions.clear();
  if (!FDossierTemporaire.empty() && arborescence::EstDossier(FDossierTemporaire))
    TDirectory::Delete(FDossierTemporaire, true);
}

}  // namespace calvane
