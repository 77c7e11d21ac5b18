#include "shared/options/OptionsWrapper.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "foundation/texte/Format.h"
#include "platform/processus/Processus.h"
#include "platform/texte/ComparaisonLocale.h"
#include "platform/xml/DocumentXml.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/proprietes/EncodageSetOf.h"
#include "shared/proprietes/SauvegardeurXML.h"

namespace calvane {

namespace {

// An option file is small; anything larger is not one.
constexpr TLimitesLectureXml KLimitesFichierOptions{size_t{4} << 20, 64};

std::string TexteFlottantOption(Extended AValeur) {
  char tampon[64];
  const auto [fin, erreur] =
      std::to_chars(tampon, tampon + sizeof tampon, AValeur, std::chars_format::general, 15);
  return erreur == std::errc() ? std::string(tampon, fin) : std::string("0");
}

// The date part of a date-time in the short French form dd/mm/yyyy.
std::string TexteDate(TDateTime AValeur) {
  using namespace std::chrono;
  if (!std::isfinite(AValeur) || std::fabs(AValeur) > 3e6) return TexteFlottantOption(AValeur);
  const sys_days origine = year{1899} / December / 30;
  const year_month_day date{origine + days{static_cast<int64_t>(std::floor(AValeur))}};
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
  return tampon;
}

class TEnvironnementProcessus : public TEnvironnementOptions {
 public:
  std::string DossierApplication() const override {
    const std::filesystem::path chemin = CheminExecutable();
    std::string dossier = chemin.parent_path().string();
    if (!dossier.empty() && dossier.back() != '/') dossier += '/';
    return dossier;
  }
  std::string NomExecutable() const override {
    return std::filesystem::path(CheminExecutable()).stem().string();
  }
  bool AvecArguments() const override { return ArgumentsProcessus().size() > 1; }
  // An error-styled Yes/No box with an empty caption.
  bool Confirmer(const std::string& AMessage) const override {
    return MessageSimple(1, AMessage, "", KGenreMessageErreur, KBoutonsOuiNon, 0, false, true) ==
           KReponseOui;
  }
};

}  // namespace

std::shared_ptr<const TEnvironnementOptions> EnvironnementOptionsProcessus() {
  return std::make_shared<TEnvironnementProcessus>();
}

TOptionsWrapper::TOptionsWrapper(std::string ANomOptions)
    : FNomOptions(std::move(ANomOptions)), FEnvironnement(EnvironnementOptionsProcessus()) {}

void TOptionsWrapper::Enregistrer(std::string_view APathProp, std::string_view ADescr) {
  TAutreInfo info;
  info.Description = std::string(ADescr);
  FAutresInfos.emplace_back(std::string(APathProp), std::move(info));
}

template <class T>
void TOptionsWrapper::BindValeur(std::string_view APathProp, T& AVal, T AValDef,
                                 std::string_view ADescr, TypeModeLiaison AMode) {
  if (AMode == TypeModeLiaison::mlInitWrapper) {
    FValeurOptions.Ajouter(APathProp, TypeValeurProp(AVal));
    FValeursParDefaut.Ajouter(APathProp, TypeValeurProp(AValDef));
    Enregistrer(APathProp, ADescr);
  } else {
    FValeurOptions.Lier(APathProp, AVal, TypeSensLiaison::sLire);
  }
}

void TOptionsWrapper::Bind(std::string_view APathProp, int32_t& AVal, int32_t AValDef,
                           std::string_view ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, uint32_t& AVal, uint32_t AValDef,
                           std::string_view ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, int64_t& AVal, int64_t AValDef,
                           std::string_view ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, Extended& AVal, Extended AValDef,
                           std::string_view ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, TDateTime& AVal, TDateTime AValDef,
                           std::string_view ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, std::string& AVal,
                           const std::string& AValDef, std::string_view ADescr,
                           TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, bool& AVal, bool AValDef,
                           std::string_view ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}

void TOptionsWrapper::Bind(std::string_view APathProp, TProprietes& AVal,
                           const TProprietes& AValDef, std::string_view ADescr,
                           TypeModeLiaison AMode) {
  if (AMode == TypeModeLiaison::mlValidWrapper) {
    FValeurOptions.Lier(APathProp, AVal, TypeSensLiaison::sLire);
    return;
  }
  FValeurOptions.Ajouter(APathProp, AVal.CreerCopie());
  FValeursParDefaut.Ajouter(APathProp, AValDef.CreerCopie());
  Enregistrer(APathProp, ADescr);
}

void TOptionsWrapper::BindEnum(std::string_view APathProp, uint8_t& AVal, uint8_t AValDef,
                               std::string_view ADescr, TypeModeLiaison AMode,
                               const TInfoType* ATypeInfoEnum) {
  if (AMode == TypeModeLiaison::mlValidWrapper) {
    // An option that was a Boolean before it had more values keeps its files readable: false
    // and true are its first two values, stored from then on by their ordinal.
    if (FValeurOptions.ProprieteExiste(APathProp)) {
      const TypeValeurProp valeur = FValeurOptions.GetAvecException(APathProp);
      if (valeur.TypeProp == TypeTypeProp::tvBoolean)
        FValeurOptions.Affecter(APathProp, int32_t{valeur.VBoolean ? 1 : 0});
    }
    FValeurOptions.LierEnum(APathProp, AVal, TypeSensLiaison::sLire);
    return;
  }
  FValeurOptions.Ajouter(APathProp, static_cast<int32_t>(AVal));
  FValeursParDefaut.Ajouter(APathProp, static_cast<int32_t>(AValDef));
  Enregistrer(APathProp, ADescr);
  if (ATypeInfoEnum) {
    TAutreInfo& info = FAutresInfos.back().second;
    info.StrDuType = std::string(ATypeInfoEnum->Nom);
    info.MinEnum = static_cast<int32_t>(ATypeInfoEnum->Min);
    if (ATypeInfoEnum->NomsValeurs)
      for (int64_t i = 0; i <= ATypeInfoEnum->Max - ATypeInfoEnum->Min; ++i)
        info.ListeEnum.Append(std::string(ATypeInfoEnum->NomsValeurs[i]));
  }
}

void TOptionsWrapper::BindSet(std::string_view APathProp, void* AVal, const void* AValDef,
                              int32_t ATaille, std::string_view ADescr, TypeModeLiaison AMode,
                              const TInfoType* ATypeInfoSetof) {
  if (AMode == TypeModeLiaison::mlValidWrapper) {
    FValeurOptions.GetSet(APathProp, AVal, ATaille);
    return;
  }
  FValeurOptions.AjouterSet(APathProp, AVal, ATaille);
  FValeursParDefaut.AjouterSet(APathProp, AValDef, ATaille);
  Enregistrer(APathProp, ADescr);
  if (ATypeInfoSetof) {
    TAutreInfo& info = FAutresInfos.back().second;
    info.StrDuType = std::string(ATypeInfoSetof->Nom);
    if (const TInfoType* element = ATypeInfoSetof->Element) {
      info.MinEnum = static_cast<int32_t>(element->Min);
      if (element->NomsValeurs)
        for (int64_t i = 0; i <= element->Max - element->Min; ++i)
          info.ListeEnum.Append(std::string(element->NomsValeurs[i]));
    }
  }
}

void TOptionsWrapper::AddSubTree(std::string_view ANomClef) {
  if (!FValeurOptions.ProprieteExiste(ANomClef))
    FValeurOptions.Affecter(ANomClef, std::make_unique<TProprietes>());
  if (!FValeursParDefaut.ProprieteExiste(ANomClef))
    FValeursParDefaut.Affecter(ANomClef, std::make_unique<TProprietes>());
}

void TOptionsWrapper::Vider() {
  FValeurOptions.Vider();
  FValeursParDefaut.Vider();
  FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
  Vider();
  BindOptions(TypeModeLiaison::mlInitWrapper);
}

void TOptionsWrapper::Valider() {
  BindOptions(TypeModeLiaison::mlValidWrapper);
}

int32_t TOptionsWrapper::NbOptions() const {
  int32_t nombre = 0;
  for (auto e = FValeurOptions.GetEnumerator(); e.MoveNext();) ++nombre;
  return nombre;
}

TOptionsWrapper::TOption TOptionsWrapper::Option(int32_t ANumero) const {
  int32_t numero = 0;
  for (auto e = FValeurOptions.GetEnumerator(); e.MoveNext(); ++numero) {
    if (numero != ANumero) continue;
    TOption option{e.Current().PathProp, nullptr, e.Current().ValeurProp};
    // Paths are names of the property set: case does not matter.
    for (const auto& [chemin, info] : FAutresInfos)
      if (ComparerSelonLocale(chemin, option.Chemin, kComparaisonIgnorerCasse) == 0) {
        option.Info = &info;
        break;
      }
    return option;
  }
  throw EExceptionProprieteInexistante(Formater("Index propriété hors limites (%d)", {ANumero}));
}

std::string TOptionsWrapper::GetStrIdentifiant(int32_t ANumero) const {
  return Option(ANumero).Chemin;
}

std::string TOptionsWrapper::GetStrDescription(int32_t ANumero) const {
  const TOption option = Option(ANumero);
  return option.Info ? option.Info->Description : std::string();
}

std::string TOptionsWrapper::GetStrType(int32_t ANumero) const {
  const TOption option = Option(ANumero);
  if (option.Info && !option.Info->StrDuType.empty()) return option.Info->StrDuType;
  switch (option.Valeur.TypeProp) {
    case TypeTypeProp::tvInteger:
      return "Integer";
    case TypeTypeProp::tvCardinal:
      return "Cardinal";
    case TypeTypeProp::tvInt64:
      return "Int64";
    case TypeTypeProp::tvExtended:
      return "Extended";
    case TypeTypeProp::tvString:
      return "STRING";
    case TypeTypeProp::tvBoolean:
      return "Boolean";
    case TypeTypeProp::tvProprietes:
      return "Proprietes";
    case TypeTypeProp::tvSet:
      return "Set";
    case TypeTypeProp::tvBlob:
      return "Blob";
    case TypeTypeProp::tvTDateTime:
      return "TDateTime";
  }
  return {};
}

std::string TOptionsWrapper::GetStrValeur(int32_t ANumero) const {
  const TOption option = Option(ANumero);
  const TypeValeurProp& v = option.Valeur;
  static const TAutreInfo KSansInfo;
  const TAutreInfo& info = option.Info ? *option.Info : KSansInfo;
  const int32_t nombreNoms = info.ListeEnum.Count();
  switch (v.TypeProp) {
    case TypeTypeProp::tvInteger: {
      const int64_t d = int64_t{v.VInteger} - info.MinEnum;
      if (nombreNoms > 0 && d >= 0 && d < nombreNoms)
        return info.ListeEnum.GetVal(static_cast<int32_t>(d));
      return std::to_string(d);
    }
    case TypeTypeProp::tvCardinal:
      return std::to_string(v.VCardinal);
    case TypeTypeProp::tvInt64:
      return std::to_string(v.VInt64);
    case TypeTypeProp::tvExtended:
      return TexteFlottantOption(v.VExtended);
    case TypeTypeProp::tvString:
      return v.VString;
    case TypeTypeProp::tvBoolean:
      return v.VBoolean ? "TRUE" : "FALSE";
    case TypeTypeProp::tvProprietes:
      return "...";
    case TypeTypeProp::tvSet: {
      if (nombreNoms == 0) {
        std::string texte;
        TEncodageSetOf::EncoderSetOfEnCHaine(texte, v.VSet);
        return texte;
      }
      std::string texte = "[";
      bool premier = true;
      for (int32_t membre = 0; membre < 256; ++membre) {
        if (!((v.VSet[static_cast<size_t>(membre / 8)] >> (membre % 8)) & 1)) continue;
        if (!premier) texte += ", ";
        premier = false;
        const int32_t position = membre - info.MinEnum;
        texte += position >= 0 && position < nombreNoms ? info.ListeEnum.GetVal(position)
                                                        : std::to_string(membre);
      }
      return texte + "]";
    }
    case TypeTypeProp::tvBlob:
      return "Blob";
    case TypeTypeProp::tvTDateTime:
      return TexteDate(v.VTDateTime);
  }
  return {};
}

bool TOptionsWrapper::GetEstValeurParDefaut(int32_t ANumero) const {
  const TOption option = Option(ANumero);
  return option.Valeur == FValeursParDefaut.GetAvecException(option.Chemin);
}

bool TOptionsWrapper::EditerOptionNumero(int32_t ANumero, void* AParent) {
  const TOption option = Option(ANumero);
  if (option.Valeur.TypeProp == TypeTypeProp::tvBoolean) {
    FValeurOptions.Affecter(option.Chemin, !option.Valeur.VBoolean);
    return true;
  }
  if (!FOptionSaisiesDiverses) return true;
  TypeValeurProp valeur = option.Valeur;
  const std::string caption =
      Formater("Modification de %s (%s)", {option.Chemin, GetStrType(ANumero)});
  static const TypeListeString KAucunNom;
  const TAutreInfo* info = option.Info;
  if (FOptionSaisiesDiverses->SaisirValeur(valeur, caption, info ? info->MinEnum : 0,
                                           info ? info->ListeEnum : KAucunNom, AParent))
    FValeurOptions.Affecter(option.Chemin, std::move(valeur));
  return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int32_t ANumero) {
  const TOption option = Option(ANumero);
  FValeurOptions.Affecter(option.Chemin, FValeursParDefaut.GetAvecException(option.Chemin));
  return true;
}

std::string TOptionsWrapper::FichierSauvegarde() const {
  return FEnvironnement->DossierApplication() + FNomOptions + "_" +
         FEnvironnement->NomExecutable() + "_POD" + ".xml";
}

void TOptionsWrapper::ToFile() const {
  try {
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().CreerElement("Options");
    document.SetElementDocument(racine);
    TSauvegardeurXML::EcrireXML(FValeurOptions, racine);
    document.Enregistrer(FichierSauvegarde(), true);
  } catch (const std::exception&) {
    // A file that cannot be written is no error for the program.
  }
}

void TOptionsWrapper::FromFile() {
  const std::string fichier = FichierSauvegarde();
  std::error_code erreur;
  if (!std::filesystem::exists(fichier, erreur)) return;
  if (!FEnvironnement->AvecArguments() &&
      !FEnvironnement->Confirmer(
          "Voulez-vous lire le fichier xml (" + NomClasse() +
          ") d'options alors que le logiciel a été compilé en mode release\r\n"
          "et que le fichier xml ne contient pas forcément les options de production ?"))
    return;
  try {
    const TDocumentXml document = TDocumentXml::ChargerFichier(fichier, KLimitesFichierOptions);
    const TNoeudXml racine = document.ElementDocument();
    if (!racine) throw EExceptionSauvegardeurXML("XML mal formé");
    TSauvegardeurXML::LireXML(FValeurOptions, racine);
    Valider();
  } catch (const std::exception&) {
    DeleteFile();
  }
}

void TOptionsWrapper::DeleteFile() const {
  std::error_code erreur;
  std::filesystem::remove(FichierSauvegarde(), erreur);
}

}  // namespace calvane
