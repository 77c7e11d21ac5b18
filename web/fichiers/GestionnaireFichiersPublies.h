#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/evenements/Publisher.h"
#include "web/fichiers/InfosPublicationFichier.h"

namespace calvane {

class TCustomJournal;
class TXiFichierExterne;

// An external file of the school base that the web server publishes: its path under the main
// root of its kind (the kind's sub-folder and the row's relative path), its MD5 checksum as check
// value, and its row.
class TInfosPublicationFichierExterne : public TInfosPublicationFichierServeurHttp {
  CALVANE_CLASSE(TInfosPublicationFichierExterne, TInfosPublicationFichierServeurHttp)

 public:
  TInfosPublicationFichierExterne(uint32_t ANumero, const std::string& ANom, std::string ACRC)
      : TInfosPublicationFichierServeurHttp(ANom, std::move(ACRC)), FNumero(ANumero) {}
  uint32_t Numero() const { return FNumero; }

 private:
  uint32_t FNumero;
};

// The files that the server publishes by URL, found under a list of folders. Main thread only.
class TGestionnaireFichiersPubliesServeurHttp {
 public:
  TGestionnaireFichiersPubliesServeurHttp() = default;
  virtual ~TGestionnaireFichiersPubliesServeurHttp() = default;
  TGestionnaireFichiersPubliesServeurHttp(const TGestionnaireFichiersPubliesServeurHttp&) = delete;
  TGestionnaireFichiersPubliesServeurHttp& operator=(
      const TGestionnaireFichiersPubliesServeurHttp&) = delete;

  // Not owned; null writes nothing.
  void SetJournal(TCustomJournal* AJournal) { FJournal = AJournal; }
  void AddChemin(const std::string& AChemin);
  const TListeChemins& Chemins() const { return FChemins; }
  // The dictionary key of an URL or path: "\" as "/", lower case.
  virtual std::string TransformerUrl(const std::string& AUrl) const;

 protected:
  void Journaliser(const std::string& ATexte);

  std::map<std::string, TRef<TInfosPublicationFichierServeurHttp>> FFichiers;
  TListeChemins FChemins;
  TCustomJournal* FJournal = nullptr;
};

// The published-files manager of the web server: keeps a dictionary from URL to external file in
// step with the base's external-file table, and resolves "/FichiersExternes/..." URLs to files
// under its folders (the server's cache of external files first).
class TGestionnaireFichiersPubliesTrelvix : public TGestionnaireFichiersPubliesServeurHttp {
 public:
  // "/FichiersExternes" removed, "\" as "/", lower case, one leading "/" removed.
  std::string TransformerUrl(const std::string& AUrl) const override;

  // Publishes the rows of the kinds to publish (kind → its sub-folder under the main root); the
  // table's changes then reach OnChangeFichiersExternes until StopperSynchronisation.
  void DemarrerSynchronisation(TXiFichierExterne& ATable,
                               std::map<uint32_t, std::string> AGenresAPublier);
  void StopperSynchronisation();
  // A change of a row of the table: its entry follows the row's path.
  void OnChangeFichiersExternes(TypeOperation AOperation, uint32_t ANumero);

  void AjouterFichierExterne(uint32_t ANumero);
  void EnleverFichierExterne(uint32_t ANumero);
  int32_t GetNbrFichiersExternes() const;
  // Null when the row is not a published external file.
  TInfosPublicationFichierExterne* GetInfosPublicationFichierExterne(uint32_t ANumero) const;
  TInfosPublicationFichierExterne* GetFichierDUrl(const std::string& AUrl) const;
  // The full name of the file that an URL names; empty when none or not found.
  std::string GetNomFichierDUrl(const std::string& AUrl);

 private:
  // The row's path under the main root, "" when the row is missing or its kind not published.
  std::string NomDeLArticle(uint32_t ANumero) const;
  TXiFichierExterne* FTableFichierExterne = nullptr;
  std::map<uint32_t, std::string> FGenresAPublier;
};

}  // namespace calvane
