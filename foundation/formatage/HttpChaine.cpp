#include "foundation/formatage/HttpChaine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "foundation/formatage/DateHeure.h"
#include "platform/texte/Casse.h"

namespace calvane {

namespace {

std::optional<int64_t> LireInt64(std::string_view ATexte) {
  int64_t valeur = 0;
  if (ATexte.empty()) return std::nullopt;
  const char* debut = ATexte.data();
  if (*debut == '+') ++debut;
  auto [fin, erreur] = std::from_chars(debut, ATexte.data() + ATexte.size(), valeur);
  if (erreur != std::errc() || fin != ATexte.data() + ATexte.size()) return std::nullopt;
  return valeur;
}

std::string Completer(std::string ATexte, int ALargeur) {
  while (static_cast<int>(ATexte.size()) < ALargeur) ATexte.insert(ATexte.begin(), '0');
  return ATexte;
}

bool Decouper(std::string& ATexte, std::string_view ASeparateur, std::string& ATete) {
  size_t position = ASeparateur.empty() ? std::string::npos : ATexte.find(ASeparateur);
  if (position == std::string::npos) {
    ATete = std::move(ATexte);
    ATexte.clear();
  } else {
    ATete = ATexte.substr(0, position);
    ATexte.erase(0, position + ASeparateur.size());
  }
  return true;
}

// Runs of consecutive values as "a..b", single values alone, in brackets.
template <class TSuite>
std::string EnsembleEnTexte(const TSuite& AValeurs) {
  std::string texte = "[";
  size_t i = 0;
  while (i < AValeurs.size()) {
    size_t j = i;
    // In 64 bits: the largest integer has no successor.
    while (j + 1 < AValeurs.size() &&
           static_cast<int64_t>(AValeurs[j + 1]) == static_cast<int64_t>(AValeurs[j]) + 1)
      ++j;
    if (texte.size() > 1) texte += ",";
    texte += std::to_string(AValeurs[i]);
    if (j > i) texte += ".." + std::to_string(AValeurs[j]);
    i = j + 1;
  }
  return texte + "]";
}

}  // namespace

bool THttpChaine::StringToBoolean(std::string_view ATexte) {
  return ATexte == "1" || EnMajuscules(ATexte) == "TRUE";
}

std::string THttpChaine::CardinalToString(uint32_t AValeur, int ALargeur) {
  return Completer(std::to_string(AValeur), ALargeur);
}

std::string THttpChaine::IntegerToString(int32_t AValeur, int ALargeur) {
  if (AValeur < 0)
    return "-" + Completer(std::to_string(-static_cast<int64_t>(AValeur)), ALargeur - 1);
  return Completer(std::to_string(AValeur), ALargeur);
}

uint32_t THttpChaine::StringToCardinal(std::string_view ATexte) {
  std::optional<int64_t> valeur = LireInt64(ATexte);
  if (!valeur || *valeur < 0) return 0;
  return static_cast<uint32_t>(*valeur);
}

int32_t THttpChaine::StringToInteger(std::string_view ATexte) {
  std::optional<int64_t> valeur = LireInt64(ATexte);
  return valeur ? static_cast<int32_t>(static_cast<uint32_t>(*valeur)) : 0;
}

std::string THttpChaine::DoubleToString(double AValeur) {
  char texte[64];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(texte, sizeof texte, "%.*G", precision, AValeur);
    if (std::strtod(texte, nullptr) == AValeur) break;
  }
  std::string resultat = texte;
  for (char& c : resultat)
    if (c == '.') c = ',';
  return resultat;
}

std::string THttpChaine::TypeDoubleNoteToString(double AValeur) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.2f", AValeur);
  std::string resultat = texte;
  if (resultat.starts_with("0.")) resultat.erase(0, 1);
  if (resultat.starts_with("-0.")) resultat.erase(1, 1);
  for (char& c : resultat)
    if (c == '.') c = ',';
  return resultat;
}

std::string THttpChaine::TDateTimeToString(bool AAvecHeure, TDateTime ADate) {
  TypeDateHeureDecodee d = DecoderDateHeure(ADate);
  char texte[48];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%d", d.Jour, d.Mois, d.Annee);
  std::string resultat = texte;
  if (AAvecHeure && (d.Heure != 0 || d.Minute != 0 || d.Seconde != 0)) {
    std::snprintf(texte, sizeof texte, " %02d:%02d:%02d", d.Heure, d.Minute, d.Seconde);
    resultat += texte;
  }
  return resultat;
}

TDateTime THttpChaine::StringToTDateTime(std::string_view ATexte, bool AAvecHeure) {
  try {
    size_t espace = ATexte.find(' ');
    std::string_view date = ATexte.substr(0, espace);
    std::string_view heure;
    if (espace != std::string_view::npos) {
      heure = ATexte.substr(espace + 1);
      heure = heure.substr(0, heure.find(' '));
    }
    std::vector<int> parties;
    size_t debut = 0;
    while (debut <= date.size() && parties.size() < 3) {
      size_t separateur = date.find_first_of("./", debut);
      auto valeur = LireInt64(date.substr(
          debut, separateur == std::string_view::npos ? separateur : separateur - debut));
      if (!valeur || *valeur < 0 || *valeur > 9999) return 0;
      parties.push_back(static_cast<int>(*valeur));
      if (separateur == std::string_view::npos) break;
      debut = separateur + 1;
    }
    if (parties.size() != 3) return 0;
    int champs[3] = {0, 0, 0};
    if (AAvecHeure && !heure.empty()) {
      size_t d = 0;
      for (int i = 0; i < 3 && d <= heure.size(); ++i) {
        size_t deuxPoints = heure.find(':', d);
        auto valeur = LireInt64(
            heure.substr(d, deuxPoints == std::string_view::npos ? deuxPoints : deuxPoints - d));
        if (!valeur || *valeur < 0 || *valeur > 59) return 0;
        champs[i] = static_cast<int>(*valeur);
        if (deuxPoints == std::string_view::npos) break;
        d = deuxPoints + 1;
      }
    }
    return EncoderDateHeure(parties[2], parties[1], parties[0], champs[0], champs[1], champs[2]);
  } catch (const std::exception&) {
    return 0;
  }
}

bool THttpChaine::DecoderString(std::string& ATexte, std::string_view ASeparateur,
                                std::string& AValeur) {
  return Decouper(ATexte, ASeparateur, AValeur);
}

bool THttpChaine::DecoderInteger(std::string& ATexte, std::string_view ASeparateur,
                                 int32_t& AValeur) {
  std::string tete;
  Decouper(ATexte, ASeparateur, tete);
  std::optional<int64_t> valeur = LireInt64(tete);
  if (!valeur || *valeur < INT32_MIN || *valeur > INT32_MAX) return false;
  AValeur = static_cast<int32_t>(*valeur);
  return true;
}

bool THttpChaine::DecoderCardinal(std::string& ATexte, std::string_view ASeparateur,
                                  uint32_t& AValeur) {
  std::string tete;
  Decouper(ATexte, ASeparateur, tete);
  std::optional<int64_t> valeur = LireInt64(tete);
  if (!valeur || *valeur < 0 || *valeur > UINT32_MAX) return false;
  AValeur = static_cast<uint32_t>(*valeur);
  return true;
}

std::string THttpChaine::TypeEnsembleToString(const TypeEnsemble80& AEnsemble) {
  std::vector<uint32_t> membres;
  for (uint32_t i = 1; i <= 80; ++i)
    if (AEnsemble.test(i)) membres.push_back(i);
  return EnsembleEnTexte(membres);
}

TypeEnsemble80 THttpChaine::StringToTypeEnsemble(std::string_view ATexte) {
  TypeEnsemble80 ensemble;
  TypeEnsembleCardinal cardinaux;
  if (StringToEnsembleCardinal(ATexte, cardinaux)) {
    for (uint32_t membre : cardinaux)
      if (membre <= 80) ensemble.set(membre);
    return ensemble;
  }
  for (size_t p = 0; p < ATexte.size() && p < 80; ++p)
    if (ATexte[p] == '1') ensemble.set(p + 1);
  return ensemble;
}

bool THttpChaine::StringToEnsembleCardinal(std::string_view ATexte,
                                           TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Clear();
  if (ATexte.size() < 2 || ATexte.front() != '[' || ATexte.back() != ']') {
    if (ATexte.size() > C_MaxMembresEnsemble) return false;
    for (size_t p = 0; p < ATexte.size(); ++p)
      if (ATexte[p] == '1') AEnsemble.Add(static_cast<uint32_t>(p));
    return true;
  }
  std::string_view liste = ATexte.substr(1, ATexte.size() - 2);
  auto nombre = [](std::string_view ATexteNombre) -> std::optional<uint32_t> {
    std::optional<int64_t> valeur = LireInt64(ATexteNombre);
    if (!valeur || *valeur < 0 || *valeur > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(*valeur);
  };
  uint64_t membres = 0;
  size_t debut = 0;
  while (!liste.empty() && debut <= liste.size()) {
    size_t virgule = liste.find(',', debut);
    std::string_view item =
        liste.substr(debut, virgule == std::string_view::npos ? virgule : virgule - debut);
    size_t points = item.find("..");
    std::optional<uint32_t> premier = nombre(item.substr(0, points));
    std::optional<uint32_t> dernier =
        points == std::string_view::npos ? premier : nombre(item.substr(points + 2));
    if (!premier || !dernier) {
      AEnsemble.Clear();
      return false;
    }
    if (*dernier >= *premier) {
      membres += static_cast<uint64_t>(*dernier) - *premier + 1;
      if (membres > C_MaxMembresEnsemble) {
        AEnsemble.Clear();
        return false;
      }
      for (uint64_t v = *premier; v <= *dernier; ++v) AEnsemble.Add(static_cast<uint32_t>(v));
    }
    if (virgule == std::string_view::npos) break;
    debut = virgule + 1;
  }
  return true;
}

std::string THttpChaine::EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> membres(AEnsemble.begin(), AEnsemble.end());
  return EnsembleEnTexte(membres);
}

std::string THttpChaine::EnsembleIntegerToString(const TypeEnsembleInteger& AEnsemble) {
  return EnsembleEnTexte(AEnsemble.Items());
}

std::string THttpChaine::TColorToString(int32_t ACouleur) {
  uint32_t couleur = ACouleur < 0 ? 15790320u : static_cast<uint32_t>(ACouleur);
  char texte[16];
  std::snprintf(texte, sizeof texte, "#%02X%02X%02X", couleur & 0xFF, (couleur >> 8) & 0xFF,
                (couleur >> 16) & 0xFF);
  return texte;
}

std::string THttpChaine::SupprimerCaracteresInterditsXml(std::string_view ATexte) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (char c : ATexte) {
    unsigned char octet = static_cast<unsigned char>(c);
    if ((octet < 32 && c != '\t' && c != '\n' && c != '\r') || octet == 127) continue;
    resultat += c;
  }
  return resultat;
}

TypeDomaine THttpChaine::StringCourteToTypeDomaine(std::string_view ATexte) {
  TypeDomaine domaine;
  if (!domaine.FromString(ATexte)) domaine.Vider();
  return domaine;
}

std::string THttpChaine::TypeArrondiToString(TypeArrondi AArrondi) {
  return std::to_string(static_cast<unsigned>(AArrondi));
}

std::string THttpChaine::SetOfToString(const void* AValeur, const TInfoType& AType) {
  if (AType.Genre != TypeGenre::tkSet || !AValeur || AType.Taille <= 0) return {};
  // Decimal digits of the little-endian number, by repeated division by 10.
  std::vector<uint8_t> octets(static_cast<const uint8_t*>(AValeur),
                              static_cast<const uint8_t*>(AValeur) + AType.Taille);
  std::string chiffres;
  for (;;) {
    unsigned reste = 0;
    bool nul = true;
    for (size_t indice = octets.size(); indice-- > 0;) {
      unsigned valeur = reste * 256 + octets[indice];
      octets[indice] = static_cast<uint8_t>(valeur / 10);
      reste = valeur % 10;
      nul = nul && octets[indice] == 0;
    }
    chiffres += static_cast<char>('0' + reste);
    if (nul) break;
  }
  return {chiffres.rbegin(), chiffres.rend()};
}

TypeTelephonePortable CorrigerIndicatif(const TypeTelephonePortable& ATelephone,
                                        const std::string& AIndicatifParDefaut,
                                        std::string& AMessage) {
  static constexpr std::pair<const char*, const char*> prefixes[] = {
      {"0694", "+594"}, {"0690", "+590"}, {"0696", "+596"}, {"0692", "+262"}, {"0693", "+262"}};
  TypeTelephonePortable resultat = ATelephone;
  AMessage.clear();
  if (resultat.Numero.size() > 3) {
    std::string numero;
    for (char c : resultat.Numero)
      if (c != ' ') numero += c;
    for (const auto& [prefixe, indicatif] : prefixes)
      if (numero.starts_with(prefixe)) {
        if (resultat.Indicatif != indicatif) {
          resultat.Indicatif = indicatif;
          AMessage =
              "L'indicatif a été modifié.\r\nIl n'était pas compatible avec le n° de téléphone.";
        }
        break;
      }
  }
  if (!resultat.Numero.empty() && resultat.Indicatif.empty()) {
    resultat.Indicatif = AIndicatifParDefaut;
    AMessage = "L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (" +
               AIndicatifParDefaut + ") sera utilisé.";
  }
  return resultat;
}

}  // namespace calvane
