#pragma once

// The administration journal kept as an XML file: events are appended to the
// live file "JournalAdmin.xml"; every 1000 events the 500 oldest go to a new
// numbered archive, listed newest first in the live file. Main thread only.

#include "application/journaux/I_AdminJournalEvenement.h"

namespace calvane {

class TAdminServeurJournalEvenement : public TObjetInterfacable,
                                      public virtual IAdminJournalEvenement {
  CALVANE_CLASSE(TAdminServeurJournalEvenement, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAdminJournalEvenement)

 public:
  static constexpr int32_t kEvenementsAvantArchivage = 1000;
  static constexpr int32_t kEvenementsArchives = 500;

  // In "JournauxAdmin" under the application's data folder.
  TAdminServeurJournalEvenement();
  // In "JournauxAdmin" under ADossier; adds "Redémarrage du serveur".
  explicit TAdminServeurJournalEvenement(const std::string& ADossier);
  // An empty message adds no event.
  TAdminServeurJournalEvenement(const std::string& ADossier, const std::string& ANomFichier,
                                const std::string& AFormatArchive, const std::string& ASousDossier,
                                const std::string& AMessage);

  void AjouterEvenement(const std::string& ACategorie, int32_t AStatut,
                        const std::string& AMessage) override;
  void AjouterEvenementObjet(const std::string& ACategorie, int32_t AStatut,
                             TRef<IInterface> AObjet) override;
  std::string GetJournalXml(const std::vector<std::string>& ACategories, int32_t APage) override;
  std::optional<TDocumentXml> GetJournal(const std::vector<std::string>& ACategories,
                                         int32_t APage) override;
  std::string MarquerTexte(const std::string& ATexte) override { return "<*" + ATexte + "*>"; }

  const std::string& NomFichier() const { return FNomFichier; }
  const std::string& Dossier() const { return FDossier; }

 private:
  void Charger();
  void Enregistrer();
  void CompterEtArchiver();
  std::string NomArchive(int32_t ANumero) const;

  std::string FFormatArchive;
  std::string FDossier;
  std::string FNomFichier;
  std::optional<TDocumentXml> FDocument;
  TNoeudXml FEvenements;
  TNoeudXml FNombre;
};

}  // namespace calvane
