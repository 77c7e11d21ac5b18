#pragma once

// The journal the administrator reads from the administration program: the
// server's restarts, password changes and the messages of the connection to
// the data server, one page (live journal or archive) at a time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "platform/xml/DocumentXml.h"
#include "shared/maj/I_SourceJournalEvenements.h"

namespace calvane {

struct IAdminJournalEvenement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{24A6FF4A-5EB8-4B68-8A9A-7972CABB2CAF}");
  virtual void AjouterEvenement(const std::string& ACategorie, int32_t AStatut,
                                const std::string& AMessage) = 0;
  // The message is the object's error message when it has one.
  virtual void AjouterEvenementObjet(const std::string& ACategorie, int32_t AStatut,
                                     TRef<IInterface> AObjet) = 0;
  // The page's XML text; empty when there is no such page.
  virtual std::string GetJournalXml(const std::vector<std::string>& ACategories, int32_t APage) = 0;
  virtual std::optional<TDocumentXml> GetJournal(const std::vector<std::string>& ACategories,
                                                 int32_t APage) = 0;
  virtual std::string MarquerTexte(const std::string& ATexte) = 0;
};

inline TRef<IAdminJournalEvenement> AdminJournalEvenement() {
  return TSingletonDictionnaireExtensions::Extension<IAdminJournalEvenement>();
}

}  // namespace calvane
