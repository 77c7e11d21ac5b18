#include "foundation/serialisation/SerialisationGenerique.h"

#include <algorithm>

namespace calvane {

bool MemeNomSansCasse(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto bas = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return bas(x) == bas(y);
  });
}

void EcrireTraceTexte(IFormatter& formateur, std::string_view nom, std::string_view valeur) {
  formateur.DebutEcritureSection(nom);
  formateur.EcrireString(valeur);
  formateur.FinEcritureSection();
}

void EcrireTraceEntier(IFormatter& formateur, std::string_view nom, int32_t valeur) {
  formateur.DebutEcritureSection(nom);
  formateur.EcrireLongInt(valeur);
  formateur.FinEcritureSection();
}

void EcrireTraceBooleen(IFormatter& formateur, std::string_view nom, bool valeur) {
  formateur.DebutEcritureSection(nom);
  formateur.EcrireBoolean(valeur);
  formateur.FinEcritureSection();
}

void EcrireTraceGuid(IFormatter& formateur, std::string_view nom, const TGUID& valeur) {
  formateur.DebutEcritureSection(nom);
  formateur.EcrireGUID(valeur);
  formateur.FinEcritureSection();
}

const TFSPourTrace& TFSPourTrace::Format() {
  static const TFSPourTrace format;
  return format;
}

void TFSPourTrace::SerialiserInterface(IInterface& objet, IFormatter& formateur) const {
  if (TRef<IFSPourTrace> trace = Interroger<IFSPourTrace>(&objet))
    trace->SerialiserPourTrace(formateur);
  else
    TFSTout::SerialiserInterface(objet, formateur);
}

std::unique_ptr<TConteneurParametre> TInfoParametreServiceInvocable::CreerConteneurEx() {
  return FSerialisateur->CreerConteneur(FNom);
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* source, void* destination,
                                                     bool libererDestination) {
  FSerialisateur->CopierMemoire(source, destination, libererDestination);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* valeur, bool liberer) {
  FSerialisateur->ReinitialiserMemoire(valeur, liberer);
}

void TInfoParametreServiceInvocable::DetruireConteneurEx(
    std::unique_ptr<TConteneurParametre> conteneur, bool liberer) {
  FSerialisateur->DetruireConteneur(std::move(conteneur), liberer);
}

int32_t TInfoParametreServiceInvocable::ConteneurVersFormateurEx(TConteneurParametre& conteneur,
                                                                 IFormatter& formateur,
                                                                 bool surPlace) {
  return FSerialisateur->ConteneurVersFormateur(conteneur, formateur, surPlace);
}

int32_t TInfoParametreServiceInvocable::FormateurVersConteneurEx(TConteneurParametre& conteneur,
                                                                 IFormatter& formateur,
                                                                 bool surPlace) {
  return FSerialisateur->FormateurVersConteneur(conteneur, formateur, surPlace);
}

int32_t TInfoParametreServiceInvocable::TailleMemoireEx() {
  return FSerialisateur->TailleMemoire();
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter& formateur,
                                                const TCustomFormatSerialisation& format) {
  formateur.EcrireString(FNom);
  formateur.EcrireLongInt(FOffset);
  formateur.EcrireByte(FModes.Octets()[0]);
  formateur.EcrireObjet(FSerialisateur.get(), format);
  formateur.EcrireBoolean(FNePasLibererLaValeur);
  formateur.EcrireBoolean(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter& formateur,
                                                  const TCustomFormatSerialisation& format) {
  formateur.LireString(FNom);
  formateur.LireLongInt(FOffset);
  uint8_t modes = 0;
  if (formateur.LireByte(modes) > 0) {
    // A mode this side does not know would be dropped silently: refuse it.
    if (!TypeModesParametre::OctetsValides(std::span<const uint8_t, 1>(&modes, 1)))
      throw ERangeError("Erreur de lecture du flux");
    FModes = TypeModesParametre::DepuisOctets(std::span<const uint8_t, 1>(&modes, 1));
  }
  TRef<IInterface> serialisateur = LireObjetCompte(formateur, format);
  FSerialisateur = Interroger<ISerialisateurParametre>(serialisateur);
  formateur.LireBoolean(FNePasLibererLaValeur);
  formateur.LireBoolean(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter& formateur) {
  EcrireTraceTexte(formateur, "Classe", "TInfoParametreServiceInvocable");
  EcrireTraceTexte(formateur, "Nom", FNom);
  EcrireTraceEntier(formateur, "Offset", FOffset);
  formateur.DebutEcritureSection("Modes");
  formateur.EcrireValeur(FModes);
  formateur.FinEcritureSection();
  formateur.DebutEcritureSection("Serialisateur");
  if (TRef<IFSPourTrace> trace = Interroger<IFSPourTrace>(FSerialisateur))
    trace->SerialiserPourTrace(formateur);
  formateur.FinEcritureSection();
  EcrireTraceBooleen(formateur, "NePasLibererLaValeur", FNePasLibererLaValeur);
  EcrireTraceBooleen(formateur, "PlusieursParametres", FPlusieursParametres);
}

int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t nombre) {
  const int32_t premier = Nombre();
  for (int32_t i = 0; i < nombre; ++i)
    FInfoParametres.push_back(std::make_unique<TInfoParametreServiceInvocable>());
  return premier;
}

TListeInfoParametres TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(
    std::string_view nom) const {
  const size_t point = nom.find('.');
  const std::string_view tete = nom.substr(0, point);
  TInfoParametreServiceInvocable* trouve = nullptr;
  for (const auto& p : FInfoParametres)
    if (MemeNomSansCasse(p->FNom, tete)) {
      trouve = p.get();
      break;
    }
  if (!trouve) return {nullptr};
  if (point == std::string_view::npos) return {trouve};
  TListeInfoParametres liste;
  if (TRef<ISerialisateurAvecSousParametres> sous =
          Interroger<ISerialisateurAvecSousParametres>(trouve->FSerialisateur))
    liste = sous->GetListeInfoParametreDeNom(nom.substr(point + 1));
  else
    liste = {nullptr};
  liste.push_back(trouve);
  return liste;
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter& formateur,
                                                         const TCustomFormatSerialisation& format) {
  formateur.EcrireLongInt(Nombre());
  for (const auto& p : FInfoParametres) p->Serialiser(formateur, format);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(
    IFormatter& formateur, const TCustomFormatSerialisation& format) {
  int32_t nombre = 0;
  formateur.LireLongInt(nombre);
  // Each description takes at least its name's length and four more bytes.
  if (nombre < 0 || nombre > formateur.GetFlux()->Restant() / 15)
    throw Exception("Erreur de lecture du flux");
  FInfoParametres.clear();
  CreerInfoParametres(nombre);
  for (const auto& p : FInfoParametres) p->Deserialiser(formateur, format);
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(IFormatter& formateur) {
  for (const auto& p : FInfoParametres) {
    formateur.DebutEcritureSection("Parametre");
    p->SerialiserPourTrace(formateur);
    formateur.FinEcritureSection();
  }
}

TRef<ISerialisateurParametre> TInfoMethodeServiceInvocable::GetSerialisateurParametre(
    std::string_view nom) const {
  TInfoParametreServiceInvocable* p = GetInfoParametre(nom);
  return p ? p->FSerialisateur : nullptr;
}

bool TInfoMethodeServiceInvocable::SetSerialisateurParametre(
    std::string_view nom, TRef<ISerialisateurParametre> serialisateur) {
  TInfoParametreServiceInvocable* p = GetInfoParametre(nom);
  if (!p) return false;
  p->SetSerialisateur(std::move(serialisateur));
  return true;
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter& formateur,
                                              const TCustomFormatSerialisation& format) {
  formateur.EcrireString(FNom);
  formateur.EcrireLongInt(FTaillePile);
  formateur.EcrireBoolean(FResultatDansEax);
  formateur.EcrireLongInt(static_cast<int32_t>(FAutorisationsSpeciales));
  formateur.EcrireLongInt(FOffsetInterface);
  FInfoParametres.Serialiser(formateur, format);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter& formateur,
                                                const TCustomFormatSerialisation& format) {
  formateur.LireString(FNom);
  formateur.LireLongInt(FTaillePile);
  formateur.LireBoolean(FResultatDansEax);
  int32_t autorisations = 0;
  formateur.LireLongInt(autorisations);
  FAutorisationsSpeciales = static_cast<uint32_t>(autorisations);
  formateur.LireLongInt(FOffsetInterface);
  FInfoParametres.Deserialiser(formateur, format);
}

void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter& formateur) {
  EcrireTraceTexte(formateur, "Classe", "TInfoMethodeServiceInvocable");
  EcrireTraceTexte(formateur, "Nom", FNom);
  EcrireTraceEntier(formateur, "TaillePile", FTaillePile);
  EcrireTraceBooleen(formateur, "ResultatDansEax", FResultatDansEax);
  EcrireTraceEntier(formateur, "AutorisationsSpeciales",
                    static_cast<int32_t>(FAutorisationsSpeciales));
  EcrireTraceEntier(formateur, "OffsetInterface", FOffsetInterface);
  formateur.DebutEcritureSection("Parametres");
  FInfoParametres.SerialiserPourTrace(formateur);
  formateur.FinEcritureSection();
}

TInfoServiceInvocable::~TInfoServiceInvocable() {
  SetNombreMethodes(0);
}

void TInfoServiceInvocable::SetNombreMethodes(int32_t nombre) {
  const size_t n = static_cast<size_t>(std::max(nombre, 0));
  const size_t avant = FMethodes.size();
  FMethodes.resize(n);
  for (size_t i = avant; i < n; ++i)
    FMethodes[i] = std::make_unique<TInfoMethodeServiceInvocable>();
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDeNom(std::string_view nom) {
  for (const auto& m : FMethodes)
    if (MemeNomSansCasse(m->FNom, nom)) return m.get();
  return nullptr;
}

bool TInfoServiceInvocable::EstAsynchronePossible(bool strict) {
  for (const auto& m : FMethodes)
    for (const auto& p : m->FInfoParametres.FInfoParametres) {
      if (!p->FModes.Contient(mpSortant)) continue;
      if (!strict && p->FModes.Contient(mpEntrant)) continue;
      return false;
    }
  return true;
}

void TInfoServiceInvocable::Serialiser(IFormatter& formateur,
                                       const TCustomFormatSerialisation& format) {
  formateur.EcrireGUID(FGuid);
  formateur.EcrireString(FNom);
  formateur.EcrireLongInt(GetNombreMethodes());
  for (const auto& m : FMethodes) m->Serialiser(formateur, format);
}

void TInfoServiceInvocable::Deserialiser(IFormatter& formateur,
                                         const TCustomFormatSerialisation& format) {
  formateur.LireGUID(FGuid);
  formateur.LireString(FNom);
  FTable = nullptr;
  int32_t nombre = 0;
  formateur.LireLongInt(nombre);
  // Each method takes at least 21 bytes.
  if (nombre < 0 || nombre > formateur.GetFlux()->Restant() / 21)
    throw Exception("Erreur de lecture du flux");
  SetNombreMethodes(nombre);
  for (const auto& m : FMethodes) m->Deserialiser(formateur, format);
}

void TInfoServiceInvocable::SerialiserPourTrace(IFormatter& formateur) {
  EcrireTraceGuid(formateur, "GuidService", FGuid);
  EcrireTraceTexte(formateur, "NomService", FNom);
  formateur.DebutEcritureSection("Methodes");
  for (const auto& m : FMethodes) {
    formateur.DebutEcritureSection("Methode");
    m->SerialiserPourTrace(formateur);
    formateur.FinEcritureSection();
  }
  formateur.FinEcritureSection();
}

const TTableServiceInvocable* TInfoServiceInvocable::GetTable() {
  if (!FTable || FTable->Guid != FGuid) FTable = TRegistreInterfacesInvocables::Trouver(FGuid);
  return FTable;
}

}  // namespace calvane
