#pragma once

#include <string>
#include <string_view>

#include "shared/internet/ClientSmtp.h"

namespace calvane {

class TCustomTraceur;

// One HTML mail sent on its own: a subject and a plain-text body, written as one text/html
// entity (US-ASCII, every other character as its entity) to one recipient through the SMTP
// client with the given mail settings. Main thread.
class TEnvoiCourriersHtml {
 public:
  TEnvoiCourriersHtml() = delete;

  // True when the mail went out; any failure (settings, connection, refusal) answers false.
  static bool EnvoyerUnEMailIsole(const std::string& ANomGeneriqueProduit,
                                  const std::string& ANomProduitEtVersion,
                                  const std::string& ADestinataire, const std::string& AObjet,
                                  const std::string& ACorps, const TypeParametresSmtp& AParametres,
                                  TRef<IAttenteRetourAsynchrone> AAttente,
                                  TCustomTraceur* ATraceur);

  // The whole message text of such a mail, dated ADateRfc822, with its message identifier.
  static std::string TexteCourrierIsole(const std::string& ANomProduitEtVersion,
                                        const std::string& AIdentifiant,
                                        const std::string& ADateRfc822,
                                        const std::string& ADestinataire, const std::string& AObjet,
                                        const std::string& ACorps,
                                        const TypeParametresSmtp& AParametres);
  // The current local time as a mail date ("Wed, 30 Dec 2026 18:00:00 +0100").
  static std::string GetDateRfc822();
};

// A header line with its non-ASCII words as "=?utf-8?Q?...?=" encoded words, neighbouring ones
// joined when the plain text between them costs less than a new encoded word.
std::string EncoderMotsEnteteCourrier(std::string_view ALigne);
// A header line cut after each "; " not preceded by a blank, continuations opened by a tab.
std::string PlierEnteteCourrier(std::string_view ALigne);

}  // namespace calvane
