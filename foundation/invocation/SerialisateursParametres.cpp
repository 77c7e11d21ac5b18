#include "foundation/invocation/SerialisateursParametres.h"

#include <algorithm>
#include <limits>

#include "foundation/invocation/SerialisateurParametreRaw.h"
#include "foundation/texte/Utf16.h"

namespace calvane {

namespace {

constexpr std::align_val_t kAlignement{alignof(std::max_align_t)};

[[noreturn]] void ErreurLecture() {
  throw Exception("Erreur de lecture du flux");
}

}  // namespace

TConteneurParametreNatif::TConteneurParametreNatif(std::string nom, const TTypeParametre& type)
    : TConteneurParametre(std::move(nom), ::operator new(type.TailleNative, kAlignement)),
      FType(type) {
  try {
    FType.Construire(FAdresseValeur);
  } catch (...) {
    ::operator delete(FAdresseValeur, kAlignement);
    throw;
  }
}

TConteneurParametreNatif::~TConteneurParametreNatif() {
  FType.Detruire(FAdresseValeur);
  ::operator delete(FAdresseValeur, kAlignement);
}

const TFSJustePourTailleMemoire& TFSJustePourTailleMemoire::Format() {
  static const TFSJustePourTailleMemoire format;
  return format;
}

void TFSJustePourTailleMemoire::SerialiserInterface(IInterface& objet,
                                                    IFormatter& formateur) const {
  if (TRef<IFSJustePourTailleMemoire> juste = Interroger<IFSJustePourTailleMemoire>(&objet))
    juste->Serialiser(formateur, *this);
  else
    TFSTout::SerialiserInterface(objet, formateur);
}

void TFSJustePourTailleMemoire::DeserialiserInterface(IInterface& objet,
                                                      IFormatter& formateur) const {
  if (TRef<IFSJustePourTailleMemoire> juste = Interroger<IFSJustePourTailleMemoire>(&objet))
    juste->Deserialiser(formateur, *this);
  else
    TFSTout::DeserialiserInterface(objet, formateur);
}

// ---- Base

const TTypeParametre& TSerialisateurParametre::TypeRequis() const {
  if (!FType)
    throw Exception("Le sérialiseur " + std::string(Classe().Nom) +
                    " ne décrit pas un type de ce programme");
  return *FType;
}

std::unique_ptr<TConteneurParametre> TSerialisateurParametre::CreerConteneur(
    const std::string& nom) {
  return std::make_unique<TConteneurParametreNatif>(nom, TypeRequis());
}

void TSerialisateurParametre::DetruireConteneur(std::unique_ptr<TConteneurParametre> conteneur,
                                                bool liberer) {
  if (!conteneur) return;
  ReinitialiserMemoire(conteneur->AdresseValeur(), liberer);
  conteneur.reset();
}

void TSerialisateurParametre::CopierMemoire(const void* source, void* destination,
                                            bool libererDestination) {
  if (source == destination) return;
  if (libererDestination) ReinitialiserMemoire(destination, true);
  TypeRequis().Copier(source, destination);
}

void TSerialisateurParametre::ReinitialiserMemoire(void* valeur, bool liberer) {
  TypeRequis().Reinitialiser(valeur, liberer);
}

void TSerialisateurParametre::LierTypeNatif(const TTypeParametre& type) {
  if (!FType && Compatible(type)) FType = &type;
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter& formateur) {
  EcrireTraceTexte(formateur, "Classe", Classe().Nom);
}

// ---- Strings

int32_t TSerialisateurParametreString::EcrireValeur(const void* valeur, IFormatter& formateur,
                                                    bool) {
  return formateur.EcrireString(*static_cast<const std::string*>(valeur));
}

int32_t TSerialisateurParametreString::LireValeur(void* valeur, IFormatter& formateur, bool) {
  return formateur.LireString(*static_cast<std::string*>(valeur));
}

int32_t TSerialisateurParametreWideString::EcrireValeur(const void* valeur, IFormatter& formateur,
                                                        bool) {
  return formateur.EcrireString(Utf16VersUtf8(*static_cast<const std::u16string*>(valeur)));
}

int32_t TSerialisateurParametreWideString::LireValeur(void* valeur, IFormatter& formateur, bool) {
  std::string texte;
  const int32_t lu = formateur.LireString(texte);
  if (lu >= 0) *static_cast<std::u16string*>(valeur) = Utf8VersUtf16(texte);
  return lu;
}

// ---- Interfaces

int32_t TSerialisateurParametreInterface::EcrireValeur(const void* valeur, IFormatter& formateur,
                                                       bool surPlace) {
  IInterface* objet = TypeRequis().LireInterface(valeur);
  if (surPlace) {
    if (objet) TFSTout::Format().SerialiserInterface(*objet, formateur);
  } else {
    formateur.EcrireObjet(objet, TFSTout::Format());
  }
  return 0;
}

int32_t TSerialisateurParametreInterface::LireValeur(void* valeur, IFormatter& formateur,
                                                     bool surPlace) {
  const TTypeParametre& type = TypeRequis();
  if (surPlace) {
    if (IInterface* objet = type.LireInterface(valeur))
      TFSTout::Format().DeserialiserInterface(*objet, formateur);
    return 0;
  }
  TRef<IInterface> objet = LireObjetCompte(formateur, TFSTout::Format());
  if (!objet) {
    type.Reinitialiser(valeur, false);
    return 0;
  }
  void* typee = nullptr;
  if (objet->QueryInterface(FGuid, &typee) == S_OK_ && typee) type.AdopterInterface(valeur, typee);
  return 0;
}

void TSerialisateurParametreInterface::Serialiser(IFormatter& formateur,
                                                  const TCustomFormatSerialisation& format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  formateur.EcrireGUID(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter& formateur,
                                                    const TCustomFormatSerialisation& format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  formateur.LireGUID(FGuid);
}

void TSerialisateurParametreInterface::SerialiserPourTrace(IFormatter& formateur) {
  TSerialisateurParametre::SerialiserPourTrace(formateur);
  EcrireTraceGuid(formateur, "Guid", FGuid);
}

// ---- Objects

int32_t TSerialisateurParametreObject::EcrireValeur(const void* valeur, IFormatter& formateur,
                                                    bool surPlace) {
  TObjetInterfacable* objet = TypeRequis().LireObjet(valeur);
  if (surPlace) {
    if (objet) TFSTout::Format().SerialiserInterface(*objet, formateur);
  } else {
    formateur.EcrireObjet(objet, TFSTout::Format());
  }
  return 0;
}

int32_t TSerialisateurParametreObject::LireValeur(void* valeur, IFormatter& formateur,
                                                  bool surPlace) {
  const TTypeParametre& type = TypeRequis();
  if (surPlace) {
    if (TObjetInterfacable* objet = type.LireObjet(valeur))
      TFSTout::Format().DeserialiserInterface(*objet, formateur);
    return 0;
  }
  std::unique_ptr<TObjetInterfacable> objet =
      formateur.LireInstance<TObjetInterfacable>(TFSTout::Format());
  if (!type.AffecterObjet(valeur, objet.get()))
    throw EInvalidCast("Transtypage de classe incorrect");
  objet.release();
  return 0;
}

// ---- Records

TSerialisateurParametreRecord::TSerialisateurParametreRecord(const TTypeParametre& type)
    : TSerialisateurParametre(&type), FTaille(type.Taille) {
  for (const TChampRecord& champ : type.Champs)
    FInfoChamps.FInfoParametres.push_back(std::make_unique<TInfoParametreServiceInvocable>(
        champ.Nom, champ.Offset, TypeModesParametre{}, CreerSerialisateurParametre(*champ.Type)));
}

bool TSerialisateurParametreRecord::Compatible(const TTypeParametre& type) const {
  return type.Genre == TypeGenreParametre::Record && type.Taille == FTaille &&
         type.Champs.size() == FInfoChamps.FInfoParametres.size();
}

void TSerialisateurParametreRecord::LierTypeNatif(const TTypeParametre& type) {
  if (FType || !Compatible(type)) return;
  FType = &type;
  for (size_t i = 0; i < type.Champs.size(); ++i)
    if (auto* champ = dynamic_cast<TSerialisateurParametre*>(
            FInfoChamps.FInfoParametres[i]->FSerialisateur.get()))
      champ->LierTypeNatif(*type.Champs[i].Type);
}

void* TSerialisateurParametreRecord::AdresseChamp(void* record, int32_t indice) const {
  const TTypeParametre& type = TypeRequis();
  if (type.Champs.size() != FInfoChamps.FInfoParametres.size())
    throw Exception("Les champs du record ne correspondent pas à son type");
  return type.Champs[static_cast<size_t>(indice)].Adresse(record);
}

int64_t TSerialisateurParametreRecord::TailleMinimaleFlux(bool surPlace) {
  int64_t taille = 0;
  for (const auto& champ : FInfoChamps.FInfoParametres)
    if (champ->FSerialisateur) taille += champ->FSerialisateur->TailleMinimaleFlux(surPlace);
  return taille;
}

int32_t TSerialisateurParametreRecord::EcrireValeur(const void* valeur, IFormatter& formateur,
                                                    bool surPlace) {
  int32_t total = 0;
  for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i)
    total = TCustomFormateur::Combiner(
        total, FInfoChamps.Item(i)->FSerialisateur->EcrireValeur(
                   AdresseChamp(const_cast<void*>(valeur), i), formateur, surPlace));
  return total;
}

int32_t TSerialisateurParametreRecord::LireValeur(void* valeur, IFormatter& formateur,
                                                  bool surPlace) {
  int32_t total = 0;
  for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i)
    total = TCustomFormateur::Combiner(total, FInfoChamps.Item(i)->FSerialisateur->LireValeur(
                                                  AdresseChamp(valeur, i), formateur, surPlace));
  return total;
}

void TSerialisateurParametreRecord::Serialiser(IFormatter& formateur,
                                               const TCustomFormatSerialisation& format) {
  formateur.EcrireLongInt(FTaille);
  if (dynamic_cast<const TFSJustePourTailleMemoire*>(&format)) return;
  FInfoChamps.Serialiser(formateur, format);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter& formateur,
                                                 const TCustomFormatSerialisation& format) {
  formateur.LireLongInt(FTaille);
  if (FTaille < 0) ErreurLecture();
  if (dynamic_cast<const TFSJustePourTailleMemoire*>(&format)) return;
  FType = nullptr;
  FInfoChamps.Deserialiser(formateur, format);
}

void TSerialisateurParametreRecord::SerialiserPourTrace(IFormatter& formateur) {
  TSerialisateurParametre::SerialiserPourTrace(formateur);
  EcrireTraceEntier(formateur, "Taille", FTaille);
  formateur.DebutEcritureSection("InfoChamps");
  FInfoChamps.SerialiserPourTrace(formateur);
  formateur.FinEcritureSection();
}

// ---- Arrays

TSerialisateurParametreTableau::TSerialisateurParametreTableau(
    const TTypeParametre* type, TRef<ISerialisateurParametre> element)
    : TSerialisateurParametre(type) {
  FInfoElement.CreerInfoParametres(1);
  TInfoParametreServiceInvocable* info = FInfoElement.Item(0);
  info->FNom = "Elements";
  info->FPlusieursParametres = true;
  info->FSerialisateur = std::move(element);
}

ISerialisateurParametre* TSerialisateurParametreTableau::SerialisateurElement() const {
  if (FInfoElement.Nombre() == 0 || !FInfoElement.Item(0)->FSerialisateur)
    throw Exception("Tableau sans description de ses éléments");
  return FInfoElement.Item(0)->FSerialisateur.get();
}

void TSerialisateurParametreTableau::LierTypeNatif(const TTypeParametre& type) {
  if (FType || !Compatible(type) || FInfoElement.Nombre() != 1 ||
      !FInfoElement.Item(0)->FSerialisateur)
    return;
  FType = &type;
  if (auto* element = dynamic_cast<TSerialisateurParametre*>(SerialisateurElement()))
    element->LierTypeNatif(*type.Element);
}

void TSerialisateurParametreTableau::VerifierNombre(int64_t nombre, IFormatter& formateur,
                                                    bool surPlace) {
  ISerialisateurParametre* element = SerialisateurElement();
  TStream& flux = *formateur.GetFlux();
  // 64-bit products: a count times an element size cannot wrap.
  if (nombre < 0 || nombre * element->TailleMemoire() > 4 * flux.Size()) ErreurLecture();
  const int64_t minimum = element->TailleMinimaleFlux(surPlace);
  if (minimum > 0 && nombre > flux.Restant() / minimum) ErreurLecture();
}

int32_t TSerialisateurParametreTableau::EcrireElements(void* tableau, size_t nombre,
                                                       IFormatter& formateur, bool surPlace) {
  const TTypeParametre& type = TypeRequis();
  ISerialisateurParametre* element = SerialisateurElement();
  int32_t total = 0;
  for (size_t i = 0; i < nombre; ++i)
    total = TCustomFormateur::Combiner(
        total, element->EcrireValeur(type.AdresseElement(tableau, i), formateur, surPlace));
  return total;
}

int32_t TSerialisateurParametreTableau::LireElements(void* tableau, size_t nombre,
                                                     IFormatter& formateur, bool surPlace) {
  const TTypeParametre& type = TypeRequis();
  ISerialisateurParametre* element = SerialisateurElement();
  int32_t total = 0;
  for (size_t i = 0; i < nombre; ++i)
    total = TCustomFormateur::Combiner(
        total, element->LireValeur(type.AdresseElement(tableau, i), formateur, surPlace));
  return total;
}

void TSerialisateurParametreTableau::Serialiser(IFormatter& formateur,
                                                const TCustomFormatSerialisation& format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  FInfoElement.Serialiser(formateur, format);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter& formateur,
                                                  const TCustomFormatSerialisation& format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  FType = nullptr;
  FInfoElement.Deserialiser(formateur, format);
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter& formateur) {
  TSerialisateurParametre::SerialiserPourTrace(formateur);
  formateur.DebutEcritureSection("SousParametreElements");
  FInfoElement.SerialiserPourTrace(formateur);
  formateur.FinEcritureSection();
}

int32_t TSerialisateurParametreTableauDynamique::EcrireValeur(const void* valeur,
                                                              IFormatter& formateur,
                                                              bool surPlace) {
  void* tableau = const_cast<void*>(valeur);
  const size_t nombre = TypeRequis().Nombre(tableau);
  if (nombre > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw Exception("Erreur d'écriture dans le flux");
  const int32_t compte = formateur.EcrireLongInt(static_cast<int32_t>(nombre));
  return TCustomFormateur::Combiner(compte, EcrireElements(tableau, nombre, formateur, surPlace));
}

int32_t TSerialisateurParametreTableauDynamique::LireValeur(void* valeur, IFormatter& formateur,
                                                            bool surPlace) {
  const TTypeParametre& type = TypeRequis();
  int32_t nombre = 0;
  const int32_t compte = formateur.LireLongInt(nombre);
  if (compte < 0) return -1;
  VerifierNombre(nombre, formateur, surPlace);
  type.Redimensionner(valeur, static_cast<size_t>(nombre));
  return TCustomFormateur::Combiner(
      compte, LireElements(valeur, static_cast<size_t>(nombre), formateur, surPlace));
}

int32_t TSerialisateurParametreTableauOuvert::EcrireValeur(const void* valeur,
                                                           IFormatter& formateur, bool surPlace) {
  void* tableau = const_cast<void*>(valeur);
  const size_t nombre = TypeRequis().Nombre(tableau);
  if (nombre > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw Exception("Erreur d'écriture dans le flux");
  const int32_t compte = formateur.EcrireLongInt(static_cast<int32_t>(nombre) - 1);
  return TCustomFormateur::Combiner(compte, EcrireElements(tableau, nombre, formateur, surPlace));
}

int32_t TSerialisateurParametreTableauOuvert::LireValeur(void* valeur, IFormatter& formateur,
                                                         bool surPlace) {
  const TTypeParametre& type = TypeRequis();
  int32_t tailleMoinsUn = 0;
  const int32_t compte = formateur.LireLongInt(tailleMoinsUn);
  if (compte < 0) return -1;
  const int64_t nombre = int64_t{tailleMoinsUn} + 1;
  VerifierNombre(nombre, formateur, surPlace);
  type.Redimensionner(valeur, static_cast<size_t>(nombre));
  return TCustomFormateur::Combiner(
      compte, LireElements(valeur, static_cast<size_t>(nombre), formateur, surPlace));
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
  return FNombreElements * SerialisateurElement()->TailleMemoire();
}

int64_t TSerialisateurParametreTableauTailleFixe::TailleMinimaleFlux(bool surPlace) {
  return FNombreElements * SerialisateurElement()->TailleMinimaleFlux(surPlace);
}

int32_t TSerialisateurParametreTableauTailleFixe::EcrireValeur(const void* valeur,
                                                               IFormatter& formateur,
                                                               bool surPlace) {
  return EcrireElements(const_cast<void*>(valeur), static_cast<size_t>(FNombreElements), formateur,
                        surPlace);
}

int32_t TSerialisateurParametreTableauTailleFixe::LireValeur(void* valeur, IFormatter& formateur,
                                                             bool surPlace) {
  return LireElements(valeur, static_cast<size_t>(FNombreElements), formateur, surPlace);
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(
    IFormatter& formateur, const TCustomFormatSerialisation& format) {
  TSerialisateurParametreTableau::Serialiser(formateur, format);
  formateur.EcrireLongInt(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(
    IFormatter& formateur, const TCustomFormatSerialisation& format) {
  TSerialisateurParametreTableau::Deserialiser(formateur, format);
  formateur.LireLongInt(FNombreElements);
  if (FNombreElements < 0) ErreurLecture();
}

void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(IFormatter& formateur) {
  TSerialisateurParametreTableau::SerialiserPourTrace(formateur);
  EcrireTraceEntier(formateur, "NombreElements", FNombreElements);
}

// ---- Creation

namespace {

// The serialiser handles values of exactly this local type, and so do those of
// its fields and elements.
bool SerialisateurConforme(ISerialisateurParametre* serialisateur, const TTypeParametre& type) {
  auto* s = dynamic_cast<TSerialisateurParametre*>(serialisateur);
  if (!s || s->TypeNatif() != &type) return false;
  if (auto* record = dynamic_cast<TSerialisateurParametreRecord*>(s)) {
    if (record->FInfoChamps.FInfoParametres.size() != type.Champs.size()) return false;
    for (size_t i = 0; i < type.Champs.size(); ++i)
      if (!SerialisateurConforme(record->FInfoChamps.FInfoParametres[i]->FSerialisateur.get(),
                                 *type.Champs[i].Type))
        return false;
  }
  if (auto* tableau = dynamic_cast<TSerialisateurParametreTableau*>(s)) {
    if (!type.Element || tableau->FInfoElement.Nombre() != 1) return false;
    if (!SerialisateurConforme(tableau->FInfoElement.Item(0)->FSerialisateur.get(), *type.Element))
      return false;
  }
  return true;
}

}  // namespace

bool MethodeConforme(const TInfoMethodeServiceInvocable& methode, const TMethodeTable& locale) {
  if (methode.FNom != locale.Nom ||
      methode.GetNombreParametres() != static_cast<int32_t>(locale.Parametres.size()))
    return false;
  for (int32_t j = 0; j < methode.GetNombreParametres(); ++j) {
    const TInfoParametreServiceInvocable& p = *methode.GetIEmeInfoParametre(j);
    const TParametreTable& l = locale.Parametres[static_cast<size_t>(j)];
    if (!(p.FModes == l.Modes) || !SerialisateurConforme(p.FSerialisateur.get(), *l.Type))
      return false;
  }
  return true;
}

void LierTypesNatifs(IInfoServiceInvocable& description, const TTableServiceInvocable& table) {
  for (int32_t i = 0; i < description.GetNombreMethodes(); ++i) {
    TInfoMethodeServiceInvocable* methode = description.GetInfoMethodeDIndice(i);
    methode->FConforme = false;
    if (static_cast<size_t>(i) >= table.Methodes.size()) continue;
    const TMethodeTable& locale = table.Methodes[static_cast<size_t>(i)];
    if (methode->FNom != locale.Nom ||
        methode->GetNombreParametres() != static_cast<int32_t>(locale.Parametres.size()))
      continue;
    for (int32_t j = 0; j < methode->GetNombreParametres(); ++j)
      if (auto* s = dynamic_cast<TSerialisateurParametre*>(
              methode->GetIEmeInfoParametre(j)->FSerialisateur.get()))
        s->LierTypeNatif(*locale.Parametres[static_cast<size_t>(j)].Type);
    methode->FConforme = MethodeConforme(*methode, locale);
  }
}

TRef<ISerialisateurParametre> CreerSerialisateurParametre(const TTypeParametre& type) {
  switch (type.Genre) {
    case TypeGenreParametre::Ordinal:
    case TypeGenreParametre::Flottant:
    case TypeGenreParametre::Ensemble:
    case TypeGenreParametre::Int64:
    case TypeGenreParametre::Guid:
    case TypeGenreParametre::RecordBrut:
      return Creer<TSerialisateurParametreRaw>(type.Taille, &type);
    case TypeGenreParametre::Chaine:
      return Creer<TSerialisateurParametreString>(&type);
    case TypeGenreParametre::ChaineLarge:
      return Creer<TSerialisateurParametreWideString>(&type);
    case TypeGenreParametre::Interface:
      return Creer<TSerialisateurParametreInterface>(*type.Guid, &type);
    case TypeGenreParametre::Objet:
      return Creer<TSerialisateurParametreObject>(&type);
    case TypeGenreParametre::Record:
      return Creer<TSerialisateurParametreRecord>(type);
    case TypeGenreParametre::TableauDynamique:
      return Creer<TSerialisateurParametreTableauDynamique>(
          &type, CreerSerialisateurParametre(*type.Element));
    case TypeGenreParametre::TableauOuvert:
      return Creer<TSerialisateurParametreTableauOuvert>(
          &type, CreerSerialisateurParametre(*type.Element));
    case TypeGenreParametre::TableauTailleFixe:
      return Creer<TSerialisateurParametreTableauTailleFixe>(
          &type, CreerSerialisateurParametre(*type.Element), type.NombreElements);
  }
  return nullptr;
}

void EnregistrerSerialisateursParametres() {
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreRaw>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreString>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreWideString>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreInterface>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreObject>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreRecord>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreTableauDynamique>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreTableauOuvert>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreTableauTailleFixe>();
}

}  // namespace calvane
