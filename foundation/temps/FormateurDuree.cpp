#include "foundation/temps/FormateurDuree.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/calcul/Mathematique.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "platform/texte/Casse.h"
#include "platform/texte/Utf.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSImpossible{"FormateurDuree_SImpossibleDeConvertir", 61001,
                                        "Impossible de convertir en durée la chaîne \"%s\"."};
constexpr TChaineRessource kSCaractereInattendu{"FormateurDuree_SCaractereInattendu", 61002,
                                                "Caractère inattendu \"%0:s\" après \"%1:s\"."};
constexpr TChaineRessource kSMinutesIncorrect{"FormateurDuree_SNombreMinutesIncorrect", 61003,
                                              "Nombre de minutes incorrect \"%d\"."};
constexpr TChaineRessource kSSecondesIncorrect{"FormateurDuree_SNombreSecondesIncorrect", 61004,
                                               "Nombre de secondes incorrect \"%d\"."};
constexpr TChaineRessource kSUniteInconnue2{
    "FormateurDuree_SUniteInconnue", 61005,
    "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\"."};
constexpr TChaineRessource kSUniteInconnue3{
    "FormateurDuree_SUniteInconnueAvecSecondes", 61006,
    "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\"."};
constexpr TChaineRessource kSSeparateurInconnu{"FormateurDuree_SSeparateurHoraireInconnu", 61007,
                                               "Séparateur horaire inconnu \"%0:s\" au lieu de "
                                               "\"%1:s\"."};
constexpr TChaineRessource kSNegatif{"FormateurDuree_SDureeNegative", 61008, "- %s"};
constexpr TChaineRessource kSFormatDecimal{"FormateurDuree_SFormatHeuresDecimales", 61009, "0.00"};

std::u32string EnPointsDeCode(std::string_view ATexte) {
  std::u32string points;
  for (size_t i = 0; i < ATexte.size();) points += LirePointDeCode(ATexte, i);
  return points;
}

std::string EnUtf8(std::u32string_view APoints) {
  std::string texte;
  for (char32_t c : APoints) AjouterPointDeCode(texte, c);
  return texte;
}

// Upper-case then lower-case forms of each text.
std::u32string Masque(std::initializer_list<std::string_view> ATextes) {
  std::u32string masque;
  for (std::string_view t : ATextes)
    masque += EnPointsDeCode(EnMajuscules(t)) + EnPointsDeCode(EnMinuscules(t));
  return masque;
}

bool MemeTexteSansCasse(std::string_view ATexte1, std::string_view ATexte2) {
  return EnMajuscules(ATexte1) == EnMajuscules(ATexte2);
}

std::string Grouper(uint64_t ANombre, std::string_view ASeparateur) {
  std::string chiffres = std::to_string(ANombre), texte;
  for (size_t i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) texte += ASeparateur;
    texte += chiffres[i];
  }
  return texte;
}

std::string DeuxChiffres(int64_t ANombre) {
  // Appended rather than prefixed: g++'s Release build sees an overlap in a prefix insert.
  std::string texte(ANombre < 10 ? "0" : "");
  texte += std::to_string(ANombre);
  return texte;
}

std::string SiNegatif(TypeDuree ADuree, std::string ATexte) {
  if (ADuree.ComparerAvec(0.0) < 0) return Formater(ChaineRessource(kSNegatif), {ATexte});
  return ATexte;
}

// A floating number written with "." as decimal separator, blanks around it allowed.
bool LireReel(std::string_view ATexte, double& AValeur) {
  while (!ATexte.empty() && ATexte.front() == ' ') ATexte.remove_prefix(1);
  while (!ATexte.empty() && ATexte.back() == ' ') ATexte.remove_suffix(1);
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  if (ATexte.empty()) return false;
  double v = 0;
  auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), v);
  if (erreur != std::errc() || fin != ATexte.data() + ATexte.size() || !std::isfinite(v))
    return false;
  AValeur = v;
  return true;
}

TRef<TErreurChaineEnDuree> Erreur(std::string_view AChaine, std::string ADetail = {}) {
  return Creer<TErreurChaineEnDuree>(AChaine, ADetail);
}

// The reading loop shared by the two notations in hours: blanks and
// parentheses around, a sign, then numbers each followed by a unit.
class TLecteur {
 public:
  TLecteur(std::string_view AChaine, const std::u32string& AMasqueUnites,
           const std::u32string& AMasqueSeparateurs)
      : FChaine(AChaine),
        FTexte(EnPointsDeCode(AChaine)),
        FUnites(AMasqueUnites),
        FSeparateurs(AMasqueSeparateurs) {}

  std::u32string Consommer(std::u32string_view AClasse) {
    const size_t debut = FPos;
    while (FPos < FTexte.size() && AClasse.find(FTexte[FPos]) != std::u32string_view::npos) ++FPos;
    return FTexte.substr(debut, FPos - debut);
  }
  bool Fini() const { return FPos >= FTexte.size(); }
  void LireSigne() {
    Consommer(U" (");
    FSigne = EnUtf8(Consommer(U"+-"));
    Consommer(U" (");
  }
  bool Negatif() const { return FSigne == "-"; }

  // One number, its unit and what follows; a null error when it is well formed.
  TRef<TErreurChaineEnDuree> LireTerme() {
    std::string chiffres;
    FPosGroupe = std::u32string::npos;
    while (FPos < FTexte.size()) {
      const char32_t c = FTexte[FPos];
      if (c >= U'0' && c <= U'9') {
        chiffres += static_cast<char>(c);
      } else if (FSeparateurs.find(c) != std::u32string::npos) {
        if (FPosGroupe == std::u32string::npos) FPosGroupe = FPos;
      } else {
        break;
      }
      ++FPos;
    }
    FNombre = 0;
    if (!chiffres.empty()) {
      auto [fin, erreur] =
          std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), FNombre);
      if (erreur != std::errc() || FNombre > std::numeric_limits<int32_t>::max()) FNombre = 0;
    }
    Consommer(U" ");
    FUnite = EnUtf8(Consommer(FUnites));
    size_t parenthese = std::u32string::npos;
    while (FPos < FTexte.size() && (FTexte[FPos] == U' ' || FTexte[FPos] == U')')) {
      if (FTexte[FPos] == U')' && parenthese == std::u32string::npos) parenthese = FPos;
      ++FPos;
    }
    if (parenthese != std::u32string::npos && !Fini()) return Inattendu(parenthese);
    return nullptr;
  }
  bool GroupeRencontre() const { return FPosGroupe != std::u32string::npos; }
  TRef<TErreurChaineEnDuree> InattenduGroupe() { return Inattendu(FPosGroupe); }
  TRef<TErreurChaineEnDuree> Generale() { return Erreur(FChaine); }
  TRef<TErreurChaineEnDuree> Detail(std::string ADetail) {
    return Erreur(FChaine, std::move(ADetail));
  }

  int64_t FNombre = 0;
  std::string FUnite;

 private:
  TRef<TErreurChaineEnDuree> Inattendu(size_t APosition) {
    return Detail(
        Formater(ChaineRessource(kSCaractereInattendu),
                 {EnUtf8(FTexte.substr(APosition, 1)), EnUtf8(FTexte.substr(0, APosition))}));
  }

  std::string_view FChaine;
  std::u32string FTexte;
  const std::u32string& FUnites;
  const std::u32string& FSeparateurs;
  std::string FSigne;
  size_t FPos = 0;
  size_t FPosGroupe = std::u32string::npos;
};

}  // namespace

TErreurChaineEnDuree::TErreurChaineEnDuree(std::string_view AChaine, std::string_view ADetail)
    : TErreur(Formater(ChaineRessource(kSImpossible), {AChaine}) +
              (ADetail.empty() ? std::string() : std::string(" ").append(ADetail))) {}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(std::string_view AChaine) const {
  TypeDuree duree;
  if (TRef<TErreurChaineEnDuree> erreur = TryChaineEnDuree(AChaine, duree))
    throw Exception(erreur->GetMessage());
  return duree;
}

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(std::string_view AChaine,
                                                  TypeDuree ADefaut) const {
  TypeDuree duree;
  if (TryChaineEnDuree(AChaine, duree)) return ADefaut;
  return duree;
}

// Hours and minutes

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(std::string AUniteHeures,
                                                                   std::string AUniteMinutes,
                                                                   std::string ASeparateurMilliers)
    : FUniteHeures(std::move(AUniteHeures)),
      FUniteMinutes(std::move(AUniteMinutes)),
      FSeparateurMilliers(std::move(ASeparateurMilliers)),
      FMasqueUnites(Masque({FUniteHeures, FUniteMinutes})),
      FMasqueSeparateurMilliers(Masque({FSeparateurMilliers})) {}

std::string TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNAN() || ADuree.EstInfinie()) return {};
  const int64_t m = std::llabs(int64_t{ADuree.EnNombreDUnites(1440)});
  return SiNegatif(ADuree, Grouper(static_cast<uint64_t>(m / 60), FSeparateurMilliers) +
                               FUniteHeures + DeuxChiffres(m % 60) + FUniteMinutes);
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(
    std::string_view AChaine, TypeDuree& ADuree) const {
  TLecteur lecteur(AChaine, FMasqueUnites, FMasqueSeparateurMilliers);
  lecteur.LireSigne();
  bool avecHeures = false, avecMinutes = false;
  int64_t heures = 0, minutes = 0;
  TRef<TErreurChaineEnDuree> erreur;
  while (!erreur && !lecteur.Fini()) {
    if ((erreur = lecteur.LireTerme())) break;
    if (MemeTexteSansCasse(lecteur.FUnite, FUniteHeures)) {
      if (avecHeures || avecMinutes) {
        erreur = lecteur.Generale();
      } else {
        heures = lecteur.FNombre;
        avecHeures = true;
      }
    } else if (lecteur.GroupeRencontre()) {
      erreur = lecteur.InattenduGroupe();
    } else if (lecteur.FUnite.empty() || MemeTexteSansCasse(lecteur.FUnite, FUniteMinutes)) {
      if (avecMinutes)
        erreur = lecteur.Generale();
      else if (lecteur.FNombre >= 60)
        erreur = lecteur.Detail(Formater(ChaineRessource(kSMinutesIncorrect), {lecteur.FNombre}));
      else {
        minutes = lecteur.FNombre;
        avecMinutes = true;
      }
    } else if (!FUniteMinutes.empty()) {
      erreur = lecteur.Detail(Formater(ChaineRessource(kSUniteInconnue2),
                                       {lecteur.FUnite, FUniteHeures, FUniteMinutes}));
    } else {
      erreur = lecteur.Detail(
          Formater(ChaineRessource(kSSeparateurInconnu), {lecteur.FUnite, FUniteHeures}));
    }
  }
  if (!erreur && !avecHeures && !avecMinutes) erreur = lecteur.Generale();
  if (erreur) {
    ADuree = TypeDuree::NaN();
    return erreur;
  }
  const double total = static_cast<double>(heures * 60 + minutes);
  ADuree = TypeDuree((lecteur.Negatif() ? -total : total) / 1440);
  return nullptr;
}

// Hours, minutes and seconds

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    std::string AUniteHeures, std::string AUniteMinutes, std::string AUniteSecondes,
    std::string ASeparateurMilliers)
    : FUniteHeures(std::move(AUniteHeures)),
      FUniteMinutes(std::move(AUniteMinutes)),
      FUniteSecondes(std::move(AUniteSecondes)),
      FSeparateurMilliers(std::move(ASeparateurMilliers)),
      FMasqueUnites(Masque({FUniteHeures, FUniteMinutes, FUniteSecondes})),
      FMasqueSeparateurMilliers(Masque({FSeparateurMilliers})) {}

std::string TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNAN() || ADuree.EstInfinie()) return {};
  const int64_t s = std::llabs(int64_t{ADuree.EnNombreDUnites(86400)});
  return SiNegatif(ADuree, Grouper(static_cast<uint64_t>(s / 3600), FSeparateurMilliers) +
                               FUniteHeures + " " + DeuxChiffres((s % 3600) / 60) + FUniteMinutes +
                               " " + DeuxChiffres(s % 60) + FUniteSecondes);
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(
    std::string_view AChaine, TypeDuree& ADuree) const {
  TLecteur lecteur(AChaine, FMasqueUnites, FMasqueSeparateurMilliers);
  lecteur.LireSigne();
  bool avecHeures = false, avecMinutes = false, avecSecondes = false;
  int64_t heures = 0, minutes = 0, secondes = 0;
  TRef<TErreurChaineEnDuree> erreur;
  while (!erreur && !lecteur.Fini()) {
    if ((erreur = lecteur.LireTerme())) break;
    if (MemeTexteSansCasse(lecteur.FUnite, FUniteHeures)) {
      if (avecHeures || avecMinutes || avecSecondes) {
        erreur = lecteur.Generale();
      } else {
        heures = lecteur.FNombre;
        avecHeures = true;
      }
    } else if (lecteur.GroupeRencontre()) {
      erreur = lecteur.InattenduGroupe();
    } else if (!FUniteMinutes.empty() && MemeTexteSansCasse(lecteur.FUnite, FUniteMinutes)) {
      if (avecMinutes || avecSecondes)
        erreur = lecteur.Generale();
      else if (lecteur.FNombre >= 60)
        erreur = lecteur.Detail(Formater(ChaineRessource(kSMinutesIncorrect), {lecteur.FNombre}));
      else {
        minutes = lecteur.FNombre;
        avecMinutes = true;
      }
    } else if (lecteur.FUnite.empty() || MemeTexteSansCasse(lecteur.FUnite, FUniteSecondes)) {
      if (avecSecondes)
        erreur = lecteur.Generale();
      else if (lecteur.FNombre >= 60)
        erreur = lecteur.Detail(Formater(ChaineRessource(kSSecondesIncorrect), {lecteur.FNombre}));
      else {
        secondes = lecteur.FNombre;
        avecSecondes = true;
      }
    } else {
      erreur =
          lecteur.Detail(Formater(ChaineRessource(kSUniteInconnue3),
                                  {lecteur.FUnite, FUniteHeures, FUniteMinutes, FUniteSecondes}));
    }
  }
  if (!erreur && !avecHeures && !avecMinutes && !avecSecondes) erreur = lecteur.Generale();
  if (erreur) {
    ADuree = TypeDuree::NaN();
    return erreur;
  }
  const double total = static_cast<double>(heures * 3600 + minutes * 60 + secondes);
  ADuree = TypeDuree((lecteur.Negatif() ? -total : total) / 86400);
  return nullptr;
}

// Decimal hours

std::string TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNAN() || ADuree.EstInfinie()) return {};
  // The pattern's number of decimals, from the resource text "0.00".
  const std::string motif = ChaineRessource(kSFormatDecimal);
  const size_t point = motif.find('.');
  const int decimales = point == std::string::npos ? 0 : static_cast<int>(motif.size() - point - 1);
  return Formater("%.*f", {decimales, ADuree.EnUnites(24)});
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(
    std::string_view AChaine, TypeDuree& ADuree) const {
  double heures = 0;
  if (!LireReel(AChaine, heures)) {
    ADuree = TypeDuree::NaN();
    return Erreur(AChaine);
  }
  ADuree = TypeDuree(heures / 24);
  return nullptr;
}

std::string TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(ADuree.ConvertirMinutesEnCentiemes());
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(
    std::string_view AChaine, TypeDuree& ADuree) const {
  TRef<TErreurChaineEnDuree> erreur =
      TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(AChaine, ADuree);
  if (!erreur) ADuree = ADuree.ConvertirCentiemesEnMinutes();
  return erreur;
}

// Sequences

std::string TFormateurDureeEnSequences::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNAN() || ADuree.EstInfinie() || FDureeSequence == 0) return {};
  return Formater("%n", {ADuree.EnUnites(1440) / FDureeSequence});
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnSequences::TryChaineEnDuree(std::string_view AChaine,
                                                                        TypeDuree& ADuree) const {
  double sequences = 0;
  if (LireReel(AChaine, sequences))
    ADuree = TypeDuree::Minutes(std::nearbyint(FDureeSequence * sequences));
  return nullptr;
}

// Debugging

std::string TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNAN()) return "NAN";
  if (ADuree.EstInfinie()) return ADuree.FValeur > 0 ? "+ infini" : "- infini";
  if (ADuree.ComparerAvec(0.0) == 0) return "0";
  std::string texte = Formater("%g", {ADuree.FValeur}) + " soit";
  double reste = ADuree.FValeur;
  if (reste < 0) {
    texte += "- ";
    reste = -reste;
  }
  struct TUnite {
    double Facteur;
    const char* Singulier;
    const char* Pluriel;
  };
  static constexpr TUnite kUnites[] = {{1, "jour", "jours"},
                                       {24, "heure", "heures"},
                                       {60, "minute", "minutes"},
                                       {60, "seconde", "secondes"},
                                       {1000, "milli-seconde", "milli-secondes"}};
  for (const TUnite& u : kUnites) {
    reste *= u.Facteur;
    const double n = std::trunc(reste);
    reste -= n;
    if (n == 0) continue;
    if (n == 1) {
      texte.append(" 1 ").append(u.Singulier);
    } else {
      texte.append(" ").append(Formater("%.0f", {n})).append(" ").append(u.Pluriel);
    }
  }
  return texte;
}

TRef<TErreurChaineEnDuree> TFormateurDureePourDebogage::TryChaineEnDuree(std::string_view AChaine,
                                                                         TypeDuree& ADuree) const {
  if (AChaine == "NAN") {
    ADuree = TypeDuree::NaN();
    return nullptr;
  }
  if (AChaine == "+ infini" || AChaine == "- infini") {
    const double infini = std::numeric_limits<double>::infinity();
    ADuree = TypeDuree(AChaine[0] == '+' ? infini : -infini);
    return nullptr;
  }
  double jours = 0;
  if (!LireReel(AChaine.substr(0, AChaine.find(' ')), jours)) {
    ADuree = TypeDuree::NaN();
    return Erreur(AChaine);
  }
  ADuree = TypeDuree(jours);
  return nullptr;
}

void EnregistrerFormateurDuree() {
  static constexpr TChaineRessource chaines[] = {
      kSImpossible,     kSCaractereInattendu, kSMinutesIncorrect,  kSSecondesIncorrect,
      kSUniteInconnue2, kSUniteInconnue3,     kSSeparateurInconnu, kSNegatif,
      kSFormatDecimal};
  DeclarerChainesRessources(chaines);
  TVerrouMetaInfo verrou;
  TObjetSerialisable::DeclarerMetaInfo<TErreurChaineEnDuree>();
}

}  // namespace calvane
