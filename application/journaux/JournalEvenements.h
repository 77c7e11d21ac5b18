#pragma once

// The application's event journals: an HTML page that a browser shows as a
// sortable table (events appended as script calls after the page) and the
// system journal. Events belong to categories; an event is written only when
// its level does not exceed its category's activation level. Main thread only.

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "platform/journalsysteme/JournalSysteme.h"

namespace calvane {

struct TCategorie {
  std::string FIdent;
  std::string FNom;
  std::string FDescription;
  int32_t FIDMessages = 0;
  bool FObligatoire = false;
  int32_t FNiveauActivationMax = 0;
  int32_t FNiveauActivation = 0;
};

enum class TypeGenreJournalEvenement : uint8_t { GJE_HTML = 0, GJE_Windows = 1 };

// Priorities of the events.
inline constexpr const char* kPrioriteInformations = "Informations";
inline constexpr const char* kPrioriteAvertissement = "Avertissement";
inline constexpr const char* kPrioriteAnomalie = "Anomalie";
inline constexpr const char* kPrioriteSuccesSecurite = "SuccesSecurite";
inline constexpr const char* kPrioriteEchecSecurite = "EchecSecurite";

class TCustomJournalEvenements {
 public:
  // With the built-in category "Interne".
  TCustomJournalEvenements();
  virtual ~TCustomJournalEvenements() = default;

  virtual void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t ANiveau,
                      const std::string& ADetail, const std::string& AInfos) = 0;
  void AjouterCategorie(const std::string& AIdent, const std::string& ANom, int32_t ANiveau,
                        int32_t ANiveauMax, bool AObligatoire, int32_t AIDMessages,
                        const std::string& ADescription);
  // The category, its level changed; null when none has that key.
  TCategorie* SetNiveauActivation(const std::string& AIdent, int32_t ANiveau);
  // Whether the category exists and is active at that level.
  bool EstActive(const std::string& AIdent, int32_t ANiveau) const;
  const TCategorie* Categorie(const std::string& AIdent) const;

 private:
  std::map<std::string, std::unique_ptr<TCategorie>> FCategories;
};

class TJournalEvenementsHTML : public TCustomJournalEvenements {
 public:
  static constexpr int64_t kTailleMax = 1000000;
  static constexpr int32_t kNombreMaxSauvegardes = 10;

  // Empty arguments take the application's data folder, "Journal" and "JournalEvenements".
  TJournalEvenementsHTML(const std::string& ADossier, const std::string& ANomBase,
                         const std::string& ASousDossier);

  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t ANiveau,
              const std::string& ADetail, const std::string& AInfos) override;
  const std::string& GetNomFichier() const { return FNomFichier; }
  int32_t FNombreMaxSauvegardes = kNombreMaxSauvegardes;
  int64_t FTailleMax = kTailleMax;
  // The clock of the lines and of the backups' names (days since 30/12/1899);
  // null: the system's.
  std::function<double()> FMaintenant;

  // A text as it may stand between the double quotes of a script call.
  static std::string EchapperScript(const std::string& ATexte);
  static const std::string& Modele();

 private:
  void Ouvrir();
  void Archiver();
  void AjouterLigne(const std::string& ACategorie, const std::string& APriorite,
                    const std::string& ADetail, const std::string& AInfos);

  std::string FDossier;
  std::string FNomFichier;
  std::ofstream FFichier;
};

// The system journal (syslog) under the program's name.
class TJournalEvenementsWindows : public TCustomJournalEvenements {
 public:
  using TypeEcriture =
      std::function<void(const std::string& ASource, TypeEvenementJournalSysteme AGenre,
                         int32_t AIdentifiant, const std::string& AMessage)>;
  // Without a writer, the system's journal.
  explicit TJournalEvenementsWindows(TypeEcriture AEcriture = {});
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t ANiveau,
              const std::string& ADetail, const std::string& AInfos) override;

 private:
  std::string FSource;
  TypeEcriture FEcriture;
};

// Both journals, published as IJournauxEvenements.
class TJournaux : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournaux, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  // The HTML journal in the given folder (the data folder when empty).
  void CreerJournaux(const std::string& ADossier = {},
                     TJournalEvenementsWindows::TypeEcriture AEcritureSysteme = {});
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t ANiveau,
              const std::string& ADetail, const std::string& AInfos) override;
  void AjouterCategorie(const std::string& AIdent, const std::string& ANom, int32_t ANiveau,
                        int32_t ANiveauMax, bool AObligatoire, int32_t AIDMessages,
                        const std::string& ADescription);
  void SetNiveauActivation(const std::string& AIdent, int32_t ANiveau);
  void SetJournalActif(TypeGenreJournalEvenement AGenre, bool AActif);
  TCustomJournalEvenements* GetJournal(TypeGenreJournalEvenement AGenre);
  std::string GetNomFichier(TypeGenreJournalEvenement AGenre);
  // The server's categories, then "Démarrage de l'application" in "Analyse".
  void AjouterCategoriesServeur(int32_t ANiveauSauvegarde, int32_t ANiveauArchivage);

 private:
  std::unique_ptr<TCustomJournalEvenements> FJournaux[2];
  bool FActifs[2] = {true, true};
};

}  // namespace calvane
