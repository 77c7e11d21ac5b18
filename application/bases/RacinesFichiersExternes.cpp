/*
 * Gives each kind of external file its root folder, from the single table KGenres. The declaration
 * turns each line into a main folder, a sub-folder and options, creates the folder if needed and
 * hands the result to the base's configuration. The functions about published files read the same
 * table but keep only the kinds that have a configuration key. The configured folder of a kind is
 * read from the application's parameters.
 */
#include "application/bases/RacinesFichiersExternes.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"

namespace calvane {

namespace {

// Chooses which folder of the server a kind hangs from; only CacheServeur may be replaced by a
// configured folder.
enum class TypeDossierPrincipal : uint8_t { Donnees, CacheServeur, Programme };

struct TGenreFichierExterne {
  uint32_t Genre;
  TypeDossierPrincipal Principal;
  const char* SousRepertoire;
  bool ParBase;                  // one sub-folder per base identifier
  const char* CleConfiguration;  // under FICHIERSEXTERNES; null when the kind has none
};

// The lines under CacheServeur are exactly those with a key. The key is not always the sub-folder
// in capitals: kind 14 is stored in "Devoirs" and configured by "CORRIGEDEVOIR". Keep the array
// size equal to the number of lines: too small does not compile, too large adds a line of kind 0
// without a sub-folder name.
constexpr std::array<TGenreFichierExterne, 12> KGenres{{
    {1, TypeDossierPrincipal::CacheServeur, "DocJoint", true, "DOCUMENTJOINT"},
    {2, TypeDossierPrincipal::Donnees, "Courrier", false, nullptr},
    {3, TypeDossierPrincipal::Donnees, "Courriers envoyés", true, nullptr},
    {6, TypeDossierPrincipal::CacheServeur, "InternetCategorie", true, "INTERNETCATEGORIE"},
    {7, TypeDossierPrincipal::CacheServeur, "DocJointEtablissement", true, "DOCJOINTETABLISSEMENT"},
    {8, TypeDossierPrincipal::Donnees, "Rapports import", true, nullptr},
    {10, TypeDossierPrincipal::CacheServeur, "PHOTO", true, "PHOTO"},
    {11, TypeDossierPrincipal::Programme, "Originaux", false, nullptr},
    {12, TypeDossierPrincipal::CacheServeur, "QCM", true, "QCM"},
    {13, TypeDossierPrincipal::CacheServeur, "DocJointEleve", true, "DOCJOINTELEVE"},
    {14, TypeDossierPrincipal::CacheServeur, "Devoirs", true, "CORRIGEDEVOIR"},
    {16, TypeDossierPrincipal::Programme, "QCM", false, nullptr},
}};

// An empty side yields the other one alone, and a final slash is not doubled: "/d/" and "PHOTO"
// give "/d/PHOTO".
std::string Joindre(const std::string& ADossier, const std::string& ANom) {
  if (ADossier.empty() || ANom.empty()) return ADossier.empty() ? ANom : ADossier;
  return ADossier.back() == '/' ? ADossier + ANom : ADossier + '/' + ANom;
}

const TGenreFichierExterne* GenreDeNumero(uint32_t AGenre) {
  for (const TGenreFichierExterne& genre : KGenres)
    if (genre.Genre == AGenre) return &genre;
  return nullptr;
}

}  // namespace

void DeclarerRacinesFichiersExternes(TXiFichierExterne& AFichiers,
                                     const TDossiersFichiersExternes& ADossiers,
                                     uint32_t AIdentificateurBase) {
  DeclarerRacinesFichiersExternes(AFichiers.Configuration(), ADossiers, AIdentificateurBase);
}

// Declares all the kinds on each call, so it can be run again when the base's identifier becomes
// known.
void DeclarerRacinesFichiersExternes(IConfigurationFichierExterne& AFichiers,
                                     const TDossiersFichiersExternes& ADossiers,
                                     uint32_t AIdentificateurBase) {
  // Without a data folder, Joindre would return the bare name, a path relative to the current
  // directory; an empty folder is declared instead.
  AFichiers.SetRepertoireTransaction(ADossiers.DossierDonnees.empty()
                                         ? std::string()
                                         : Joindre(ADossiers.DossierDonnees, "_SysTransaction"));
  for (const TGenreFichierExterne& genre : KGenres) {
    std::string principal;
    TypeOptionsGenreFichierExterne options;
    switch (genre.Principal) {
      case TypeDossierPrincipal::Donnees:
        principal = ADossiers.DossierDonnees;
        break;
      case TypeDossierPrincipal::Programme:
        principal = ADossiers.DossierProgramme;
        break;
      case TypeDossierPrincipal::CacheServeur:
        // The server reads a configured folder where the data server writes the
        // files; otherwise it keeps its own copies, in step with the data server's.
        options.Inclure(OGFEX_APublier);
        if (ADossiers.RepertoireConfigure) principal = ADossiers.RepertoireConfigure(genre.Genre);
        // Reached both without a callback and when it answers with an empty string. Only the
        // server's own copies get the two options below; a configured folder is just marked as to
        // be published.
        if (principal.empty()) {
          principal = Joindre(ADossiers.DossierDonnees, "CacheFichiersExternes");
          options.Inclure(OGFEX_ASynchroniser).Inclure(OGFEX_SuppressionFichiersObsoletes);
        }
        break;
    }
    std::string sousRepertoire = genre.SousRepertoire;
    // For kind 10, base 1234 gives "PHOTO/1234"; identifier 0 leaves "PHOTO".
    if (genre.ParBase && AIdentificateurBase != 0)
      sousRepertoire = Joindre(sousRepertoire, std::to_string(AIdentificateurBase));
    // The main folder is copied, not moved, because it is tested again just below.
    TInfosGenreFichierExterne infos{genre.Genre, principal, sousRepertoire, options};
    // The program's own folders come with it; the others are made here. A folder that
    // cannot be made leaves the kind's files unreadable, not the base.
    if (!principal.empty() && genre.Principal != TypeDossierPrincipal::Programme) {
      // With an error code, a failed creation is not thrown and the loop goes on to the next kind.
      std::error_code erreur;
      std::filesystem::create_directories(infos.GetRepertoireRacine(), erreur);
    }
    // Declared even when its main folder is empty or could not be made.
    AFichiers.DeclarerGenre(std::move(infos));
  }
}

// Follows the order of the table. Kinds without a configured folder are skipped; a folder shared
// by two kinds appears twice.
std::vector<std::string> RepertoiresConfiguresFichiersPublies(
    const std::function<std::string(uint32_t AGenre)>& ARepertoireConfigure) {
  std::vector<std::string> dossiers;
  if (!ARepertoireConfigure) return dossiers;
  for (const TGenreFichierExterne& genre : KGenres) {
    if (!genre.CleConfiguration) continue;
    std::string dossier = ARepertoireConfigure(genre.Genre);
    if (!dossier.empty()) dossiers.push_back(std::move(dossier));
  }
  return dossiers;
}

// A kind counts only if it has a key and AFichiers already knows a root folder for it, so the
// roots must be declared first. The value is the sub-folder, not the full path.
std::map<uint32_t, std::string> GenresFichiersPublies(const TXiFichierExterne& AFichiers) {
  std::map<uint32_t, std::string> genres;
  for (const TGenreFichierExterne& genre : KGenres) {
    const auto numero = static_cast<int32_t>(genre.Genre);
    if (genre.CleConfiguration && !AFichiers.GetRepertoireRacine(numero).empty())
      genres.emplace(genre.Genre, AFichiers.GetSousRepertoireGenre(numero));
  }
  return genres;
}

// Kind 14 reads the text of FICHIERSEXTERNES/CORRIGEDEVOIR. An unknown kind, a kind without a key,
// absent parameters and an absent element all give an empty string, which the callers above take
// as no configured folder.
std::string RepertoireConfigureFichiersExternes(uint32_t AGenre) {
  const TGenreFichierExterne* genre = GenreDeNumero(AGenre);
  if (!genre || !genre->CleConfiguration) return {};
  TRef<IPersistanceParametresApplicatif> parametres =
      TSingletonDictionnaireExtensions::Extension<IPersistanceParametresApplicatif>();
  if (!parametres) return {};
  const TNoeudXml racine = parametres->GetRacine();
  if (!racine) return {};
  const TNoeudXml element =
      racine.SelectionnerNoeud(std::string("FICHIERSEXTERNES/") + genre->CleConfiguration);
  return element ? element.Texte() : std::string();
}

}  // namespace calvane
