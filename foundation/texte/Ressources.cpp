/*
 * Keeps the process-wide registry of modules with their raw resources and string tables, under one
 * lock that each public operation on it takes. Strings and declared names are both derived from a
 * module's "DRC" resource, but separately: the strings are parsed on the first lookup and again
 * after raw data is added, while the names are extended as the text grows. The raw bytes stay in
 * place until the module is removed, which the views given out and the incremental reading depend
 * on.
 */
#include "foundation/texte/Ressources.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "foundation/texte/LigneDefineDrc.h"
#include "foundation/texte/NomsDeclaresRessources.h"
#include "foundation/texte/Utf16.h"
#include "platform/texte/Encodages.h"
#include "platform/texte/Utf.h"
#include "platform/threads/Mutex.h"

namespace calvane {

namespace {

// Applied both when a resource is stored and when it is looked up by name. The direct searches for
// "DRC" work because the stored keys are in upper case.
std::string NomNormalise(std::string_view ANom) {
  std::string nom(ANom);
  for (char& c : nom)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return nom;
}

// Adds the first name that each "#define" line of a "DRC" text declares for its identifier,
// from the line that holds ADepuis on. Only those lines are read, in the bytes as they are, as
// decoding a long text costs far more; a UTF-16 text is decoded whole, since its bytes hold no
// such lines.
void LireNomsDeclaresDrc(std::string_view ADrc, size_t ADepuis,
                         std::unordered_map<int32_t, std::string>& ANoms) {
  TypeEncodage encodage = TypeEncodage::Windows1252;
  // The mark's length is skipped before parsing; left in place, it would hide a "#define" on the
  // first line.
  const size_t marque = DetecterPreambule(ADrc, encodage);
  if (encodage == TypeEncodage::UTF16LE || encodage == TypeEncodage::UTF16BE) {
    // ADepuis has no use here: the names are rebuilt from the whole text, and emplace keeps the
    // first one of each identifier.
    ANoms.clear();
    for (auto& d : AnalyserDeclarationsRessources(TexteDeclarationsRessources(ADrc)))
      ANoms.emplace(d.Identifiant, std::move(d.Nom));
    return;
  }
  const std::string_view texte = ADrc.substr(marque);
  // ADepuis counts from the start of the bytes, mark included, whereas the search below works
  // after the mark. The max keeps the subtraction from wrapping when ADepuis is 0.
  const size_t avant = std::max(ADepuis, marque) - marque;
  // Goes back to the start of the line that holds the offset. If the earlier text ended with a
  // line break at 9, avant is 10, the break is found at 9 and reading starts at 10, so no earlier
  // line is read twice.
  const size_t finPrecedente = avant == 0 ? std::string_view::npos : texte.rfind('\n', avant - 1);
  for (size_t debut = finPrecedente == std::string_view::npos ? 0 : finPrecedente + 1;
       debut < texte.size();) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    if (auto define = LireLigneDefineDrc(texte.substr(debut, fin - debut)))
      if (!ANoms.contains(define->Identifiant))
        ANoms.emplace(define->Identifiant, DecoderTexte(define->Nom, encodage));
    debut = fin + 1;
  }
}

struct TModule {
  TypeModule Handle = 0;
  std::string Chemin;
  // 0 while no resource module is attached.
  TypeModule ModuleRessources = 0;
  bool RessourcesSeulement = false;
  // Keys are normalised names; the views point into DonneesPossedees or into static data.
  std::map<std::string, std::string_view> Donnees;
  // Each copy has its own allocation, so its bytes do not move when the vector grows. Copies of
  // replaced resources stay too, which keeps earlier views valid.
  std::vector<std::unique_ptr<std::string>> DonneesPossedees;
  std::map<int32_t, std::string> Chaines;
  // Once true, Chaines holds only what AjouterChaine put there and the "DRC" text no longer feeds
  // it.
  bool ChainesExplicites = false;
  // True while Chaines reflects the current "DRC" text, even if there is none.
  bool ChainesDepuisDrc = false;
  // The names its "DRC" text declares, by identifier, as read from DrcLu: the module's
  // copies of its raw data are kept until it goes, so that view stays valid. Units append
  // their declarations, so only what follows it is read again.
  std::unordered_map<int32_t, std::string> NomsDrc;
  // No value means never read, which differs from having read an empty text.
  std::optional<std::string_view> DrcLu;
};

struct TRegistre {
  TMutex Verrou;
  std::vector<std::unique_ptr<TModule>> Modules CALVANE_GARDE_PAR(Verrou);
  // Handle 0 means no module and 1 is the program, so added modules start at 2.
  TypeModule Prochain CALVANE_GARDE_PAR(Verrou) = 2;

  TRegistre() {
    auto principal = std::make_unique<TModule>();
    principal->Handle = 1;
    principal->Chemin = "/proc/self/exe";
    Modules.push_back(std::move(principal));
  }

  // The pointer may be used only while the lock is held, as RetirerModule destroys the module.
  TModule* Trouver(TypeModule AModule) CALVANE_EXIGE(Verrou) {
    for (auto& m : Modules)
      if (m->Handle == AModule) return m.get();
    return nullptr;
  }
};

TRegistre& Registre() {
  // Built on the first call, so registration code that runs during static initialisation finds it
  // ready.
  static TRegistre registre;
  return registre;
}

// Decodes the escapes of a declared value from just after its opening quote;
// stops at the closing quote.
std::string LireValeurDeclaree(std::string_view ATexte, size_t APosition) {
  // Collected as UTF-16 because \xHHHH gives one UTF-16 unit, which may be half of a surrogate
  // pair; converting waits until both halves are there.
  std::u16string valeur;
  // Takes its position by reference: the loop counts on the read to move past the character.
  auto ajouterPointDeCode = [&](size_t& p) {
    valeur += Utf8VersUtf16(PointDeCodeEnUtf8(LirePointDeCode(ATexte, p)));
  };
  while (APosition < ATexte.size() && ATexte[APosition] != '"') {
    if (ATexte[APosition] != '\\') {
      ajouterPointDeCode(APosition);
      continue;
    }
    // A backslash at the very end of the text adds nothing.
    if (++APosition >= ATexte.size()) break;
    switch (ATexte[APosition]) {
      case 'r':
        valeur += u'\r';
        ++APosition;
        break;
      case 'n':
        valeur += u'\n';
        ++APosition;
        break;
      case 't':
        valeur += u'\t';
        ++APosition;
        break;
      case 'x': {
        ++APosition;
        char16_t code = 0;
        // Takes at most four digits, which fit 16 bits, and stops earlier at a non-digit: \x41
        // followed by a quote gives 4 * 16 + 1 = 65, 'A'. With no digit at all, a zero unit is
        // added.
        for (size_t n = 0; n < 4 && APosition < ATexte.size(); ++n, ++APosition) {
          char h = ATexte[APosition];
          int v = h >= '0' && h <= '9'   ? h - '0'
                  : h >= 'a' && h <= 'f' ? h - 'a' + 10
                  : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                         : -1;
          if (v < 0) break;
          code = static_cast<char16_t>(code * 16 + v);
        }
        valeur += code;
        break;
      }
      default:
        ajouterPointDeCode(APosition);
    }
  }
  // Line breaks as CR LF: lone CR or LF become CR LF.
  std::string texte = Utf16VersUtf8(valeur);
  std::string resultat;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\r') {
      resultat += "\r\n";
      // An existing CR LF is consumed as a pair, otherwise it would come out as two line breaks.
      if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
    } else if (texte[i] == '\n') {
      resultat += "\r\n";
    } else {
      resultat += texte[i];
    }
  }
  return resultat;
}

}  // namespace

TypeModule TRessources::ModulePrincipal() {
  return 1;
}

std::vector<TypeModule> TRessources::Modules() {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  std::vector<TypeModule> modules;
  for (auto& m : r.Modules)
    if (!m->RessourcesSeulement) modules.push_back(m->Handle);
  return modules;
}

TypeModule TRessources::AjouterModule(const std::string& AChemin, bool ARessourcesSeulement) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  auto module = std::make_unique<TModule>();
  // Handles only count up and are not given out again, so the handle of a removed module does not
  // come to designate a later one.
  module->Handle = r.Prochain++;
  module->Chemin = AChemin;
  module->RessourcesSeulement = ARessourcesSeulement;
  r.Modules.push_back(std::move(module));
  return r.Modules.back()->Handle;
}

void TRessources::RetirerModule(TypeModule AModule) {
  if (AModule == ModulePrincipal()) return;
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  std::erase_if(r.Modules, [&](auto& m) { return m->Handle == AModule; });
  // Modules that used the removed one for their resources fall back to their own.
  for (auto& m : r.Modules)
    if (m->ModuleRessources == AModule) m->ModuleRessources = 0;
}

bool TRessources::ModuleExiste(TypeModule AModule) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  return r.Trouver(AModule) != nullptr;
}

std::string TRessources::CheminModule(TypeModule AModule) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  TModule* m = r.Trouver(AModule);
  return m ? m->Chemin : std::string();
}

void TRessources::AttacherModuleDeRessources(TypeModule AModule, TypeModule AModuleRessources) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  if (TModule* m = r.Trouver(AModule)) m->ModuleRessources = AModuleRessources;
}

TypeModule TRessources::ModuleDeRessources(TypeModule AModule) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  TModule* m = r.Trouver(AModule);
  // An unknown handle is answered unchanged.
  return m && m->ModuleRessources != 0 ? m->ModuleRessources : AModule;
}

void TRessources::AjouterDonneesBrutes(TypeModule AModule, std::string_view ANom,
                                       std::string_view AOctets, bool AStatique) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  TModule* m = r.Trouver(AModule);
  if (!m) return;
  if (!AStatique) {
    m->DonneesPossedees.push_back(std::make_unique<std::string>(AOctets));
    // From here on the view designates the module's own copy, so the caller's buffer may go.
    AOctets = *m->DonneesPossedees.back();
  }
  m->Donnees[NomNormalise(ANom)] = AOctets;
  // Makes the next Chaine call parse the "DRC" text again, unless explicit entries have taken
  // over.
  m->ChainesDepuisDrc = false;
}

std::optional<std::string_view> TRessources::DonneesBrutes(TypeModule AModule,
                                                           std::string_view ANom) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  TModule* m = r.Trouver(AModule);
  if (!m) return std::nullopt;
  auto i = m->Donnees.find(NomNormalise(ANom));
  if (i == m->Donnees.end()) return std::nullopt;
  return i->second;
}

std::vector<std::string> NomsDeclaresRessources(TypeModule AModule,
                                                std::span<const int32_t> AIdentifiants) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  std::vector<std::string> noms(AIdentifiants.size());
  TModule* m = r.Trouver(AModule);
  if (!m) return noms;
  auto donnees = m->Donnees.find("DRC");
  const std::string_view drc = donnees == m->Donnees.end() ? std::string_view() : donnees->second;
  // Comparing address and size is enough to recognise the text already read, since its bytes stay
  // in place; the contents are compared only when these differ.
  if (!m->DrcLu || m->DrcLu->data() != drc.data() || m->DrcLu->size() != drc.size()) {
    // If 100 bytes were read and the new text has 140 starting with the same 100, reading resumes
    // at offset 100 and the known names stay. Any other text starts over with no names.
    const bool suite = m->DrcLu && drc.starts_with(*m->DrcLu);
    if (!suite) m->NomsDrc.clear();
    LireNomsDeclaresDrc(drc, suite ? m->DrcLu->size() : 0, m->NomsDrc);
    m->DrcLu = drc;
  }
  for (size_t i = 0; i < AIdentifiants.size(); ++i)
    if (auto nom = m->NomsDrc.find(AIdentifiants[i]); nom != m->NomsDrc.end())
      noms[i] = nom->second;
  return noms;
}

void TRessources::AjouterChaine(TypeModule AModule, int32_t AIdentifiant, std::string ATexte) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  TModule* m = r.Trouver(AModule);
  if (!m) return;
  // The first explicit entry discards the strings taken from the "DRC" text: the two sources are
  // not mixed.
  if (!m->ChainesExplicites) m->Chaines.clear();
  m->ChainesExplicites = true;
  m->Chaines[AIdentifiant] = std::move(ATexte);
}

std::optional<std::string> TRessources::Chaine(TypeModule AModule, int32_t AIdentifiant) {
  TRegistre& r = Registre();
  TVerrouMutex verrou(r.Verrou);
  TModule* m = r.Trouver(AModule);
  if (!m) return std::nullopt;
  if (!m->ChainesExplicites && !m->ChainesDepuisDrc) {
    // Set even when there is no "DRC" resource, so that later lookups do not search for it again.
    m->ChainesDepuisDrc = true;
    m->Chaines.clear();
    if (auto drc = m->Donnees.find("DRC"); drc != m->Donnees.end())
      for (auto& d : AnalyserDeclarationsRessources(TexteDeclarationsRessources(drc->second)))
        m->Chaines.emplace(d.Identifiant, std::move(d.Valeur));
  }
  auto i = m->Chaines.find(AIdentifiant);
  if (i == m->Chaines.end()) return std::nullopt;
  return i->second;
}

std::string TexteDeclarationsRessources(std::string_view AOctets) {
  TypeEncodage encodage = TypeEncodage::Windows1252;
  size_t marque = DetecterPreambule(AOctets, encodage);
  return DecoderTexte(AOctets.substr(marque), encodage);
}

std::vector<TypeDeclarationRessource> AnalyserDeclarationsRessources(std::string_view ATexte) {
  std::vector<TypeDeclarationRessource> declarations;
  // The keys are views into ATexte, which outlives the map. The first value declared for a name is
  // kept.
  std::unordered_map<std::string_view, size_t> valeurs;  // name -> position after the quote
  for (size_t debut = 0; debut < ATexte.size();) {
    size_t fin = ATexte.find('\n', debut);
    if (fin == std::string_view::npos) fin = ATexte.size();
    std::string_view ligne = ATexte.substr(debut, fin - debut);
    if (ligne.starts_with("#define ")) {
      if (auto define = LireLigneDefineDrc(ligne))
        declarations.push_back({std::string(define->Nom), define->Identifiant, {}});
    } else if (ligne.starts_with('\t')) {
      size_t virgule = ligne.find(",\t");
      // For a tab, NOM, a comma, a tab and L"Oui", the comma is at 4, the name is the 3 characters
      // from 1, L is at 6 and the quote at 7, so the stored position is debut + 8, the O. It
      // counts from the start of the text, as the value is read from there up to its closing
      // quote.
      if (virgule != std::string_view::npos) {
        std::string_view nom = ligne.substr(1, virgule - 1);
        size_t valeur = virgule + 2;
        if (valeur < ligne.size() && ligne[valeur] == 'L') ++valeur;
        if (valeur < ligne.size() && ligne[valeur] == '"') valeurs.emplace(nom, debut + valeur + 1);
      }
    }
    debut = fin + 1;
  }
  // Values are resolved after the whole scan, so the string table may come before or after the
  // "#define" lines.
  for (auto& d : declarations)
    if (auto i = valeurs.find(d.Nom); i != valeurs.end())
      d.Valeur = LireValeurDeclaree(ATexte, i->second);
  return declarations;
}

}  // namespace calvane
