#pragma once

// The file-system operations behind the path, file and folder helpers: each
// one answers false, 0 or an empty value on failure and never raises.

#include <cstdint>
#include <string>
#include <vector>

namespace calvane::arborescence {

struct TEntree {
  std::string Nom;
  bool Dossier = false;
};

// Links followed.
bool Existe(const std::string& AChemin);
bool EstFichier(const std::string& AChemin);
bool EstDossier(const std::string& AChemin);
// The entries of a folder in the file system's order ("." and ".." left out).
std::vector<TEntree> Entrees(const std::string& ADossier);
// The folder and its missing parents; true when it exists afterwards.
bool CreerDossiers(const std::string& AChemin);
// Never replaces an existing destination.
bool CopierSansEcraser(const std::string& ASource, const std::string& ADestination);
// A file, a link or an empty folder.
bool Supprimer(const std::string& AChemin);
// 0 when not found.
int64_t Taille(const std::string& AChemin);
// False when either cannot be read.
bool MemeContenu(const std::string& AChemin1, const std::string& AChemin2, bool& ALisibles);
// "." and ".." resolved against the current folder.
std::string Absolu(const std::string& AChemin);
// The user's temporary folder.
std::string DossierTemporaire();
// The full name of the running program's file; empty when unknown.
std::string CheminProgramme();
// Creates and removes an empty file of that name; true when both succeeded.
bool CreerEtSupprimer(const std::string& AChemin);

// Seconds since 1 January 1970 (UTC), with their fraction.
struct TDatesFichier {
  double Creation =
      0;  // the birth time where the file system keeps one, else the last status change
  double Ecriture = 0;
};
// False when the file cannot be examined. Links followed.
bool Dates(const std::string& AChemin, TDatesFichier& ADates);
// Removes or gives back the write permission of the file (for everyone who
// had it / for its owner); links followed.
bool FixerLectureSeule(const std::string& AChemin, bool ALectureSeule);
// Creates a new empty file named APrefixe followed by six unique characters
// in the folder; its full name, empty on failure.
std::string CreerFichierUnique(const std::string& ADossier, const std::string& APrefixe);

}  // namespace calvane::arborescence
