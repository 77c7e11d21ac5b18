#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/dialogue/GenreEspace.h"
#include "sessions/reponses/XmlDonnee.h"

namespace calvane {

class TXiClientServeur_;

// A row a page opens on: its permanent identifier and its table.
struct TypeHttpPageArticle {
  uint32_t IdentArticle = 0;
  TXiClientServeur_* TableXi = nullptr;
};

// Where a link of the spaces leads: the tab of a space, how it shows, and the rows and date it
// opens on.
struct TypeHttpPage {
  TypeGenreEspace GenreEspace{};
  TypeGenreOngletInternet GenreOnglet{};
  int32_t GenreAffichage = -1;
  TypeHttpPageArticle Utilisateur;
  TypeHttpPageArticle Membre;
  TypeHttpPageArticle Periode;
  TypeHttpPageArticle Palier;
  TypeHttpPageArticle Competence;
  TypeHttpPageArticle Service;
  TDateTime Date = 0;
  TypeHttpRessource GenreAbsence = TypeHttpRessource::HttpRessource_Aucune;
  std::string Message;

  // Every field cleared, the display -1.
  void Init() { *this = TypeHttpPage{}; }
};

// Writes page descriptions as the links of the spaces carry them and as the web client opens
// them. The compact parameter of a link is enciphered under the page key when the option asks
// for it; the client's form names each row by the identifier text that reply elements use for
// its table, through the row cipher the data builder lends at the time. Main thread only.
class TUtilitaireHttpPage {
 public:
  // A page parameter longer than this is refused unread.
  static constexpr size_t KTailleMaxParametre = 4096;

  static constexpr size_t KLongueurClePage = 16;

  // The page key kept in the file (readable by its owner only); drawn and written the first
  // time. Raises when the file can be neither read nor written.
  static std::string ChargerOuCreerClePage(const std::string& ANomFichier);

  // AClePage: the page key, shared by both forms.
  TUtilitaireHttpPage(const TXmlDonnee& AXmlDonnee, bool AChiffrerAttributPage,
                      std::string AClePage);

  // The compact parameter of a link: {"Onglet": tab, then only the fields that are set}.
  // Always true.
  bool PageVersChaine(const TypeHttpPage& APage, std::string& ATexte) const;
  // The page in the client's form, from the parameter of a link when one is given, else from
  // APage. False when the parameter does not decipher, is not a JSON object or holds a value
  // out of its range.
  bool PageVersJSON(const std::string& AParametre, const TypeHttpPage& APage,
                    std::string& ATexte) const;

 private:
  std::string IdentifiantDeTable(uint32_t AIdent, const char* ANomTable) const;
  bool LireParametre(const std::string& AParametre, TypeHttpPage& APage) const;

  const TXmlDonnee& FXmlDonnee;
  bool FChiffrerAttributPage;
  std::string FClePage;
};

}  // namespace calvane
