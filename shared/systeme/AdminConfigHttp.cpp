/*
 * Keeps an HTTP configuration, URL prefix reservations and certificate bindings, as named values
 * in a file-backed key store. A reservation maps a prefix to its SDDL text; a binding maps an
 * "address:port" mask to a text of hash, application identifier and store name. The create methods
 * check the input, then look for a conflicting entry, then write; the listing methods rebuild the
 * records from the stored text, and the searches and the port check work on what is listed. The
 * other methods check a certificate, sort reservations and put SDDL rights into French sentences.
 */
#include "shared/systeme/AdminConfigHttp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "foundation/texte/Chaine.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Hexa.h"
#include "platform/dossiers/Dossiers.h"
#include "platform/registre/MagasinCles.h"
#include "platform/texte/ComparaisonLocale.h"
#include "shared/internet/Certificat.h"

namespace calvane {

namespace {

constexpr const char* KCleReservations = "Reservations";
constexpr const char* KCleLiaisons = "Liaisons";
constexpr uint32_t KErreurDejaExistant = 183;
constexpr uint32_t KErreurParametre = 87;
constexpr uint32_t KErreurIntrouvable = 2;
constexpr uint32_t KErreurAdresse = 10022;

// Supplies the last part of the error messages, so a code raised in this unit needs a case here or
// it reads "Erreur non précisée.".
std::string TexteErreur(uint32_t ACode) {
  switch (ACode) {
    case KErreurDejaExistant:
      return "Impossible de créer un fichier déjà existant.";
    case KErreurParametre:
      return "Paramètre incorrect.";
    case KErreurIntrouvable:
      return "Le fichier spécifié est introuvable.";
    case KErreurAdresse:
      return "Un argument non valide a été fourni.";
    // 5 is the code used below when the folder is not writable or the store raises an exception.
    case 5:
      return "Accès refusé.";
    default:
      return "Erreur non précisée.";
  }
}

std::string AvecBarre(std::string APrefixe) {
  if (APrefixe.empty() || APrefixe.back() != '/') APrefixe += '/';
  return APrefixe;
}

// The first occurrence of ADe (any case) replaced by AVers.
std::string RemplacerPremier(const std::string& ATexte, std::string_view ADe,
                             std::string_view AVers) {
  // Lowering is done byte by byte and keeps the length, so a position found in the lowered copy is
  // valid in the original text.
  auto minuscules = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const size_t position = minuscules(ATexte).find(minuscules(std::string(ADe)));
  if (position == std::string::npos) return ATexte;
  return ATexte.substr(0, position) + std::string(AVers) + ATexte.substr(position + ADe.size());
}

// "http://+:80/app/" split, when it can be.
bool DecomposerPrefixe(const std::string& APrefixe, TypeUrlDecomposee& AUrl) {
  // Works on a local value, so AUrl is left as it was when the text cannot be split.
  TypeUrlDecomposee url;
  if (!url.TrySetUrlComplete(APrefixe)) return false;
  AUrl = url;
  return true;
}

bool AdresseIPv4(std::string_view ATexte) {
  int octets = 0;
  size_t debut = 0;
  while (true) {
    const size_t fin = ATexte.find('.', debut);
    const std::string_view partie = ATexte.substr(debut, fin - debut);
    // The length and digit tests must come before std::stoi, which would throw on an empty,
    // non-numeric or oversized part.
    if (partie.empty() || partie.size() > 3 ||
        !std::all_of(partie.begin(), partie.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoi(std::string(partie)) > 255)
      return false;
    ++octets;
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return octets == 4;
}

// Looks at the characters and refuses a second "::", which is found when the first and last
// occurrences differ. A text without any colon is refused too.
bool AdresseIPv6(std::string_view ATexte) {
  if (ATexte.size() < 2 || ATexte.find(':') == std::string_view::npos) return false;
  if (ATexte.find("::") != ATexte.rfind("::")) return false;
  return std::all_of(ATexte.begin(), ATexte.end(), [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
  });
}

// The family (2 or 23) of "address:port"; 0 when it is not one.
int32_t FamilleMasque(const std::string& AMasque) {
  const size_t deuxPoints = AMasque.rfind(':');
  if (deuxPoints == std::string::npos) return 0;
  const std::string port = AMasque.substr(deuxPoints + 1);
  // At most five digits reach std::stoi, so it cannot overflow before the comparison with 65535.
  if (port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      std::stoi(port) > 65535)
    return 0;
  const std::string adresse = AMasque.substr(0, deuxPoints);
  // An IPv6 address is recognised by its brackets, which are removed before the check; without
  // them the address has to be an IPv4 one.
  if (adresse.size() > 2 && adresse.front() == '[' && adresse.back() == ']')
    return AdresseIPv6(std::string_view(adresse).substr(1, adresse.size() - 2)) ? 23 : 0;
  return AdresseIPv4(adresse) ? 2 : 0;
}

std::string TypeAdresseEnClair(int32_t AFamille) {
  if (AFamille == 2) return "IP v4";
  if (AFamille == 23) return "IP v6";
  return "(" + std::to_string(AFamille) + ")";
}

// A TDateTime counts days from 30 December 1899, with the time of day as the fraction that floor
// drops: 25569.75 gives "01/01/1970".
std::string DateCourte(TDateTime ADate) {
  using namespace std::chrono;
  const sys_days jour = sys_days(1899y / December / 30) + days(static_cast<int>(std::floor(ADate)));
  const year_month_day date(jour);
  return Formater("%.2d/%.2d/%.4d",
                  {static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                   static_cast<int>(date.year())});
}

// Gives local time as a TDateTime. 25569 is the day number of 1 January 1970, and tm_gmtoff shifts
// the UTC seconds to the local clock before they are divided into days.
TDateTime Maintenant() {
  const auto maintenant = std::chrono::system_clock::now();
  const std::time_t temps = std::chrono::system_clock::to_time_t(maintenant);
  std::tm local{};
  localtime_r(&temps, &local);
  return 25569.0 + static_cast<double>(temps + local.tm_gmtoff) / 86400.0;
}

// The account named by an SDDL identifier.
std::string NomCompte(const std::string& AIdentifiant) {
  // Identifiers are matched exactly, case included; one that is not in the table is returned as it
  // stands, so the sentence still names someone.
  static const std::pair<const char*, const char*> KComptes[] = {
      {"WD", "Tout le monde"},
      {"S-1-1-0", "Tout le monde"},
      {"BU", "BUILTIN\\Utilisateurs"},
      {"BA", "BUILTIN\\Administrateurs"},
      {"AU", "AUTORITE NT\\Utilisateurs authentifiés"},
      {"NS", "AUTORITE NT\\SERVICE RÉSEAU"},
      {"LS", "AUTORITE NT\\SERVICE LOCAL"},
      {"SY", "AUTORITE NT\\Système"},
  };
  for (const auto& [identifiant, nom] : KComptes)
    if (AIdentifiant == identifiant) return nom;
  return AIdentifiant;
}

}  // namespace

// An empty path selects the default file in the program's data folder. The constructor does not
// raise an error for a folder it cannot write to: it records that in FAccesRefuse, which the
// create methods test before writing.
TAdminConfigHttp::TAdminConfigHttp(std::string AFichier) {
  if (AFichier.empty()) AFichier = DossierDonneesProgramme() + "/configuration-http.reg";
  std::error_code erreur;
  const std::filesystem::path chemin(AFichier);
  std::filesystem::create_directories(chemin.parent_path(), erreur);
  // A folder where this account cannot write is a configuration it may not change.
  const std::filesystem::path essai = chemin.parent_path() / ".essai-ecriture";
  // erreur still holds the result of creating the folders here, so this must run before the remove
  // call below reuses it. The temporary stream is closed by the end of the statement, before the
  // trial file is removed.
  FAccesRefuse = erreur || !std::ofstream(essai).good();
  std::filesystem::remove(essai, erreur);
  FTable = std::make_unique<TMagasinCles>(std::move(AFichier));
}

// Defaulted here, where TMagasinCles is a complete type, as destroying FTable requires.
TAdminConfigHttp::~TAdminConfigHttp() = default;

// Refuses a prefix that is malformed or conflicts with a stored one, then writes it with its final
// slash. Success is silent; failures leave as an Exception whose message holds the code and its
// text.
void TAdminConfigHttp::CreerReservation(const TypeReservationUrl& AReservation) {
  // This always throws, so nothing after a call to it runs.
  auto echec = [&](uint32_t ACode) {
    throw Exception(Formater("La réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s",
                             {AReservation.PrefixeUrl, ACode, TexteErreur(ACode)}));
  };
  // A prefix must split as a URL and may carry neither extra information nor an identifier.
  TypeUrlDecomposee url;
  if (!DecomposerPrefixe(AReservation.PrefixeUrl, url) || !url.ExtraInfo.empty() ||
      !url.Identifiant.empty())
    echec(KErreurParametre);
  const std::string p = AvecBarre(AReservation.PrefixeUrl);
  std::string variante = RemplacerPremier(p, "http:", "https:");
  if (variante == p) variante = RemplacerPremier(p, "https:", "http:");
  // A prefix reserved under one scheme also blocks the other. The lookups are repeated inside to
  // tell which of the two is taken and to name it in the message.
  if (PrefixeUrlDejaReserve(p) || PrefixeUrlDejaReserve(variante)) {
    if (PrefixeUrlDejaReserve(p))
      throw Exception(Formater("Le préfixe d'URL %s est déjà réservé.", {p}));
    // One of the two replacements changes nothing and yields p itself, which the test below skips.
    for (const std::string& autre :
         {RemplacerPremier(p, "http:", "https:"), RemplacerPremier(p, "https:", "http:")})
      if (autre != p && PrefixeUrlDejaReserve(autre))
        throw Exception(Formater(
            "Le prefixe d'URL %0:s ne peut pas être réservé car le préfixe %1:s est déjà réservé.",
            {p, autre}));
    // Reached when the repeated lookups no longer find the entry that led into this block.
    echec(KErreurDejaExistant);
  }
  // Tested after the conflicts, so a prefix already taken is reported as such even where writing
  // is refused.
  if (FAccesRefuse) echec(5);
  try {
    FTable->EcrireValeur(KCleReservations, p, AReservation.Sddl);
  } catch (const std::exception&) {
    echec(5);
  }
}

// Code 2 means that no such prefix was stored, code 5 that the store raised an exception; both
// leave by the same message.
void TAdminConfigHttp::SupprimerReservation(const TypeReservationUrl& AReservation) {
  bool supprimee = false;
  uint32_t code = KErreurIntrouvable;
  try {
    supprimee = FTable->SupprimerValeur(KCleReservations, AvecBarre(AReservation.PrefixeUrl));
  } catch (const std::exception&) {
    code = 5;
  }
  if (!supprimee)
    throw Exception(Formater(
        "La suppression de la réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s",
        {AReservation.PrefixeUrl, code, TexteErreur(code)}));
}

std::vector<TypeReservationUrl> TAdminConfigHttp::ListerReservationsUrl() {
  std::vector<TypeReservationUrl> reservations;
  try {
    for (auto& [prefixe, sddl] : FTable->ListerValeurs(KCleReservations)) {
      TypeReservationUrl reservation{prefixe, sddl, {}};
      // The result is ignored on purpose of the listing: a stored prefix that cannot be split is
      // still listed, with an empty decomposed form.
      DecomposerPrefixe(prefixe, reservation.PrefixeUrlDecompose);
      reservations.push_back(std::move(reservation));
    }
  } catch (const std::exception& e) {
    throw Exception(Formater(
        "L'interrogation du service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s",
        {5u, e.what()}));
  }
  return reservations;
}

// Compares the decomposed prefixes, so these must be filled in beforehand, as
// ListerReservationsUrl does. Entries that compare equal keep their order.
void TAdminConfigHttp::TrierListeReservationsUrl(std::vector<TypeReservationUrl>& AReservations) {
  std::stable_sort(AReservations.begin(), AReservations.end(),
                   [](const TypeReservationUrl& a, const TypeReservationUrl& b) {
                     return TComparateurReservationsUrl::Compare(a, b) < 0;
                   });
}

// Looks the prefix up without regard to case and, when found, overwrites the caller's record with
// the stored spelling, SDDL and decomposed form. A store that cannot be read gives false, the same
// answer as a missing prefix.
bool TAdminConfigHttp::ChercherReservationParPrefixe(TypeReservationUrl& AReservation) {
  try {
    const std::string cle = AvecBarre(AReservation.PrefixeUrl);
    for (auto& [prefixe, sddl] : FTable->ListerValeurs(KCleReservations)) {
      if (ComparerSelonLocale(prefixe, cle, kComparaisonIgnorerCasse) != 0) continue;
      AReservation.PrefixeUrl = prefixe;
      AReservation.Sddl = sddl;
      // Cleared first because DecomposerPrefixe leaves its output alone on failure, which would
      // keep the caller's old parts.
      AReservation.PrefixeUrlDecompose = {};
      DecomposerPrefixe(prefixe, AReservation.PrefixeUrlDecompose);
      return true;
    }
  } catch (const std::exception&) {
  }
  return false;
}

// Searches with a temporary record, so APrefixe itself is not changed.
bool TAdminConfigHttp::PrefixeUrlDejaReserve(const std::string& APrefixe) {
  TypeReservationUrl reservation{APrefixe, {}, {}};
  return ChercherReservationParPrefixe(reservation);
}

// Checks in turn that the certificate exists, has the server authentication role, has a private
// key and is within its dates. The first failure is raised, so a null certificate never reaches
// the calls further down.
void TAdminConfigHttp::VerifierCertificat(const TRef<ICertificat>& ACertificat) {
  if (!ACertificat || !ACertificat->GetContexte())
    throw Exception("Le certificat est introuvable.");
  if (!ACertificat->Roles().Contient(rcAuthentificationServeur))
    throw Exception(
        "Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un "
        "serveur distant.");
  bool presente = false;
  // Refused when the query answers true and reports no key; when the query itself answers false,
  // this test does not reject the certificate.
  if (ACertificat->ClePriveePresente(presente) && !presente)
    throw Exception("Le certificat ne convient pas car il n'y a pas de clé privée associée.");
  const TDateTime maintenant = Maintenant();
  const TDateTime debut = ACertificat->DebutValidite();
  const TDateTime fin = ACertificat->FinValidite();
  // Both limits are inclusive and compared with the time of day, although the message shows days
  // alone.
  if (maintenant < debut || maintenant > fin)
    throw Exception(Formater("Le certificat n'est valide que du %0:s au %1:s.",
                             {DateCourte(debut), DateCourte(fin)}));
}

void TAdminConfigHttp::CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
  const int32_t famille = FamilleMasque(ALiaison.MasqueReseau);
  if (famille == 0 || famille != ALiaison.TypeAdresse)
    throw Exception(Formater("Masque réseau invalide (0x%0:.8x) : %1:s",
                             {KErreurAdresse, TexteErreur(KErreurAdresse)}));
  auto echec = [&](uint32_t ACode) {
    throw Exception(
        Formater("La création de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s",
                 {ALiaison.ObjetCertificat, ACode, TexteErreur(ACode)}));
  };
  TypeLiaisonCertificat existante;
  existante.MasqueReseau = ALiaison.MasqueReseau;
  existante.TypeAdresse = famille;
  if (ChercherLiaisonParMasqueReseauEtTypeAdresse(existante)) echec(KErreurDejaExistant);
  if (FAccesRefuse) echec(5);
  // The value reads "hash;application;store". The default store "MY" is written as an empty last
  // part, which ListerLiaisonsCertificats turns back into "MY"; a change to this layout must be
  // made in both places.
  const std::string valeur = HexaDepuisOctets20(ALiaison.Sha1Certificat.Valeur) + ";" +
                             ALiaison.AppId.Texte() + ";" +
                             (ALiaison.NomMagasin == "MY" ? std::string() : ALiaison.NomMagasin);
  try {
    // The mask alone is the name of the value, so a mask holds one binding at a time.
    FTable->EcrireValeur(KCleLiaisons, ALiaison.MasqueReseau, valeur);
  } catch (const std::exception&) {
    echec(5);
  }
}

// The mask selects the binding; the certificate's name serves the error message alone. An
// exception from the store counts as nothing removed and gives code 2.
void TAdminConfigHttp::SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
  if (FamilleMasque(ALiaison.MasqueReseau) == 0)
    throw Exception(Formater("Masque réseau invalide (0x%0:.8x) : %1:s",
                             {KErreurAdresse, TexteErreur(KErreurAdresse)}));
  bool supprimee = false;
  try {
    supprimee = FTable->SupprimerValeur(KCleLiaisons, ALiaison.MasqueReseau);
  } catch (const std::exception&) {
  }
  if (!supprimee)
    throw Exception(
        Formater("La suppression de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s",
                 {ALiaison.ObjetCertificat, KErreurIntrouvable, TexteErreur(KErreurIntrouvable)}));
}

// Rebuilds the bindings from the stored text and looks each certificate up to show its name. An
// unreadable store or mask raises an exception; a damaged hash or identifier, or a certificate
// that cannot be found, still leaves the binding in the list.
std::vector<TypeLiaisonCertificat> TAdminConfigHttp::ListerLiaisonsCertificats() {
  std::vector<TypeLiaisonCertificat> liaisons;
  std::vector<std::pair<std::string, std::string>> valeurs;
  try {
    valeurs = FTable->ListerValeurs(KCleLiaisons);
  } catch (const std::exception& e) {
    throw Exception(Formater(
        "L'interrogation du service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s",
        {5u, e.what()}));
  }
  for (const auto& [masque, valeur] : valeurs) {
    TypeLiaisonCertificat liaison;
    liaison.MasqueReseau = masque;
    liaison.TypeAdresse = FamilleMasque(masque);
    // One invalid mask stops the whole listing, and with it the port check that relies on it.
    if (liaison.TypeAdresse == 0)
      throw Exception(Formater("Masque réseau invalide (0x%0:.8x) : %1:s",
                               {KErreurAdresse, TexteErreur(KErreurAdresse)}));
    liaison.StrTypeAdresse = TypeAdresseEnClair(liaison.TypeAdresse);
    const std::vector<std::string> parties = ChaineDecouper(valeur, ";");
    // The hash is 20 bytes. It is reset when the conversion fails, so the lookup below does not
    // work with a partly filled value.
    if (parties.size() >= 1 &&
        !HexaVersOctetsSansErreur(parties[0], liaison.Sha1Certificat.Valeur.data(), 20))
      liaison.Sha1Certificat = {};
    if (parties.size() >= 2) {
      try {
        liaison.AppId = TGUID::Depuis(parties[1]);
      } catch (const std::exception&) {
      }
    }
    liaison.NomMagasin = parties.size() >= 3 && !parties[2].empty() ? parties[2] : "MY";
    TRef<ICertificat> certificat;
    try {
      // A store that cannot be opened leaves certificat null through the catch, and the binding is
      // then shown as "Certificat introuvable" followed by its hash.
      certificat = OuvrirMagasinCertificats(liaison.NomMagasin, true)
                       ->ChercherParEmpreinte(liaison.Sha1Certificat);
    } catch (const Exception&) {
    }
    liaison.ObjetCertificat = certificat
                                  ? certificat->Nom(1)
                                  : Formater("Certificat introuvable %s",
                                             {HexaDepuisOctets20(liaison.Sha1Certificat.Valeur)});
    liaisons.push_back(std::move(liaison));
  }
  return liaisons;
}

// Needs both MasqueReseau and TypeAdresse set by the caller, and compares the mask as exact text.
// On success the whole record is replaced by the stored one; a listing that raises an Exception
// gives false.
bool TAdminConfigHttp::ChercherLiaisonParMasqueReseauEtTypeAdresse(
    TypeLiaisonCertificat& ALiaison) {
  try {
    for (auto& liaison : ListerLiaisonsCertificats()) {
      if (liaison.MasqueReseau == ALiaison.MasqueReseau &&
          liaison.TypeAdresse == ALiaison.TypeAdresse) {
        ALiaison = std::move(liaison);
        return true;
      }
    }
  } catch (const Exception&) {
  }
  return false;
}

// Passes when at least one binding exists for the port and all its bindings have a valid
// certificate; the first invalid one ends the check.
void TAdminConfigHttp::VerifierLiaisonsCertificatsAveclePort(uint16_t APortTcp) {
  const std::string fin = ":" + std::to_string(APortTcp);
  bool trouvee = false;
  for (const auto& liaison : ListerLiaisonsCertificats()) {
    if (!liaison.MasqueReseau.ends_with(fin)) continue;
    trouvee = true;
    try {
      TRef<ICertificat> certificat = OuvrirMagasinCertificats(liaison.NomMagasin, true)
                                         ->ChercherParEmpreinte(liaison.Sha1Certificat);
      // A certificate that was not found arrives here as null and is refused with "Le certificat
      // est introuvable.".
      VerifierCertificat(certificat);
    } catch (Exception& e) {
      // The caught object itself gets the longer message, naming the mask, and the bare throw
      // sends it on with its own type.
      e.SetMessage(
          Formater("La liaison avec un certificat pour le masque réseau %0:s est invalide : %1:s",
                   {liaison.MasqueReseau, e.Message()}));
      throw;
    }
  }
  if (!trouvee)
    throw Exception(Formater("Aucune liaison avec un certificat n'a été définie pour le port %d.",
                             {uint32_t{APortTcp}}));
}

// Turns the access entries of an SDDL text into one French sentence per entry: "D:(A;;GX;;;WD)"
// gives "Tout le monde peut écouter". A text with no "D:" part or no entry gives "Aucun droit".
std::string TAdminConfigHttp::SddlEnClair(const std::string& ASddl, bool AInclureSddl) {
  std::string texte;
  try {
    const size_t debutDacl = ASddl.find("D:");
    if (debutDacl == std::string::npos) {
      texte = "Aucun droit";
    } else {
      std::string dacl = ASddl.substr(debutDacl + 2);
      // An "S:" part may follow the access entries; its entries are cut off so that they are not
      // read as rights.
      if (const size_t finDacl = dacl.find("S:"); finDacl != std::string::npos)
        dacl.resize(finDacl);
      if (dacl.starts_with("NO_ACCESS_CONTROL")) {
        texte = "Droits illimités";
      } else {
        std::vector<std::string> lignes;
        size_t position = dacl.find('(');
        while (position != std::string::npos) {
          const size_t fin = dacl.find(')', position);
          if (fin == std::string::npos) throw Exception("SDDL invalide");
          const std::vector<std::string> champs =
              ChaineDecouper(dacl.substr(position + 1, fin - position - 1), ";");
          // Empty fields count among the six: in "A;;GX;;;WD" field 0 is the type, field 2 the
          // rights and field 5 the account.
          if (champs.size() != 6) throw Exception("SDDL invalide");
          const bool autorise = champs[0] == "A";
          if (!autorise && champs[0] != "D") throw Exception("Type inconnu");
          const std::string& masque = champs[2];
          // A right is known by its two letters or by its hexadecimal value. Combined rights match
          // none of the four and raise "Masque inconnu".
          const char* modele = nullptr;
          if (masque == "GR" || masque == "0x80000000")
            modele = autorise ? "%s peut lire" : "%s ne peut pas lire";
          else if (masque == "GA" || masque == "0x10000000")
            modele =
                autorise ? "%s peut écouter et déléguer" : "%s ne peut ni écouter, ni déléguer";
          else if (masque == "GX" || masque == "0x20000000")
            modele = autorise ? "%s peut écouter" : "%s ne peut pas écouter";
          else if (masque == "GW" || masque == "0x40000000")
            modele = autorise ? "%s peut déléguer" : "%s ne peut pas déléguer";
          else
            throw Exception("Masque inconnu");
          lignes.push_back(Formater(modele, {NomCompte(champs[5])}));
          // The search resumes from the closing bracket, so the loop advances with each entry and
          // ends after the last.
          position = dacl.find('(', fin);
        }
        texte = lignes.empty() ? "Aucun droit" : ChaineJoindre("\r\n", lignes);
      }
    }
  } catch (const Exception&) {
    // One entry that cannot be read clears the whole text, so a partial list of rights is not
    // shown as complete. With AInclureSddl the raw SDDL still follows.
    texte.clear();
  }
  if (AInclureSddl) texte += "\r\n\r\n" + Formater("SDDL : %s", {ASddl});
  return texte;
}

// The texts come in the order of the reservations, so both lists can be read by the same index.
std::vector<std::string> TAdminConfigHttp::DroitsEnClair(
    const std::vector<TypeReservationUrl>& AReservations, bool AInclureSddl) {
  std::vector<std::string> droits;
  for (const auto& reservation : AReservations)
    droits.push_back(SddlEnClair(reservation.Sddl, AInclureSddl));
  return droits;
}

int TComparateurReservationsUrl::Compare(const TypeReservationUrl& AGauche,
                                         const TypeReservationUrl& ADroite) {
  const TypeUrlDecomposee& g = AGauche.PrefixeUrlDecompose;
  const TypeUrlDecomposee& d = ADroite.PrefixeUrlDecompose;
  if (g.Https != d.Https) return g.Https ? -1 : 1;
  // The wildcards frame the named hosts: "+" first, then names, then "*". Names share rank 1 and
  // are separated by the locale comparison that follows.
  auto rangHote = [](const std::string& AHote) { return AHote == "+" ? 0 : AHote == "*" ? 2 : 1; };
  if (const int r = rangHote(g.NomServeur) - rangHote(d.NomServeur); r != 0) return r < 0 ? -1 : 1;
  if (const int r = ComparerSelonLocale(g.NomServeur, d.NomServeur, 0); r != 0) return r;
  if (g.PortTcp != d.PortTcp) return g.PortTcp < d.PortTcp ? -1 : 1;
  if (const int r = ComparerSelonLocale(g.ParamUrl, d.ParamUrl, 0); r != 0) return r;
  return ComparerSelonLocale(g.ExtraInfo, d.ExtraInfo, 0);
}

}  // namespace calvane
