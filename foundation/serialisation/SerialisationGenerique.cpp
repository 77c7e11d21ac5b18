/*
 * Writes, reads back and traces the description of a callable service: a tree of methods, their
 * parameters and, under each parameter, the serialiser that handles its value. Serialiser and
 * Deserialiser walk that tree from the top in one field order and pass no field names, so a change
 * to one needs the same change in the other. SerialiserPourTrace walks the same tree but puts the
 * values in named sections, for output only. The Ex methods of a parameter leave all work on its
 * value to its serialiser, which must be set before they are called.
 */
#include "foundation/serialisation/SerialisationGenerique.h"

#include <algorithm>
#include <cstring>

namespace calvane {

// Folds only the letters A to Z, byte by byte and whatever the locale, so "Nom" equals "NOM" but
// accented letters must match exactly. Names of different lengths are never equal, since both ends
// are given to std::equal.
bool MemeNomSansCasse(std::string_view AGauche, std::string_view ADroite) {
  return std::equal(AGauche.begin(), AGauche.end(), ADroite.begin(), ADroite.end(),
                    [](char x, char y) {
                      auto bas = [](char c) {
                        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
                      };
                      return bas(x) == bas(y);
                    });
}

// Each value of a trace sits in a section of its own that carries its name. The three helpers
// below follow the same pattern, and the closing call must match the opening one or the following
// values would nest under this name.
void EcrireTraceTexte(IFormatter& AFormateur, std::string_view ANom, std::string_view AValeur) {
  AFormateur.DebutEcritureSection(ANom);
  AFormateur.EcrireString(AValeur);
  AFormateur.FinEcritureSection();
}

void EcrireTraceEntier(IFormatter& AFormateur, std::string_view ANom, int32_t AValeur) {
  AFormateur.DebutEcritureSection(ANom);
  AFormateur.EcrireLongInt(AValeur);
  AFormateur.FinEcritureSection();
}

void EcrireTraceBooleen(IFormatter& AFormateur, std::string_view ANom, bool AValeur) {
  AFormateur.DebutEcritureSection(ANom);
  AFormateur.EcrireBoolean(AValeur);
  AFormateur.FinEcritureSection();
}

void EcrireTraceGuid(IFormatter& AFormateur, std::string_view ANom, const TGUID& AValeur) {
  AFormateur.DebutEcritureSection(ANom);
  AFormateur.EcrireGUID(AValeur);
  AFormateur.FinEcritureSection();
}

// The single instance is built at the first call and shared from then on, which suits a format
// without state.
const TFSPourTrace& TFSPourTrace::Format() {
  static const TFSPourTrace format;
  return format;
}

void TFSPourTrace::SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  // An object that offers its own trace form writes itself; any other falls back to the full form
  // inherited from TFSTout.
  if (TRef<IFSPourTrace> trace = Interroger<IFSPourTrace>(&AObjet))
    trace->SerialiserPourTrace(AFormateur);
  else
    TFSTout::SerialiserInterface(AObjet, AFormateur);
}

// The caller owns the container returned. The serialiser is used without a null test, here and in
// the forwarding methods that follow.
std::unique_ptr<TConteneurParametre> TInfoParametreServiceInvocable::CreerConteneurEx() {
  return FSerialisateur->CreerConteneur(FNom);
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* ASource, void* ADestination,
                                                     bool ALibererDestination) {
  FSerialisateur->CopierMemoire(ASource, ADestination, ALibererDestination);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* AValeur, bool ALiberer) {
  FSerialisateur->ReinitialiserMemoire(AValeur, ALiberer);
}

void TInfoParametreServiceInvocable::DetruireConteneurEx(
    std::unique_ptr<TConteneurParametre> AConteneur, bool ALiberer) {
  // Ownership of the container passes to the serialiser, so the caller's pointer is empty
  // afterwards.
  FSerialisateur->DetruireConteneur(std::move(AConteneur), ALiberer);
}

int32_t TInfoParametreServiceInvocable::ConteneurVersFormateurEx(TConteneurParametre& AConteneur,
                                                                 IFormatter& AFormateur,
                                                                 bool ASurPlace) {
  return FSerialisateur->ConteneurVersFormateur(AConteneur, AFormateur, ASurPlace);
}

int32_t TInfoParametreServiceInvocable::FormateurVersConteneurEx(TConteneurParametre& AConteneur,
                                                                 IFormatter& AFormateur,
                                                                 bool ASurPlace) {
  return FSerialisateur->FormateurVersConteneur(AConteneur, AFormateur, ASurPlace);
}

int32_t TInfoParametreServiceInvocable::TailleMemoireEx() {
  return FSerialisateur->TailleMemoire();
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter& AFormateur,
                                                const TCustomFormatSerialisation& AFormat) {
  AFormateur.EcrireString(FNom);
  AFormateur.EcrireLongInt(FOffset);
  // The whole set of modes fits in one byte, which Deserialiser checks and turns back into a set.
  AFormateur.EcrireByte(FModes.Octets()[0]);
  AFormateur.EcrireObjet(FSerialisateur.get(), AFormat);
  AFormateur.EcrireBoolean(FNePasLibererLaValeur);
  AFormateur.EcrireBoolean(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter& AFormateur,
                                                  const TCustomFormatSerialisation& AFormat) {
  AFormateur.LireString(FNom);
  AFormateur.LireLongInt(FOffset);
  uint8_t modes = 0;
  // When no byte could be read, the modes keep their previous value instead of becoming an empty
  // set.
  if (AFormateur.LireByte(modes) > 0) {
    // A mode this side does not know would be dropped silently: refuse it.
    if (!TypeModesParametre::OctetsValides(std::span<const uint8_t, 1>(&modes, 1)))
      throw ERangeError("Erreur de lecture du flux");
    FModes = TypeModesParametre::DepuisOctets(std::span<const uint8_t, 1>(&modes, 1));
  }
  // The object is read as a plain interface, then asked for the serialiser interface. The local
  // reference keeps it alive until FSerialisateur holds its own.
  TRef<IInterface> serialisateur = LireObjetCompte(AFormateur, AFormat);
  FSerialisateur = Interroger<ISerialisateurParametre>(serialisateur);
  AFormateur.LireBoolean(FNePasLibererLaValeur);
  AFormateur.LireBoolean(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter& AFormateur) {
  EcrireTraceTexte(AFormateur, "Classe", "TInfoParametreServiceInvocable");
  EcrireTraceTexte(AFormateur, "Nom", FNom);
  EcrireTraceEntier(AFormateur, "Offset", FOffset);
  AFormateur.DebutEcritureSection("Modes");
  AFormateur.EcrireValeur(FModes);
  AFormateur.FinEcritureSection();
  AFormateur.DebutEcritureSection("Serialisateur");
  // The section is opened and closed even when the serialiser has no trace form, so it then
  // appears empty rather than missing.
  if (TRef<IFSPourTrace> trace = Interroger<IFSPourTrace>(FSerialisateur))
    trace->SerialiserPourTrace(AFormateur);
  AFormateur.FinEcritureSection();
  EcrireTraceBooleen(AFormateur, "NePasLibererLaValeur", FNePasLibererLaValeur);
  EcrireTraceBooleen(AFormateur, "PlusieursParametres", FPlusieursParametres);
}

// Appends blank descriptions and returns the index of the first one: with 3 present and 2 asked
// for, it returns 3 and the new ones are at 3 and 4. A count of zero or less adds nothing and
// returns the current count.
int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t ANombre) {
  const int32_t premier = Nombre();
  for (int32_t i = 0; i < ANombre; ++i)
    FInfoParametres.push_back(std::make_unique<TInfoParametreServiceInvocable>());
  return premier;
}

// Resolves a dotted name from the outside in and returns the path innermost first. For "a.b", the
// parameter "a" is found here, its serialiser resolves "b", and "a" is then added at the end. An
// unknown head gives a list holding one null, so a caller must test the first element. The
// pointers belong to this list and die with its descriptions.
TListeInfoParametres TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(
    std::string_view ANom) const {
  const size_t point = ANom.find('.');
  // Without a dot, find returns npos and substr keeps the whole name.
  const std::string_view tete = ANom.substr(0, point);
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
    liste = sous->GetListeInfoParametreDeNom(ANom.substr(point + 1));
  else
    liste = {nullptr};
  liste.push_back(trouve);
  return liste;
}

void TypeListeInfoParametresServiceInvocable::Serialiser(
    IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  AFormateur.EcrireLongInt(Nombre());
  for (const auto& p : FInfoParametres) p->Serialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(
    IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  int32_t nombre = 0;
  // The count comes from the stream, so it is bounded by the bytes left before anything is
  // allocated: with 45 bytes remaining, 3 is accepted and 4 is refused. A refused count leaves the
  // present descriptions untouched.
  AFormateur.LireLongInt(nombre);
  // Each description takes at least its name's length and four more bytes.
  if (nombre < 0 || nombre > AFormateur.GetFlux()->Restant() / 15)
    throw Exception("Erreur de lecture du flux");
  // The old descriptions are destroyed, not reused, so pointers obtained earlier from this list
  // are no longer valid.
  FInfoParametres.clear();
  CreerInfoParametres(nombre);
  for (const auto& p : FInfoParametres) p->Deserialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(IFormatter& AFormateur) {
  for (const auto& p : FInfoParametres) {
    AFormateur.DebutEcritureSection("Parametre");
    p->SerialiserPourTrace(AFormateur);
    AFormateur.FinEcritureSection();
  }
}

TRef<ISerialisateurParametre> TInfoMethodeServiceInvocable::GetSerialisateurParametre(
    std::string_view ANom) const {
  TInfoParametreServiceInvocable* p = GetInfoParametre(ANom);
  // Null means either that no such parameter exists or that it has no serialiser yet.
  return p ? p->FSerialisateur : nullptr;
}

bool TInfoMethodeServiceInvocable::SetSerialisateurParametre(
    std::string_view ANom, TRef<ISerialisateurParametre> ASerialisateur) {
  TInfoParametreServiceInvocable* p = GetInfoParametre(ANom);
  // On an unknown name nothing changes, and the reference passed in is simply released.
  if (!p) return false;
  p->SetSerialisateur(std::move(ASerialisateur));
  return true;
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter& AFormateur,
                                              const TCustomFormatSerialisation& AFormat) {
  AFormateur.EcrireString(FNom);
  AFormateur.EcrireLongInt(FTaillePile);
  AFormateur.EcrireBoolean(FResultatDansEax);
  // The unsigned flags travel as a signed integer with the same 32 bits: all bits set goes out as
  // -1, and the cast in Deserialiser restores it.
  AFormateur.EcrireLongInt(static_cast<int32_t>(FAutorisationsSpeciales));
  AFormateur.EcrireLongInt(FOffsetInterface);
  FInfoParametres.Serialiser(AFormateur, AFormat);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter& AFormateur,
                                                const TCustomFormatSerialisation& AFormat) {
  AFormateur.LireString(FNom);
  AFormateur.LireLongInt(FTaillePile);
  AFormateur.LireBoolean(FResultatDansEax);
  int32_t autorisations = 0;
  AFormateur.LireLongInt(autorisations);
  FAutorisationsSpeciales = static_cast<uint32_t>(autorisations);
  AFormateur.LireLongInt(FOffsetInterface);
  FInfoParametres.Deserialiser(AFormateur, AFormat);
}

void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter& AFormateur) {
  EcrireTraceTexte(AFormateur, "Classe", "TInfoMethodeServiceInvocable");
  EcrireTraceTexte(AFormateur, "Nom", FNom);
  EcrireTraceEntier(AFormateur, "TaillePile", FTaillePile);
  EcrireTraceBooleen(AFormateur, "ResultatDansEax", FResultatDansEax);
  EcrireTraceEntier(AFormateur, "AutorisationsSpeciales",
                    static_cast<int32_t>(FAutorisationsSpeciales));
  EcrireTraceEntier(AFormateur, "OffsetInterface", FOffsetInterface);
  AFormateur.DebutEcritureSection("Parametres");
  FInfoParametres.SerialiserPourTrace(AFormateur);
  AFormateur.FinEcritureSection();
}

TInfoServiceInvocable::~TInfoServiceInvocable() {
  SetNombreMethodes(0);
}

// Growing keeps the existing methods and fills the new slots, which resize leaves null; the loops
// over FMethodes rely on no slot staying null. Shrinking destroys the methods at the end, and a
// negative count is taken as zero.
void TInfoServiceInvocable::SetNombreMethodes(int32_t ANombre) {
  const size_t n = static_cast<size_t>(std::max(ANombre, 0));
  const size_t avant = FMethodes.size();
  FMethodes.resize(n);
  for (size_t i = avant; i < n; ++i)
    FMethodes[i] = std::make_unique<TInfoMethodeServiceInvocable>();
}

// Returns the first match, or null. The service keeps ownership, so the pointer lasts only as long
// as the method stays in the list.
TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDeNom(std::string_view ANom) {
  for (const auto& m : FMethodes)
    if (MemeNomSansCasse(m->FNom, ANom)) return m.get();
  return nullptr;
}

// A call whose caller does not wait cannot hand values back, so a purely outgoing parameter in any
// method rules it out for the whole service. A parameter both incoming and outgoing is tolerated
// unless AStrict is set. A service without methods gives true.
bool TInfoServiceInvocable::EstAsynchronePossible(bool AStrict) {
  for (const auto& m : FMethodes)
    for (const auto& p : m->FInfoParametres.FInfoParametres) {
      if (!p->FModes.Contient(mpSortant)) continue;
      if (!AStrict && p->FModes.Contient(mpEntrant)) continue;
      return false;
    }
  return true;
}

void TInfoServiceInvocable::Serialiser(IFormatter& AFormateur,
                                       const TCustomFormatSerialisation& AFormat) {
  AFormateur.EcrireGUID(FGuid);
  AFormateur.EcrireString(FNom);
  AFormateur.EcrireLongInt(GetNombreMethodes());
  for (const auto& m : FMethodes) m->Serialiser(AFormateur, AFormat);
}

void TInfoServiceInvocable::Deserialiser(IFormatter& AFormateur,
                                         const TCustomFormatSerialisation& AFormat) {
  AFormateur.LireGUID(FGuid);
  AFormateur.LireString(FNom);
  // The GUID may just have changed, so the table found for the old one is forgotten and GetTable
  // looks it up again.
  FTable = nullptr;
  int32_t nombre = 0;
  AFormateur.LireLongInt(nombre);
  // Each method takes at least 21 bytes.
  if (nombre < 0 || nombre > AFormateur.GetFlux()->Restant() / 21)
    throw Exception("Erreur de lecture du flux");
  // Methods already present are kept and overwritten by the loop below; only the difference in
  // number is created or destroyed.
  SetNombreMethodes(nombre);
  for (const auto& m : FMethodes) m->Deserialiser(AFormateur, AFormat);
}

void TInfoServiceInvocable::SerialiserPourTrace(IFormatter& AFormateur) {
  EcrireTraceGuid(AFormateur, "GuidService", FGuid);
  EcrireTraceTexte(AFormateur, "NomService", FNom);
  AFormateur.DebutEcritureSection("Methodes");
  for (const auto& m : FMethodes) {
    AFormateur.DebutEcritureSection("Methode");
    m->SerialiserPourTrace(AFormateur);
    AFormateur.FinEcritureSection();
  }
  AFormateur.FinEcritureSection();
}

namespace {

// Compared as two words: asked at each incoming call.
bool GuidTableInchange(const TGUID& AGauche, const TGUID& ADroite) {
  static_assert(sizeof(TGUID) == 16);
  uint64_t g[2], d[2];
  // Copying into integers avoids any assumption about the alignment of TGUID. Each exclusive or is
  // zero only when the two halves match, so one test covers all sixteen bytes.
  std::memcpy(g, &AGauche, sizeof g);
  std::memcpy(d, &ADroite, sizeof d);
  return ((g[0] ^ d[0]) | (g[1] ^ d[1])) == 0;
}

}  // namespace

const TTableServiceInvocable* TInfoServiceInvocable::GetTable() {
  // The table is kept between calls and looked up again when FGuid no longer matches it. A failed
  // lookup is not remembered: FTable stays null and the next call searches the registry again.
  if (!FTable || !GuidTableInchange(FTable->Guid, FGuid))
    FTable = TRegistreInterfacesInvocables::Trouver(FGuid);
  return FTable;
}

}  // namespace calvane
