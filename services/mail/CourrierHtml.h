#pragma once

// One HTML e-mail: recipients by kind, subject, sender identity, date,
// message identifier and HTML content, written as one text/html entity in
// 7-bit US-ASCII (other characters of the HTML as entities, non-ASCII header
// words as encoded words). Main thread.

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "services/mail/ObjetMime.h"

namespace calvane {

struct TypeParametresSmtp;

class TCourrierHtml : public TObjetMime {
 public:
  enum TypeDestinataire : uint8_t { Direct, EnCopie, EnCopieCachee };

  // The mail "multipart/mixed" with boundary ASeparateur, its body
  // "multipart/related" with ASeparateur + "_Corps", and in it the HTML part;
  // both containers reduce to their only section when written.
  explicit TCourrierHtml(const std::string& ASeparateur);

  void AjouterDestinataire(const std::string& ADestinataire, TypeDestinataire AType);
  void AjouterDestinataire(const std::vector<std::string>& ADestinataires, TypeDestinataire AType);
  const std::vector<std::string>& Destinataires(TypeDestinataire AType) const {
    return FDestinataires[AType];
  }

  // The whole message text, headers and body.
  std::string EntetesEtContenu(const TypeParametresSmtp& AParametres) const;
  // The envelope addresses of every recipient, blind copies included.
  std::vector<std::string> AdressesDestinataires() const;

  // Header address texts, one per address of AEmail (split at ";").
  static std::vector<std::string> FormerAdresseEMail(const std::string& APrenom,
                                                     const std::string& ANom,
                                                     const std::string& AEmail);
  // The current local time as a mail date.
  static std::string GetDateRfc822();
  // A local time (its tm_gmtoff east of UTC) as a mail date.
  static std::string FormaterDateRfc822(const std::tm& ALocal);
  static std::string DebutHTML(const std::string& ATitre);
  static std::string FinHTML() { return "  </body>\r\n</html>"; }

  // Turns the mail into its archive copy, sent to AAdresseCopie (split at
  // ";"): a banner after "<body>", the identifier prefixed by "Copy".
  void CreerCopieDeSauvegarde(const std::string& AAdresseCopie);
  void CreerCopieDeSauvegarde(const std::string& AAdresseCopie, const std::tm& AMaintenant);
  // Stores the date to write.
  virtual void Finaliser(const std::string& ADateRfc822) { FDateRfc822 = ADateRfc822; }

  TObjetMime& Corps() const { return GetSection(0); }
  TObjetMime& SectionHtml() const { return Corps().GetSection(0); }
  // The HTML with its entities of characters from 128 up read back.
  std::string ContenuHtml() const;
  // Stores the HTML, every character US-ASCII cannot write as its entity.
  void SetContenuHtml(const std::string& AHtml);

  const std::string& Titre() const { return FTitre; }
  void SetTitre(std::string ATitre) { FTitre = std::move(ATitre); }
  const std::string& NomMailer() const { return FNomMailer; }
  void SetNomMailer(std::string ANom) { FNomMailer = std::move(ANom); }
  const std::string& Identifiant() const { return FIdentifiant; }
  void SetIdentifiant(std::string AIdentifiant) { FIdentifiant = std::move(AIdentifiant); }
  const std::string& DateRfc822() const { return FDateRfc822; }
  const std::string& DeLaPartDe() const { return FDeLaPartDe; }
  void SetDeLaPartDe(std::string ADeLaPartDe) { FDeLaPartDe = std::move(ADeLaPartDe); }

 private:
  std::array<std::vector<std::string>, 3> FDestinataires;
  std::string FTitre;
  std::string FNomMailer;
  std::string FIdentifiant;
  std::string FDateRfc822;
  std::string FDeLaPartDe;
  std::vector<std::string> FEntetesSup;
};

}  // namespace calvane
